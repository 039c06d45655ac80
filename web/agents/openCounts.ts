// How many of an agent's open tasks there are per list and due day: what a listing counts its
// matches from, without a pass over every open task. Kept with the agent's view and, after a
// change, worked out from the last view's counts and the changed tasks alone.
import type { Due, List, Task, TaskChange, TaskSeq } from '../model';
import { dueDay, forEachTaskIn } from '../model';

// A due day with its own zone is worked out for the device's zone once per due (and zone): a
// listing then only compares texts.
const localDays = new WeakMap<Due, { readonly zone: string; readonly day: string }>();

/** The day of a due in the device's zone. */
export function dueDayIn(due: Due, zone: string): string {
  if (!due.tz) return due.date;
  const known = localDays.get(due);
  if (known && known.zone === zone) return known.day;
  const day = dueDay(due);
  localDays.set(due, { zone, day });
  return day;
}

/** The open tasks of a view: per list ('' for the inbox), per due day ('' for none), how many. */
export interface OpenCounts {
  readonly zone: string;
  readonly byList: ReadonlyMap<string, ReadonlyMap<string, number>>;
}

/** The key of a task's list in a view: its list when the view holds it, else the inbox. */
export function listKeyIn(listById: ReadonlyMap<string, List>, task: Pick<Task, 'listId'>): string {
  return task.listId !== null && listById.has(task.listId) ? task.listId : '';
}

function add(byList: Map<string, Map<string, number>>, list: string, day: string, n: number): void {
  let days = byList.get(list);
  if (!days) byList.set(list, (days = new Map()));
  const count = (days.get(day) ?? 0) + n;
  if (count === 0) days.delete(day);
  else days.set(day, count);
}

const dayOf = (task: Task, zone: string): string => (task.due ? dueDayIn(task.due, zone) : '');

export function countedOpen(open: TaskSeq, listById: ReadonlyMap<string, List>, zone: string): OpenCounts {
  const byList = new Map<string, Map<string, number>>();
  forEachTaskIn(open, 0, open.length, (task) => add(byList, listKeyIn(listById, task), dayOf(task, zone), 1));
  return { zone, byList };
}

/** The counts after a change: `holds` tells whether a record is one of the view's open tasks. */
export function patchedCounts(before: OpenCounts, changes: readonly TaskChange[], holds: (task: Task) => boolean, listById: ReadonlyMap<string, List>): OpenCounts {
  if (changes.length === 0) return before;
  // Only the lists a change touches are copied: the others are shared with the counts before.
  const byList = new Map(before.byList as ReadonlyMap<string, Map<string, number>>);
  const copied = new Set<string>();
  const bump = (task: Task, n: number) => {
    const list = listKeyIn(listById, task);
    if (!copied.has(list)) {
      copied.add(list);
      byList.set(list, new Map(byList.get(list)));
    }
    add(byList, list, dayOf(task, before.zone), n);
  };
  for (const change of changes) {
    if (change.before && holds(change.before)) bump(change.before, -1);
    if (change.after && holds(change.after)) bump(change.after, 1);
  }
  return { zone: before.zone, byList };
}

/** How many open tasks in the given list (all lists when undefined) have a due day that passes `test`. */
export function countOpen(counts: OpenCounts, list: string | undefined, test: ((day: string | null) => boolean) | null): number {
  let n = 0;
  for (const [key, days] of counts.byList) {
    if (list !== undefined && key !== list) continue;
    for (const [day, count] of days) if (!test || test(day === '' ? null : day)) n += count;
  }
  return n;
}
