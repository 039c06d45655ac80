import { useEffect } from 'react';
import { createPortal } from 'react-dom';
import { t } from '../i18n';
import { uiStore } from '../shell';
import { dragStore, useDragState } from './useDragDrop';

function clearMarks(): void {
  for (const el of document.querySelectorAll('.row-drag--moving, .row-drag--insert, .row-drag--end')) el.classList.remove('row-drag--moving', 'row-drag--insert', 'row-drag--end');
}

/**
 * The ghost under the pointer and the marks of a task drag: the moving row, the row the task would
 * go before (or the end of its zone), and the target mirrored for the sidebar.
 */
export function DragLayer({ slotAt }: { slotAt?: (id: string, x: number, y: number) => { zone: string; beforeId: string | null } | null }) {
  const drag = useDragState((s) => s.drag);
  useEffect(
    () =>
      dragStore.subscribe((s, prev) => {
        // Sidebar rows light up under task drags only.
        const section = s.drag?.id.startsWith('section:') === true;
        if (s.over !== prev.over && !section) uiStore.getState().setDragOver(s.over);
        clearMarks();
        if (!s.drag || section) return;
        document.querySelector(`[data-task-slot="${CSS.escape(s.drag.id)}"]`)?.classList.add('row-drag--moving');
        const onList = s.over !== null && !s.over.startsWith('list:') && !s.over.startsWith('folder:');
        const slot = onList && slotAt ? slotAt(s.drag.id, s.drag.x, s.drag.y) : null;
        if (!slot) return;
        if (slot.beforeId) document.querySelector(`[data-task-slot="${CSS.escape(slot.beforeId)}"]`)?.classList.add('row-drag--insert');
        else (slot.zone ? document.querySelector(`[data-task-zone="${CSS.escape(slot.zone)}"]`) : document.querySelector('[data-task-slot]')?.parentElement)?.classList.add('row-drag--end');
      }),
    [slotAt],
  );
  useEffect(() => () => clearMarks(), []);
  if (!drag?.active) return null;
  return createPortal(
    <div className="drag-ghost" style={{ left: drag.x + 12, top: drag.y + 8 }} aria-hidden>
      {drag.title || t('taskRow.untitled')}
    </div>,
    document.body,
  );
}
