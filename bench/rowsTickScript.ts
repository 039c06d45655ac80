// The measuring run of the rows benchmark, as the body of an async function in the page: the
// real program and Chromium run the same steps.
/**
 * The opening of a measuring run: waits for the page's rows, then declares `store`, `uiStore`,
 * `frame` (a promise of the next animation frame) and `listId`, the list with the most open tasks.
 */
export const PAGE_READY = `while (!window.__quorvaneAutomation || !document.querySelector('li[data-task-id]')) await new Promise((r) => setTimeout(r, 50));
       const { store, uiStore } = window.__quorvaneAutomation;
       const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
       const counts = new Map();
       for (const t of store.getState().tasks.values()) if (!t.deleted && t.status === 'open' && t.listId) counts.set(t.listId, (counts.get(t.listId) ?? 0) + 1);
       const listId = [...counts].sort((a, b) => b[1] - a[1])[0][0];`;

export function rowsTickScript(runs: number): string {
  return `${PAGE_READY}
       // The list with the most open tasks, drawn up to its first 200 rows.
       const firstRender = [];
       for (let i = 0; i < ${runs}; i++) {
         uiStore.getState().setView({ kind: 'smart', id: 'today' });
         await frame(); await new Promise((r) => setTimeout(r, 200));
         const t0 = performance.now();
         uiStore.getState().setView({ kind: 'list', id: listId });
         while (document.querySelectorAll('li[data-task-id]').length < 200) await new Promise((r) => setTimeout(r, 0));
         await frame();
         firstRender.push(performance.now() - t0);
       }
       const rows = document.querySelectorAll('li[data-task-id]').length;
       const ticks = [];
       for (let i = 0; i < ${runs}; i++) {
         const check = document.querySelectorAll('li[data-task-id] [role="checkbox"]')[i * 3];
         const t0 = performance.now();
         check.click();
         while (check.getAttribute('aria-checked') !== 'true') await new Promise((r) => setTimeout(r, 0));
         await frame();
         ticks.push(performance.now() - t0);
         check.click(); // a second tick cancels, so nothing is stored
         await new Promise((r) => setTimeout(r, 100));
       }
       // A drag from the first row down over every row: each move in its own frame; the figure is
       // the script, React, style and layout work of that frame (the move, the marks, the ghost).
       const scroller = document.querySelector('.task-list__scroll');
       const first = document.querySelector('li[data-task-id]');
       const box = first.getBoundingClientRect();
       const x = box.left + box.width / 2;
       const at = (y) => ({ clientX: x, clientY: y, bubbles: true, pointerId: 1, pointerType: 'mouse', button: 0, isPrimary: true });
       first.dispatchEvent(new PointerEvent('pointerdown', at(box.top + 5)));
       const work = [];
       const steps = 400;
       for (let i = 1; i <= steps; i++) {
         await frame();
         const t0 = performance.now();
         const y = box.top + 5 + (i * (scroller.clientHeight - 20)) / steps;
         window.dispatchEvent(new PointerEvent('pointermove', at(y)));
         // React draws the drag store's change in a microtask queued before this one.
         await null;
         document.querySelector('.drag-ghost')?.getBoundingClientRect();
         work.push(performance.now() - t0);
       }
       window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
       window.dispatchEvent(new PointerEvent('pointerup', at(box.top)));
       const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
       return { tasks: store.getState().tasks.size, rows, firstRenderMs: median(firstRender), tickToFrameMs: median(ticks), dragFrameWorkMedianMs: median(work), dragFrameWorkMaxMs: Math.max(...work), dragFramesOver16ms: work.filter((w) => w > 16).length, dragFrames: work.length, slowAt: work.flatMap((w, i) => (w > 16 ? [i] : [])).join(",") };`;
}
