// Navigation to the first rendered frame, to `page_ready` and to the frame that shows the loaded
// data, with an empty store and with a stored snapshot of 10,000 tasks, in Chromium; and snapshot
// save and load in Chromium's real IndexedDB with 10,000 and 100,000 tasks. Times are from the
// page's own clock (0 = navigation start), medians of BENCH_RUNS runs.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import type { BrowserContext } from 'playwright-core';
import { it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import type { SaveLoadTimes } from '../../tests/browser/fixture/store';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);

export interface StartTimes {
  /** First contentful paint: the first frame that shows the application frame. */
  readonly firstFrame: number;
  /** When the page told the shell it is ready (the stand-in shell below records it). */
  readonly pageReady: number;
  /** When the rail first showed something only the stored data switches on (the journal). */
  readonly dataShown: number | null;
}

export const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

/**
 * A stand-in for the shell's page bridge: it records `page_ready` and declines everything else,
 * as a shell that fails would. Also watches for the data-dependent rail button.
 */
function watchStart(): void {
  const seen: Record<string, number> = {};
  (window as unknown as { seen: Record<string, number> }).seen = seen;
  (window as unknown as { __QUORVANE__: unknown }).__QUORVANE__ = {
    label: 'main',
    invoke: (cmd: string) => {
      if (cmd === 'page_ready') {
        seen.pageReady ??= performance.now();
        return Promise.resolve(null);
      }
      return Promise.reject(new Error('not in this test'));
    },
    listen: () => () => undefined,
  };
  new MutationObserver(() => {
    if (seen.dataShown === undefined && document.querySelector('.rail__item[data-page=journal]')) seen.dataShown = performance.now();
  }).observe(document, { subtree: true, childList: true });
}

async function startOnce(context: BrowserContext, origin: string, tasks: number): Promise<StartTimes> {
  const page = await context.newPage();
  // Both cases visit the origin once first, so that neither pays alone for a cold connection.
  await page.goto(`${origin}/fixture/store.html`);
  if (tasks > 0) await page.evaluate((n) => window.storeUnderTest.writeSnapshot(n), tasks);
  await page.addInitScript(watchStart);
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(
    (withData) => {
      const seen = (window as unknown as { seen: Record<string, number> }).seen;
      return seen.pageReady !== undefined && (!withData || seen.dataShown !== undefined);
    },
    tasks > 0,
    { timeout: 60_000 },
  );
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const result = await page.evaluate(() => {
    const seen = (window as unknown as { seen: Record<string, number> }).seen;
    return {
      firstFrame: performance.getEntriesByName('first-contentful-paint')[0]!.startTime,
      pageReady: seen.pageReady!,
      dataShown: seen.dataShown ?? null,
    };
  });
  await page.close();
  return result;
}

it('start-up and snapshot persistence in Chromium', { timeout: 900_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, '../../tests/browser/fixture'), ['store.html']);
  const served = await serve({ '/': DIST, '/fixture/': fixture });
  const chromium = await startChromium();
  const browser = chromium.browser.browser()!;
  const start: Record<string, StartTimes[]> = { empty: [], tasks10k: [] };
  const persistence: Record<string, SaveLoadTimes[]> = { tasks10k: [], tasks100k: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const [name, tasks] of [
        ['empty', 0],
        ['tasks10k', 10_000],
      ] as const) {
        const context = await browser.newContext();
        start[name]!.push(await startOnce(context, served.origin, tasks));
        await context.close();
      }
      for (const [name, tasks] of [
        ['tasks10k', 10_000],
        ['tasks100k', 100_000],
      ] as const) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await page.goto(`${served.origin}/fixture/store.html`);
        persistence[name]!.push(await page.evaluate((n) => window.storeUnderTest.timeSaveLoad(n), tasks));
        await context.close();
      }
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  const med = <T>(rows: readonly T[], pick: (r: T) => number | null) => median(rows.map((r) => pick(r) ?? Number.NaN));
  const result = {
    runs: RUNS,
    start: Object.fromEntries(
      Object.entries(start).map(([k, rows]) => [k, { firstFrameMs: med(rows, (r) => r.firstFrame), pageReadyMs: med(rows, (r) => r.pageReady), dataShownMs: med(rows, (r) => r.dataShown) }]),
    ),
    persistence: Object.fromEntries(
      Object.entries(persistence).map(([k, rows]) => [
        k,
        {
          toSnapshotMs: med(rows, (r) => r.toSnapshotMs),
          writeMs: med(rows, (r) => r.writeMs),
          writeLongestStallMs: med(rows, (r) => r.writeLongestStallMs),
          readMs: med(rows, (r) => r.readMs),
          loadMs: med(rows, (r) => r.loadMs),
          tasksBack: med(rows, (r) => r.tasksBack),
        },
      ]),
    ),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/browser-startup.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
