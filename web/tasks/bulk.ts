import { t } from '../i18n';
import { isDeviceOnlyList, PRIORITY_LABEL, type List, type Task } from '../model';
import { changedTaskIds, type TaskPatch, type VeskState } from '../store';
import { roleFor } from './taskMenuItems';

/** The store actions bulk edits use; one call each, so one write per action. */
export type BulkStore = Pick<VeskState, 'tasks' | 'lists' | 'shareRoles' | 'updateTasks' | 'moveTasksToList' | 'completeTasks' | 'deleteTasks' | 'makeSubtasks' | 'recordWrites' | 'revertWrites'>;

export type BulkEdit =
  | { readonly kind: 'date'; readonly date: string | null }
  | { readonly kind: 'priority'; readonly priority: 0 | 1 | 2 | 3 }
  | { readonly kind: 'estimate'; readonly minutes: number | null }
  | { readonly kind: 'addTag'; readonly tag: string }
  | { readonly kind: 'removeTag'; readonly tag: string };

export interface BulkResult {
  /** How many of the chosen tasks the action really changed (the store refuses some). */
  readonly count: number;
  /** Writes back every record the action changed, as it was before. */
  readonly undo: () => void;
}

export const ESTIMATES = [null, 15, 30, 45, 60, 90, 120] as const;

function liveIds(s: BulkStore, ids: readonly string[]): Task[] {
  return ids.flatMap((id) => {
    const task = s.tasks.get(id);
    return task && !task.deleted ? [task] : [];
  });
}

/** Runs one store action on `ids`, counting the chosen tasks it changed; the undo is its exact inverse. */
function recorded(store: () => BulkStore, ids: readonly string[], action: (s: BulkStore) => unknown): BulkResult {
  const { written } = store().recordWrites(() => action(store()));
  return { count: changedTaskIds(written, ids).length, undo: () => void store().revertWrites(written) };
}

/** Whether some chosen task is in a list the person only views: the store refuses to change it. */
export function anyViewOnly(s: BulkStore, ids: readonly string[]): boolean {
  return liveIds(s, ids).some((task) => roleFor(task, s.lists, s.shareRoles) === 'viewer');
}

function patchOf(edit: BulkEdit): TaskPatch & { addTags?: readonly string[]; removeTags?: readonly string[] } {
  switch (edit.kind) {
    case 'date':
      return { due: edit.date === null ? null : { date: edit.date, time: null } };
    case 'priority':
      return { priority: edit.priority };
    case 'estimate':
      return { durationMinutes: edit.minutes };
    case 'addTag':
      return { addTags: [edit.tag] };
    case 'removeTag':
      return { removeTags: [edit.tag] };
  }
}

/** One edit on every selected task. */
export function applyBulkEdit(store: () => BulkStore, ids: readonly string[], edit: BulkEdit): BulkResult {
  const live = liveIds(store(), ids).map((task) => task.id);
  return recorded(store, live, (s) => s.updateTasks(live, patchOf(edit)));
}

/** Completes the open ones. */
export function bulkComplete(store: () => BulkStore, ids: readonly string[]): BulkResult {
  const open = liveIds(store(), ids).flatMap((task) => (task.status === 'open' ? [task.id] : []));
  return recorded(store, open, (s) => s.completeTasks(open));
}

/** The chosen tasks still open: completed rows leave the page, a repeating task rolls on and stays. */
export function stillOpen(tasks: ReadonlyMap<string, Task>, ids: readonly string[]): string[] {
  return ids.filter((id) => {
    const task = tasks.get(id);
    return !!task && !task.deleted && task.status === 'open';
  });
}

/** Moves every task to the bin. */
export function bulkDelete(store: () => BulkStore, ids: readonly string[]): BulkResult {
  const live = liveIds(store(), ids).map((task) => task.id);
  return recorded(store, live, (s) => s.deleteTasks(live));
}

/** Moves the tasks to a list; those with files stay out of a device-only list. */
export function bulkMove(store: () => BulkStore, ids: readonly string[], listId: string | null): BulkResult & { readonly stayed: number } {
  const target = listId ? store().lists.get(listId) : null;
  const tasks = liveIds(store(), ids).filter((task) => (task.listId ?? null) !== listId);
  const stays = (task: Task) => isDeviceOnlyList(target) && (task.attachments?.length ?? 0) > 0;
  const going = tasks.filter((task) => !stays(task)).map((task) => task.id);
  const result = recorded(store, going, (s) => going.length > 0 && s.moveTasksToList(going, listId));
  return { ...result, stayed: tasks.length - going.length };
}

/** Puts the tasks under a parent as subtasks (tasks with files stay). */
export function bulkMakeSubtasks(store: () => BulkStore, ids: readonly string[], parentId: string): BulkResult & { readonly stayed: number } {
  const tasks = liveIds(store(), ids)
    .filter((task) => task.id !== parentId)
    .map((task) => task.id);
  const result = recorded(store, tasks, (s) => s.tasks.get(parentId) && s.makeSubtasks(tasks, parentId));
  return { ...result, stayed: tasks.length - result.count };
}

export function taskCount(count: number): string {
  return t('common.taskCount', { count });
}

/** The toast of an edit on `count` tasks. */
export function bulkEditToast(edit: BulkEdit, count: number, longDate: (day: string) => string): string {
  const tasks = taskCount(count);
  switch (edit.kind) {
    case 'date':
      return edit.date === null ? t('bulk.dateCleared', { tasks }) : t('bulk.movedTo', { tasks, to: longDate(edit.date) });
    case 'priority':
      return t('bulk.set', { tasks, what: edit.priority === 0 ? t('bulkBar.noPriority') : t('bulkBar.priorityName', { p: t(PRIORITY_LABEL[edit.priority]) }) });
    case 'estimate':
      return t('bulk.set', { tasks, what: estimateLabel(edit.minutes) });
    case 'addTag':
      return t('bulk.tagAdded', { tag: edit.tag, tasks });
    case 'removeTag':
      return t('bulk.tagRemoved', { tag: edit.tag, tasks });
  }
}

export function estimateLabel(minutes: number | null): string {
  if (minutes === null) return t('bulkBar.noEstimate');
  return minutes < 60 ? t('common.min', { m: minutes }) : t('bulkBar.hours', { count: minutes / 60 });
}

export function listName(list: List | undefined | null): string {
  return list ? list.name : t('common.inbox');
}
