// The real program with 10,000 stored tasks on the list page ("All tasks", grouped by day): the
// time from one task edit in the store to the first frame that shows it, median of EDITS edits.
import { it } from 'vitest';
import { inPage } from '../tests/e2e/harness';
import { programWithTasks } from './seededProgram';
import { keepResult } from './runHelpers';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const EDITS = Number(process.env.BENCH_EDITS ?? 30);
const EXE = process.env.QUORVANE_EXE ?? '';

it.skipIf(!EXE)('one task edit re-renders the list within a frame with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithTasks(TASKS);
  try {
    const d = p.driver;
    const times = await inPage<{ toDom: number[]; toFrame: number[]; rows: number }>(
      d,
      `while (!window.__quorvaneAutomation || !document.querySelector('li[data-task-id]')) await new Promise((r) => setTimeout(r, 50));
       const { store, uiStore } = window.__quorvaneAutomation;
       uiStore.getState().setView({ kind: 'smart', id: 'all' });
       await new Promise((r) => setTimeout(r, 500));
       const toDom = [];
       const toFrame = [];
       for (let i = 0; i < ${EDITS}; i++) {
         const rows = document.querySelectorAll('li[data-task-id]');
         const row = rows[(i * 37) % rows.length];
         const id = row.dataset.taskId;
         const title = 'Edited title ' + i;
         const shown = () => document.querySelector('li[data-task-id="' + id + '"]')?.getAttribute('aria-label') === title;
         const inDom = new Promise((r) => {
           const o = new MutationObserver(() => { if (shown()) { o.disconnect(); r(performance.now()); } });
           o.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
         });
         const t0 = performance.now();
         store.getState().updateTask(id, { title });
         toDom.push((shown() ? performance.now() : await inDom) - t0);
         await new Promise((r) => requestAnimationFrame(() => r()));
         toFrame.push(performance.now() - t0);
         await new Promise((r) => setTimeout(r, 50));
       }
       return { toDom, toFrame, rows: document.querySelectorAll('li[data-task-id]').length };`,
    );
    const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;
    const result = { tasks: TASKS, edits: EDITS, rowsDrawn: times.rows, editToDomMs: median(times.toDom), editToFrameMs: median(times.toFrame), worstToFrameMs: Math.max(...times.toFrame) };
    keepResult('list-edit.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
