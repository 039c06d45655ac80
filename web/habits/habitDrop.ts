import { reorderOnDrop } from '../ui';

/** The drop target of a habit's row. */
export const habitTarget = (id: string) => `habit:${id}`;

/** The drop target after the last row of a group (live or archived). */
export const endTarget = (archived: boolean) => `habit-end:${archived ? 'archived' : 'live'}`;

/** Where a habit of `ids` dropped on `target` goes: before the habit it returns, or last (null); undefined for no move. */
export function habitDropPlace(ids: readonly string[], archived: boolean, id: string, target: string): string | null | undefined {
  if (!ids.includes(id)) return undefined;
  if (target === endTarget(archived)) return null;
  const other = ids.find((h) => habitTarget(h) === target);
  const order = other === undefined ? null : reorderOnDrop(ids, id, other);
  return order ? (order[order.indexOf(id) + 1] ?? null) : undefined;
}
