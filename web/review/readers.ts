// The resolutions' review and the experience rules belong to other feature pages, which this one
// does not import; the page table hands them over when it loads this page.
import type { FocusSession, Goal, Habit, HabitLog, List, Task } from '../model';

export interface ReviewedGoal {
  readonly goal: Goal;
  /** `paceDelta`: how far ahead of the pace line, in the resolution's unit (behind: below 0). */
  readonly progress: { readonly done: number; readonly target: number; readonly fraction: number; readonly finished: boolean; readonly paceDelta: number };
  readonly forecast: { readonly daysAhead: number } | null;
  readonly status: 'done' | 'ahead' | 'onTrack' | 'behind';
  readonly message: string;
  readonly pace: string | null;
  /** The progress in words (`describeGoalProgress`), the hint of the resolution's line. */
  readonly progressText: string;
}

/** A resolution as the year review shows it, with its amounts already in the resolution's form. */
export interface YearGoal {
  readonly goal: Goal;
  readonly finished: boolean;
  /** Something to get done rather than an amount to reach. */
  readonly justDo: boolean;
  readonly fraction: number;
  /** The progress in words (`describeGoalProgress`). */
  readonly progressText: string;
  readonly doneText: string;
  readonly targetText: string;
  readonly unitText: string;
}

export interface ReviewReaders {
  liveGoals(goals: ReadonlyMap<string, Goal>): Goal[];
  reviewGoal(goal: Goal, tasks: ReadonlyMap<string, Task>, range: { start: string; end: string }, now: number): ReviewedGoal;
  goalsHeadline(reviews: readonly ReviewedGoal[]): string | null;
  /** An amount as a resolution writes it: money in the language's form for a currency unit, else the number. */
  amountNumber(n: number, unit: string | null | undefined): string;
  /** The unit word after `amountNumber`: none for money or no unit. */
  amountUnit(n: number, unit: string | null | undefined): string;
  xpEarned(completed: readonly Task[], habitDays: number, sessions: readonly FocusSession[]): number;
  /** The resolutions overlapping a year with their progress at `at`, and how many were finished in it. */
  yearGoals(goals: ReadonlyMap<string, Goal>, tasks: ReadonlyMap<string, Task>, year: number, at: number): { goals: YearGoal[]; finishedInYear: number };
  focusXp(session: FocusSession): number;
  readonly xpRules: { readonly task: number; readonly onTime: number; readonly habitDay: number; readonly resolution: number; readonly bucket: number };
  /** The level reached by now, from every record that earns experience; null when not known. */
  level(
    state: {
      readonly tasks: ReadonlyMap<string, Task>;
      readonly lists: ReadonlyMap<string, List>;
      readonly habits: ReadonlyMap<string, Habit>;
      readonly habitLogs: ReadonlyMap<string, HabitLog>;
      readonly focusSessions: ReadonlyMap<string, FocusSession>;
      readonly goals: ReadonlyMap<string, Goal>;
    },
    now: number,
  ): { level: number; title: string } | null;
  /** The colours of the app icon in use: the mark and the accent of every export. */
  appIconColours(): ExportIcon;
}

export interface ExportIcon {
  readonly top: string;
  readonly bottom: string;
  readonly fg: string;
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
