import { t } from '../i18n';
import { completionSnapshot, describeRecurrence, formatDateShort, laterPatch, laterToast, planSkip, todayStr, type Due, type List, type Task } from '../model';
import { ask, uiStore } from '../shell';
import { changedTaskIds, store } from '../store';
import { anyViewOnly } from './bulk';
import { playCompletionSound, startFocusOn } from './focusPageLinks';
import type { TaskMenuActions } from './taskMenuItems';
import { filesStay } from './taskMenuItems';
import { openTaskMenu, taskMenuStore } from './taskMenuState';

function toast(text: string, undo?: () => void): void {
  uiStore.getState().showToast(text, undo ? { label: t('common.undo'), run: undo } : undefined);
}

function nextDate(task: Task, now: number): string | null {
  const next = planSkip(task, now);
  return next?.due?.date ?? next?.deadline?.date ?? null;
}

/**
 * Makes one change to a task and says so with a toast whose Undo writes back everything it changed;
 * a change the store refuses (the task or its new list is only viewed) is never reported as done.
 */
export function changeWithUndo(task: Task, text: string, change: () => unknown, toList: List | null = null): boolean {
  const s = store.getState();
  const { written } = s.recordWrites(change);
  if (changedTaskIds(written, [task.id]).length === 0) {
    const viewed = anyViewOnly(s, [task.id]) || (!!toList?.shareId && s.shareRoles.get(toList.shareId) === 'viewer');
    if (viewed) toast(t('contextMenu.viewOnly'));
    return false;
  }
  toast(text, () => void store.getState().revertWrites(written));
  return true;
}

/** Moves a task to a list with a toast that moves it back; a task with files stays out of a device-only list. */
export function moveWithUndo(task: Task, listId: string | null): void {
  const s = store.getState();
  if (task.listId === listId) return;
  const list = listId ? (s.lists.get(listId) ?? null) : null;
  if (filesStay(task, list)) {
    toast(t('deviceOnly.filesStay'));
    return;
  }
  const name = listId === null ? t('common.inbox') : (list?.name ?? t('common.thatList'));
  changeWithUndo(task, t('taskActions.movedTo', { name }), () => store.getState().moveTaskToList(task.id, listId), list);
}

/**
 * Deletes a task to the bin after asking; an open repeating task may instead skip just this
 * occurrence. `after` runs once the task is deleted.
 */
export async function deleteTaskAsking(task: Task, after?: () => void): Promise<void> {
  const now = Date.now();
  const next = task.status === 'open' && task.recurrence ? nextDate(task, now) : null;
  if (next !== null) {
    const answer = await ask({
      title: t('taskActions.deleteRepeatTitle'),
      message: t('taskActions.deleteRepeatMessage', { title: task.title || t('taskRow.untitled'), rule: describeRecurrence(task.recurrence, now), date: formatDateShort(next, now) }),
      confirmLabel: t('taskActions.everyOne'),
      alternative: { label: t('taskActions.justThisOne'), value: 'one' },
      danger: true,
    });
    if (answer === false) return;
    if (answer === 'one') {
      const snapshot = completionSnapshot(task);
      if (store.getState().skipOccurrence(task.id)) toast(t('taskActions.skipped', { date: formatDateShort(next, now) }), () => store.getState().undoComplete(task.id, snapshot));
      return;
    }
  } else {
    const answer = await ask({ title: t('taskActions.deleteTitle'), message: t('taskActions.deleteHint'), confirmLabel: t('contextMenu.delete'), danger: true });
    if (answer === false) return;
  }
  store.getState().deleteTask(task.id);
  after?.();
  toast(t('taskActions.deleted', { title: task.title || t('taskRow.untitled') }), () => store.getState().undeleteTask(task.id));
}

/** The task menu's actions on the real store, each with its toast. */
export const TASK_MENU_ACTIONS: TaskMenuActions = {
  toggle(task) {
    if (task.status === 'open') playCompletionSound();
    store.getState().toggleTask(task.id);
  },
  focus: (task) => startFocusOn(task.id),
  setDue(task, date) {
    const due: Due | null = date === null ? null : { ...(task.due ?? { time: null }), date };
    store.getState().updateTask(task.id, { due });
  },
  defer(task, choice) {
    const today = todayStr(Date.now());
    store.getState().updateTask(task.id, laterPatch(choice, today));
    toast(laterToast(choice, today));
  },
  setPriority: (task, priority) => store.getState().updateTask(task.id, { priority }),
  moveToList: moveWithUndo,
  trackProgress(task) {
    store.getState().updateTask(task.id, { target: 100, targetUnit: '%', progress: 0 });
    const { x, y } = taskMenuStore.getState();
    openTaskMenu(task.id, x, y, { progressOnly: true });
  },
  openDetail(task, editor) {
    const ui = uiStore.getState();
    ui.selectTask(task.id);
    ui.requestDetailAction(editor);
  },
  duplicate(task) {
    const copy = store.getState().duplicateTask(task.id);
    // The copy may already be uploaded: it is deleted as a tombstone that syncs, not dropped.
    if (copy) toast(t('taskActions.duplicated'), () => store.getState().deleteTask(copy.id, { bin: false }));
  },
  remove(task) {
    void deleteTaskAsking(task, () => {
      if (uiStore.getState().selectedTaskId === task.id) uiStore.getState().selectTask(null);
    });
  },
};
