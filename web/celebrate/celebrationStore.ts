import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';

export interface Showing {
  readonly kind: 'goal' | 'bucket';
  readonly id: string;
  readonly at: number;
}

export interface CelebrationState {
  readonly showing: Showing | null;
}

export const celebrationStore = createStore<CelebrationState>()(() => ({ showing: null }));

export function useCelebration<T>(select: (s: CelebrationState) => T): T {
  return useStore(celebrationStore, select);
}

/** What waits for a celebration to close. */
let pending: { goalId: string; action: () => void } | null = null;
/** How long after the dialog closed the waiting action runs, so the two do not overlap. */
const AFTER_CLOSE_MS = 250;

/** Runs the action 250 ms after the celebration of that goal has closed (the last one asked for wins). */
export function afterCelebration(goalId: string, action: () => void): void {
  pending = { goalId, action };
}

export function showCelebration(kind: Showing['kind'], id: string, now: number = Date.now()): void {
  celebrationStore.setState({ showing: { kind, id, at: now } });
}

/** Opens a finished resolution's celebration again. */
export const showGoalCelebration = (id: string) => showCelebration('goal', id);
/** Opens a ticked-off bucket-list item's celebration again. */
export const showBucketCelebration = (id: string) => showCelebration('bucket', id);

export function closeCelebration(): void {
  const closed = celebrationStore.getState().showing;
  celebrationStore.setState({ showing: null });
  if (closed && pending && pending.goalId === closed.id) {
    const { action } = pending;
    pending = null;
    setTimeout(action, AFTER_CLOSE_MS);
  }
}
