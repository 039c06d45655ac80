// Milestone tasks looked up by their resolution. The index is built once per version of the task
// map; inside an action only the tasks that action wrote are looked at again, so a milestone tick
// never walks every task.
import { taskChanges, type Goal, type Task } from '../model';
import type { Tx } from './tx';

const NONE: readonly Task[] = [];
/** The tasks of a store version (its map) or any list of tasks. */
export type TaskSource = ReadonlyMap<string, Task> | readonly Task[];

const bySource = new WeakMap<TaskSource, ReadonlyMap<string, readonly Task[]>>();

function buildIndex(tasks: TaskSource): Map<string, readonly Task[]> {
  const built = new Map<string, Task[]>();
  for (const task of isTaskList(tasks) ? tasks : tasks.values()) {
    if (!task.goalId) continue;
    const list = built.get(task.goalId);
    if (list) list.push(task);
    else built.set(task.goalId, [task]);
  }
  return built;
}

/** The index of a later task map, patched from an earlier one when only a few tasks changed. */
function patchIndex(earlier: ReadonlyMap<string, Task>, index: ReadonlyMap<string, readonly Task[]>, later: ReadonlyMap<string, Task>): Map<string, readonly Task[]> | null {
  const changes = taskChanges(earlier, later);
  if (!changes) return null;
  const next = new Map(index);
  const touched = new Set<string>();
  const edit = (goalId: string, fn: (list: Task[]) => Task[]) => {
    const list = touched.has(goalId) ? (next.get(goalId) as Task[]) : [...(next.get(goalId) ?? NONE)];
    touched.add(goalId);
    next.set(goalId, fn(list));
  };
  for (const { id, before, after } of changes) {
    if (before?.goalId) edit(before.goalId, (list) => list.filter((t) => t.id !== id));
    if (after?.goalId) edit(after.goalId, (list) => (list.push(after), list));
  }
  return next;
}

let lastMap: { tasks: ReadonlyMap<string, Task>; index: ReadonlyMap<string, readonly Task[]> } | null = null;

/**
 * Every task with a `goalId`, tombstones included, grouped by that id; made once per source, and
 * for a store version a few writes after the last one, patched from that one's.
 */
export function tasksByGoal(tasks: TaskSource): ReadonlyMap<string, readonly Task[]> {
  let index = bySource.get(tasks);
  if (index) return index;
  if (isTaskList(tasks)) index = buildIndex(tasks);
  else {
    index = (lastMap && patchIndex(lastMap.tasks, lastMap.index, tasks)) ?? buildIndex(tasks);
    lastMap = { tasks, index };
  }
  bySource.set(tasks, index);
  return index;
}

function isTaskList(tasks: TaskSource): tasks is readonly Task[] {
  return Array.isArray(tasks);
}

/** The tasks of one resolution, tombstones included. */
export function goalTasksOf(tasks: TaskSource, goalId: string): readonly Task[] {
  return tasksByGoal(tasks).get(goalId) ?? NONE;
}

/** The tasks of one resolution (tombstones included) as they stand inside an action. */
export function goalTasksIn(tx: Tx, goalId: string): Task[] {
  const tasks = tx.map('tasks');
  const ids = new Set<string>();
  for (const task of tasksByGoal(tx.base.tasks).get(goalId) ?? NONE) ids.add(task.id);
  for (const { kind, id } of tx.written.values()) if (kind === 'tasks') ids.add(id);
  const out: Task[] = [];
  for (const id of ids) {
    const task = tasks.get(id);
    if (task && task.goalId === goalId) out.push(task);
  }
  return out;
}

/** What the milestones credited: the `goalAmount` of every live done milestone. */
export function creditedOf(goalId: string, tasks: Iterable<Task>): number {
  let credited = 0;
  for (const task of tasks) {
    if (task.goalId === goalId && !task.deleted && task.status === 'done') credited += Math.max(0, task.goalAmount ?? 0);
  }
  return credited;
}

/** The amount reached: hand-added progress plus milestone credit, capped at the target. */
export function goalDoneOf(goal: Goal, tasks: Iterable<Task>): number {
  return Math.min(goal.target, goal.startValue + creditedOf(goal.id, tasks));
}
