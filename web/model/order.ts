import type { ListSortMode, Task } from './records';
import { dueDay } from './sessions';
import { dueSortKey } from './zones';

export function byManualOrder(a: Task, b: Task): number {
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt;
}

/** Sorts by precomputed keys so that a sort of many tasks computes each due's key once. */
function sortByKey<K>(tasks: readonly Task[], key: (t: Task) => K, compare: (a: K, b: K) => number): Task[] {
  const keyed = tasks.map((task, i) => ({ task, key: key(task), i }));
  keyed.sort((a, b) => compare(a.key, b.key) || a.i - b.i);
  return keyed.map((k) => k.task);
}

interface SmartKey {
  readonly due: number;
  readonly p: number;
  readonly o: number;
  readonly c: number;
}

const smartKey = (t: Task): SmartKey => ({ due: dueSortKey(t.due), p: t.priority, o: t.sortOrder, c: t.createdAt });

function smartCompare(a: SmartKey, b: SmartKey): number {
  if (a.due !== b.due) return a.due < b.due ? -1 : 1;
  return b.p - a.p || a.o - b.o || a.c - b.c;
}

/** Manual: by sort order; otherwise by due (no due last, all day first), priority, sort order. */
export function sortOpenTasks(tasks: readonly Task[], manual = false): Task[] {
  if (manual) return [...tasks].sort(byManualOrder);
  return sortByKey(tasks, smartKey, smartCompare);
}

/**
 * The first `count` of `sortOpenTasks(tasks)`, without sorting them all: a search may match
 * thousands of tasks and show twenty. Only the tasks that may still be among the first are kept;
 * one whose due comes after the last kept one's is passed over without its key being made.
 */
export function firstOpenTasks(tasks: readonly Task[], count: number): Task[] {
  if (count <= 0) return [];
  const first: { readonly task: Task; readonly key: SmartKey }[] = [];
  for (let i = 0; i < tasks.length; i++) {
    const task = tasks[i]!;
    const last = first.length === count ? first[count - 1] : undefined;
    if (last && dueSortKey(task.due) > last.key.due) continue;
    const key = smartKey(task);
    // After every kept task with a key not after its own: ties keep the order given, as the sort does.
    let at = 0;
    let end = first.length;
    while (at < end) {
      const mid = (at + end) >>> 1;
      if (smartCompare(first[mid]!.key, key) > 0) end = mid;
      else at = mid + 1;
    }
    if (at === count) continue;
    first.splice(at, 0, { task, key });
    if (first.length > count) first.pop();
  }
  return first.map((f) => f.task);
}

let collator: Intl.Collator | null = null;
function titleCollator(): Intl.Collator {
  collator ??= new Intl.Collator(undefined, { sensitivity: 'base', numeric: true });
  return collator;
}

// An all-day due sorts after the timed dues of its day in the "date" mode.
function dateText(task: Task): string {
  if (!task.due) return '\uffff';
  const day = dueDay(task.due);
  return `${day}T${task.due.time ?? '99:99'}`;
}

interface ModeKey<K> {
  readonly key: (task: Task) => K;
  readonly compare: (a: K, b: K) => number;
}

const MODE_KEYS: Readonly<Record<'date' | 'alpha' | 'newest' | 'oldest', ModeKey<string> | ModeKey<number>>> = {
  date: { key: dateText, compare: (a: string, b: string) => (a < b ? -1 : a > b ? 1 : 0) },
  alpha: { key: (t: Task) => t.title.trim(), compare: (a: string, b: string) => titleCollator().compare(a, b) },
  newest: { key: (t: Task) => t.createdAt, compare: (a: number, b: number) => b - a },
  oldest: { key: (t: Task) => t.createdAt, compare: (a: number, b: number) => a - b },
};

function modeKey(mode: ListSortMode | null | undefined): ModeKey<unknown> | null {
  return mode && mode !== 'manual' && mode !== 'smart' ? ((MODE_KEYS as Record<string, ModeKey<unknown> | undefined>)[mode] ?? null) : null;
}

/** A list's sort mode as an order of two tasks, before the smart order that breaks its ties; null for the smart mode. */
export function byListMode(mode: ListSortMode | null | undefined): ((a: Task, b: Task) => number) | null {
  const m = modeKey(mode);
  return m && ((a, b) => m.compare(m.key(a), m.key(b)));
}

/** Sorted copy for a list's sort mode; the modes other than manual break ties by the smart order. */
export function sortListTasks(tasks: readonly Task[], mode: ListSortMode | null | undefined): Task[] {
  if (mode === 'manual') return sortOpenTasks(tasks, true);
  const smart = sortOpenTasks(tasks);
  if (!mode || mode === 'smart') return smart;
  const m = modeKey(mode);
  return m ? sortByKey(smart, m.key, m.compare) : smart;
}
