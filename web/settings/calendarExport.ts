// The "export as a calendar file" action: the tasks the locked view shows and every countdown.
import { isLockedList, type List, type Task } from '../model';
import { saveTextFile } from '../sharing';
import { collaborators, store } from '../store';
import { buildIcs } from '../reminders';

export const CALENDAR_FILE_NAME = 'quorvane.ics';

/** The tasks outside locked lists that are closed in this run. */
export function tasksOfLockedView(tasks: Iterable<Task>, lists: ReadonlyMap<string, List>): Task[] {
  const closed = (listId: string | null) => listId !== null && isLockedList(lists.get(listId)) && collaborators().isClosedLockedList(listId);
  return [...tasks].filter((task) => !closed(task.listId));
}

/** Builds and saves the file; false when the user cancelled the save. */
export function exportCalendarFile(now: number = Date.now()): Promise<boolean> {
  const state = store.getState();
  return saveTextFile(CALENDAR_FILE_NAME, buildIcs(tasksOfLockedView(state.tasks.values(), state.lists), state.countdowns.values(), { now }), 'text/calendar');
}
