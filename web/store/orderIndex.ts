import { taskChanges, type Task } from '../model';
import { loadedPart } from './whileLoading';

const index = new WeakMap<ReadonlyMap<string, Task>, Map<string, number>>();

function listKey(task: Task): string {
  return task.listId ?? '';
}

/** Largest sortOrder of live tasks per list ("" for the Inbox), memoised on the map. */
export function maxOrders(all: ReadonlyMap<string, Task>): Map<string, number> {
  // While loading, a new task goes after those loaded so far.
  const tasks = loadedPart(all);
  let orders = index.get(tasks);
  if (orders) return orders;
  orders = new Map();
  for (const t of tasks.values()) {
    if (t.deleted) continue;
    const cur = orders.get(listKey(t));
    if (cur === undefined || t.sortOrder > cur) orders.set(listKey(t), t.sortOrder);
  }
  index.set(tasks, orders);
  return orders;
}

/**
 * Carries the index from one version of the task map to the next when only a
 * few tasks changed, so that adding one task does not rescan them all. When a
 * change may have lowered a list's largest order, the next read rebuilds it.
 */
export function carryMaxOrders(before: ReadonlyMap<string, Task>, after: ReadonlyMap<string, Task>, changedIds: Iterable<string>): void {
  const known = index.get(before);
  if (!known || index.has(after)) return;
  const orders = new Map(known);
  // The records of the change as every reader of it after the write will ask for them.
  const changes = taskChanges(before, after) ?? Array.from(changedIds, (id) => ({ before: before.get(id), after: after.get(id) }));
  for (const { before: prev, after: next } of changes) {
    if (prev && !prev.deleted && orders.get(listKey(prev)) === prev.sortOrder) {
      const stillThere = next && !next.deleted && listKey(next) === listKey(prev) && next.sortOrder >= prev.sortOrder;
      if (!stillThere) return;
    }
    if (next && !next.deleted) {
      const cur = orders.get(listKey(next));
      if (cur === undefined || next.sortOrder > cur) orders.set(listKey(next), next.sortOrder);
    }
  }
  index.set(after, orders);
}
