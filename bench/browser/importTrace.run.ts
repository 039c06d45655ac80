// Where the page's thread spends the long stretches of a large import, in Chromium: the built pages,
// a fresh store, the import dialog opened from the data page and an exported file read to its
// preview; the import itself is traced with the CPU profiler on, and every task of the page's
// thread over BENCH_LONG_MS is written out with the functions that took its time. The real
// program's WebKit cannot be profiled like this; bench/browser/programImport.run.ts times it there.
import { it } from 'vitest';
import { DIST } from '../../tests/browser/chromium';
import { withImportPreview } from './chromiumImport';
import { largest, longTasksAfterMark, profileOf, PROFILED_TIMELINE, reportLongTasks, traced, type TraceEvent } from './trace';

const ROWS = Number(process.env.BENCH_ROWS ?? 10_000);
const LONG_MS = Number(process.env.BENCH_LONG_MS ?? 50);
/** Unminified pages name their functions (`npx vite build --minify false --outDir …`). */
const PAGES = process.env.BENCH_DIST ?? DIST;

/** The page thread's time by function over the whole import and the 2 s after, long tasks or not. */
function wholeImport(events: readonly TraceEvent[]): { total: Record<string, number>; self: Record<string, number> } {
  const mark = events.find((e) => e.cat.includes('blink.user_timing') && e.name === 'bench:import');
  if (!mark) return { total: {}, self: {} };
  const { total, self } = profileOf(events, (e) => e.pid === mark.pid && e.tid === mark.tid)(mark.ts, Infinity);
  return { total: largest(total, 200), self: largest(self, 60) };
}

it('the long tasks of a large import, traced in Chromium', { timeout: 900_000 }, async () => {
  await withImportPreview(ROWS, PAGES, async ({ chromium, page, dialog, start }) => {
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
    reportLongTasks('import-trace.json', { rows: ROWS, longMs: LONG_MS, whole: wholeImport(events) }, longTasksAfterMark(events, 'bench:import', LONG_MS));
  });
});
