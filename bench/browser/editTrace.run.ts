// Where the page's thread goes during a row of task edits at scale, in Chromium: the built pages over
// BENCH_TASKS generated tasks on "All tasks", BENCH_EDITS title edits made through the store as
// bench/listEdit.run.ts makes them, traced with the CPU profiler on; every task of the page's thread
// over BENCH_LONG_MS is written out with the functions that took its time. Set BENCH_DIST to
// unminified pages (`npx vite build --minify false --outDir …`) for function names.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { filledStore } from '../../tests/browser/fixture/pageWork';
import { onSettledPage } from './seededPage';
import { longTasksOf, PROFILED_TIMELINE, round, traced } from './trace';

const TASKS = Number(process.env.BENCH_TASKS ?? 100_000);
const EDITS = Number(process.env.BENCH_EDITS ?? 60);
const LONG_MS = Number(process.env.BENCH_LONG_MS ?? 50);

it('a row of edits at scale, traced in Chromium', { timeout: 1_200_000 }, async () => {
  await onSettledPage(filledStore(TASKS, true), async (page, cdp) => {
    await page.evaluate(() => window.__quorvaneAutomation!.uiStore.getState().setView({ kind: 'smart', id: 'all' }));
    await new Promise((r) => setTimeout(r, 3000));
    const events = await traced(cdp, PROFILED_TIMELINE, async () => {
      await page.evaluate(async (edits) => {
        performance.mark('bench:edits');
        const { store } = window.__quorvaneAutomation!;
        for (let i = 0; i < edits; i++) {
          const rows = document.querySelectorAll<HTMLElement>('li[data-task-id]');
          store.getState().updateTask(rows[(i * 37) % rows.length]!.dataset.taskId!, { title: `Edited title ${i}` });
          await new Promise((r) => requestAnimationFrame(r));
          await new Promise((r) => setTimeout(r, 50));
        }
      }, EDITS);
      await new Promise((r) => setTimeout(r, 2000));
    });
    const mark = events.find((e) => e.cat.includes('blink.user_timing') && e.name === 'bench:edits');
    const tasks = mark
      ? longTasksOf(
          events,
          (e) => e.pid === mark.pid && e.tid === mark.tid,
          mark.ts,
          LONG_MS,
          (ts) => round((ts - mark.ts) / 1000),
        )
      : [];
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results/edit-trace.json'), JSON.stringify({ tasks: TASKS, edits: EDITS, longMs: LONG_MS, long: tasks }, null, 2));
    console.log(JSON.stringify(tasks.map((t) => ({ startMs: t.startMs, ms: t.ms, total: Object.entries(t.total).slice(0, 25) }))));
  });
});
