// When the person began: the earliest creation time over their records. The tasks' is kept for the
// last map and moved by the tasks that changed since, so an edit does not walk a hundred thousand
// tasks; a map that is no patch of the last (a restore, a start) is walked in slices, ahead of the
// draw that asks for it.
import { runSteps, type Steps } from './steps';
import { taskChanges } from './taskIndex';

/** A record with its creation time (0 or less when unknown). */
export interface Created {
  readonly createdAt: number;
}

/** Tasks looked at between two yields of `earliestTaskCreationInSteps`. */
const CREATED_STEP = 10_000;

let held: { readonly tasks: ReadonlyMap<string, Created>; readonly first: number } | null = null;

/** The earlier of two creation times, a time of 0 or less counting as none. */
export function earlierCreation(first: number, at: number): number {
  return at > 0 && (first === 0 || at < first) ? at : first;
}

/** The earliest creation time above 0 of `records`; 0 when there is none. */
export function earliestCreation(records: Iterable<Created>): number {
  let first = 0;
  for (const record of records) first = earlierCreation(first, record.createdAt);
  return first;
}

/** `earliestCreation` of a tasks map, patched from the last map it was asked of. */
export function earliestTaskCreation(tasks: ReadonlyMap<string, Created>): number {
  return runSteps(earliestTaskCreationInSteps(tasks));
}

/** `earliestTaskCreation` in steps: a map that is not a patch of the last one is walked in slices. */
export function* earliestTaskCreationInSteps(tasks: ReadonlyMap<string, Created>): Steps<number> {
  const last = held;
  if (last?.tasks === tasks) return last.first;
  let first = last ? afterEdits(last.tasks, last.first, tasks) : null;
  if (first === null) {
    first = 0;
    let seen = 0;
    for (const task of tasks.values()) {
      first = earlierCreation(first, task.createdAt);
      if (++seen % CREATED_STEP === 0) yield;
    }
  }
  held = { tasks, first };
  return first;
}

/**
 * The earliest creation time of a tasks map after edits, from the one before and the tasks that
 * changed; null when it needs a fresh look (the maps cannot tell, or the earliest one left).
 */
function afterEdits(before: ReadonlyMap<string, Created>, first: number, after: ReadonlyMap<string, Created>): number | null {
  const changes = taskChanges(before, after);
  if (!changes) return null;
  let moved = first;
  for (const change of changes) {
    const was = change.before?.createdAt ?? 0;
    const now = change.after?.createdAt ?? 0;
    if (was > 0 && was === first && now !== was) return null;
    moved = earlierCreation(moved, now);
  }
  return moved;
}
