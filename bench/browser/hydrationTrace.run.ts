// Where the page's thread spends its long tasks while a large store loads, in Chromium: the
// built pages are reloaded over a stored snapshot (and the first screen saved beside it) under a
// trace with the CPU profiler on, and every task of the page's thread over BENCH_LONG_MS that
// ends after the records were checked is written out with the functions that took its time.
// The real program's WebKit cannot be profiled like this; its stretches are placed among the
// same marks by bench/largeStart.run.ts.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import { FIRST_SCREEN_KEY, withStored } from '../../tests/kit/storedSnapshot';
import { longTasksOf, PROFILED_TIMELINE, round, traced, type LongTask, type TraceEvent } from './trace';

const TASKS = Number(process.env.BENCH_TASKS ?? 100_000);
const LONG_MS = Number(process.env.BENCH_LONG_MS ?? 12);
/** Unminified pages name their functions (`npx vite build --minify false --outDir …`). */
const PAGES = process.env.BENCH_DIST ?? DIST;

/** The page thread's tasks over LONG_MS after the records were checked, each with its profile. */
function longTasks(events: readonly TraceEvent[]): { marks: Record<string, number>; tasks: LongTask[] } {
  // The page's thread is the renderer's main thread that marked the loading steps.
  const mark = events.find((e) => e.cat.includes('blink.user_timing') && e.name.startsWith('quorvane:'));
  const onMain = (e: TraceEvent) => mark !== undefined && e.pid === mark.pid && e.tid === mark.tid;
  const t0 = Math.min(...events.filter((e) => onMain(e) && e.ts > 0).map((e) => e.ts));
  const at = (ts: number) => round((ts - t0) / 1000);
  const marks = Object.fromEntries(events.filter((e) => e.cat.includes('blink.user_timing') && e.name.startsWith('quorvane:')).map((e) => [e.name.slice(9), at(e.ts)]));
  const checked = (marks.checked ?? 0) * 1000 + t0;
  const tasks = longTasksOf(events, onMain, checked, LONG_MS, at);
  return { marks, tasks };
}

it('the long tasks of loading a large store, traced in Chromium', { timeout: 900_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, '../../tests/browser/fixture'), ['store.html']);
  const served = await serve({ '/': PAGES, '/fixture/': fixture });
  const chromium = await startChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.goto(`${served.origin}/fixture/store.html`);
    await page.evaluate((n) => window.storeUnderTest.writeSnapshot(n, true), TASKS);
    await page.goto(`${served.origin}/index.html`);
    const hydrated = () => page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
    await hydrated();
    // An edit makes the page save, and the first screen is saved after the data.
    await page.evaluate(() => {
      const s = window.__quorvaneAutomation!.store.getState();
      s.updateTask([...s.tasks.keys()][0]!, { title: 'Edited' });
    });
    await page.waitForFunction(withStored(`return (await stored.get(${JSON.stringify(FIRST_SCREEN_KEY)}).catch(() => undefined)) !== undefined;`), undefined, {
      timeout: 120_000,
      polling: 500,
    });
    // Whatever the save still does goes before the reload that is traced.
    await new Promise((r) => setTimeout(r, 3000));
    const cdp = await chromium.browser.newCDPSession(page);
    const events = await traced(cdp, PROFILED_TIMELINE, async () => {
      await page.reload();
      await hydrated();
      await new Promise((r) => setTimeout(r, 2000));
    });
    const result = { storedTasks: TASKS, longMs: LONG_MS, ...longTasks(events) };
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results/hydration-trace.json'), JSON.stringify(result, null, 2));
    console.log(JSON.stringify({ marks: result.marks, tasks: result.tasks.map((t) => ({ startMs: t.startMs, ms: t.ms, self: Object.entries(t.self).slice(0, 6) })) }, null, 2));
  } finally {
    await chromium.close();
    await served.close();
  }
});
