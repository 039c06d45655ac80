import { isDeferred } from './later';
import type { Task } from './records';

const CHAIN_MAX = 1000;

type TaskMap = ReadonlyMap<string, Task>;
const indexes = new WeakMap<readonly Task[], Map<string, Task>>();

/** Tasks by id, built once per array. */
export function byTaskId(tasks: readonly Task[]): Map<string, Task> {
  let map = indexes.get(tasks);
  if (!map) {
    map = new Map();
    for (const task of tasks) map.set(task.id, task);
    indexes.set(tasks, map);
  }
  return map;
}

/** The live, open, non-repeating task an open task waits for; null when there is none. */
export function blockerOf(task: Task, tasks: TaskMap): Task | null {
  if (task.status !== 'open' || !task.afterId) return null;
  const blocker = tasks.get(task.afterId);
  if (!blocker || blocker.deleted || blocker.status !== 'open' || blocker.recurrence) return null;
  return blocker;
}

export function isWaiting(task: Task, tasks: TaskMap, today: string): boolean {
  return blockerOf(task, tasks) !== null || isDeferred(task, today);
}

function anyMayWait(tasks: readonly Task[]): boolean {
  return tasks.some((t) => !!t.afterId || !!t.startDate || !!t.someday);
}

export function withoutWaiting(tasks: readonly Task[], byId: TaskMap, today: string): readonly Task[] {
  if (!anyMayWait(tasks)) return tasks;
  return tasks.filter((t) => !isWaiting(t, byId, today));
}

/** Waiting tasks moved to the end, each part keeping its order. */
export function waitingLast(tasks: readonly Task[], byId: TaskMap, today: string): readonly Task[] {
  if (!anyMayWait(tasks)) return tasks;
  const ready: Task[] = [];
  const waiting: Task[] = [];
  for (const t of tasks) (isWaiting(t, byId, today) ? waiting : ready).push(t);
  return waiting.length === 0 ? tasks : [...ready, ...waiting];
}

/** Open live tasks that wait for the given one. */
export function waitingFor(id: string, tasks: readonly Task[]): Task[] {
  return tasks.filter((t) => !t.deleted && t.status === 'open' && t.afterId === id);
}

/** Whether the task may wait for the candidate without closing a loop. */
export function canWaitFor(task: Task, candidate: Task, byId: TaskMap): boolean {
  if (candidate.id === task.id || candidate.deleted || candidate.status !== 'open' || candidate.recurrence) return false;
  if ((task.shareId ?? null) !== (candidate.shareId ?? null)) return false;
  let cur: Task | undefined = candidate;
  for (let i = 0; cur && i < CHAIN_MAX; i++) {
    if (!cur.afterId) return true;
    if (cur.afterId === task.id) return false;
    cur = byId.get(cur.afterId);
  }
  return !cur;
}

/** Tasks the task could wait for whose title holds the query: same list first. */
export function afterCandidates(task: Task, tasks: readonly Task[], query: string, limit = 50): Task[] {
  const q = query.trim().toLowerCase();
  const byId = byTaskId(tasks);
  const same = (t: Task) => ((t.listId ?? null) === (task.listId ?? null) ? 0 : 1);
  return tasks
    .filter(
      (c) =>
        canWaitFor(task, c, byId) &&
        String(c.title ?? '')
          .toLowerCase()
          .includes(q),
    )
    .sort((a, b) => same(a) - same(b) || a.sortOrder - b.sortOrder || a.createdAt - b.createdAt)
    .slice(0, limit);
}
