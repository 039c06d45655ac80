import { createPortal } from 'react-dom';
import { useDragState } from './useDragDrop';

/** The label that follows the pointer while anything is dragged; the frame draws it once. */
export function DragGhost({ untitled }: { readonly untitled: string }) {
  const drag = useDragState((s) => s.drag);
  if (!drag?.active) return null;
  return createPortal(
    <div className="drag-ghost" style={{ left: drag.x + 12, top: drag.y + 8 }} aria-hidden>
      {drag.title || untitled}
    </div>,
    document.body,
  );
}
