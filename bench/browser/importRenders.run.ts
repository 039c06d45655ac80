// What React draws again for each store change of a large import, in Chromium: the built pages, a
// fresh store, the import dialog over the data page (Today behind it) and an exported file read to
// its preview, as in importTrace.run.ts. A stand-in for React's developer tools' hook, set before
// the pages load, hears every commit and walks the part of the tree that changed: each component
// that rendered, and why (the props that changed, or none: its own state, a store it reads or a
// context). Component names need unminified pages (`npx vite build --minify false --outDir …`).
// Written to bench/results/import-renders.json: per component, renders and mounts over the import
// with the reasons most often seen, and the commits counted.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { DIST } from '../../tests/browser/chromium';
import { withImportPreview } from './chromiumImport';

const ROWS = Number(process.env.BENCH_ROWS ?? 10_000);
const PAGES = process.env.BENCH_DIST ?? DIST;

interface Tally {
  renders: number;
  mounts: number;
  /** React's own time drawing the component again, and first (its children apart): profiling builds only. */
  renderMs: number;
  mountMs: number;
  reasons: Record<string, number>;
}

/** Runs in the page before React: counts, per component name, the renders of every commit while `on`. */
function renderHook(): void {
  const tallies: Record<string, Tally> = {};
  const probe = { on: false, commits: 0, tallies };
  (window as unknown as { __renderProbe: typeof probe }).__renderProbe = probe;
  const nameOf = (f: { tag: number; type: unknown; elementType: unknown }): string | null => {
    const t = f.type as { name?: string; displayName?: string; render?: { name?: string } } | null;
    if (f.tag === 0 || f.tag === 1 || f.tag === 15) return t?.displayName ?? t?.name ?? '?';
    if (f.tag === 11) return t?.displayName ?? t?.render?.name ?? '?';
    return null;
  };
  type Fiber = {
    tag: number;
    type: unknown;
    elementType: unknown;
    flags: number;
    child: Fiber | null;
    sibling: Fiber | null;
    alternate: Fiber | null;
    memoizedProps: Record<string, unknown> | null;
    memoizedState: { memoizedState: unknown; next: unknown } | null;
    /** Set by profiling builds of React: the fiber's own time in its last render. */
    selfBaseDuration?: number;
  };
  const tally = (name: string): Tally => (tallies[name] ??= { renders: 0, mounts: 0, renderMs: 0, mountMs: 0, reasons: {} });
  const why = (f: Fiber, was: Fiber): string => {
    const a = f.memoizedProps ?? {};
    const b = was.memoizedProps ?? {};
    const changed = [...new Set([...Object.keys(a), ...Object.keys(b)])].filter((k) => k !== 'children' && a[k] !== b[k]);
    if (a['children'] !== b['children']) changed.push('children');
    if (changed.length > 0) return `props: ${changed.sort().join(',')}`;
    if (f.tag === 1) return 'state';
    const hooks: number[] = [];
    let h = f.memoizedState as { memoizedState: unknown; next: unknown } | null;
    let g = was.memoizedState as { memoizedState: unknown; next: unknown } | null;
    for (let i = 0; h && g; i++, h = h.next as typeof h, g = g.next as typeof g) if (h.memoizedState !== g.memoizedState) hooks.push(i);
    return hooks.length > 0 ? `hooks: ${hooks.join(',')}` : 'context or nothing seen';
  };
  // A fiber first drawn in this commit, with everything under it.
  const mounted = (c: Fiber): void => {
    const name = nameOf(c);
    if (name) {
      tally(name).mounts++;
      tally(name).mountMs += c.selfBaseDuration ?? 0;
    }
    for (let child = c.child; child; child = child.sibling) mounted(child);
  };
  const walk = (f: Fiber): void => {
    for (let c: Fiber | null = f.child; c; c = c.sibling) {
      const was = c.alternate;
      if (!was) {
        mounted(c);
        continue;
      }
      const name = nameOf(c);
      if (name && (c.flags & 1) === 1) {
        const t = tally(name);
        t.renders++;
        t.renderMs += c.selfBaseDuration ?? 0;
        const r = why(c, was);
        t.reasons[r] = (t.reasons[r] ?? 0) + 1;
      }
      if (c.child !== was.child) walk(c);
    }
  };
  (window as unknown as { __REACT_DEVTOOLS_GLOBAL_HOOK__: unknown }).__REACT_DEVTOOLS_GLOBAL_HOOK__ = {
    supportsFiber: true,
    isDisabled: false,
    renderers: new Map(),
    inject: () => 1,
    checkDCE: () => undefined,
    onScheduleFiberRoot: () => undefined,
    onCommitFiberUnmount: () => undefined,
    onPostCommitFiberRoot: () => undefined,
    onCommitFiberRoot: (_id: number, root: { current: Fiber }) => {
      if (!probe.on) return;
      probe.commits++;
      walk(root.current);
    },
  };
}

it('what React draws again for each batch of a large import, in Chromium', { timeout: 900_000 }, async () => {
  await withImportPreview(
    ROWS,
    PAGES,
    async ({ page, dialog, start }) => {
      await page.evaluate(() => {
        const w = window as unknown as { __renderProbe: { on: boolean }; __storeChanges: number };
        w.__storeChanges = 0;
        window.__quorvaneAutomation!.store.subscribe(() => w.__storeChanges++);
        w.__renderProbe.on = true;
      });
      await start.click();
      await dialog
        .getByRole('status')
        .filter({ hasText: /^Imported / })
        .waitFor({ timeout: 600_000 });
      const seen = await page.evaluate(() => {
        const w = window as unknown as { __renderProbe: { on: boolean; commits: number; tallies: Record<string, Tally> }; __storeChanges: number };
        w.__renderProbe.on = false;
        return { storeChanges: w.__storeChanges, commits: w.__renderProbe.commits, tallies: w.__renderProbe.tallies };
      });
      const components = Object.entries(seen.tallies)
        .map(([name, t]) => ({
          name,
          ...t,
          reasons: Object.fromEntries(
            Object.entries(t.reasons)
              .sort((a, b) => b[1] - a[1])
              .slice(0, 4),
          ),
        }))
        .sort((a, b) => b.renders + b.mounts - (a.renders + a.mounts));
      const result = { rows: ROWS, storeChanges: seen.storeChanges, commits: seen.commits, components };
      mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
      writeFileSync(resolve(import.meta.dirname, '../results/import-renders.json'), JSON.stringify(result, null, 2));
      console.log(JSON.stringify({ ...result, components: components.slice(0, 60) }, null, 1));
    },
    renderHook,
  );
});
