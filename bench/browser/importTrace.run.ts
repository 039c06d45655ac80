// Where the page's thread spends the long stretches of a large import, in Chromium: the built pages,
// a fresh store, the import dialog opened from the data page and an exported file read to its
// preview; the import itself is traced with the CPU profiler on, and every task of the page's
// thread over BENCH_LONG_MS is written out with the functions that took its time. The real
// program's WebKit cannot be profiled like this; bench/browser/programImport.run.ts times it there.
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { it } from 'vitest';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import { exportOf } from './exportFile';
import { longTasksOf, PROFILED_TIMELINE, round, traced, type LongTask, type TraceEvent } from './trace';

const ROWS = Number(process.env.BENCH_ROWS ?? 10_000);
const LONG_MS = Number(process.env.BENCH_LONG_MS ?? 50);
/** Unminified pages name their functions (`npx vite build --minify false --outDir …`). */
const PAGES = process.env.BENCH_DIST ?? DIST;

/** The page thread's tasks over LONG_MS after the import's mark, each with its profile. */
function longTasks(events: readonly TraceEvent[]): LongTask[] {
  const mark = events.find((e) => e.cat.includes('blink.user_timing') && e.name === 'bench:import');
  if (!mark) return [];
  return longTasksOf(
    events,
    (e) => e.pid === mark.pid && e.tid === mark.tid,
    mark.ts,
    LONG_MS,
    (ts) => round((ts - mark.ts) / 1000),
  );
}

it('the long tasks of a large import, traced in Chromium', { timeout: 900_000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-import-trace-'));
  const path = join(folder, `ticktick-${ROWS}.csv`);
  writeFileSync(path, exportOf(ROWS));
  const served = await serve({ '/': PAGES });
  const chromium = await startChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.goto(`${served.origin}/index.html`);
    await page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
    await page.getByRole('region', { name: 'Coming from another app?' }).getByRole('button', { name: 'Import' }).click();
    await page.getByRole('heading', { name: 'Data' }).waitFor();
    await page.getByRole('button', { name: 'TickTick' }).click();
    const dialog = page.getByRole('dialog', { name: 'Import tasks' });
    await dialog.locator('input[type="file"]').setInputFiles(path);
    const start = dialog.getByRole('button', { name: /^Import \d/ });
    await start.waitFor();
    await new Promise((r) => setTimeout(r, 2000));
    const cdp = await chromium.browser.newCDPSession(page);
    const events = await traced(cdp, PROFILED_TIMELINE, async () => {
      await page.evaluate(() => performance.mark('bench:import'));
      await start.click();
      await dialog
        .getByRole('status')
        .filter({ hasText: /^Imported / })
        .waitFor({ timeout: 600_000 });
      await new Promise((r) => setTimeout(r, 2000));
    });
    const tasks = longTasks(events);
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results/import-trace.json'), JSON.stringify({ rows: ROWS, longMs: LONG_MS, tasks }, null, 2));
    console.log(
      JSON.stringify(
        tasks.map((t) => ({ startMs: t.startMs, ms: t.ms, self: Object.entries(t.self).slice(0, 8) })),
        null,
        2,
      ),
    );
  } finally {
    await chromium.close();
    await served.close();
  }
});
