import { t } from '../i18n';
import { deadlinePaceOn, describeMovedPast, movedPastDeadlineInSteps, runSteps, SETTINGS_ID, taskChanges, type Due, type MovedPast } from '../model';
import { runStepsLater, type VeskStore } from '../store';
import type { UiStore } from './uiStore';

/**
 * Watches for a local change that plans tasks after their deadlines and offers to undo it. The
 * toast comes on the next turn of the event loop, after the change that caused it has finished.
 */
export function watchDeadlineNotices(store: VeskStore, ui: UiStore): () => void {
  const tell = (moved: readonly MovedPast[]) => {
    if (moved.length === 0) return;
    const text = describeMovedPast(moved, Date.now());
    const undo = () => {
      for (const { task, previousDue } of moved) store.getState().updateTask(task.id, { due: previousDue as Due | null });
    };
    setTimeout(() => ui.getState().showToast(text, { label: t('common.undo'), run: undo }), 0);
  };
  return store.subscribe((next, prev) => {
    // The stored data arriving is no local change, and comparing it with what was there before
    // would go through every task.
    if (next.tasks === prev.tasks || (next.hydrated && !prev.hydrated) || !deadlinePaceOn(next.settings.get(SETTINGS_ID))) return;
    const moved = movedPastDeadlineInSteps(prev.tasks, next.tasks, next.dirty);
    // A change the maps cannot tell apart (a restore of thousands of tasks) is looked through in
    // turns after the one that made it, which is the views' to draw.
    if (taskChanges(prev.tasks, next.tasks)) tell(runSteps(moved));
    else void runStepsLater(moved).then(tell);
  });
}
