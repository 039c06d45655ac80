import { t } from '../i18n';
import { addDays, daysBetween, toDateStr, todayStr } from './days';
import { normalizeFilterRules } from './filterRules';
import { matchesFilter, tasksMatchingFilter } from './filters';
import { isDeferred } from './later';
import { byManualOrder, sortListTasks, sortOpenTasks } from './order';
import type { List, Tag, Task } from './records';
import { byCompletionNewest, doneBetween, donePeriodDays, doneSearchPeriod, matchesSearch } from './search';
import { dueDay, hasSessionBetween, hasSessionOn } from './sessions';
import type { SavedFilter } from './settings';
import { savedFiltersOf, weekStartOf, type SmartViewId, type View, type ViewState } from './view';
import { waitingLast, withoutWaiting } from './waiting';

interface TaskIndex {
  readonly live: readonly Task[];
  /** Live open tasks in the open-task order. */
  readonly open: readonly Task[];
  /** Live done tasks, newest completion first. */
  readonly done: readonly Task[];
}

const indexes = new WeakMap<ReadonlyMap<string, Task>, TaskIndex>();

// Every view of one store state starts from the same sorted sets, made once per tasks map.
function indexOf(tasks: ReadonlyMap<string, Task>): TaskIndex {
  let index = indexes.get(tasks);
  if (!index) {
    const live: Task[] = [];
    const open: Task[] = [];
    const done: Task[] = [];
    for (const task of tasks.values()) {
      if (task.deleted) continue;
      live.push(task);
      (task.status === 'open' ? open : done).push(task);
    }
    index = { live, open: sortOpenTasks(open), done: done.sort(byCompletionNewest) };
    indexes.set(tasks, index);
  }
  return index;
}

/** All tasks that are not deleted. */
export function liveTasks(state: Pick<ViewState, 'tasks'>): readonly Task[] {
  return indexOf(state.tasks).live;
}

/** Live open tasks in the open-task order. */
export function openTasks(state: Pick<ViewState, 'tasks'>): readonly Task[] {
  return indexOf(state.tasks).open;
}

/** Live lists by sort order, then creation. */
export function liveLists(lists: ReadonlyMap<string, List> | readonly List[]): List[] {
  return [...lists.values()].filter((l) => !l.deleted).sort((a, b) => a.sortOrder - b.sortOrder || a.createdAt - b.createdAt);
}

/** Live tags by name in the locale's order. */
export function liveTags(tags: ReadonlyMap<string, Tag> | readonly Tag[]): Tag[] {
  return [...tags.values()].filter((tag) => !tag.deleted).sort((a, b) => a.name.localeCompare(b.name));
}

export function isInInbox(task: Pick<Task, 'listId'>, lists: ReadonlyMap<string, List>): boolean {
  if (task.listId === null) return true;
  const list = lists.get(task.listId);
  return !list || list.deleted;
}

export function isEarnedCompletion(task: Task): boolean {
  return task.status === 'done' && task.completedAt != null && !task.importedDone;
}

/** Live open tasks, other than the given ones, in a list (or the Inbox) of one of them. */
export function subtaskParents(tasks: Iterable<Task>, ids: readonly string[]): Task[] {
  const all = [...tasks];
  const given = new Set(ids);
  const places = new Set(all.filter((t) => given.has(t.id)).map((t) => t.listId ?? null));
  return all
    .filter((t) => !t.deleted && t.status === 'open' && !given.has(t.id) && places.has(t.listId ?? null))
    .sort(byManualOrder);
}

/** Days a day view covers: today 1, next3 3, upcoming 7; null for the others. */
export function smartListHorizon(id: string): number | null {
  return id === 'today' ? 1 : id === 'next3' ? 3 : id === 'upcoming' ? 7 : null;
}

/** The due day given to tasks added in Today or Tomorrow. */
export function smartListDefaultDate(id: string, now: number): string | null {
  const today = todayStr(now);
  return id === 'today' ? today : id === 'tomorrow' ? addDays(today, 1) : null;
}

function dueBefore(task: Task, before: string): boolean {
  return task.due !== null && dueDay(task.due) < before;
}

/** Ready tasks (not waiting) that are due before `before` or have a session from today on. */
function dayView(state: ViewState, today: string, before: string): readonly Task[] {
  const ready = withoutWaiting(openTasks(state), state.tasks, today);
  return ready.filter((t) => dueBefore(t, before) || (!!t.sessions?.length && hasSessionBetween(t, today, before)));
}

/** A done copy of a repeating task: the record a completion leaves behind. */
function isDoneCopy(task: Task): boolean {
  return task.status === 'done' && !!task.seriesId;
}

function hasTag(task: Task, name: string): boolean {
  const lower = name.toLowerCase();
  return task.tags.some((tag) => tag.toLowerCase() === lower);
}

function savedFilter(state: ViewState, id: string): SavedFilter | undefined {
  return savedFiltersOf(state).find((f) => f.id === id);
}

function smartTasks(state: ViewState, id: SmartViewId, today: string): readonly Task[] {
  const open = openTasks(state);
  switch (id) {
    case 'inbox':
      return waitingLast(
        open.filter((t) => isInInbox(t, state.lists) && !isDeferred(t, today)),
        state.tasks,
        today,
      );
    case 'someday': {
      const shelf = open.filter((t) => t.status === 'open' && t.someday);
      const later = open.filter((t) => !t.someday && typeof t.startDate === 'string' && t.startDate > today);
      return [...shelf, ...later.sort((a, b) => (a.startDate! < b.startDate! ? -1 : a.startDate! > b.startDate! ? 1 : 0))];
    }
    case 'today': {
      const ready = withoutWaiting(open, state.tasks, today);
      return ready.filter((t) => (t.due !== null && dueDay(t.due) <= today) || (!!t.sessions?.length && hasSessionOn(t, today)));
    }
    case 'tomorrow': {
      const tomorrow = addDays(today, 1);
      const ready = withoutWaiting(open, state.tasks, today);
      return ready.filter((t) => (t.due !== null && dueDay(t.due) === tomorrow) || (!!t.sessions?.length && hasSessionOn(t, tomorrow)));
    }
    case 'next3':
      return dayView(state, today, addDays(today, 3));
    case 'upcoming':
      return dayView(state, today, addDays(today, 7));
    case 'all':
      return waitingLast(open, state.tasks, today);
    case 'completed':
      return indexOf(state.tasks).done;
  }
}

export interface ViewOptions {
  /** A list shows its done tasks too. */
  readonly done?: boolean;
}

interface Memo {
  readonly lists: ReadonlyMap<string, List>;
  readonly filters: readonly SavedFilter[];
  readonly tasks: readonly Task[];
}

const MEMO_MAX = 64;
const memos = new WeakMap<ReadonlyMap<string, Task>, Map<string, Memo>>();

function viewKey(view: View, today: string, done: boolean): string {
  return JSON.stringify([today, done, view]);
}

/**
 * The tasks a view shows, in display order. The answer depends on the day, not the minute, so
 * it is kept per tasks map and handed back unchanged while the maps and the day stay.
 */
export function tasksForView(state: ViewState, view: View, now: number, options: ViewOptions = {}): readonly Task[] {
  const today = todayStr(now);
  const filters = savedFiltersOf(state);
  let byView = memos.get(state.tasks);
  if (!byView) {
    byView = new Map();
    memos.set(state.tasks, byView);
  }
  const key = viewKey(view, today, options.done === true);
  const hit = byView.get(key);
  if (hit && hit.lists === state.lists && hit.filters === filters) return hit.tasks;
  const tasks = computeView(state, view, now, today, options);
  if (byView.size >= MEMO_MAX) byView.clear();
  byView.set(key, { lists: state.lists, filters, tasks });
  return tasks;
}

function computeView(state: ViewState, view: View, now: number, today: string, options: ViewOptions): readonly Task[] {
  switch (view.kind) {
    case 'smart':
      return smartTasks(state, view.id, today);
    case 'list': {
      const { live } = indexOf(state.tasks);
      const mine = live.filter((t) => t.listId === view.id && (t.status === 'open' || (options.done === true && !isDoneCopy(t))));
      const mode = state.lists.get(view.id)?.sortMode;
      const sorted = sortListTasks(mine, mode);
      return mode === 'manual' ? sorted : waitingLast(sorted, state.tasks, today);
    }
    case 'tag':
      return waitingLast(openTasks(state).filter((t) => hasTag(t, view.name)), state.tasks, today);
    case 'search': {
      const period = doneSearchPeriod(view.query);
      if (period) {
        const { from, to } = donePeriodDays(period, today, weekStartOf(state));
        return doneBetween(liveTasks(state), from, to);
      }
      return waitingLast(openTasks(state).filter((t) => matchesSearch(t, view.query)), state.tasks, today);
    }
    case 'filter': {
      const filter = savedFilter(state, view.id);
      if (!filter) return [];
      const rules = normalizeFilterRules(filter.rules);
      return waitingLast(tasksMatchingFilter(liveTasks(state), rules, now, state.lists), state.tasks, today);
    }
  }
}

function completedWithin(task: Task, today: string, days: number): boolean {
  return daysBetween(toDateStr(task.completedAt ?? 0), today) <= days;
}

/** The done tasks of a view, newest completion first. */
export function completedTasksForView(state: ViewState, view: View, now: number): readonly Task[] {
  const done = indexOf(state.tasks).done;
  const today = todayStr(now);
  switch (view.kind) {
    case 'smart':
      switch (view.id) {
        case 'inbox':
          return done.filter((t) => isInInbox(t, state.lists));
        case 'today':
          return done.filter((t) => t.completedAt != null && toDateStr(t.completedAt) === today);
        case 'tomorrow': {
          const tomorrow = addDays(today, 1);
          return done.filter((t) => t.due !== null && dueDay(t.due) === tomorrow);
        }
        case 'next3':
          return done.filter((t) => t.completedAt != null && completedWithin(t, today, 3));
        case 'upcoming':
          return done.filter((t) => t.completedAt != null && completedWithin(t, today, 7));
        case 'someday':
          return [];
        default:
          return done;
      }
    case 'list':
      return done.filter((t) => t.listId === view.id);
    case 'tag':
      return done.filter((t) => hasTag(t, view.name));
    case 'search':
      return done.filter((t) => matchesSearch(t, view.query));
    case 'filter': {
      const filter = savedFilter(state, view.id);
      if (!filter) return [];
      const rules = { ...normalizeFilterRules(filter.rules), status: 'done' as const };
      return done.filter((t) => matchesFilter(t, rules, now, state.lists));
    }
  }
}

const SMART_TITLE: Readonly<Record<SmartViewId, string>> = {
  inbox: 'common.inbox',
  today: 'common.today',
  tomorrow: 'common.tomorrow',
  next3: 'taskList.titleNext3',
  upcoming: 'taskList.titleUpcoming',
  all: 'taskList.titleAll',
  someday: 'later.someday',
  completed: 'taskList.titleCompleted',
};

/** The page title of a view. */
export function viewTitle(view: View, lists: ReadonlyMap<string, List>, filters: readonly SavedFilter[]): string {
  switch (view.kind) {
    case 'smart':
      return t(SMART_TITLE[view.id]);
    case 'list':
      return lists.get(view.id)?.name ?? t('common.thatList');
    case 'filter':
      return filters.find((f) => f.id === view.id)?.name ?? t('common.filter');
    case 'tag':
      return `#${view.name}`;
    case 'search':
      return view.query.trim() ? t('taskList.titleSearchFor', { query: view.query.trim() }) : t('taskList.titleSearch');
  }
}
