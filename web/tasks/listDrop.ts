import { t } from '../i18n';
import { dropTaskAt, dueOnLocalDay, formatDateShort, isValidDateStr, sectionDropSlot, taskDropSlot, type DropZone, type Rect, type View } from '../model';
import { store } from '../store';
import type { DropTarget } from '../ui';
import { changeWithUndo, moveWithUndo } from './taskActions';

function rectOf(el: Element): Rect {
  const r = el.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
}

function rowsIn(el: ParentNode): DropZone['rows'] {
  return [...el.querySelectorAll<HTMLElement>('[data-task-slot]')].map((row) => ({ id: row.dataset.taskSlot!, rect: rectOf(row) }));
}

/** The task zones drawn in a page, or the page itself as one zone (id "") when it has none. */
export function readZones(root: HTMLElement): DropZone[] {
  const zones = [...root.querySelectorAll<HTMLElement>('[data-task-zone]')];
  if (zones.length === 0) return [{ id: '', rect: rectOf(root), rows: rowsIn(root) }];
  return zones.map((zone) => ({ id: zone.dataset.taskZone!, rect: rectOf(zone), rows: rowsIn(zone) }));
}

export interface ListDropPlace {
  readonly view: View;
  readonly shownIds: readonly string[];
  readonly root: HTMLElement | null;
  /** Zones stand side by side (boards, day boards). */
  readonly sideBySide: boolean;
  readonly dayBoard: boolean;
}

/** Where a dragged task would go on the page, or null when it would stay where it is. */
export function listSlot(taskId: string, x: number, y: number, place: ListDropPlace): { zone: string; beforeId: string | null } | null {
  return place.root ? taskDropSlot(taskId, readZones(place.root), { x, y }, place.sideBySide) : null;
}

function moveToDay(taskId: string, day: string): void {
  const task = store.getState().tasks.get(taskId);
  if (!task) return;
  // The column is a day of this device's calendar; a due pinned to another zone may name another.
  const due = dueOnLocalDay(task.due, day);
  if (due === task.due) return;
  changeWithUndo(task, t('taskActions.movedTo', { name: formatDateShort(day) }), () => store.getState().updateTask(taskId, { due }));
}

/** The id a section drag carries, so that one engine moves tasks and sections. */
export const SECTION_DRAG = 'section:';

/** The sidebar's drop targets; they take tasks, never a section. */
const SIDEBAR_TARGETS = ['list:', 'folder:', 'tagrow:', 'filterrow:'];

/** Whether a drag on the list page may drop on `target`: a section stays off the sidebar. */
export function acceptsOnListPage(id: string, target: string): boolean {
  return !id.startsWith(SECTION_DRAG) || !SIDEBAR_TARGETS.some((prefix) => target.startsWith(prefix));
}

/** Moves a dragged section to the first section whose middle lies beyond the pointer, or the end. */
export function dropSection(sectionId: string, x: number, y: number, place: ListDropPlace): void {
  if (place.view.kind !== 'list' || !place.root) return;
  const sections = [...place.root.querySelectorAll<HTMLElement>('[data-section-slot]')].map((el) => ({ id: el.dataset.sectionSlot!, rect: rectOf(el) }));
  const slot = sectionDropSlot(sectionId, sections, { x, y }, place.sideBySide);
  if (slot) store.getState().reorderSection(place.view.id, sectionId, slot.beforeId);
}

/** The list page's drop rules for a task (or, with the section prefix, a section). */
export function dropOnListPage(taskId: string, drop: DropTarget, place: ListDropPlace): void {
  if (taskId.startsWith(SECTION_DRAG)) {
    dropSection(taskId.slice(SECTION_DRAG.length), drop.x, drop.y, place);
    return;
  }
  const task = store.getState().tasks.get(taskId);
  if (!task || task.deleted) return;
  const [kind, ...rest] = drop.target.split(':');
  const id = rest.join(':');
  if (kind === 'folder' || kind === 'tagrow' || kind === 'filterrow') return;
  if (kind === 'list') {
    moveWithUndo(task, id === 'inbox' ? null : id);
    return;
  }
  const slot = listSlot(taskId, drop.x, drop.y, place);
  if (!slot) return;
  if (place.dayBoard) {
    if (isValidDateStr(slot.zone)) moveToDay(taskId, slot.zone);
    return;
  }
  dropTaskAt(store.getState, taskId, { zone: slot.zone === '' ? null : slot.zone, beforeId: slot.beforeId }, place.view, place.shownIds);
}
