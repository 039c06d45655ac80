// Bursts and toasts for the steps towards a resolution or a bucket-list item, on local edits only.
import { uiStore, type ToastAction } from '../shell';
import { runStepsLater, store, type VeskState } from '../store';
import { burstConfetti, watchPointerPresses } from './burst';
import { MOMENT_INTENSITY, bucketMomentsBetween, goalMomentsBetween, looksThroughMarks, momentLookInSteps, strongest } from './moments';

const nextTick = (fn: () => void) => setTimeout(fn, 0);

/** The toast of a moment; a toast shown meanwhile (usually the store's own, with its undo) keeps its action. */
function momentToast(icon: string, text: string, shownBefore: number | null): void {
  const ui = uiStore.getState();
  const current = ui.toast;
  const action: ToastAction | undefined = current && current.id !== shownBefore ? current.action : undefined;
  ui.showToast(`${icon} ${text}`, action);
}

function onChange(next: VeskState, prev: VeskState): void {
  if (!next.hydrated || !prev.hydrated) return;
  if (next.goals === prev.goals && next.tasks === prev.tasks) return;
  // A change of thousands of tasks (a restore) is looked through in turns after the one that made
  // it, which is the views' to draw: its moments, if any, come a little later.
  if (looksThroughMarks(prev, next)) void runStepsLater(momentLookInSteps(prev, next)).then(() => celebrate(next, prev));
  else celebrate(next, prev);
}

function celebrate(next: VeskState, prev: VeskState): void {
  const now = Date.now();
  const bucket = strongest(bucketMomentsBetween(prev, next));
  const goal = strongest(goalMomentsBetween(prev, next, now));
  if (bucket) {
    // After the store's own toast of the same change.
    nextTick(() => {
      const item = store.getState().lists.get(bucket.item.id);
      if (!item || item.bucketDoneAt != null) return;
      burstConfetti(MOMENT_INTENSITY[bucket.moment]);
      if (bucket.moment === 'halfway') momentToast(item.icon || '🌍', bucket.text, null);
    });
  }
  if (goal) {
    burstConfetti(MOMENT_INTENSITY[goal.moment]);
    if (goal.moment === 'milestone') return;
    const before = uiStore.getState().toast?.id ?? null;
    nextTick(() => momentToast(goal.goal.icon || '🎯', goal.text, before));
  }
}

let unsubscribe: (() => void) | null = null;

/** Follows the store from start-up; once only. */
export function watchCelebrations(): () => void {
  watchPointerPresses();
  unsubscribe ??= store.subscribe(onChange);
  return () => {
    unsubscribe?.();
    unsubscribe = null;
  };
}
