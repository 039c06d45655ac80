import { addDays, dayOfMonth, startOfWeek, toDateStr, todayStr } from './days';
import type { List, Task } from './records';
import { byCompletionNewest, searchMatcher } from './search';
import { taskIndex } from './taskIndex';
import { weekStartOf, type ViewState } from './view';

/** The range choices of the completed page with their labels' keys. */
export const COMPLETED_RANGE_LABEL = {
  today: 'completed.range.today',
  week: 'completed.range.week',
  month: 'completed.range.month',
  all: 'completed.range.all',
} as const;
export type CompletedRange = keyof typeof COMPLETED_RANGE_LABEL;
export type CompletedSort = 'newest' | 'oldest' | 'title' | 'list' | 'priority';

export interface CompletedOptions {
  readonly range?: CompletedRange;
  /** A list id; null keeps the Inbox tasks; absent keeps all. */
  readonly listId?: string | null;
  readonly tag?: string | null;
  readonly query?: string;
}

/** The first day a range covers; null for all. */
export function completedRangeStart(range: CompletedRange, now: number, weekStartsOn = 1): string | null {
  const today = todayStr(now);
  switch (range) {
    case 'today':
      return today;
    case 'week':
      return startOfWeek(today, weekStartsOn);
    case 'month':
      return addDays(today, 1 - dayOfMonth(today));
    default:
      return null;
  }
}

export function rangeDays(range: CompletedRange): number {
  return range === 'today' ? 1 : range === 'week' ? 7 : range === 'month' ? 30 : 0;
}

/** The completed page's tasks for its range, list, tag and search, in the chosen order. */
export function completedTasks(state: ViewState, options: CompletedOptions, sort: CompletedSort = 'newest', now: number = Date.now()): Task[] {
  const from = completedRangeStart(options.range ?? 'all', now, weekStartOf(state));
  const tag = options.tag?.toLowerCase() ?? null;
  const query = options.query?.trim() ?? '';
  const found = searchMatcher(query);
  // The index keeps the live done tasks newest first, so the default order needs no sort.
  const newest = sort === 'newest';
  const out: Task[] = [];
  for (const task of newest ? taskIndex(state.tasks).done : state.tasks.values()) {
    if (task.deleted || task.status !== 'done' || task.completedAt == null) continue;
    if (from !== null && toDateStr(task.completedAt) < from) continue;
    if (options.listId !== undefined && (task.listId ?? null) !== options.listId) continue;
    if (tag !== null && !task.tags.some((x) => x.toLowerCase() === tag)) continue;
    if (query !== '' && !found(task)) continue;
    out.push(task);
  }
  return newest ? out : out.sort(completedOrder(sort, state.lists));
}

function completedOrder(sort: CompletedSort, lists: ReadonlyMap<string, List>): (a: Task, b: Task) => number {
  const listName = (t: Task) => (t.listId ? (lists.get(t.listId)?.name ?? '') : '');
  switch (sort) {
    case 'oldest':
      return (a, b) => (a.completedAt ?? 0) - (b.completedAt ?? 0);
    case 'title':
      return (a, b) => a.title.localeCompare(b.title);
    case 'list':
      return (a, b) => listName(a).localeCompare(listName(b)) || byCompletionNewest(a, b);
    case 'priority':
      return (a, b) => b.priority - a.priority || byCompletionNewest(a, b);
    default:
      return byCompletionNewest;
  }
}

/** Tasks grouped by their local completion day, newest day first. */
export function groupCompletedByDay(tasks: readonly Task[]): { date: string; tasks: Task[] }[] {
  const byDay = new Map<string, Task[]>();
  // Tasks ticked off together share their instant: their day is read once.
  let at: number | null | undefined;
  let day = '';
  for (const task of tasks) {
    if (task.completedAt !== at) {
      at = task.completedAt;
      day = toDateStr(task.completedAt ?? 0);
    }
    const bucket = byDay.get(day);
    if (bucket) bucket.push(task);
    else byDay.set(day, [task]);
  }
  return [...byDay.keys()]
    .sort()
    .reverse()
    .map((date) => ({ date, tasks: byDay.get(date)! }));
}
