import { useEffect } from 'react';
import { createPortal } from 'react-dom';
import { t } from '../i18n';
import { uiStore } from '../shell';
import { dragStore, useDragState } from './useDragDrop';

type Mark = 'row-drag--moving' | 'row-drag--insert' | 'row-drag--end';

/** The elements marked now, by mark; only what changes is touched, so a move restyles little. */
const marked = new Map<Mark, Element>();

function setMarks(next: ReadonlyMap<Mark, Element | null>): void {
  for (const mark of ['row-drag--moving', 'row-drag--insert', 'row-drag--end'] as const) {
    const was = marked.get(mark);
    const now = next.get(mark) ?? null;
    // React may have written the element's class list since: then the mark goes on again.
    if (was === now && (!now || now.classList.contains(mark))) continue;
    was?.classList.remove(mark);
    if (now) {
      now.classList.add(mark);
      marked.set(mark, now);
    } else marked.delete(mark);
  }
}

const slotRow = (id: string) => document.querySelector(`[data-task-slot="${CSS.escape(id)}"]`);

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
        const next = new Map<Mark, Element | null>();
        if (s.drag && !section) {
          // The place is read before any mark changes, while the layout is still clean.
          const onList = s.over !== null && !s.over.startsWith('list:') && !s.over.startsWith('folder:');
          const slot = onList && slotAt ? slotAt(s.drag.id, s.drag.x, s.drag.y) : null;
          next.set('row-drag--moving', slotRow(s.drag.id));
          if (slot?.beforeId) next.set('row-drag--insert', slotRow(slot.beforeId));
          else if (slot) next.set('row-drag--end', slot.zone ? document.querySelector(`[data-task-zone="${CSS.escape(slot.zone)}"]`) : (document.querySelector('[data-task-slot]')?.parentElement ?? null));
        }
        setMarks(next);
      }),
    [slotAt],
  );
  useEffect(() => () => setMarks(new Map()), []);
  if (!drag?.active) return null;
  return createPortal(
    <div className="drag-ghost" style={{ left: drag.x + 12, top: drag.y + 8 }} aria-hidden>
      {drag.title || t('taskRow.untitled')}
    </div>,
    document.body,
  );
}
