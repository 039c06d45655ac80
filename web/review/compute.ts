// The review of a week or a month: what got done, how habits and focus went, and what needs
// tidying. Computed on demand from the store's state, never stored.
import { formatNumber, t } from '../i18n';
import {
  SETTINGS_ID,
  addDays,
  awayWithin,
  dayNotesBetween,
  deadlinePace,
  deadlinePaceOn,
  deadlinesAhead,
  describeAwayRange,
  focusSessionMinutes,
  habitCountsOn,
  isHabitDoneOn,
  blockerOf,
  isDeferred,
  isEarnedCompletion,
  isOverdue,
  listWithAnd,
  mergeSettings,
  reviewTargets,
  taskProgress,
  toDateStr,
  todayStr,
  type AwayPeriod,
  type DayNote,
  type DeadlinePace,
  type Goal,
  type Habit,
  type HabitDayLogs,
  type HabitLog,
  type ReviewTarget,
  type Settings,
  type Task,
} from '../model';
import { accountWide, habitLogIndex } from '../store';
import { reviewReaders, type ReviewedGoal } from './readers';
import type { ReviewPeriod, ReviewWindow } from './schedule';
import { dayIndex, type DayIndex } from './dayIndex';
import { sortByKey } from './keyedSort';
import { completionStreakDays, type StatsState } from './stats';

export const ESTIMATE_MIN_TASKS = 3;
export const ESTIMATE_TOLERANCE = 0.15;
export const OVERRUN_FACTOR = 1.1;
export const STALE_DAYS = 30;
const DAY_MS = 86_400_000;
const LIST_CAP = 10;
const SLIPPING_AFTER = 3;

export interface ReviewState extends StatsState {
  readonly goals: ReadonlyMap<string, Goal>;
  readonly dayNotes: ReadonlyMap<string, DayNote>;
  readonly settings: ReadonlyMap<string, Settings>;
}

export interface ReviewHabit {
  readonly habit: Habit;
  readonly due: number;
  readonly done: number;
}

export interface ReviewProgress {
  readonly kind: 'target' | 'goal';
  readonly id: string;
  readonly title: string;
  readonly icon: string | null;
  readonly color: string | null;
  readonly made: number;
  readonly done: number;
  readonly total: number;
  readonly unit: string;
  readonly fraction: number;
}

export interface ReviewOverrun {
  readonly task: Task;
  readonly estimate: number;
  readonly spent: number;
}

export interface ReviewEstimates {
  readonly count: number;
  readonly estimated: number;
  readonly spent: number;
  readonly ratio: number;
  readonly verdict: 'right' | 'longer' | 'shorter';
  readonly sentence: string;
  readonly overruns: readonly ReviewOverrun[];
}

export interface Review {
  readonly away: readonly AwayPeriod[];
  readonly window: ReviewWindow;
  readonly period: ReviewPeriod;
  readonly completed: readonly Task[];
  readonly created: number;
  readonly xpEarned: number;
  readonly focusMinutes: number;
  readonly focusSessions: number;
  readonly habits: readonly ReviewHabit[];
  readonly goals: readonly ReviewedGoal[];
  readonly targets: readonly ReviewTarget[];
  readonly progress: readonly ReviewProgress[];
  readonly timeSpent: ReadonlyMap<string, number>;
  readonly estimates: ReviewEstimates | null;
  readonly lines: readonly DayNote[];
  readonly deadlines: readonly { readonly task: Task; readonly pace: DeadlinePace }[];
  readonly slipping: readonly Task[];
  readonly overdue: readonly Task[];
  readonly unscheduled: readonly Task[];
  readonly stale: readonly Task[];
  readonly upcoming: readonly Task[];
  readonly deadlinesAhead: readonly Task[];
  readonly streak: number;
  readonly bestDay: { readonly date: string; readonly completed: number } | null;
  readonly headline: string;
}

export function settingsOf(state: Pick<ReviewState, 'settings'>): Settings {
  return mergeSettings(state.settings.get(SETTINGS_ID));
}

/** Open tasks postponed at least `threshold` times, most postponed first, at most `limit` of them. */
export function slippingTasks(tasks: Iterable<Task>, threshold = SLIPPING_AFTER, limit = Infinity): Task[] {
  const out: Task[] = [];
  for (const task of tasks) if (!task.deleted && task.status === 'open' && (task.postponeCount || 0) >= threshold) out.push(task);
  return out.length <= limit ? sortByKey(out, (task) => -task.postponeCount) : mostPostponed(out, limit);
}

/**
 * The first `limit` of the tasks by descending postponements, ties in their order: with thousands
 * of postponed tasks and a short list shown, each task is placed among the few kept so far.
 */
function mostPostponed(tasks: readonly Task[], limit: number): Task[] {
  const kept: Task[] = [];
  for (const task of tasks) keepIfMostPostponed(kept, task, limit);
  return kept;
}

function keepIfMostPostponed(kept: Task[], task: Task, limit: number): void {
  const count = task.postponeCount;
  if (kept.length === limit && count <= kept[limit - 1]!.postponeCount) return;
  let at = kept.length;
  while (at > 0 && kept[at - 1]!.postponeCount < count) at--;
  kept.splice(at, 0, task);
  if (kept.length > limit) kept.pop();
}

/** Whether a habit was done on every day it was due in the window. */
export function habitMet(h: ReviewHabit): boolean {
  return h.due > 0 && h.done >= h.due;
}

/** "{n} hours" from two hours up, else "{n} minutes". */
export function focusLength(minutes: number): string {
  return minutes >= 120 ? t('review.hours', { count: Math.round(minutes / 60) }) : t('review.minutes', { count: Math.round(minutes) });
}

function median(sorted: readonly number[]): number {
  const mid = Math.floor(sorted.length / 2);
  return sorted.length % 2 === 1 ? sorted[mid]! : (sorted[mid - 1]! + sorted[mid]!) / 2;
}

/** How the estimates of the completed tasks compared with the focus time they took; null below three. */
export function reviewEstimates(completed: readonly Task[], timeSpent: ReadonlyMap<string, number>): ReviewEstimates | null {
  const candidates = completed.flatMap((task) => {
    const estimate = task.durationMinutes ?? 0;
    const spent = timeSpent.get(task.id) ?? 0;
    return estimate > 0 && spent > 0 ? [{ task, estimate, spent }] : [];
  });
  if (candidates.length < ESTIMATE_MIN_TASKS) return null;
  const ratio = median(candidates.map((c) => c.spent / c.estimate).sort((a, b) => a - b));
  const count = candidates.length;
  let verdict: ReviewEstimates['verdict'] = 'right';
  let sentence: string;
  if (ratio >= 1 + ESTIMATE_TOLERANCE) {
    verdict = 'longer';
    sentence = ratio >= 2 ? t('review.estimatesTimes', { times: formatNumber(Math.round(ratio * 10) / 10), count }) : t('review.estimatesLonger', { percent: Math.round((ratio - 1) * 100), count });
  } else if (ratio <= 1 - ESTIMATE_TOLERANCE) {
    verdict = 'shorter';
    sentence = t('review.estimatesShorter', { percent: Math.round((1 - ratio) * 100), count });
  } else sentence = t('review.estimatesRight', { count });
  const overruns = candidates
    .filter((c) => c.spent > OVERRUN_FACTOR * c.estimate)
    .sort((a, b) => b.spent - b.estimate - (a.spent - a.estimate))
    .slice(0, 3);
  return {
    count,
    estimated: candidates.reduce((sum, c) => sum + c.estimate, 0),
    spent: candidates.reduce((sum, c) => sum + c.spent, 0),
    ratio,
    verdict,
    sentence,
    overruns,
  };
}

const inWindow = (day: string, window: ReviewWindow) => day >= window.from && day <= window.to;

const byCodeUnits = (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0);
const dueTime = (task: Task) => task.due!.time ?? '';

/**
 * Tasks gathered by due day, ordered by day, then time, all-day ones first, equal ones as they
 * came. Thousands of tasks share a few hundred days: only the days are sorted, and the times
 * within a day that has any.
 */
function byDueDay(days: ReadonlyMap<string, readonly Task[]>): Task[] {
  const out: Task[] = [];
  for (const day of [...days.keys()].sort(byCodeUnits)) {
    const tasks = days.get(day)!;
    const ordered = tasks.some((task) => task.due!.time) ? [...tasks].sort((a, b) => byCodeUnits(dueTime(a), dueTime(b))) : tasks;
    for (const task of ordered) out.push(task);
  }
  return out;
}

function gather(days: Map<string, Task[]>, task: Task): void {
  const day = task.due!.date;
  const tasks = days.get(day);
  if (tasks) tasks.push(task);
  else days.set(day, [task]);
}

/**
 * The review's lists of open tasks, each task placed as the one pass over all tasks meets it:
 * with years of tasks, every further pass over the open ones shows. Besides the sections, the
 * open tasks that may have a target or a deadline, for the parts that need only those, and the
 * most postponed ones.
 */
function openSections(tasks: ReadonlyMap<string, Task>, window: ReviewWindow, now: number) {
  const today = todayStr(now);
  const staleBefore = now - STALE_DAYS * DAY_MS;
  const soon = addDays(today, 7);
  const upcomingTo = addDays(window.key, 6);
  const overdue = new Map<string, Task[]>();
  const unscheduled: Task[] = [];
  const stale: Task[] = [];
  const upcoming = new Map<string, Task[]>();
  const targeted: Task[] = [];
  const withDeadline: Task[] = [];
  const slipping: Task[] = [];
  // Thousands of tasks share a few hundred all-day dues: each day's verdict is worked out once.
  const allDayOverdue = new Map<string, boolean>();
  const overdueNow = (due: NonNullable<Task['due']>) => {
    if (typeof due.time === 'string') return isOverdue(due, now);
    let known = allDayOverdue.get(due.date);
    if (known === undefined) allDayOverdue.set(due.date, (known = isOverdue(due, now)));
    return known;
  };
  const add = (task: Task) => {
    if (task.target !== null) targeted.push(task);
    if (task.deadline) withDeadline.push(task);
    if (task.status === 'open' && (task.postponeCount || 0) >= SLIPPING_AFTER) keepIfMostPostponed(slipping, task, LIST_CAP);
    const due = task.due;
    const deferred = isDeferred(task, today);
    if (!deferred) {
      if (!due) unscheduled.push(task);
      if (task.updatedAt < staleBefore && !(due && due.date >= today && due.date <= soon)) stale.push(task);
    }
    if (deferred || blockerOf(task, tasks)) return;
    if (due && overdueNow(due)) gather(overdue, task);
    if (due && due.date >= window.key && due.date <= upcomingTo) gather(upcoming, task);
  };
  const sections = () => ({
    overdue: byDueDay(overdue),
    unscheduled: sortByKey(unscheduled, (task) => task.createdAt),
    stale: sortByKey(stale, (task) => task.updatedAt),
    upcoming: byDueDay(upcoming),
    slipping,
    targeted,
    withDeadline,
  });
  return { add, sections };
}

/**
 * A habit's logs of the days from the first of the window's first month to the end of its last,
 * the days that can decide the window's (a monthly habit looks at the whole month), out of the
 * store's index of every log: reading years of logs for a week's review shows.
 */
function logsAroundWindow(logs: HabitDayLogs | undefined, window: ReviewWindow): Map<string, HabitLog> {
  const out = new Map<string, HabitLog>();
  if (!logs) return out;
  const last = `${window.to.slice(0, 8)}31`;
  for (let day = `${window.from.slice(0, 8)}01`; day <= last; day = addDays(day, 1)) {
    const log = logs.get(day);
    if (log) out.set(day, log);
  }
  return out;
}

function habitsOfWindow(state: ReviewState, window: ReviewWindow, settings: Settings): ReviewHabit[] {
  const index = habitLogIndex(state.habitLogs);
  const out: ReviewHabit[] = [];
  for (const habit of state.habits.values()) {
    if (habit.deleted || habit.archived) continue;
    const logs = logsAroundWindow(index.get(habit.id), window);
    const since = toDateStr(habit.createdAt);
    let due = 0;
    let done = 0;
    for (let day = window.from; day <= window.to; day = addDays(day, 1)) {
      const doneOn = isHabitDoneOn(habit, logs, day);
      if ((day >= since || doneOn) && habitCountsOn(habit, logs, day, { away: settings.awayPeriods, skipsPause: settings.habitSkipsPause })) due++;
      if (doneOn) done++;
    }
    if (due > 0 || done > 0) out.push({ habit, due, done });
  }
  return out.sort((a, b) => a.habit.sortOrder - b.habit.sortOrder || a.habit.createdAt - b.habit.createdAt);
}

function logged(entries: Task['progressLog'] | Goal['progressLog'], window: ReviewWindow): number {
  let sum = 0;
  for (const entry of entries ?? []) if (inWindow(entry.date, window)) sum += entry.amount;
  return sum;
}

/** `milestones`: the live tasks of a goal done in the window. */
function progressOf(open: readonly Task[], milestones: readonly Task[], goals: readonly ReviewedGoal[], window: ReviewWindow): ReviewProgress[] {
  const out: ReviewProgress[] = [];
  for (const task of open) {
    if (task.target === null) continue;
    const made = logged(task.progressLog, window);
    const progress = taskProgress(task);
    if (made > 0 && progress)
      out.push({ kind: 'target', id: task.id, title: task.title, icon: null, color: null, made, done: progress.done, total: progress.total, unit: task.targetUnit ?? '', fraction: progress.fraction });
  }
  const milestoneMade = new Map<string, number>();
  for (const task of milestones) milestoneMade.set(task.goalId!, (milestoneMade.get(task.goalId!) ?? 0) + (task.goalAmount ?? 0));
  for (const review of goals) {
    if (review.progress.finished) continue;
    const goal = review.goal;
    const made = (milestoneMade.get(goal.id) ?? 0) + logged(goal.progressLog, window);
    if (made > 0)
      out.push({
        kind: 'goal',
        id: goal.id,
        title: goal.title,
        icon: goal.icon,
        color: goal.color,
        made,
        done: review.progress.done,
        total: review.progress.target,
        unit: goal.unit,
        fraction: review.progress.fraction,
      });
  }
  return out.sort((a, b) => b.made / Math.max(1, b.total) - a.made / Math.max(1, a.total));
}

/** Open tasks behind the pace their deadline needs, the nearest deadline first. */
function lateDeadlines(open: readonly Task[], now: number): Review['deadlines'] {
  const out: { task: Task; pace: DeadlinePace }[] = [];
  for (const task of open) {
    if (!task.deadline) continue;
    const pace = deadlinePace(task, now);
    if (pace && (pace.lateBy ?? 0) > 0) out.push({ task, pace });
  }
  return out.sort((a, b) => a.pace.daysLeft - b.pace.daysLeft);
}

/** The first of the window's days with the most completions; null without any. */
function busiestDay(completed: readonly Task[], days: DayIndex): Review['bestDay'] {
  const counts = new Uint32Array(days.length);
  for (const task of completed) counts[days.at(task.completedAt!)]!++;
  let best = -1;
  for (let i = 0; i < counts.length; i++) if (counts[i]! > 0 && (best < 0 || counts[i]! > counts[best]!)) best = i;
  return best < 0 ? null : { date: addDays(days.from, best), completed: counts[best]! };
}

export function reviewHeadline(parts: {
  period: ReviewPeriod;
  completed: number;
  focusMinutes: number;
  habits: readonly ReviewHabit[];
  overdue: number;
  goals: readonly ReviewedGoal[];
  away: readonly AwayPeriod[];
}): string {
  const when = t(parts.period === 'month' ? 'review.lastMonth' : 'review.lastWeek');
  const pieces = [parts.completed === 0 ? t('review.noTasksCompleted', { when }) : t('review.youCompleted', { count: parts.completed, when })];
  if (parts.focusMinutes >= 30) pieces.push(t('review.ofFocus', { time: focusLength(parts.focusMinutes) }));
  if (parts.habits.length > 0) pieces.push(t('review.habitsMet', { met: parts.habits.filter(habitMet).length, count: parts.habits.length }));
  let text = listWithAnd(pieces) + (parts.overdue > 0 ? t('review.headlineOverdue', { count: parts.overdue }) : t('review.nothingOverdue'));
  const goals = parts.goals.length > 0 ? reviewReaders().goalsHeadline(parts.goals) : null;
  if (goals) text += ` ${goals}`;
  if (parts.away.length > 0) text = `${t('review.wereAway', { range: listWithAnd(parts.away.map(describeAwayRange)) })} ${text}`;
  return text;
}

export function computeReview(state: ReviewState, window: ReviewWindow, period: ReviewPeriod = 'week', now: number = Date.now()): Review {
  const readers = reviewReaders();
  const seen = accountWide(state);
  const settings = settingsOf(seen);
  const today = todayStr(now);
  const days = dayIndex(window.from, window.to);
  const within = (instant: number) => days.at(instant) >= 0;
  // One pass over the tasks: with years of them, every further pass shows.
  const completed: Task[] = [];
  const open = openSections(seen.tasks, window, now);
  const milestones: Task[] = [];
  let created = 0;
  const streak = completionStreakDays(today);
  for (const task of seen.tasks.values()) {
    if (task.deleted) continue;
    if (within(task.createdAt)) created++;
    if (task.status !== 'done') {
      open.add(task);
      continue;
    }
    if (task.goalId && task.completedAt !== null && within(task.completedAt)) milestones.push(task);
    if (isEarnedCompletion(task)) {
      streak.mark(task.completedAt!);
      if (within(task.completedAt!)) completed.push(task);
    }
  }
  completed.sort((a, b) => b.completedAt! - a.completedAt!);

  const habits = habitsOfWindow(seen, window, settings);
  const timeSpent = new Map<string, number>();
  const sessions = [];
  let focusMinutes = 0;
  for (const session of seen.focusSessions.values()) {
    if (session.deleted || session.kind !== 'focus') continue;
    const minutes = focusSessionMinutes(session);
    if (session.taskId) timeSpent.set(session.taskId, (timeSpent.get(session.taskId) ?? 0) + minutes);
    if (!within(session.endedAt)) continue;
    sessions.push(session);
    focusMinutes += minutes;
  }
  const xpEarned = readers.xpEarned(
    completed,
    habits.reduce((sum, h) => sum + h.done, 0),
    sessions,
  );

  const { overdue, unscheduled, stale, upcoming, slipping, targeted, withDeadline } = open.sections();

  const goals = readers
    .liveGoals(seen.goals)
    .filter((goal) => goal.active && !goal.archived)
    .map((goal) => readers.reviewGoal(goal, seen.tasks, { start: window.from, end: window.to }, now));

  const deadlines = deadlinePaceOn(settings) ? lateDeadlines(withDeadline, now).slice(0, LIST_CAP) : [];
  const away = awayWithin(settings.awayPeriods, window.from, window.to);
  return {
    away,
    window,
    period,
    completed,
    created,
    xpEarned,
    focusMinutes,
    focusSessions: sessions.length,
    habits,
    goals,
    targets: reviewTargets(targeted, now),
    progress: progressOf(targeted, milestones, goals, window),
    timeSpent,
    estimates: reviewEstimates(completed, timeSpent),
    lines: dayNotesBetween(seen.dayNotes.values(), window.from, window.to),
    deadlines,
    slipping,
    overdue,
    unscheduled,
    stale,
    upcoming,
    deadlinesAhead: deadlinesAhead(withDeadline, addDays(window.key, period === 'month' ? 30 : 6)),
    streak: streak.count(),
    bestDay: busiestDay(completed, days),
    headline: reviewHeadline({ period, completed: completed.length, focusMinutes, habits, overdue: overdue.length, goals, away }),
  };
}
