// What other pages read of resolutions: the lists of them, which are finished, the Today cards,
// the review lines and the monthly pace note.
import { t } from '../i18n';
import { WEEKDAY_SHORT, formatDayMonth, goalOrder, todayStr, weekdayOf, type Goal, type Task } from '../model';
import type { TaskSource } from '../store';
import { goalNumber, goalUnit } from './amounts';
import { describeGoalPace, describeGoalProgress, describePaceGap } from './describe';
import { goalFinishedAt, squeeze } from './milestones';
import { goalEvery, isJustDo, periodKeyOf, weeksPerPeriod } from './periods';
import { computeGoalProgress, goalForecast, type GoalForecast, type GoalProgress } from './progress';

/** The resolutions of a store version (its map) or any list of them. */
type Goals = ReadonlyMap<string, Goal> | readonly Goal[];

/** The resolutions that are not deleted nor archived (archived ones are hidden everywhere), in their page order. */
export function liveGoals(goals: Goals): Goal[] {
  return [...goals.values()].filter((g) => !g.deleted && !g.archived).sort(goalOrder);
}

export interface FinishedGoal {
  readonly goal: Goal;
  readonly at: number;
}

/** The live resolutions that reached their target, oldest finish first. */
export function finishedGoals(goals: Goals, tasks: TaskSource): FinishedGoal[] {
  const out: FinishedGoal[] = [];
  for (const goal of liveGoals(goals)) {
    const at = goalFinishedAt(goal, tasks);
    if (at !== null) out.push({ goal, at });
  }
  return out.sort((a, b) => a.at - b.at);
}

let finishedCache: { goals: Goals; tasks: TaskSource; count: number } | null = null;

/** How many resolutions are finished; worked out again only when the goals or the tasks change. */
export function resolutionsFinished(goals: Goals, tasks: TaskSource): number {
  if (finishedCache && finishedCache.goals === goals && finishedCache.tasks === tasks) return finishedCache.count;
  const count = finishedGoals(goals, tasks).length;
  finishedCache = { goals, tasks, count };
  return count;
}

export interface ResolutionCard {
  readonly goal: Goal;
  readonly progress: GoalProgress;
  readonly percent: number;
  /** What this period asks: the milestone due, a check-in, or that it is done. */
  readonly period: string;
  /** The pace gap, or for something to get done its progress. */
  readonly pace: string;
}

function shownToday(goal: Goal, today: string): boolean {
  // A resolution taken off Today (`showAllWeek` false) has no card at all, even in a week with a
  // milestone due: the card list is the one place that decides, and it leaves those out.
  return goal.active && !goal.archived && goal.showAllWeek !== false && goal.startDate <= today && today <= goal.endDate;
}

function byDay(goal: Goal, day: string): string {
  return goalEvery(goal.every) === 'week' ? (WEEKDAY_SHORT[weekdayOf(day)] ?? day) : formatDayMonth(day);
}

function periodText(goal: Goal, progress: GoalProgress, today: string): string {
  const key = periodKeyOf(goal, today);
  const inPeriod = progress.milestones.filter((m) => m.goalWeek === key);
  const doneHere = inPeriod.some((m) => m.status === 'done');
  const every = goalEvery(goal.every);
  if (isJustDo(goal)) {
    const open = inPeriod.find((m) => m.status === 'open');
    const due = open?.due?.date;
    if (open && due) return due === today ? t('goals.card.checkInToday') : t('goals.card.checkInBy', { day: byDay(goal, due) });
    return doneHere ? t('goals.card.checkedIn') : '';
  }
  const m = progress.thisWeek;
  if (m) {
    const amount = Math.max(0, m.goalAmount ?? 0);
    const values = { amount: goalNumber(amount, goal.unit), unit: goalUnit(amount, goal.unit) };
    const due = m.due?.date;
    if (due === today) return squeeze(t('goals.card.dueToday', values));
    return squeeze(t(`goals.card.${every}`, { ...values, day: due ? byDay(goal, due) : '' }));
  }
  return doneHere ? t(`goals.card.${every}Done`) : '';
}

/** The Today page's cards: live, active resolutions within their dates that are not finished. */
export function resolutionCards(goals: Goals, tasks: TaskSource, now: number): ResolutionCard[] {
  const today = todayStr(now);
  const out: ResolutionCard[] = [];
  for (const goal of liveGoals(goals)) {
    if (!shownToday(goal, today)) continue;
    const progress = computeGoalProgress(goal, tasks, now);
    if (progress.finished) continue;
    const forecast = goalForecast(progress, now);
    const pace = isJustDo(goal) ? describeGoalProgress(progress) : forecast ? describePaceGap(forecast.daysAhead) : '';
    out.push({ goal, progress, percent: Math.round(progress.fraction * 100), period: periodText(goal, progress, today), pace });
  }
  return out;
}

/** How far off the line still counts as on track: a quarter of a week's amount, at least 1. */
export function paceTolerance(goal: Pick<Goal, 'perWeek' | 'every'>): number {
  return Math.max(1, goal.perWeek / weeksPerPeriod(goal.every) / 4);
}

export type GoalReviewStatus = 'done' | 'ahead' | 'onTrack' | 'behind';

export interface GoalReview {
  readonly goal: Goal;
  readonly progress: GoalProgress;
  readonly forecast: GoalForecast | null;
  /** The milestone of the reviewed period. */
  readonly milestone: Task | null;
  readonly status: GoalReviewStatus;
  /** Extra milestones that would bring a resolution that is behind back on the line. */
  readonly catchUp: number;
  readonly message: string;
  readonly pace: string | null;
  /** The progress in words, the hint beside the resolution in a review. */
  readonly progressText: string;
}

/** How a resolution did in a reviewed week or month. */
export function reviewGoal(goal: Goal, tasks: TaskSource, range: { start: string; end: string }, now: number): GoalReview {
  const progress = computeGoalProgress(goal, tasks, now);
  const forecast = goalForecast(progress, now);
  const weekly = goalEvery(goal.every) === 'week';
  const key = periodKeyOf(goal, range.start);
  const milestone = progress.milestones.find((m) => (weekly ? m.goalWeek === key : !!m.due && m.due.date >= range.start && m.due.date <= range.end)) ?? null;
  const tolerance = paceTolerance(goal);
  const status: GoalReviewStatus = progress.finished ? 'done' : progress.paceDelta >= tolerance ? 'ahead' : progress.paceDelta > -tolerance ? 'onTrack' : 'behind';
  const catchUp = status === 'behind' ? Math.max(1, Math.ceil(-progress.paceDelta / Math.max(1, goal.perWeek))) : 0;
  const values = {
    title: goal.title,
    done: goalNumber(progress.done, goal.unit),
    target: goalNumber(goal.target, goal.unit),
    unit: goalUnit(goal.target, goal.unit),
  };
  let message: string;
  if (isJustDo(goal)) message = t(progress.finished ? 'goals.reviewJustDoDone' : 'goals.reviewJustDo', values);
  else if (status === 'done') message = t('goals.reviewDone', values);
  else if (status === 'ahead') message = squeeze(t('goals.greatJobKeepingUpWithOf', values));
  else if (status === 'onTrack') message = squeeze(t('goals.greatJobKeepingUpWithOf2', values));
  else message = (milestone?.status === 'open' ? t('goals.reviewSlipped') : '') + t('goals.reviewBehind', { count: catchUp });
  return { goal, progress, forecast, milestone, status, catchUp, message, pace: describeGoalPace(progress, forecast, now), progressText: describeGoalProgress(progress) };
}

/** One sentence on the reviewed resolutions, or null for none. */
export function goalsHeadline(reviews: readonly GoalReview[]): string | null {
  if (reviews.length === 0) return null;
  const behind = reviews.filter((r) => r.status === 'behind');
  if (behind.length === 0) return t('goals.resolutionsOnTrack');
  if (reviews.length === 1) return t('goals.needsExtraMilestones', { title: reviews[0]?.goal.title ?? '' });
  return t('goals.needAPush', { count: behind.length, total: reviews.length });
}

/** The note of the 1st of the month: one pace line per active resolution, or null when none has one. */
export function monthlyPaceNote(goals: Goals, tasks: TaskSource, now: number): { title: string; body: string } | null {
  const lines: string[] = [];
  for (const goal of liveGoals(goals)) {
    if (!goal.active || goal.archived) continue;
    const progress = computeGoalProgress(goal, tasks, now);
    const pace = describeGoalPace(progress, goalForecast(progress, now), now);
    if (pace) lines.push(`${goal.icon} ${goal.title}: ${pace}`);
  }
  return lines.length === 0 ? null : { title: t('goals.paceNoteTitle'), body: lines.join('\n') };
}

/** The next 1st of a month at 09:00, local time, after now. */
export function nextPaceNoteAt(now: number): number {
  const d = new Date(now);
  const thisMonth = new Date(d.getFullYear(), d.getMonth(), 1, 9).getTime();
  return thisMonth > now ? thisMonth : new Date(d.getFullYear(), d.getMonth() + 1, 1, 9).getTime();
}

/** 1 January to 31 December of a year. */
export function goalYear(year: number): { startDate: string; endDate: string } {
  const y = String(year).padStart(4, '0');
  return { startDate: `${y}-01-01`, endDate: `${y}-12-31` };
}

/** The span of a new resolution for a year: from today when the year has already begun. */
export function newGoalDates(year: number, now: number): { startDate: string; endDate: string } {
  const span = goalYear(year);
  const today = todayStr(now);
  return today > span.startDate && today <= span.endDate ? { startDate: today, endDate: span.endDate } : span;
}

/** The resolutions whose span overlaps a year. */
export function goalsInYear(goals: readonly Goal[], year: number): Goal[] {
  const span = goalYear(year);
  return goals.filter((g) => g.startDate <= span.endDate && g.endDate >= span.startDate);
}

/** The years to offer: from the earliest start (at most this year) to the latest end (at least next year). */
export function goalYearRange(goals: readonly Goal[], now: number): { from: number; to: number } {
  const year = Number(todayStr(now).slice(0, 4));
  let from = year;
  let to = year + 1;
  for (const g of goals) {
    const start = Number(g.startDate.slice(0, 4));
    const end = Number(g.endDate.slice(0, 4));
    if (Number.isFinite(start)) from = Math.min(from, start);
    if (Number.isFinite(end)) to = Math.max(to, end);
  }
  return { from, to };
}

/**
 * The year the page opens on: this year when it holds resolutions or none exist at all; else the
 * nearest later year that holds some (one planned ahead), else the nearest earlier one.
 */
export function openingYear(goals: readonly Goal[], now: number): number {
  const year = Number(todayStr(now).slice(0, 4));
  if (goals.length === 0 || goalsInYear(goals, year).length > 0) return year;
  const { from, to } = goalYearRange(goals, now);
  for (let y = year + 1; y <= to; y++) if (goalsInYear(goals, y).length > 0) return y;
  for (let y = year - 1; y >= from; y--) if (goalsInYear(goals, y).length > 0) return y;
  return year;
}
