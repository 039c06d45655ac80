import { t } from '../i18n';
import { useDragDrop, type DragHandlers } from './useDragDrop';

/** The order after dropping `moved` on `target`: after it when it came from above, before it when from below. */
export function arrangedOrder(ids: readonly string[], moved: string, target: string): string[] | null {
  const from = ids.indexOf(moved);
  const to = ids.indexOf(target);
  if (from < 0 || to < 0 || from === to) return null;
  const rest = ids.filter((id) => id !== moved);
  const at = rest.indexOf(target) + (from < to ? 1 : 0);
  return [...rest.slice(0, at), moved, ...rest.slice(at)];
}

export interface ArrangeGrip extends DragHandlers {
  readonly 'aria-label': string;
  readonly title: string;
}

/**
 * Reordering a small list by grips: each item is the drop target `prefix:id`; a drop hands the
 * new order to `onOrder`. With fewer than two items there is no grip.
 */
export function useArrange(prefix: string, ids: readonly string[], onOrder: (ids: string[]) => void): { grip: (id: string, title: string) => ArrangeGrip | null; over: string | null; dragging: string | null } {
  const { drag, over, dragHandle } = useDragDrop({
    onDrop(id, target) {
      if (!target.target.startsWith(`${prefix}:`)) return;
      const order = arrangedOrder(ids, id, target.target.slice(prefix.length + 1));
      if (order) onOrder(order);
    },
  });
  const label = t('reorder.dragToMove');
  return {
    grip: (id, title) => (ids.length < 2 ? null : { ...dragHandle(id, title), 'aria-label': label, title: label }),
    over,
    dragging: drag?.active ? drag.id : null,
  };
}
