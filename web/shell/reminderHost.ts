import type { ReminderHost, ReminderLock } from '../reminders';
import { appLockStore, hideNamesWhileLocked } from '../sharing';
import { store } from '../store';
import { pageLinks } from './pageLinks';
import type { UiStore } from './uiStore';
import { TODAY_VIEW } from './views';

/** The app lock as the rings see it: counted while covered, nameless while names are hidden. */
const appLock: ReminderLock = {
  locked: () => appLockStore.getState().appLocked,
  hideNames: hideNamesWhileLocked,
  onUnlock: (callback) => appLockStore.subscribe((now, before) => before.appLocked && !now.appLocked && callback()),
};

/** The main window as the reminder runtime sees it: its toast, its device switch and its navigation. */
export function reminderHost(ui: UiStore): ReminderHost {
  return {
    showToast: (text, action) => ui.getState().showToast(text, action, true),
    notifyOnThisDevice: () => ui.getState().notifyOnThisDevice,
    openTask(taskId) {
      const task = store.getState().tasks.get(taskId);
      if (!task || task.deleted) return;
      const list = task.listId ? store.getState().lists.get(task.listId) : undefined;
      ui.getState().setView(list && !list.deleted ? { kind: 'list', id: list.id } : { kind: 'smart', id: 'inbox' });
      ui.getState().selectTask(taskId);
    },
    openList: (listId) => ui.getState().setView({ kind: 'list', id: listId }),
    openToday: () => ui.getState().setView(TODAY_VIEW),
    habitsLeftOn: (date) => pageLinks().habitsLeftOn(date),
    lock: appLock,
    paceNote: (now) => pageLinks().paceNote(now),
    openGoals: () => ui.getState().setPage('goals'),
    reviewNotices: (now, ring) => pageLinks().reviewNotices(now, ring),
    openReview: () => ui.getState().setPage('review'),
  };
}
