import { t } from '../../i18n';
import { reorderOnDrop } from './reorder';
import { useDragDrop, type DragHandlers } from './useDragDrop';

export interface ArrangeGrip extends DragHandlers {
  readonly 'aria-label': string;
  readonly title: string;
}

/**
 * Reordering a small list by grips: each item is the drop target `prefix:id`; a drop hands the
 * new order to `onOrder`. With fewer than two items there is no grip.
 */
export function useArrange(
  prefix: string,
  ids: readonly string[],
  onOrder: (ids: string[]) => void,
): { grip: (id: string, title: string) => ArrangeGrip | null; over: string | null; dragging: string | null } {
  const { drag, over, dragHandle } = useDragDrop({
    accepts: (_id, target) => target.startsWith(`${prefix}:`),
    onDrop(id, target) {
      const order = reorderOnDrop(ids, id, target.target.slice(prefix.length + 1));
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
