import { addDays, todayStr } from './days';
import type { Task } from './records';
import { dueDay } from './sessions';

export const QUADRANTS = [
  { id: 'do', label: 'matrix.doFirst' },
  { id: 'schedule', label: 'matrix.schedule' },
  { id: 'delegate', label: 'matrix.delegate' },
  { id: 'eliminate', label: 'matrix.later' },
] as const;
export type QuadrantId = (typeof QUADRANTS)[number]['id'];

/** Days ahead within which a due makes a task urgent. */
export const URGENT_DAYS = 2;

export function isImportant(task: Pick<Task, 'priority'>): boolean {
  return task.priority >= 2;
}

export function isUrgent(task: Pick<Task, 'due'>, now: number): boolean {
  return urgentBy(task, urgentUntil(now));
}

/** The last day whose due makes a task urgent. */
function urgentUntil(now: number): string {
  return addDays(todayStr(now), URGENT_DAYS);
}

function urgentBy(task: Pick<Task, 'due'>, until: string): boolean {
  return task.due !== null && dueDay(task.due) <= until;
}

function quadrantBy(task: Task, until: string): QuadrantId {
  const important = isImportant(task);
  const urgent = urgentBy(task, until);
  return important ? (urgent ? 'do' : 'schedule') : urgent ? 'delegate' : 'eliminate';
}

export function quadrantOf(task: Task, now: number): QuadrantId {
  return quadrantBy(task, urgentUntil(now));
}

/** The tasks by quadrant, each in the order given; today's day is worked out once, not per task. */
export function groupByQuadrant(tasks: readonly Task[], now: number): Record<QuadrantId, Task[]> {
  const until = urgentUntil(now);
  const out: Record<QuadrantId, Task[]> = { do: [], schedule: [], delegate: [], eliminate: [] };
  for (const task of tasks) out[quadrantBy(task, until)].push(task);
  return out;
}

/** The change that moves a task into a quadrant. */
export function patchForQuadrant(task: Task, quadrant: QuadrantId, now: number): Partial<Pick<Task, 'priority' | 'due'>> {
  const patch: Partial<Pick<Task, 'priority' | 'due'>> = {};
  const wantImportant = quadrant === 'do' || quadrant === 'schedule';
  const wantUrgent = quadrant === 'do' || quadrant === 'delegate';
  if (wantImportant && !isImportant(task)) patch.priority = 3;
  if (!wantImportant && isImportant(task)) patch.priority = 1;
  const today = todayStr(now);
  const time = task.due?.time ?? null;
  if (wantUrgent && !isUrgent(task, now)) patch.due = { date: today, time };
  if (!wantUrgent && isUrgent(task, now)) patch.due = { date: addDays(today, 7), time };
  return patch;
}
