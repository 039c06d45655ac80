import type { PointerEvent as ReactPointerEvent } from 'react';
import { useDragHandles, useDraggedId } from '../ui';

/**
 * Dragging the sidebar's rows onto each other: `plan` says what a drop of `id` on `target` would do
 * (null where it does nothing, so the target is not lit either), `apply` does it.
 */
export function useSidebarDrag<P>(plan: (id: string, target: string) => P | null, apply: (id: string, plan: P) => void) {
  const dragHandle = useDragHandles({
    accepts: (id, target) => plan(id, target) !== null,
    onDrop(id, target) {
      const planned = plan(id, target.target);
      if (planned !== null) apply(id, planned);
    },
  });
  const dragged = useDraggedId();
  return {
    dragging: (id: string) => dragged === id,
    /** The press handler of a row; a press on the row's menu button starts no drag. */
    start: (id: string, label: string) => (e: ReactPointerEvent<HTMLElement>) => {
      if ((e.target as HTMLElement).closest('.nav-item__menu')) return;
      dragHandle(id, label).onPointerDown(e);
    },
  };
}
