import { t } from '../i18n';
import { toDateStr, todayStr } from './days';
import { isDeferred } from './later';
import type { FocusSession, Task } from './records';
import { dueDay, sessionDay } from './sessions';
import { STEP_RECORDS, runSteps, type Steps } from './steps';
import { taskChanges, taskIndex } from './taskIndex';
import { isWaiting } from './waiting';

export interface DayLoad {
  readonly date: string;
  readonly open: number;
  readonly estimated: number;
  readonly remainingMinutes: number;
  readonly plannedMinutes: number;
  readonly focusMinutes: number;
  readonly finishBy: number | null;
}

interface LoadState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly focusSessions?: ReadonlyMap<string, FocusSession>;
}

function focusMinutesOf(f: FocusSession): number {
  return Math.round(Math.max(0, f.endedAt - f.startedAt) / 60_000);
}

interface PlannedTasks {
  readonly open: number;
  readonly estimated: number;
  readonly remainingMinutes: number;
  readonly plannedMinutes: number;
}

// The last day's tasks worked out per tasks map: the Today page asks on every render, and the
// answer only changes with the map or the day.
const plannedByMap = new WeakMap<ReadonlyMap<string, Task>, { day: string; planned: PlannedTasks }>();

const NOTHING: PlannedTasks = { open: 0, estimated: 0, remainingMinutes: 0, plannedMinutes: 0 };

/** A task's share of a day's load; what it waits for is looked up in `tasks`. */
function shareOf(task: Task, tasks: ReadonlyMap<string, Task>, day: string): PlannedTasks {
  if (task.deleted) return NOTHING;
  let minutes = 0;
  let counted = false;
  for (const s of task.sessions ?? []) {
    if (sessionDay(s) !== day) continue;
    minutes += s.minutes;
    counted = true;
  }
  if (!counted && task.due && dueDay(task.due) === day) {
    minutes = task.durationMinutes ?? 0;
    counted = true;
  }
  if (!counted) return NOTHING;
  if (task.status === 'open' && (isDeferred(task, day) || isWaiting(task, tasks, day))) return NOTHING;
  if (task.status !== 'open') return { ...NOTHING, plannedMinutes: minutes };
  return { open: 1, estimated: minutes > 0 ? 1 : 0, remainingMinutes: minutes, plannedMinutes: minutes };
}

/** Whether a task's share depends on another task: an open one that waits for another. */
const waitsOnAnother = (task: Task) => !task.deleted && task.status === 'open' && !!task.afterId;

function plus(a: PlannedTasks, b: PlannedTasks, sign = 1): PlannedTasks {
  if (b === NOTHING) return a;
  return {
    open: a.open + sign * b.open,
    estimated: a.estimated + sign * b.estimated,
    remainingMinutes: a.remainingMinutes + sign * b.remainingMinutes,
    plannedMinutes: a.plannedMinutes + sign * b.plannedMinutes,
  };
}

/** The shares of a map's tasks that depend on no other task, for one day. */
interface OwnShares {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly day: string;
  readonly sum: PlannedTasks;
}

let lastOwn: OwnShares | null = null;

/**
 * The sum of the shares that depend on no other task: after a change, the last sum with the
 * changed tasks' shares taken out and put back (an import's batch costs its own tasks, not all
 * those before it); worked out over every task otherwise.
 */
function* ownSharesInSteps(tasks: ReadonlyMap<string, Task>, day: string): Steps<PlannedTasks> {
  const changes = lastOwn && lastOwn.day === day ? taskChanges(lastOwn.tasks, tasks) : null;
  let sum = NOTHING;
  if (lastOwn && changes) {
    sum = lastOwn.sum;
    for (const { before, after } of changes) {
      if (before && !waitsOnAnother(before)) sum = plus(sum, shareOf(before, tasks, day), -1);
      if (after && !waitsOnAnother(after)) sum = plus(sum, shareOf(after, tasks, day));
    }
  } else {
    let n = 0;
    for (const task of tasks.values()) {
      if (++n % STEP_RECORDS === 0) yield;
      if (!waitsOnAnother(task)) sum = plus(sum, shareOf(task, tasks, day));
    }
  }
  lastOwn = { tasks, day, sum };
  return sum;
}

/**
 * The tasks planned on a day (by sessions, or by their due when no session falls on it), worked
 * out in steps; kept for the map, so that the day's load drawn with it is found at once.
 */
export function* dayLoadInSteps(tasks: ReadonlyMap<string, Task>, day: string): Steps<PlannedTasks> {
  const kept = plannedByMap.get(tasks);
  if (kept && kept.day === day) return kept.planned;
  let planned = yield* ownSharesInSteps(tasks, day);
  // The few that wait for another task are looked at afresh: an edit of the other one moves them.
  for (const task of taskIndex(tasks).mayWait) if (waitsOnAnother(task)) planned = plus(planned, shareOf(task, tasks, day));
  plannedByMap.set(tasks, { day, planned });
  return planned;
}

/** How loaded a day is: planned minutes of sessions and of estimates of tasks due that day. */
export function dayLoad(state: LoadState, day: string, now: number): DayLoad {
  const { open, estimated, remainingMinutes, plannedMinutes } = runSteps(dayLoadInSteps(state.tasks, day));
  let focusMinutes = 0;
  for (const f of state.focusSessions?.values() ?? []) {
    if (!f.deleted && f.kind === 'focus' && toDateStr(f.startedAt) === day) focusMinutes += focusMinutesOf(f);
  }
  const finishBy = day === todayStr(now) && remainingMinutes > 0 ? now + remainingMinutes * 60_000 : null;
  return { date: day, open, estimated, remainingMinutes, plannedMinutes, focusMinutes, finishBy };
}

/** "45m", "2h", "1h 30m". */
export function formatMinutes(minutes: number): string {
  const m = Math.max(0, Math.round(minutes));
  if (m < 60) return t('duration.compactMinutes', { minutes: m });
  const hours = Math.floor(m / 60);
  const rest = m % 60;
  return rest === 0 ? t('duration.compactHours', { hours }) : t('duration.compactHoursMinutes', { hours, minutes: rest });
}

/** Rounded minutes of the task's live focus sessions. */
export function taskFocusMinutes(taskId: string, focus: Iterable<FocusSession>): number {
  let ms = 0;
  for (const f of focus) if (!f.deleted && f.kind === 'focus' && f.taskId === taskId) ms += Math.max(0, f.endedAt - f.startedAt);
  return Math.round(ms / 60_000);
}

export interface TaskFocus {
  readonly minutes: number;
  readonly estimate: number | null;
  readonly fraction: number | null;
  readonly over: boolean;
}

export function taskFocus(task: Pick<Task, 'id' | 'durationMinutes'>, focus: Iterable<FocusSession>): TaskFocus | null {
  const minutes = taskFocusMinutes(task.id, focus);
  const estimate = task.durationMinutes && task.durationMinutes > 0 ? task.durationMinutes : null;
  if (minutes === 0 && estimate === null) return null;
  return {
    minutes,
    estimate,
    fraction: estimate === null ? null : Math.min(1, minutes / estimate),
    over: estimate !== null && minutes > estimate,
  };
}
