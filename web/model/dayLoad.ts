import { t } from '../i18n';
import { toDateStr, todayStr } from './days';
import { isDeferred } from './later';
import type { FocusSession, Task } from './records';
import { dueDay, sessionDay } from './sessions';
import { STEP_RECORDS, runSteps, type Steps } from './steps';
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

/**
 * The tasks planned on a day (by sessions, or by their due when no session falls on it), worked
 * out in steps; kept for the map, so that the day's load drawn with it is found at once.
 */
export function* dayLoadInSteps(tasks: ReadonlyMap<string, Task>, day: string): Steps<PlannedTasks> {
  const kept = plannedByMap.get(tasks);
  if (kept && kept.day === day) return kept.planned;
  let open = 0;
  let estimated = 0;
  let remainingMinutes = 0;
  let plannedMinutes = 0;
  let n = 0;
  for (const task of tasks.values()) {
    if (++n % STEP_RECORDS === 0) yield;
    if (task.deleted) continue;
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
    if (!counted) continue;
    if (task.status === 'open' && (isDeferred(task, day) || isWaiting(task, tasks, day))) continue;
    plannedMinutes += minutes;
    if (task.status !== 'open') continue;
    open++;
    if (minutes > 0) {
      estimated++;
      remainingMinutes += minutes;
    }
  }
  const planned = { open, estimated, remainingMinutes, plannedMinutes };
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
