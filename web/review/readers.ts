// The resolutions' review and the experience rules belong to other feature pages, which this one
// does not import; the page table hands them over when it loads this page.
import type { FocusSession, Goal, Task } from '../model';

export interface ReviewedGoal {
  readonly goal: Goal;
  readonly progress: { readonly done: number; readonly target: number; readonly fraction: number; readonly finished: boolean };
  readonly forecast: { readonly daysAhead: number } | null;
  readonly status: 'done' | 'ahead' | 'onTrack' | 'behind';
  readonly message: string;
  readonly pace: string | null;
}

export interface ReviewReaders {
  liveGoals(goals: ReadonlyMap<string, Goal>): Goal[];
  reviewGoal(goal: Goal, tasks: ReadonlyMap<string, Task>, range: { start: string; end: string }, now: number): ReviewedGoal;
  goalsHeadline(reviews: readonly ReviewedGoal[]): string | null;
  xpEarned(completed: readonly Task[], habitDays: number, sessions: readonly FocusSession[]): number;
}

let readers: ReviewReaders | null = null;

export function setReviewReaders(next: ReviewReaders): void {
  readers = next;
}

/** The readers handed over; reviews are only built once the page table has linked them. */
export function reviewReaders(): ReviewReaders {
  if (!readers) throw new Error('The review readers are not linked yet.');
  return readers;
}
