import { useEffect } from 'react';
import { dragStore } from '../ui';
import { SECTION_DRAG } from './listDrop';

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
 * The marks of a task drag: the moving row and the row the task would go before (or the end of its
 * zone). The ghost under the pointer is the frame's, shared by every drag.
 */
export function DragLayer({ slotAt }: { slotAt?: (id: string, x: number, y: number) => { zone: string; beforeId: string | null } | null }) {
  useEffect(
    () =>
      dragStore.subscribe((s) => {
        const next = new Map<Mark, Element | null>();
        if (s.drag && !s.drag.id.startsWith(SECTION_DRAG)) {
          // The place is read before any mark changes, while the layout is still clean.
          const onList = s.over !== null && !s.over.startsWith('list:') && !s.over.startsWith('folder:');
          const slot = onList && slotAt ? slotAt(s.drag.id, s.drag.x, s.drag.y) : null;
          next.set('row-drag--moving', slotRow(s.drag.id));
          if (slot?.beforeId) next.set('row-drag--insert', slotRow(slot.beforeId));
          else if (slot)
            next.set('row-drag--end', slot.zone ? document.querySelector(`[data-task-zone="${CSS.escape(slot.zone)}"]`) : (document.querySelector('[data-task-slot]')?.parentElement ?? null));
        }
        setMarks(next);
      }),
    [slotAt],
  );
  useEffect(() => () => setMarks(new Map()), []);
  return null;
}
