// A view's answer after an edit made from its answer before it: the edited tasks leave the sorted
// array and come back where the view's order puts them. What is made from a view's array (its day
// groups, its counts) follows the same way, from a note of how the array was derived.
import type { Task } from './records';
import { STEP_RECORDS, type Steps } from './steps';
import { patchedArray, TaskRun, type TaskOrder, type TaskSeq } from './taskRun';

export type { TaskOrder };

/** How one sorted array was made from another: the records taken out and those put in, and the orders of each. */
export interface Derivation {
  readonly from: TaskSeq;
  readonly removed: readonly Task[];
  readonly added: readonly Task[];
  readonly oldOrder: TaskOrder;
  readonly newOrder: TaskOrder;
}

// Only the last step is kept: an array's derivation holds the array it came from, so keeping that
// one's derivation too would chain every version of a view since it was first made (a whole copy
// of the view's array at every edit, never collected while the newest lives).
const derivations = new WeakMap<TaskSeq, Derivation>();

/** How an array was patched from an earlier one, when it was. */
export function derivationOf(tasks: TaskSeq): Derivation | undefined {
  return derivations.get(tasks);
}

/**
 * `prev` without the `gone` records that were in it and with the `come` records put in their
 * places; `prev` itself when nothing moved, so that what is kept per array stays valid. A run is
 * patched as a run.
 */
export function patchSorted<S extends TaskSeq>(prev: S, gone: readonly Task[], come: readonly Task[], oldOrder: TaskOrder, newOrder: TaskOrder): S;
export function patchSorted(prev: TaskSeq, gone: readonly Task[], come: readonly Task[], oldOrder: TaskOrder, newOrder: TaskOrder): TaskSeq {
  if (gone.length === 0 && come.length === 0) return prev;
  let next: TaskSeq;
  let removed: readonly Task[];
  if (prev instanceof TaskRun) {
    ({ run: next, removed } = prev.patched(gone, come, oldOrder, newOrder));
  } else {
    ({ array: next, removed } = patchedArray(prev as readonly Task[], gone, come, oldOrder, newOrder));
  }
  derivations.set(next, { from: prev, removed, added: come, oldOrder, newOrder });
  derivations.delete(prev);
  return next;
}

const counts = new WeakMap<TaskSeq, Map<string, number>>();

/**
 * How many of `tasks` pass `test`, kept per array and key. An array patched from one already
 * counted under the same key is counted from the records that left and came.
 */
export function* countInSteps(tasks: TaskSeq, key: string, test: (task: Task) => boolean): Steps<number> {
  let byKey = counts.get(tasks);
  const kept = byKey?.get(key);
  if (kept !== undefined) return kept;
  const d = derivationOf(tasks);
  const before = d && counts.get(d.from)?.get(key);
  let n = 0;
  if (d && before !== undefined) {
    n = before;
    for (const task of d.removed) if (test(task)) n--;
    for (const task of d.added) if (test(task)) n++;
  } else {
    let i = 0;
    for (const task of tasks) {
      if (test(task)) n++;
      if (i++ % STEP_RECORDS === STEP_RECORDS - 1) yield;
    }
  }
  if (!byKey) counts.set(tasks, (byKey = new Map()));
  byKey.set(key, n);
  return n;
}
