import { DAY_PATTERN } from './days';
import { isRecord } from './keepValid';
import type { Due, PlannedSession } from './records';

export const SESSIONS_PER_TASK = 20;
const TIME_PATTERN = /^\d{2}:\d{2}$/;

/** A cleaned planned session, or null when it cannot be one. */
export function validSession(value: unknown): PlannedSession | null {
  if (!isRecord(value)) return null;
  const { id, date, time, minutes, tz } = value;
  if (typeof id !== 'string' || id === '') return null;
  if (typeof date !== 'string' || !DAY_PATTERN.test(date)) return null;
  if (typeof time !== 'string' || !TIME_PATTERN.test(time)) return null;
  const m =
    typeof minutes === 'number' && Number.isFinite(minutes) && minutes > 0 ? Math.min(1440, Math.round(minutes)) : 30;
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

/** The session as a due: its day and start time, in its own zone when it has one. */
export function sessionDue(session: PlannedSession): Due {
  return session.tz ? { date: session.date, time: session.time, tz: session.tz } : { date: session.date, time: session.time };
}
