import { useMemo, type PointerEvent as ReactPointerEvent } from 'react';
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
  // One press handler per row and label, as the drag handles keep theirs: memoised rows given
  // the same handler are not drawn again.
  const start = useMemo(() => {
    const made = new Map<string, (e: ReactPointerEvent<HTMLElement>) => void>();
    return (id: string, label: string) => {
      const key = `${id}\n${label}`;
      let press = made.get(key);
      if (!press) {
        press = (e) => {
          if ((e.target as HTMLElement).closest('.nav-item__menu')) return;
          dragHandle(id, label).onPointerDown(e);
        };
        made.set(key, press);
      }
      return press;
    };
  }, [dragHandle]);
  return {
    dragging: (id: string) => dragged === id,
    /** The press handler of a row; a press on the row's menu button starts no drag. */
    start,
  };
}
