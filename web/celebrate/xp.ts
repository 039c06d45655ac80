import { toDateStr, type FocusSession, type Task } from '../model';

/** Experience points per thing finished. */
export const XP_RULES = {
  task: 10,
  onTime: 5,
  habitDay: 5,
  focusPer5Min: 1,
  resolution: 150,
  bucket: 100,
} as const;

const FIVE_MINUTES_MS = 300_000;

/** The XP of one focus session: a point per whole five minutes of a completed, live focus session. */
export function xpForFocusSession(session: Pick<FocusSession, 'deleted' | 'kind' | 'completed' | 'startedAt' | 'endedAt'>): number {
  if (session.deleted || session.kind !== 'focus' || !session.completed) return 0;
  const spans = Math.floor((session.endedAt - session.startedAt) / FIVE_MINUTES_MS);
  return Math.max(0, spans) * XP_RULES.focusPer5Min;
}

/** The XP of one completed task: its tick, and more when it was done on or before its due date. */
export function xpForTask(task: Pick<Task, 'due' | 'completedAt'>): number {
  const onTime = task.due !== null && task.completedAt !== null && toDateStr(task.completedAt) <= task.due.date;
  return XP_RULES.task + (onTime ? XP_RULES.onTime : 0);
}

/** What a period earned: its completed tasks, its habit days with a check-in and its focus sessions. */
export function xpEarned(
  completed: readonly Pick<Task, 'due' | 'completedAt'>[],
  habitDays: number,
  sessions: readonly Pick<FocusSession, 'deleted' | 'kind' | 'completed' | 'startedAt' | 'endedAt'>[],
): number {
  let xp = habitDays * XP_RULES.habitDay;
  for (const task of completed) xp += xpForTask(task);
  for (const session of sessions) xp += xpForFocusSession(session);
  return xp;
}
