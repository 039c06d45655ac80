// Resolutions and their sounds belong to other feature pages, which this one does not import; the
// page table hands over what the celebrations read of them when it loads this page.
import type { Goal, Task } from '../model';

/** A resolution that reached its target, and when. */
export interface GoalFinished {
  readonly goal: Goal;
  readonly at: number;
}

/** Where a resolution stands at an instant, as much of it as the celebrations need. */
export interface GoalStanding {
  readonly done: number;
  readonly target: number;
  readonly fraction: number;
  readonly finished: boolean;
  /** Days ahead of (positive) or behind (negative) the line; null when there is nothing to forecast. */
  readonly daysAhead: number | null;
}

export type TaskMap = ReadonlyMap<string, Task>;

export interface CelebrateReaders {
  /** The live resolutions that reached their target, oldest finish first. */
  finishedGoals(goals: ReadonlyMap<string, Goal>, tasks: TaskMap): readonly GoalFinished[];
  goalStanding(goal: Goal, tasks: TaskMap, now: number): GoalStanding;
  isJustDo(goal: Pick<Goal, 'kind'>): boolean;
  /** An amount with its unit ("12 km", "€300"). */
  formatGoalAmount(n: number, unit: string): string;
  /** An amount alone and the unit word for it, to be placed apart in a sentence. */
  goalNumber(n: number, unit: string): string;
  goalUnit(n: number, unit: string): string;
  playFanfare(): void;
}

let readers: CelebrateReaders | null = null;

export function setCelebrateReaders(next: CelebrateReaders): void {
  readers = next;
}

/** The readers handed over; nothing here is shown before the page table has linked them. */
export function celebrateReaders(): CelebrateReaders {
  if (!readers) throw new Error('The celebration readers are not linked yet.');
  return readers;
}
