// The real program with 10,000 stored tasks on the list page ("All tasks", grouped by day): the
// time from one task edit in the store to the first frame that shows it, median of EDITS edits,
// and every stretch over 50 ms that the page's thread was held while the edits ran (a timer that
// asks for a turn as often as it can sees each one as a gap between two of its turns), and the
// memory of all the program's processes meanwhile. BENCH_FORM=sealed stores the tasks sealed (a
// keychain on the bus), as a desktop with a keychain keeps them.
import { it } from 'vitest';
import { inPage, treePss } from '../tests/e2e/harness';
import { programWithSealedTasks, programWithTasks } from './seededProgram';
import { keepResult } from './runHelpers';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const EDITS = Number(process.env.BENCH_EDITS ?? 30);
const EXE = process.env.QUORVANE_EXE ?? '';
const SEALED = process.env.BENCH_FORM === 'sealed';

it.skipIf(!EXE)('one task edit re-renders the list within a frame with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = SEALED ? await programWithSealedTasks(TASKS) : await programWithTasks(TASKS);
  try {
    const d = p.driver;
    await d.manage().setTimeouts({ script: 600_000 });
    // Sampled from here, beside the page: reading the processes' memory costs the page nothing.
    const memory: number[] = [];
    const sampling = setInterval(() => memory.push(treePss(p.serverPid)), 1000);
    const times = await inPage<{ toDom: number[]; toFrame: number[]; rows: number; busyOver50: number[] }>(
      d,
      `// The first screen shows rows before the data is all in: the edits wait for the whole store.
       while (!window.__quorvaneAutomation?.store.getState().hydrated || !document.querySelector('li[data-task-id]')) await new Promise((r) => setTimeout(r, 50));
       const { store, uiStore } = window.__quorvaneAutomation;
       uiStore.getState().setView({ kind: 'smart', id: 'all' });
       // The first save after a start hands every record to the writer, seconds of work at 100,000
       // tasks: an edit ahead of the measured ones brings it about, and they wait until it is over.
       store.getState().updateTask(document.querySelector('li[data-task-id]').dataset.taskId, { title: 'First edit' });
       await new Promise((r) => setTimeout(r, 6000));
       const toDom = [];
       const toFrame = [];
       const watch = { on: true, last: performance.now(), busy: [] };
       const tick = () => { const t = performance.now(); if (t - watch.last > 50) watch.busy.push(Math.round(t - watch.last)); watch.last = t; if (watch.on) setTimeout(tick, 0); };
       setTimeout(tick, 0);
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
       watch.on = false;
       return { toDom, toFrame, rows: document.querySelectorAll('li[data-task-id]').length, busyOver50: watch.busy };`,
    );
    clearInterval(sampling);
    const quantile = (xs: number[], q: number) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length * q)]!;
    const median = (xs: number[]) => quantile(xs, 0.5);
    const result = {
      tasks: TASKS,
      edits: EDITS,
      rowsDrawn: times.rows,
      editToDomMs: median(times.toDom),
      editToFrameMs: median(times.toFrame),
      p95ToDomMs: quantile(times.toDom, 0.95),
      p95ToFrameMs: quantile(times.toFrame, 0.95),
      worstToFrameMs: Math.max(...times.toFrame),
      busyOver50: times.busyOver50,
      sealed: SEALED,
      memoryMiB: { first: Math.round(memory[0]! / 1024), peak: Math.round(Math.max(...memory) / 1024), last: Math.round(memory[memory.length - 1]! / 1024) },
    };
    keepResult('list-edit.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
