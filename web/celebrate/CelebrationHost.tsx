import { useEffect, useMemo, useSyncExternalStore } from 'react';
import { uiStore } from '../shell';
import { store, useVesk } from '../store';
import { syncStore, useSync } from '../sync';
import { bucketCelebration, bucketCelebrationsDue, celebrationsDue, goalCelebration, goalFinish, type Celebration } from './celebrations';
import { celebrationStore, closeCelebration, showCelebration, useCelebration, type Showing } from './celebrationStore';
import { celebrateReaders } from './readers';
import { CelebrationDialog } from './CelebrationDialog';
import { CelebrationShareCard } from './CelebrationShare';

/** How long the host waits before a due celebration opens, so the change that finished it settles first. */
export const CELEBRATION_DELAY_MS = 1_200;

function subscribeVisibility(onChange: () => void): () => void {
  document.addEventListener('visibilitychange', onChange);
  return () => document.removeEventListener('visibilitychange', onChange);
}
const visible = () => document.visibilityState !== 'hidden';

/** The oldest due celebration: a resolution first, then a bucket-list item. */
export function nextDue(now: number): Omit<Showing, 'at'> | null {
  const { goals, tasks, lists } = store.getState();
  const goal = celebrationsDue(goals, tasks, now)[0];
  if (goal) return { kind: 'goal', id: goal.goal.id };
  const item = bucketCelebrationsDue(lists, now)[0];
  return item ? { kind: 'bucket', id: item.id } : null;
}

/** The dialog's content from the current records; null when what it celebrates is gone or not finished. */
export function celebrationOf(showing: Showing): Celebration | null {
  const { goals, tasks, lists } = store.getState();
  if (showing.kind === 'bucket') {
    const item = lists.get(showing.id);
    return item && !item.deleted ? bucketCelebration(item, tasks.values()) : null;
  }
  const finished = celebrateReaders()
    .finishedGoals(goals, tasks)
    .find((f) => f.goal.id === showing.id);
  return finished ? goalCelebration(goalFinish(finished.goal, tasks.values(), finished.at), lists) : null;
}

/** Opens due celebrations one at a time, and the one asked for again. */
export function CelebrationHost() {
  const hydrated = useVesk((s) => s.hydrated);
  const goals = useVesk((s) => s.goals);
  const lists = useVesk((s) => s.lists);
  const tasks = useVesk((s) => s.tasks);
  const showing = useCelebration((s) => s.showing);
  const syncing = useSync((s) => s.status === 'syncing');
  const pageVisible = useSyncExternalStore(subscribeVisibility, visible);

  useEffect(() => {
    if (!hydrated || showing || !pageVisible || syncing || nextDue(Date.now()) === null) return;
    const timer = setTimeout(() => {
      if (!visible() || syncStore.getState().status === 'syncing' || celebrationStore.getState().showing !== null) return;
      const now = Date.now();
      const due = nextDue(now);
      if (!due) return;
      // Marked first, as a synced change, so no other device of the account celebrates it again.
      if (due.kind === 'goal') store.getState().updateGoal(due.id, { celebratedAt: now });
      else store.getState().updateList(due.id, { bucketCelebratedAt: now });
      uiStore.getState().dismissToast();
      showCelebration(due.kind, due.id, now);
    }, CELEBRATION_DELAY_MS);
    return () => clearTimeout(timer);
  }, [hydrated, goals, lists, tasks, showing, pageVisible, syncing]);

  // Built again as the records change, so a saved note or a deleted record shows at once.
  const celebration = useMemo(() => (showing ? celebrationOf(showing) : null), [showing, goals, lists, tasks]);
  useEffect(() => {
    // What it celebrates went away meanwhile: nothing is shown, and the next one may follow.
    if (showing && !celebration) closeCelebration();
  }, [showing, celebration]);
  if (!showing || !celebration) return null;
  return <CelebrationDialog key={`${showing.kind}:${showing.id}:${showing.at}`} celebration={celebration} onClose={closeCelebration} />;
}

export interface CelebrationShareProps {
  readonly kind: 'goal' | 'bucket';
  readonly id: string;
  readonly onClose: () => void;
}

/** The share picture of a finished resolution or ticked-off item, opened from its shelf; nothing when it is no longer finished. */
export function CelebrationShare({ kind, id, onClose }: CelebrationShareProps) {
  const celebration = useMemo(() => celebrationOf({ kind, id, at: Date.now() }), [kind, id]);
  if (!celebration) return null;
  return <CelebrationShareCard celebration={celebration} onClose={onClose} />;
}
