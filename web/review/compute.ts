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
import { RecordMap, accountWide, habitLogIndex } from '../store';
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

function keepIfMostPostponed(kept: Task[], task: Task, limit: number, count = task.postponeCount): void {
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
function byDueDay(days: DueDays): Task[] {
  const out: Task[] = [];
  for (const day of [...days.tasks.keys()].sort(byCodeUnits)) {
    const tasks = days.tasks.get(day)!;
    const ordered = days.timed.has(day) ? [...tasks].sort((a, b) => byCodeUnits(dueTime(a), dueTime(b))) : tasks;
    for (const task of ordered) out.push(task);
  }
  return out;
}

/** Tasks by due day, and the days that have a task with a time. */
interface DueDays {
  readonly tasks: Map<string, Task[]>;
  readonly timed: Set<string>;
}

function gather(days: DueDays, task: Task, day: string, timed: boolean): void {
  const tasks = days.tasks.get(day);
  if (tasks) tasks.push(task);
  else days.tasks.set(day, [task]);
  if (timed) days.timed.add(day);
}

/** What the review reads of every live task, each kind in the order the tasks map hands them out. */
interface TaskPass {
  /** Every live task's creation instant. */
  readonly created: Float64Array;
  /** The tasks not done, and what the open-task sections read of the plain ones. */
  readonly open: readonly Task[];
  readonly openFacts: OpenFacts;
  /** The completions that count, with their instants beside them. */
  readonly earned: readonly Task[];
  readonly earnedAt: Float64Array;
  /** Done tasks of a goal with a completion instant, imported ones included. */
  readonly withGoal: readonly Task[];
}

/**
 * An open task's fields the sections read, laid out side by side. Only plain tasks have them: an
 * open one with no target, deadline, start day, someday or waiting, and well-formed fields. The
 * others are read from their records.
 */
interface OpenFacts {
  readonly plain: Uint8Array;
  readonly created: Float64Array;
  readonly updated: Float64Array;
  readonly postponed: Float64Array;
  /** The due day, null without a due. */
  readonly dueDate: readonly (string | null)[];
  readonly dueTimed: Uint8Array;
}

function isPlainOpen(task: Task): boolean {
  const due = task.due;
  const time = due?.time;
  return (
    task.status === 'open' &&
    task.target === null &&
    !task.deadline &&
    !task.someday &&
    typeof task.startDate !== 'string' &&
    !task.afterId &&
    typeof task.createdAt === 'number' &&
    typeof task.updatedAt === 'number' &&
    (task.postponeCount == null || typeof task.postponeCount === 'number') &&
    (!due || (typeof due.date === 'string' && (time == null || (typeof time === 'string' && time !== ''))))
  );
}

function openFacts(open: readonly Task[]): OpenFacts {
  const n = open.length;
  const facts = {
    plain: new Uint8Array(n),
    created: new Float64Array(n),
    updated: new Float64Array(n),
    postponed: new Float64Array(n),
    dueDate: new Array<string | null>(n).fill(null),
    dueTimed: new Uint8Array(n),
  };
  for (let i = 0; i < n; i++) {
    const task = open[i]!;
    if (!isPlainOpen(task)) continue;
    facts.plain[i] = 1;
    facts.created[i] = task.createdAt;
    facts.updated[i] = task.updatedAt;
    facts.postponed[i] = task.postponeCount || 0;
    if (task.due) {
      facts.dueDate[i] = task.due.date;
      facts.dueTimed[i] = task.due.time ? 1 : 0;
    }
  }
  return facts;
}

// The store's maps never change once made, and one version is reviewed again and again (the
// week and month tabs, earlier weeks): reading 100,000 records in the map's hash order is most of
// a review, so it is done once per version. A plain map may change under the same identity.
const passes = new WeakMap<ReadonlyMap<string, Task>, TaskPass>();

function taskPass(tasks: ReadonlyMap<string, Task>): TaskPass {
  let pass = passes.get(tasks);
  if (pass) return pass;
  const created: number[] = [];
  const open: Task[] = [];
  const earned: Task[] = [];
  const earnedAt: number[] = [];
  const withGoal: Task[] = [];
  for (const task of tasks.values()) {
    if (task.deleted) continue;
    created.push(task.createdAt);
    if (task.status !== 'done') {
      open.push(task);
      continue;
    }
    if (task.goalId && task.completedAt !== null) withGoal.push(task);
    if (isEarnedCompletion(task)) {
      earned.push(task);
      earnedAt.push(task.completedAt!);
    }
  }
  pass = { created: Float64Array.from(created), open, openFacts: openFacts(open), earned, earnedAt: Float64Array.from(earnedAt), withGoal };
  if (tasks instanceof RecordMap) passes.set(tasks, pass);
  return pass;
}

/**
 * The review's lists of open tasks. Besides the sections, the open tasks that may have a target
 * or a deadline, for the parts that need only those, and the most postponed ones. A plain task is
 * placed from its laid-out fields; the sort keys are kept as each task is met, so no record is
 * read twice.
 */
function openSections(pass: TaskPass, tasks: ReadonlyMap<string, Task>, window: ReviewWindow, now: number) {
  const today = todayStr(now);
  const staleBefore = now - STALE_DAYS * DAY_MS;
  const soon = addDays(today, 7);
  const upcomingTo = addDays(window.key, 6);
  const overdue: DueDays = { tasks: new Map(), timed: new Set() };
  const upcoming: DueDays = { tasks: new Map(), timed: new Set() };
  const unscheduled: Task[] = [];
  const unscheduledAt: number[] = [];
  const stale: Task[] = [];
  const staleAt: number[] = [];
  const targeted: Task[] = [];
  const withDeadline: Task[] = [];
  const slipping: Task[] = [];
  // Thousands of tasks share a few hundred all-day dues: each day's verdict is worked out once.
  const allDayOverdue = new Map<string, boolean>();
  const allDayOverdueOn = (date: string, task: Task) => {
    let known = allDayOverdue.get(date);
    if (known === undefined) allDayOverdue.set(date, (known = isOverdue(task.due, now)));
    return known;
  };
  const placeDue = (task: Task, date: string, timed: boolean, overdueThen: boolean) => {
    if (overdueThen) gather(overdue, task, date, timed);
    if (date >= window.key && date <= upcomingTo) gather(upcoming, task, date, timed);
  };
  const fromRecord = (task: Task) => {
    if (task.target !== null) targeted.push(task);
    if (task.deadline) withDeadline.push(task);
    if (task.status === 'open' && (task.postponeCount || 0) >= SLIPPING_AFTER) keepIfMostPostponed(slipping, task, LIST_CAP);
    const due = task.due;
    const deferred = isDeferred(task, today);
    if (!deferred) {
      if (!due) {
        unscheduled.push(task);
        unscheduledAt.push(task.createdAt);
      }
      if (task.updatedAt < staleBefore && !(due && due.date >= today && due.date <= soon)) {
        stale.push(task);
        staleAt.push(task.updatedAt);
      }
    }
    if (deferred || blockerOf(task, tasks) || !due) return;
    placeDue(task, due.date, !!due.time, typeof due.time === 'string' ? isOverdue(due, now) : allDayOverdueOn(due.date, task));
  };
  const facts = pass.openFacts;
  for (let i = 0; i < pass.open.length; i++) {
    const task = pass.open[i]!;
    if (!facts.plain[i]) {
      fromRecord(task);
      continue;
    }
    const postponed = facts.postponed[i]!;
    if (postponed >= SLIPPING_AFTER) keepIfMostPostponed(slipping, task, LIST_CAP, postponed);
    const date = facts.dueDate[i]!;
    if (date === null) {
      unscheduled.push(task);
      unscheduledAt.push(facts.created[i]!);
    }
    const updated = facts.updated[i]!;
    if (updated < staleBefore && !(date !== null && date >= today && date <= soon)) {
      stale.push(task);
      staleAt.push(updated);
    }
    if (date === null) continue;
    const timed = facts.dueTimed[i] === 1;
    placeDue(task, date, timed, timed ? isOverdue(task.due, now) : allDayOverdueOn(date, task));
  }
  return {
    overdue: byDueDay(overdue),
    unscheduled: sortByKey(unscheduled, (_, at) => unscheduledAt[at]!),
    stale: sortByKey(stale, (_, at) => staleAt[at]!),
    upcoming: byDueDay(upcoming),
    slipping,
    targeted,
    withDeadline,
  };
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
  const start = days.start(0);
  const end = days.start(days.length);
  const within = (instant: number) => instant >= start && instant < end;
  const pass = taskPass(seen.tasks);
  let created = 0;
  for (const instant of pass.created) if (within(instant)) created++;
  const streak = completionStreakDays(today);
  const completed: Task[] = [];
  for (let i = 0; i < pass.earned.length; i++) {
    const instant = pass.earnedAt[i]!;
    streak.mark(instant);
    if (within(instant)) completed.push(pass.earned[i]!);
  }
  const milestones: Task[] = [];
  for (const task of pass.withGoal) if (within(task.completedAt!)) milestones.push(task);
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

  const { overdue, unscheduled, stale, upcoming, slipping, targeted, withDeadline } = openSections(pass, seen.tasks, window, now);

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
