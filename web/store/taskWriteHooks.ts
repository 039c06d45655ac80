// What runs around every task write beside the shared writer. The resolution actions install
// their hooks here when they load, so that the task writer need not import them.
import type { Task } from '../model';
import type { Tx } from './tx';

export interface TaskWriteHooks {
  /** The task as it is to be written. */
  before(tx: Tx, previous: Task | undefined, next: Task): Task;
  /** After the write. */
  after(tx: Tx, previous: Task | undefined, next: Task): void;
}

let hooks: TaskWriteHooks = { before: (_tx, _previous, next) => next, after: () => undefined };

export function taskWriteHooks(): TaskWriteHooks {
  return hooks;
}

export function setTaskWriteHooks(next: TaskWriteHooks): void {
  hooks = next;
}
