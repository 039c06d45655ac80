// Whether some open task has a timed reminder: the banner that asks for notifications shows then.
import type { Task } from './records';
import { runSteps, type Steps } from './steps';
import { taskChanges } from './taskIndex';

function isTimed(task: Task | undefined): boolean {
  if (!task || task.deleted || task.status !== 'open' || typeof task.due?.time !== 'string') return false;
  return (Array.isArray(task.reminders) && task.reminders.length > 0) || task.reminderMinutes != null;
}

/** Some open task has a due time and at least one reminder. */
export function hasTimedReminders(tasks: Iterable<Task>): boolean {
  for (const task of tasks) if (isTimed(task)) return true;
  return false;
}

// The banner asks on every change of the tasks: the count of timed tasks is kept for the last map
// and moved by the tasks that changed since, so an edit does not walk every task again.
let timedCount: { readonly tasks: ReadonlyMap<string, Task>; readonly count: number } | null = null;

/** Tasks looked at between two yields of `timedRemindersInSteps`. */
const TIMED_STEP = 10_000;

/** `hasTimedReminders` of a tasks map, patched from the last map it was asked of. */
export function mapHasTimedReminders(tasks: ReadonlyMap<string, Task>): boolean {
  return runSteps(timedRemindersInSteps(tasks));
}

/** `mapHasTimedReminders` in steps: a map that is not a patch of the last one is walked in slices. */
export function* timedRemindersInSteps(tasks: ReadonlyMap<string, Task>): Steps<boolean> {
  const held = timedCount;
  if (held?.tasks === tasks) return held.count > 0;
  const changes = held ? taskChanges(held.tasks, tasks) : null;
  let count = 0;
  if (held && changes) {
    count = held.count;
    for (const { before, after } of changes) count += Number(isTimed(after)) - Number(isTimed(before));
  } else {
    let seen = 0;
    for (const task of tasks.values()) {
      count += Number(isTimed(task));
      if (++seen % TIMED_STEP === 0) yield;
    }
  }
  timedCount = { tasks, count };
  return count > 0;
}
