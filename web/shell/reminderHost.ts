import type { ReminderHost } from '../reminders';
import { store } from '../store';
import { pageLinks } from './pageLinks';
import type { UiStore } from './uiStore';
import { TODAY_VIEW } from './views';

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
    paceNote: (now) => pageLinks().paceNote(now),
    openGoals: () => ui.getState().setPage('goals'),
  };
}
