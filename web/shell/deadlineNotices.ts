import { t } from '../i18n';
import { deadlinePaceOn, describeMovedPast, movedPastDeadline, SETTINGS_ID, type Due } from '../model';
import type { VeskStore } from '../store';
import type { UiStore } from './uiStore';

/**
 * Watches for a local change that plans tasks after their deadlines and offers to undo it. The
 * toast comes on the next turn of the event loop, after the change that caused it has finished.
 */
export function watchDeadlineNotices(store: VeskStore, ui: UiStore): () => void {
  return store.subscribe((next, prev) => {
    // The stored data arriving is no local change, and comparing it with what was there before
    // would go through every task.
    if (next.tasks === prev.tasks || (next.hydrated && !prev.hydrated) || !deadlinePaceOn(next.settings.get(SETTINGS_ID))) return;
    const moved = movedPastDeadline(prev.tasks, next.tasks, next.dirty);
    if (moved.length === 0) return;
    const text = describeMovedPast(moved, Date.now());
    const undo = () => {
      for (const { task, previousDue } of moved) store.getState().updateTask(task.id, { due: previousDue as Due | null });
    };
    setTimeout(() => ui.getState().showToast(text, { label: t('common.undo'), run: undo }), 0);
  });
}
