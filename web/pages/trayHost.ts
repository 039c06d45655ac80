// The tray bridge's view of the feature pages: the habits' chime and the Today list.
import type { TrayHost } from '../tray';
import type * as Habits from '../habits';
import { TODAY_VIEW, type UiStore } from '../shell';

export function trayHost(habits: typeof Habits, ui: UiStore): TrayHost {
  return {
    playCompletionSound: () => habits.playCompletionSound(),
    openTodayTask(taskId) {
      ui.getState().setPage('list');
      ui.getState().setView(TODAY_VIEW);
      ui.getState().selectTask(taskId);
    },
  };
}
