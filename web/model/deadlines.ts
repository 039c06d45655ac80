import { t } from '../i18n';
import { addDays, daysBetween, toDateStr, todayStr } from './days';
import { formatDue } from './format';
import type { Due, Task } from './records';
import { dueDay } from './sessions';
import type { DeadlinesSoonDismissal, Settings } from './settings';
import { taskProgress, withUnit } from './targets';
import { byDeadline, isTaskMap, taskChanges, taskIndex } from './taskIndex';
import { runSteps, type Steps } from './steps';
import { dueInstant } from './zones';

export type DeadlineState = 'none' | 'overdue' | 'today' | 'soon' | 'upcoming';

export function deadlineState(task: Pick<Task, 'deadline' | 'status'>, now: number): DeadlineState {
  if (!task.deadline || task.status === 'done') return 'none';
  const today = todayStr(now);
  const day = dueDay(task.deadline);
  if (day < today) return 'overdue';
  if (day === today) return task.deadline.time && dueInstant(task.deadline) <= now ? 'overdue' : 'today';
  return daysBetween(today, day) <= 3 ? 'soon' : 'upcoming';
}

export function describeDeadline(task: Pick<Task, 'deadline' | 'status'>, now: number): string {
  const deadline = task.deadline;
  if (!deadline) return '';
  const state = deadlineState(task, now);
  const time = deadline.time ? formatDue({ date: deadline.date, time: deadline.time }, { now, shownDay: deadline.date }) : '';
  if (state === 'overdue') return t('daily.deadlinePassed');
  if (state === 'today') return time ? t('daily.deadlineTodayAt', { time }) : t('daily.deadlineToday');
  const days = daysBetween(todayStr(now), dueDay(deadline));
  if (days === 1 && time) return t('daily.deadlineTomorrowAt', { time });
  return t('daily.deadlineInDays', { count: days });
}

/** Deadline pace is on unless the user turned it off. */
export function deadlinePaceOn(settings: Pick<Settings, 'deadlinePace' | 'deadlinePaceChosen'> | null | undefined): boolean {
  return settings?.deadlinePaceChosen === true ? settings.deadlinePace : true;
}

/** A live open task planned after its deadline. */
export function plannedAfterDeadline(task: Task): boolean {
  if (task.deleted || task.status !== 'open' || !task.due || !task.deadline) return false;
  const due = dueDay(task.due);
  const deadline = dueDay(task.deadline);
  if (due !== deadline) return due > deadline;
  // On the deadline's day only a later moment is after it; either may be fixed in another zone.
  return typeof task.due.time === 'string' && typeof task.deadline.time === 'string' && dueInstant(task.due) > dueInstant(task.deadline);
}

function sameDue(a: Due | null, b: Due | null): boolean {
  return (a?.date ?? null) === (b?.date ?? null) && (a?.time ?? null) === (b?.time ?? null);
}

/** Tasks a local change just planned after their deadline, with their previous due. */
export function movedPastDeadline(
  before: ReadonlyMap<string, Task>,
  after: ReadonlyMap<string, Task>,
  dirty: ReadonlyMap<string, unknown>,
  dirtyKey: (id: string) => string = (id) => `tasks:${id}`,
): MovedPast[] {
  return runSteps(movedPastDeadlineInSteps(before, after, dirty, dirtyKey));
}

export interface MovedPast {
  readonly task: Task;
  readonly previousDue: Due | null;
}

/** Tasks looked at between two yields of `movedPastDeadlineInSteps`. */
const MOVED_STEP = 2_000;

/** `movedPastDeadline` in steps: where the maps cannot tell what changed, every task is looked at. */
export function* movedPastDeadlineInSteps(
  before: ReadonlyMap<string, Task>,
  after: ReadonlyMap<string, Task>,
  dirty: ReadonlyMap<string, unknown>,
  dirtyKey: (id: string) => string = (id) => `tasks:${id}`,
): Steps<MovedPast[]> {
  const out: MovedPast[] = [];
  const look = (id: string, task: Task | undefined, old: Task | undefined) => {
    if (!task || !old || old === task || sameDue(old.due, task.due) || !dirty.has(dirtyKey(id))) return;
    if (plannedAfterDeadline(task) && !plannedAfterDeadline(old)) out.push({ task, previousDue: old.due });
  };
  // The store's maps tell what changed, so an edit does not go through every task.
  const changes = taskChanges(before, after);
  if (changes) for (const { id, after: task, before: old } of changes) look(id, task, old);
  else {
    let seen = 0;
    for (const [id, task] of after) {
      look(id, task, before.get(id));
      if (++seen % MOVED_STEP === 0) yield;
    }
  }
  return out;
}

export function describeMovedPast(moved: readonly { task: Task }[], now: number): string {
  if (moved.length === 1) {
    const deadline = moved[0]!.task.deadline!;
    return t('deadlinePace.movedPast', { deadline: formatDue(deadline, { now }) });
  }
  return t('deadlinePace.movedPastMany', { count: moved.length });
}

/**
 * Live open tasks whose deadline is on or before the day (passed ones included), soonest first.
 * A store's tasks map answers from its index, so this does not walk every task.
 */
export function deadlinesAhead(tasks: ReadonlyMap<string, Task> | Iterable<Task>, upTo: string): Task[] {
  if (isTaskMap(tasks)) {
    const sorted = taskIndex(tasks).withDeadline;
    let end = 0;
    while (end < sorted.length && dueDay(sorted[end]!.deadline!) <= upTo) end++;
    return sorted.slice(0, end);
  }
  const out: Task[] = [];
  for (const task of tasks) if (!task.deleted && task.status === 'open' && task.deadline && dueDay(task.deadline) <= upTo) out.push(task);
  return out.sort(byDeadline);
}

/** Deadlines up to today + n that are not among the tasks shown elsewhere already. */
export function deadlinesSoon(tasks: ReadonlyMap<string, Task> | Iterable<Task>, alreadyShown: readonly Pick<Task, 'id'>[], now: number, n = 3): Task[] {
  const ahead = deadlinesAhead(tasks, addDays(todayStr(now), n));
  // A page may show thousands of tasks, and there are seldom any deadlines ahead.
  if (ahead.length === 0) return ahead;
  const shown = new Set(alreadyShown.map((task) => task.id));
  return ahead.filter((task) => !shown.has(task.id));
}

/** Today's dismissal with the given tasks added; earlier days' ids are dropped. */
export function dismissDeadlinesSoon(tasks: readonly Pick<Task, 'id'>[], old: DeadlinesSoonDismissal | null | undefined, now: number): DeadlinesSoonDismissal {
  const today = todayStr(now);
  const kept = old && old.date === today ? old.ids : [];
  return { date: today, ids: [...new Set([...kept, ...tasks.map((task) => task.id)])] };
}

export function notDismissedToday<T extends Pick<Task, 'id'>>(tasks: readonly T[], dismissal: DeadlinesSoonDismissal | null | undefined, now: number): T[] {
  if (!dismissal || dismissal.date !== todayStr(now)) return [...tasks];
  const hidden = new Set(dismissal.ids);
  return tasks.filter((task) => !hidden.has(task.id));
}

export function describeDeadlineAhead(task: Task, now: number): string {
  const deadline = task.deadline;
  if (!deadline) return '';
  const state = deadlineState(task, now);
  const text = formatDue(deadline, { now });
  if (state === 'overdue') return t('review.deadlinePassedOn', { deadline: text });
  const away = daysBetween(todayStr(now), dueDay(deadline));
  const head = away <= 1 ? describeDeadline(task, now) : t('common.deadline', { due: text });
  const plan = plannedAfterDeadline(task) ? t('review.plannedAfterIt') : task.due ? t('review.plannedOn', { day: formatDue({ date: dueDay(task.due), time: null }, { now }) }) : t('review.noDateYet');
  return `${head} · ${plan}`;
}

export interface DeadlinePace {
  readonly daysLeft: number;
  readonly done?: number;
  readonly total?: number;
  readonly unit?: string | null;
  readonly lateBy?: number | null;
  readonly perDay?: number;
}

/** Days left before a deadline and, for a task with progress, whether its current rate makes it. */
export function deadlinePace(task: Task, now: number): DeadlinePace | null {
  if (task.status === 'done' || !task.deadline) return null;
  const today = todayStr(now);
  const day = dueDay(task.deadline);
  if (day < today) return null;
  const daysLeft = daysBetween(today, day);
  const progress = taskProgress(task);
  if (!progress) return { daysLeft };
  const remaining = progress.total - progress.done;
  const perDay = remaining <= 0 ? 0 : Math.ceil(remaining / (daysLeft + 1));
  let lateBy: number | null;
  if (remaining <= 0) lateBy = 0;
  else if (progress.done === 0) lateBy = null;
  else {
    const rate = progress.done / Math.max(1, daysBetween(toDateStr(task.createdAt), today));
    lateBy = Math.max(0, Math.ceil(remaining / rate) - daysLeft);
  }
  return { daysLeft, done: progress.done, total: progress.total, unit: progress.unit, lateBy, perDay };
}

export function describeDaysLeft(daysLeft: number): string {
  if (daysLeft <= 0) return t('common.today');
  if (daysLeft === 1) return t('common.tomorrow');
  return t('deadlinePace.daysLeft', { count: daysLeft });
}

export function describeDeadlinePace(pace: DeadlinePace): string {
  if (pace.lateBy === undefined) return describeDaysLeft(pace.daysLeft);
  if (pace.lateBy === null) return t('deadlinePace.notStarted');
  if (pace.lateBy === 0) return t('deadlinePace.onCourse');
  const rate = pace.unit ? t('deadlinePace.perDayUnit', { amount: withUnit(pace.perDay ?? 0, pace.unit) }) : t('deadlinePace.perDay', { count: pace.perDay ?? 0 });
  return t('deadlinePace.late', { late: t('deadlinePace.lateBy', { count: pace.lateBy }), rate });
}

export function describeDeadlineRisk(task: Task, pace: DeadlinePace): string {
  return t('deadlinePace.risk', { title: task.title, late: t('deadlinePace.lateBy', { count: pace.lateBy ?? 0 }) });
}

/** Live tasks whose current rate misses their deadline, fewest days left first. */
export function deadlinesAtRisk(tasks: Iterable<Task>, now: number): { task: Task; pace: DeadlinePace }[] {
  const out: { task: Task; pace: DeadlinePace }[] = [];
  for (const task of tasks) {
    if (task.deleted) continue;
    const pace = deadlinePace(task, now);
    if (pace && (pace.lateBy ?? 0) > 0) out.push({ task, pace });
  }
  return out.sort((a, b) => a.pace.daysLeft - b.pace.daysLeft);
}
