import { addDays, DAY_PATTERN } from './days';
import { isRecord } from './keepValid';
import type { Due, FocusSession, PlannedSession, Task } from './records';
import { dueInstant, localizeDue } from './zones';

export const SESSIONS_PER_TASK = 20;

/** How long a focus session ran, in whole minutes (rounded). */
export function focusSessionMinutes(session: Pick<FocusSession, 'startedAt' | 'endedAt'>): number {
  return Math.round((session.endedAt - session.startedAt) / 60_000);
}
const TIME_PATTERN = /^\d{2}:\d{2}$/;

/** A length a session can be planned with: a finite number of at least one whole minute once rounded. */
export function plannableMinutes(minutes: unknown): minutes is number {
  return typeof minutes === 'number' && Number.isFinite(minutes) && Math.round(minutes) >= 1;
}

/** A cleaned planned session, or null when it cannot be one. */
export function validSession(value: unknown): PlannedSession | null {
  if (!isRecord(value)) return null;
  const { id, date, time, minutes, tz } = value;
  if (typeof id !== 'string' || id === '') return null;
  if (typeof date !== 'string' || !DAY_PATTERN.test(date)) return null;
  if (typeof time !== 'string' || !TIME_PATTERN.test(time)) return null;
  // A length that would round to no minutes at all is as unusable as a missing one.
  const m = plannableMinutes(minutes) ? Math.min(1440, Math.round(minutes)) : 30;
  const out: PlannedSession = { ...(value as object), id, date, time, minutes: m } as PlannedSession;
  if (typeof tz === 'string' && tz !== '') out.tz = tz;
  else delete out.tz;
  return out;
}

/** True when a session is already clean. */
export function sessionOk(value: unknown): value is PlannedSession {
  if (!isRecord(value)) return false;
  const { id, date, time, minutes, tz } = value;
  return (
    typeof id === 'string' &&
    id !== '' &&
    typeof date === 'string' &&
    DAY_PATTERN.test(date) &&
    typeof time === 'string' &&
    TIME_PATTERN.test(time) &&
    typeof minutes === 'number' &&
    Number.isFinite(minutes) &&
    minutes > 0 &&
    minutes <= 1440 &&
    (tz === undefined || (typeof tz === 'string' && tz !== ''))
  );
}

/** The session as a due: its day and time, with its zone when it has one. */
export function sessionDue(session: PlannedSession): Due {
  return session.tz ? { date: session.date, time: session.time, tz: session.tz } : { date: session.date, time: session.time };
}

export function sessionStart(session: PlannedSession): number {
  return dueInstant(sessionDue(session));
}

export function sessionEnd(session: PlannedSession): number {
  return sessionStart(session) + session.minutes * 60_000;
}

/** The local day and time of a session (a zoned one converted). */
export function sessionLocal(session: PlannedSession): { date: string; time: string } {
  if (!session.tz) return session;
  const d = localizeDue(sessionDue(session));
  return { date: d.date, time: d.time ?? session.time };
}

/** The local day of a session. */
export function sessionDay(session: PlannedSession): string {
  return session.tz ? sessionLocal(session).date : session.date;
}

const bySessionTime = (a: PlannedSession, b: PlannedSession) => sessionStart(a) - sessionStart(b);

/** A task's sessions by date, then time. */
export function sessionsOf(task: Pick<Task, 'sessions'>): PlannedSession[] {
  const list = Array.isArray(task.sessions) ? task.sessions : [];
  return list.length < 2 ? [...list] : [...list].sort(bySessionTime);
}

export type SessionState = 'upcoming' | 'now' | 'past';

export function sessionState(session: PlannedSession, now: number): SessionState {
  if (now < sessionStart(session)) return 'upcoming';
  return now < sessionEnd(session) ? 'now' : 'past';
}

function focusOn(f: FocusSession, taskId: string): boolean {
  return !f.deleted && f.kind === 'focus' && f.taskId === taskId;
}

/** Focus minutes logged on the task inside the session's window. */
export function sessionWorkedMinutes(taskId: string, session: PlannedSession, focus: Iterable<FocusSession>): number {
  const start = sessionStart(session);
  const end = start + session.minutes * 60_000;
  let ms = 0;
  for (const f of focus) {
    if (!focusOn(f, taskId)) continue;
    ms += Math.max(0, Math.min(end, f.endedAt) - Math.max(start, f.startedAt));
  }
  return Math.round(ms / 60_000);
}

export function hasSessionOn(task: Pick<Task, 'sessions'>, day: string): boolean {
  return !!task.sessions?.some((s) => sessionDay(s) === day);
}

/** Whether a session lies on a day from `from` (inclusive) to `before` (exclusive). */
export function hasSessionBetween(task: Pick<Task, 'sessions'>, from: string, before: string): boolean {
  return !!task.sessions?.some((s) => {
    const day = sessionDay(s);
    return day >= from && day < before;
  });
}

export interface TaskSession {
  readonly task: Task;
  readonly session: PlannedSession;
}

const byPairTime = (a: TaskSession, b: TaskSession) => bySessionTime(a.session, b.session);

/** Task and session pairs on a day from live tasks (open ones unless asked), by time. */
export function sessionsOn(tasks: Iterable<Task>, day: string, includeDone = false): TaskSession[] {
  const out: TaskSession[] = [];
  for (const task of tasks) {
    if (task.deleted || (!includeDone && task.status !== 'open') || !task.sessions?.length) continue;
    for (const session of task.sessions) if (sessionDay(session) === day) out.push({ task, session });
  }
  return out.sort(byPairTime);
}

/** Pairs of live open tasks by day, for days from `from` to before `before`, each day by time. */
export function sessionsByDay(tasks: Iterable<Task>, from: string, before: string): Map<string, TaskSession[]> {
  const out = new Map<string, TaskSession[]>();
  for (const task of tasks) {
    if (task.deleted || task.status !== 'open' || !task.sessions?.length) continue;
    for (const session of task.sessions) {
      const day = sessionDay(session);
      if (day < from || day >= before) continue;
      const list = out.get(day) ?? [];
      list.push({ task, session });
      out.set(day, list);
    }
  }
  for (const list of out.values()) list.sort(byPairTime);
  return out;
}

/** The earliest session of a day. */
export function sessionOn(task: Pick<Task, 'sessions'>, day: string): PlannedSession | null {
  return sessionsOf(task).find((s) => sessionDay(s) === day) ?? null;
}

/** The earliest session today or later that has not ended. */
export function nextSession(task: Pick<Task, 'sessions'>, now: number): PlannedSession | null {
  return sessionsOf(task).find((s) => sessionEnd(s) > now) ?? null;
}

/** Minutes of all sessions on a day, done tasks included. */
export function sessionMinutesOn(tasks: Iterable<Task>, day: string): number {
  let sum = 0;
  for (const { session } of sessionsOn(tasks, day, true)) sum += session.minutes;
  return sum;
}

/** The distinct days with sessions from `from` to before `from` + n, sorted. */
export function sessionDaysAhead(task: Pick<Task, 'sessions'>, from: string, n = 7): string[] {
  const before = addDays(from, n);
  const days = new Set<string>();
  for (const s of task.sessions ?? []) {
    const day = sessionDay(s);
    if (day >= from && day < before) days.add(day);
  }
  return [...days].sort();
}

/** A due's local day (a due fixed in another zone converted). */
export function dueDay(due: Due): string {
  return due.tz ? localizeDue(due).date : due.date;
}

/** An overdue due day; otherwise the earlier of the due day and the session days from today. */
export function nextRelevantDate(task: Pick<Task, 'due' | 'sessions'>, today: string): string | null {
  const due = task.due ? dueDay(task.due) : null;
  if (due !== null && due < today) return due;
  let best = due;
  for (const s of task.sessions ?? []) {
    const day = sessionDay(s);
    if (day >= today && (best === null || day < best)) best = day;
  }
  return best;
}
