// Planning help: the amount per period a span needs, the rhythm that fits it, when a plan
// finishes, and the ways back on track for a resolution that fell behind.
import { addDays, plannableGoal, todayStr, type Goal, type Task } from '../model';
import type { GoalPatch, TaskSource } from '../store';
import { PERIOD_WALK_MAX, isJustDo, milestoneDay, nextPeriodKey, periodKeyOf, periodsUntil, type PeriodGoal } from './periods';
import { computeGoalProgress, goalForecast } from './progress';

/** What the editor knows of a resolution before it is saved. */
export type GoalDraft = PeriodGoal & Pick<Goal, 'target' | 'startValue' | 'endDate' | 'weekday' | 'perWeek'>;

/** Days after the end that a later end date may be looked for (three years). */
export const EXTEND_DAYS_MAX = 1098;

function laterOf(a: string, b: string): string {
  return a > b ? a : b;
}

function remainingOf(draft: GoalDraft): number {
  return Math.max(0, draft.target - draft.startValue);
}

function periodsLeft(draft: GoalDraft, now: number): number {
  const from = laterOf(draft.startDate, todayStr(now));
  return Math.max(1, periodsUntil(draft, from, draft.endDate, from, draft.weekday));
}

/** The amount per period that reaches the target by the end. */
export function suggestedPerWeek(draft: GoalDraft, now: number): number {
  const remaining = remainingOf(draft);
  return remaining === 0 ? 1 : Math.max(1, Math.ceil(remaining / periodsLeft(draft, now)));
}

/** The shortest rhythm whose whole amounts overshoot the need by at most a quarter. */
export function suggestedEvery(draft: GoalDraft, now: number): 'week' | 'fortnight' | 'month' {
  const remaining = remainingOf(draft);
  if (remaining === 0) return 'week';
  for (const every of ['week', 'fortnight'] as const) {
    const x = remaining / periodsLeft({ ...draft, every }, now);
    if (Math.ceil(x) / x <= 1.25) return every;
  }
  return 'month';
}

/** The milestone days of the periods from `from` to `to` that `skip` does not hold. */
function freeDays(goal: PeriodGoal & { weekday: number }, from: string, to: string, skip: ReadonlySet<string> = new Set()): string[] {
  const out: string[] = [];
  let key = periodKeyOf(goal, from);
  for (let i = 0; i < PERIOD_WALK_MAX && key <= to; i++) {
    const day = milestoneDay(goal, key, goal.weekday);
    if (day >= from && day <= to && !skip.has(key)) out.push(day);
    key = nextPeriodKey(goal, key);
  }
  return out;
}

/** The day the plan's amounts reach the target, and whether that is after the end; null when nothing is left to do. */
export function goalFinishDate(draft: GoalDraft, now: number): { date: string; late: boolean } | null {
  const remaining = remainingOf(draft);
  if (remaining === 0 || !(draft.perWeek >= 1)) return null;
  const from = laterOf(draft.startDate, todayStr(now));
  const need = Math.ceil(remaining / draft.perWeek);
  const days = freeDays(draft, from, addDays(from, PERIOD_WALK_MAX * 7));
  const date = days[need - 1];
  return date ? { date, late: date > draft.endDate } : null;
}

export interface RecoveryOption {
  readonly kind: 'spread' | 'lower' | 'extend';
  /** What `replanGoal` is given. */
  readonly patch: GoalPatch;
}

export interface GoalRecovery {
  /** Open milestones due before today. */
  readonly missed: readonly Task[];
  readonly daysBehind: number;
  /** Periods left to the end without a done milestone. */
  readonly periodsLeft: number;
  readonly options: readonly RecoveryOption[];
}

/** The ways back on track for a resolution that missed milestones or is two weeks behind. */
export function goalRecovery(goal: Goal, tasks: TaskSource, now: number): GoalRecovery | null {
  const today = todayStr(now);
  if (goal.deleted || goal.archived || !goal.active || isJustDo(goal) || !plannableGoal(goal)) return null;
  if (today < goal.startDate || today > goal.endDate) return null;
  const progress = computeGoalProgress(goal, tasks, now);
  if (progress.finished) return null;
  const missed = progress.milestones.filter((m) => m.status === 'open' && (m.due?.date ?? today) < today);
  const daysBehind = Math.max(0, -(goalForecast(progress, now)?.daysAhead ?? 0));
  if (missed.length === 0 && daysBehind < 14) return null;
  const doneKeys = new Set(progress.milestones.filter((m) => m.status === 'done').map((m) => m.goalWeek ?? ''));
  const left = freeDays(goal, today, goal.endDate, doneKeys).length;
  const per = Math.max(1, goal.perWeek);
  const options: RecoveryOption[] = [];
  if (left > 0) {
    const spread = Math.ceil(progress.remaining / left);
    if (spread > goal.perWeek) options.push({ kind: 'spread', patch: { perWeek: spread } });
  }
  const lower = progress.done + per * left;
  if (lower > progress.done && lower < goal.target) options.push({ kind: 'lower', patch: { target: lower } });
  const need = Math.ceil(progress.remaining / per);
  if (need > left) {
    const day = freeDays(goal, today, addDays(goal.endDate, EXTEND_DAYS_MAX), doneKeys)[need - 1];
    if (day && day > goal.endDate) options.push({ kind: 'extend', patch: { endDate: day } });
  }
  if (missed.length === 0 && options.length === 0) return null;
  return { missed, daysBehind, periodsLeft: left, options };
}
