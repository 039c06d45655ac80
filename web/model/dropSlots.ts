import { listSections } from './lists';
import type { List, Task } from './records';
import type { View } from './view';

export interface Rect {
  readonly left: number;
  readonly top: number;
  readonly width: number;
  readonly height: number;
}

export interface DropZone {
  readonly id: string;
  readonly rect: Rect;
  readonly rows: readonly { readonly id: string; readonly rect: Rect }[];
}

export interface TaskSlot {
  /** The zone (a section id, "none" for no section, or a day); null when the drop only reorders. */
  readonly zone: string | null;
  /** The row to insert before; null for the end. */
  readonly beforeId: string | null;
}

function distance(rect: Rect, at: number, sideBySide: boolean): number {
  const start = sideBySide ? rect.left : rect.top;
  const end = start + (sideBySide ? rect.width : rect.height);
  return at < start ? start - at : at > end ? at - end : 0;
}

function middle(rect: Rect, sideBySide: boolean): number {
  return sideBySide ? rect.left + rect.width / 2 : rect.top + rect.height / 2;
}

/** Where a dragged task would land: the nearest zone, then the first row whose middle lies below the pointer. */
export function taskDropSlot(taskId: string, zones: readonly DropZone[], pointer: { readonly x: number; readonly y: number }, sideBySide: boolean): { zone: string; beforeId: string | null } | null {
  const at = sideBySide ? pointer.x : pointer.y;
  let best: DropZone | null = null;
  let bestDistance = Infinity;
  for (const zone of zones) {
    const d = distance(zone.rect, at, sideBySide);
    if (d < bestDistance) {
      best = zone;
      bestDistance = d;
    }
  }
  if (!best) return null;
  const index = best.rows.findIndex((row) => row.rect.top + row.rect.height / 2 > pointer.y);
  const beforeId = index < 0 ? null : best.rows[index]!.id;
  const own = best.rows.findIndex((row) => row.id === taskId);
  if (own >= 0 && (beforeId === taskId || (index < 0 ? own === best.rows.length - 1 : index === own + 1))) return null;
  return { zone: best.id, beforeId };
}

/** The section to insert a dragged section before; null when it would not move. */
export function sectionDropSlot(
  sectionId: string,
  sections: readonly { readonly id: string; readonly rect: Rect }[],
  pointer: { readonly x: number; readonly y: number },
  sideBySide: boolean,
): { beforeId: string | null } | null {
  const at = sideBySide ? pointer.x : pointer.y;
  const index = sections.findIndex((s) => middle(s.rect, sideBySide) > at);
  const own = sections.findIndex((s) => s.id === sectionId);
  if (index >= 0 && (index === own || index === own + 1)) return null;
  if (index < 0 && own === sections.length - 1) return null;
  return { beforeId: index < 0 ? null : sections[index]!.id };
}

/** The store actions a drop uses. */
export interface DropActions {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  keepShownOrder(listId: string | null, shownIds: readonly string[]): void;
  moveTaskToSection(id: string, sectionId: string | null, before?: string | null): void;
  reorderTask(id: string, beforeId: string | null): void;
}

/** Applies a drop: into a zone's section, into the section of the row it lands before, or a plain reorder. */
export function dropTaskAt(store: () => DropActions, taskId: string, slot: TaskSlot, view: View, shownIds: readonly string[]): void {
  const task = store().tasks.get(taskId);
  if (!task) return;
  if (view.kind === 'list' && task.listId === view.id) store().keepShownOrder(view.id, shownIds);
  if (slot.zone !== null) {
    store().moveTaskToSection(taskId, slot.zone === 'none' ? null : slot.zone, slot.beforeId);
    return;
  }
  const s = store();
  const before = slot.beforeId ? s.tasks.get(slot.beforeId) : undefined;
  const list = task.listId ? s.lists.get(task.listId) : undefined;
  if (before && list && listSections(list).length > 0 && before.listId === task.listId) {
    s.moveTaskToSection(taskId, before.sectionId ?? null, before.id);
    return;
  }
  s.reorderTask(taskId, slot.beforeId);
}
