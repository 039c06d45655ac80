import { t } from '../i18n';
import { completionSnapshot, isDeviceOnlyList, PRIORITY_LABEL, type CompletionSnapshot, type List, type Task } from '../model';
import type { TaskPatch, VeskState } from '../store';

/** The store actions bulk edits use; one call each, so one write per action. */
export type BulkStore = Pick<
  VeskState,
  'tasks' | 'lists' | 'updateTask' | 'updateTasks' | 'updateEachTask' | 'moveTasksToList' | 'moveTaskToList' | 'completeTasks' | 'undoComplete' | 'deleteTasks' | 'undeleteTask' | 'makeSubtasks'
>;

export type BulkEdit =
  | { readonly kind: 'date'; readonly date: string | null }
  | { readonly kind: 'priority'; readonly priority: 0 | 1 | 2 | 3 }
  | { readonly kind: 'estimate'; readonly minutes: number | null }
  | { readonly kind: 'addTag'; readonly tag: string }
  | { readonly kind: 'removeTag'; readonly tag: string };

export interface BulkResult {
  /** How many tasks the action changed. */
  readonly count: number;
  readonly undo: () => void;
}

export const ESTIMATES = [null, 15, 30, 45, 60, 90, 120] as const;

function liveIds(s: BulkStore, ids: readonly string[]): Task[] {
  return ids.flatMap((id) => {
    const task = s.tasks.get(id);
    return task && !task.deleted ? [task] : [];
  });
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

/** One edit on every selected task; the undo writes back each task's date, tags, priority and estimate. */
export function applyBulkEdit(store: () => BulkStore, ids: readonly string[], edit: BulkEdit): BulkResult {
  const before = liveIds(store(), ids);
  const count = store().updateTasks(
    before.map((task) => task.id),
    patchOf(edit),
  );
  const undo = () => store().updateEachTask(new Map(before.map((task) => [task.id, { due: task.due, tags: task.tags, priority: task.priority, durationMinutes: task.durationMinutes }])));
  return { count, undo };
}

/** Completes the open ones; the undo restores each from its snapshot. */
export function bulkComplete(store: () => BulkStore, ids: readonly string[]): BulkResult {
  const snapshots = new Map<string, CompletionSnapshot>(liveIds(store(), ids).flatMap((task) => (task.status === 'open' ? [[task.id, completionSnapshot(task)]] : [])));
  const done = store().completeTasks([...snapshots.keys()]);
  const undo = () => {
    for (const [id, doneId] of done) store().undoComplete(id, snapshots.get(id)!, doneId);
  };
  return { count: done.size, undo };
}

/** Moves every task to the bin; the undo brings each back. */
export function bulkDelete(store: () => BulkStore, ids: readonly string[]): BulkResult {
  const live = liveIds(store(), ids).map((task) => task.id);
  store().deleteTasks(live);
  const undo = () => {
    for (const id of live) store().undeleteTask(id);
  };
  return { count: live.length, undo };
}

/** Moves the tasks to a list; those with files stay out of a device-only list. */
export function bulkMove(store: () => BulkStore, ids: readonly string[], listId: string | null): BulkResult & { readonly stayed: number } {
  const target = listId ? store().lists.get(listId) : null;
  const tasks = liveIds(store(), ids).filter((task) => (task.listId ?? null) !== listId);
  const stays = (task: Task) => isDeviceOnlyList(target) && (task.attachments?.length ?? 0) > 0;
  const going = tasks.filter((task) => !stays(task));
  const from = new Map(going.map((task) => [task.id, task.listId ?? null]));
  const moved = going.length ? store().moveTasksToList([...from.keys()], listId) : new Map<string, string>();
  const undo = () => {
    for (const [oldId, newId] of moved) store().moveTaskToList(newId, from.get(oldId) ?? null);
  };
  return { count: moved.size, stayed: tasks.length - going.length, undo };
}

/** Puts the tasks under a parent as subtasks (tasks with files stay); the undo brings them back and restores the parent. */
export function bulkMakeSubtasks(store: () => BulkStore, ids: readonly string[], parentId: string): BulkResult & { readonly stayed: number } {
  const parent = store().tasks.get(parentId);
  const tasks = liveIds(store(), ids).filter((task) => task.id !== parentId);
  const count = parent
    ? store().makeSubtasks(
        tasks.map((task) => task.id),
        parentId,
      )
    : 0;
  const merged = tasks.filter((task) => store().tasks.get(task.id)?.deleted);
  const undo = () => {
    if (!parent) return;
    for (const task of merged) store().undeleteTask(task.id);
    store().updateTask(parentId, { subtasks: parent.subtasks, notes: parent.notes });
  };
  return { count, stayed: tasks.length - count, undo };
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
