// The periods of a resolution: weeks, fortnights counted from its start, or months; and the
// line from where its plan starts to its target.
import { GOAL_EVERY, addDays, addMonths, daysBetween, isValidDateStr, mondayOf, weekKeyOf, weekdayOf, type Goal, type GoalEvery, type GoalStep } from '../model';

export { weekKeyOf };

/** At most this many periods are walked (a century of weeks). */
export const PERIOD_WALK_MAX = 5200;

export type PeriodGoal = Pick<Goal, 'every' | 'startDate'>;

/** The rhythm of a resolution; anything not known reads as a week. */
export function goalEvery(every: unknown): GoalEvery {
  return (GOAL_EVERY as readonly unknown[]).includes(every) ? (every as GoalEvery) : 'week';
}

export function weeksPerPeriod(every: unknown): number {
  const e = goalEvery(every);
  return e === 'week' ? 1 : e === 'fortnight' ? 2 : 52 / 12;
}

/** The key of the period a day lies in: its Monday, its fortnight's first Monday, or the 1st. */
export function periodKeyOf(goal: PeriodGoal, date: string): string {
  const every = goalEvery(goal.every);
  if (every === 'month') return `${date.slice(0, 8)}01`;
  const monday = mondayOf(date);
  if (every === 'week') return monday;
  const first = mondayOf(goal.startDate);
  return addDays(first, Math.floor(daysBetween(first, monday) / 14) * 14);
}

export function nextPeriodKey(goal: PeriodGoal, key: string): string {
  const every = goalEvery(goal.every);
  return every === 'month' ? addMonths(key, 1) : addDays(key, every === 'week' ? 7 : 14);
}

/**
 * The day a period's milestone is due: the weekday in the week, in the fortnight's second week,
 * or the month's last such weekday; without a weekday, the period's last day.
 */
export function milestoneDay(goal: PeriodGoal, key: string, weekday?: number | null): string {
  const every = goalEvery(goal.every);
  if (weekday === undefined || weekday === null) return addDays(nextPeriodKey(goal, key), -1);
  const offset = (weekday + 6) % 7;
  if (every === 'week') return addDays(key, offset);
  if (every === 'fortnight') return addDays(key, 7 + offset);
  const last = addDays(addMonths(key, 1), -1);
  return addDays(last, -((weekdayOf(last) - weekday + 7) % 7));
}

/**
 * Counts the periods, walking from the one of `from` while the key is not after `to`, whose
 * milestone day lies between `fromDay` and `to`.
 */
export function periodsUntil(goal: PeriodGoal, from: string, to: string, fromDay: string = from, weekday?: number | null): number {
  let key = periodKeyOf(goal, from);
  let count = 0;
  for (let i = 0; i < PERIOD_WALK_MAX && key <= to; i++) {
    const day = milestoneDay(goal, key, weekday);
    if (day >= fromDay && day <= to) count += 1;
    key = nextPeriodKey(goal, key);
  }
  return count;
}

export interface GoalLine {
  readonly date: string;
  readonly value: number;
}

/** Where the pace line starts: the last replan when it lies inside the span and below the target. */
export function goalLine(goal: Pick<Goal, 'replannedFrom' | 'startDate' | 'endDate' | 'target'>): GoalLine {
  const from = goal.replannedFrom as { date?: unknown; value?: unknown } | null | undefined;
  if (from && typeof from === 'object' && isValidDateStr(from.date) && typeof from.value === 'number' && Number.isFinite(from.value)) {
    if (from.date > goal.startDate && from.date <= goal.endDate && from.value < goal.target) return { date: from.date, value: Math.max(0, from.value) };
  }
  return { date: goal.startDate, value: 0 };
}

/** A resolution to get done rather than a number to reach. */
export function isJustDo(goal: Pick<Goal, 'kind'>): boolean {
  return goal.kind === 'done';
}

/** How many steps are ticked of how many, or null without steps. */
export function goalSteps(goal: { steps?: readonly GoalStep[] | undefined }): { done: number; total: number } | null {
  const steps = Array.isArray(goal.steps) ? goal.steps : [];
  if (steps.length === 0) return null;
  return { done: steps.filter((s) => s.done === true).length, total: steps.length };
}
