// What the calendar page shows, worked out from the data once per change: tasks by day, the days a
// repeating task comes back on, planned sessions, the tasks without a date and the overdue ones.
import {
  addDays,
  deviceTimeZone,
  dueDay,
  dueInstant,
  isOverdue,
  localizeDue,
  openTasks,
  PRIORITY_COLOR,
  occurrenceWalk,
  sessionsByDay,
  withoutWaiting,
  type Due,
  type OccurrenceWalk,
  type List,
  type Task,
  type TaskSession,
} from '../../model';

/** What the id "inbox" stands for in the hidden lists: tasks without a list. */
export const INBOX_SOURCE = 'inbox';

export interface ScheduleTasks {
  /** Tasks with a due, by its local day: open ones in the open-task order, then done ones by due time. */
  readonly byDay: ReadonlyMap<string, readonly Task[]>;
  readonly unscheduled: readonly Task[];
  readonly overdue: readonly Task[];
  /** The open repeating tasks that may come back on the days shown. */
  readonly repeating: readonly Task[];
  /** The tasks whose planned sessions are shown. */
  readonly shown: readonly Task[];
}

export interface ScheduleTaskInput {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly hidden: readonly string[];
  readonly showDone: boolean;
  readonly today: string;
  readonly now: number;
}

function push<K, V>(map: Map<K, V[]>, key: K, value: V): void {
  const list = map.get(key);
  if (list) list.push(value);
  else map.set(key, [value]);
}

/** The tasks of the calendar, on lists that are not hidden on this device. */
export function scheduleTasks({ tasks, hidden, showDone, today, now }: ScheduleTaskInput): ScheduleTasks {
  const hiddenSet = new Set(hidden);
  const visible = (task: Task) => !hiddenSet.has(task.listId ?? INBOX_SOURCE);
  const open = withoutWaiting(openTasks({ tasks }), tasks, today).filter(visible);
  const byDay = new Map<string, Task[]>();
  const unscheduled: Task[] = [];
  const overdue: Task[] = [];
  const repeating: Task[] = [];
  for (const task of open) {
    if (!task.due) {
      unscheduled.push(task);
      continue;
    }
    const day = dueDay(task.due);
    push(byDay, day, task);
    if (day < today && isOverdue(task.due, now)) overdue.push(task);
    if (task.recurrence && !task.someday) repeating.push(task);
  }
  if (showDone) {
    const done = [...tasks.values()].filter((task) => !task.deleted && task.status === 'done' && task.due && visible(task));
    done.sort((a, b) => dueInstant(a.due!) - dueInstant(b.due!));
    for (const task of done) push(byDay, dueDay(task.due!), task);
  }
  return { byDay, unscheduled, overdue, repeating, shown: open };
}

export interface Preview {
  readonly task: Task;
  /** The occurrence as the series counts it: on its own zone's calendar. */
  readonly due: Due;
  /** Where it shows: its local day and time (one fixed to another zone converted). */
  readonly at: Due;
}

/**
 * Each repeating task's walk through its occurrences, kept while its record lives: a record is
 * replaced, never changed, when the task is edited, so stepping through months walks each series on
 * from where the last month left it.
 */
const walks = new WeakMap<Task, OccurrenceWalk>();

function walkOf(task: Task): OccurrenceWalk {
  let walk = walks.get(task);
  if (!walk) walks.set(task, (walk = occurrenceWalk(task)));
  return walk;
}

/** The days from `from` to `to` on which the repeating tasks come back, by day. */
export function previewsByDay(repeating: readonly Task[], from: string, to: string, now: number): Map<string, Preview[]> {
  const out = new Map<string, Preview[]>();
  for (const task of repeating) {
    // The series steps on its own zone's calendar; each occurrence is shown where it falls here.
    const first = task.due ? dueDay(task.due) : null;
    for (const due of walkOf(task)(addDays(from, -1), addDays(to, 1), now)) {
      const at = localizeDue(due) as Due;
      if (at.date >= from && at.date <= to && at.date !== first) push(out, at.date, { task, due, at });
    }
  }
  return out;
}

/** The planned sessions of the shown tasks from `from` to `to`, by day and time. */
export function scheduleSessions(shown: readonly Task[], from: string, to: string): Map<string, TaskSession[]> {
  return sessionsByDay(shown, from, addDays(to, 1));
}

/** A task's colour: its live list's, else its priority's; empty for the muted colour. */
export function taskColor(task: Task, lists: ReadonlyMap<string, List>): string {
  const list = task.listId ? lists.get(task.listId) : undefined;
  if (list && !list.deleted && list.color) return list.color;
  return PRIORITY_COLOR[task.priority];
}

/** How many ranges of one input are kept: the shown one, its neighbours and a few visited. */
const KEPT_RANGES = 8;

/**
 * `work` remembered per input object and day range: turning back to a month, or to one worked out
 * ahead of time, costs a look-up. A new input (the data changed) starts afresh and lets the old go.
 */
export function perRange<I extends object, V>(work: (input: I, from: string, to: string) => V): (input: I, from: string, to: string) => V {
  const memo = new WeakMap<I, Map<string, V>>();
  return (input, from, to) => {
    let ranges = memo.get(input);
    if (!ranges) memo.set(input, (ranges = new Map()));
    // Days begin at the zone's midnights: after a change of zone the same range is another one.
    const key = `${deviceTimeZone()}|${from}/${to}`;
    const known = ranges.get(key);
    if (known !== undefined) return known;
    const value = work(input, from, to);
    ranges.set(key, value);
    if (ranges.size > KEPT_RANGES) ranges.delete(ranges.keys().next().value!);
    return value;
  };
}
