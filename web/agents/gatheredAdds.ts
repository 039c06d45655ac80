// Agents' adds, gathered: the adds of a burst of agent calls that reach the page within the same
// pass of its tasks are made in one change of the store, so the page's views, counts and saving
// follow one change instead of one per call. Each call still gets its own tasks as the store made
// them, or its own refusal.
import type { Task } from '../model';
import type { AddTaskInput, VeskState } from '../store';

/**
 * One call's part of a burst: checked again on the store as it is when the burst is made (what it
 * returns is added), or refused by throwing, which leaves the other calls' adds alone.
 */
export type AddsOf = () => readonly AddTaskInput[];

interface Waiting {
  readonly adds: AddsOf;
  readonly resolve: (tasks: (Task | undefined)[]) => void;
  readonly reject: (e: unknown) => void;
}

let waiting: Waiting[] = [];

/** Makes the adds gathered so far, in the order they were asked for, in one change of the store. */
function makeGathered(state: () => VeskState): void {
  const burst = waiting;
  waiting = [];
  const parts: { readonly call: Waiting; readonly inputs: readonly AddTaskInput[] }[] = [];
  for (const call of burst) {
    try {
      parts.push({ call, inputs: call.adds() });
    } catch (e) {
      call.reject(e);
    }
  }
  let made: readonly (Task | undefined)[] | undefined;
  try {
    // Undefined as a whole when the store holds the change until its data has loaded.
    made = state().addEachTask(parts.flatMap((p) => p.inputs));
  } catch (e) {
    for (const { call } of parts) call.reject(e);
    return;
  }
  let at = 0;
  for (const { call, inputs } of parts) {
    call.resolve(inputs.map((_, i) => made?.[at + i]));
    at += inputs.length;
  }
}

/**
 * Adds a call's tasks together with the other calls' adds of this pass: the first add waits one
 * turn of the page for the others. The answer holds, per input, the task as made or undefined
 * where the store refused it.
 */
export function addGathered(state: () => VeskState, adds: AddsOf): Promise<(Task | undefined)[]> {
  return new Promise((resolve, reject) => {
    waiting.push({ adds, resolve, reject });
    if (waiting.length === 1) setTimeout(() => makeGathered(state), 0);
  });
}
