// The measuring run of the sidebar drag benchmark, as the body of an async function in the page: the
// real program and Chromium run the same steps. With a list of 200 rows on screen, it times the frame
// a sidebar drag starts in (a list row pressed, then moved past the drag threshold), and the two
// frames a resize of the sidebar starts with: its handle pressed, then moved 10 px, which narrows the
// sidebar. Each figure is the handlers' work, then style and layout of the page.
import { PAGE_READY } from './rowsTickScript';

export function sidebarDragScript(runs: number): string {
  return `${PAGE_READY}
       uiStore.getState().setView({ kind: 'list', id: listId });
       while (document.querySelectorAll('li[data-task-id]').length < 200) await new Promise((r) => setTimeout(r, 0));
       await frame(); await new Promise((r) => setTimeout(r, 300));
       const at = (x, y) => ({ clientX: x, clientY: y, bubbles: true, pointerId: 1, pointerType: 'mouse', button: 0, isPrimary: true });
       const settle = () => document.body.getBoundingClientRect();
       const row = document.querySelector('[data-drop-target="list:' + listId + '"]');
       const handle = document.querySelector('[role="separator"].resizer--sidebar');
       const drag = [];
       const press = [];
       const resize = [];
       for (let i = 0; i < ${runs}; i++) {
         const box = row.getBoundingClientRect();
         const x = box.left + 20, y = box.top + box.height / 2;
         row.dispatchEvent(new PointerEvent('pointerdown', at(x, y)));
         await frame();
         let t0 = performance.now();
         window.dispatchEvent(new PointerEvent('pointermove', at(x + 10, y + 10)));
         await null;
         settle();
         drag.push(performance.now() - t0);
         window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }));
         window.dispatchEvent(new PointerEvent('pointerup', at(x, y)));
         await frame(); await new Promise((r) => setTimeout(r, 50));
         const hb = handle.getBoundingClientRect();
         await frame();
         t0 = performance.now();
         handle.dispatchEvent(new PointerEvent('pointerdown', at(hb.left + 3, hb.top + 100)));
         await null;
         settle();
         press.push(performance.now() - t0);
         await frame();
         t0 = performance.now();
         window.dispatchEvent(new PointerEvent('pointermove', at(hb.left - 7, hb.top + 100)));
         await null;
         settle();
         resize.push(performance.now() - t0);
         window.dispatchEvent(new PointerEvent('pointerup', at(hb.left + 3, hb.top + 100)));
         await frame(); await new Promise((r) => setTimeout(r, 50));
       }
       const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
       return { rows: document.querySelectorAll('li[data-task-id]').length, elements: document.getElementsByTagName('*').length, dragStartMedianMs: median(drag), dragStartMaxMs: Math.max(...drag), resizePressMedianMs: median(press), resizePressMaxMs: Math.max(...press), resizeFirstMoveMedianMs: median(resize), resizeFirstMoveMaxMs: Math.max(...resize), runs: drag.length };`;
}
