import { todayStr } from './days';
import { filterMatcher } from './filters';
import { normalizeFilterRules } from './filterRules';
import type { List, Task } from './records';
import { dueDay } from './sessions';
import { STEP_RECORDS, runSteps, type Steps } from './steps';
import { taskChanges, taskIndex, taskIndexInSteps } from './taskIndex';
import type { BadgeMode } from './settings';
import { savedFiltersOf, type SmartViewId, type View, type ViewState } from './view';
import { isInInbox, openTasks, viewCountInSteps } from './views';
import { deviceTimeZone, isOverdue } from './zones';

export interface SidebarCounts {
  inbox: number;
  today: number;
  tomorrow: number;
  todayOverdue: number;
  overdueNow: number;
  next3: number;
  upcoming: number;
  all: number;
  someday: number;
  byList: Record<string, number>;
  byTag: Record<string, number>;
  byFilter: Record<string, number>;
}

/** Counts with nothing counted: what shows no number anywhere. */
export function noCounts(): SidebarCounts {
  return { inbox: 0, today: 0, tomorrow: 0, todayOverdue: 0, overdueNow: 0, next3: 0, upcoming: 0, all: 0, someday: 0, byList: {}, byTag: {}, byFilter: {} };
}

export interface CountOptions {
  /** Habits still to do today; they add to Today's count. */
  readonly habitsLeft?: number;
}

/**
 * Every count of the sidebar. The day counts are the lengths of the day views (found by halving
 * the sorted open tasks); lists, tags and saved filters take one pass over the open tasks.
 */
export function sidebarCounts(state: ViewState, now: number, options: CountOptions = {}): SidebarCounts {
  return runSteps(sidebarCountsInSteps(state, now, options));
}

/**
 * The same counts worked out in steps, the task index included: run in turns before a large
 * tasks map is shown, the counts drawn with it are then found at once.
 */
export function* sidebarCountsInSteps(state: ViewState, now: number, options: CountOptions = {}): Steps<SidebarCounts> {
  const habitsLeft = options.habitsLeft ?? 0;
  const filters = savedFiltersOf(state);
  const zone = deviceTimeZone();
  const last = lastCounts;
  if (last && last.tasks === state.tasks && last.lists === state.lists && last.filters === filters && last.now === now && last.zone === zone && last.habitsLeft === habitsLeft) return last.counts;
  yield* taskIndexInSteps(state.tasks);
  const counts = yield* countsInSteps(state, now, options);
  lastCounts = { tasks: state.tasks, lists: state.lists, filters, now, zone, habitsLeft, counts };
  return counts;
}

// The last counts made: counts worked out ahead of a render (in turns, while the data loads) are
// handed to it when it asks for the same maps at the same moment.
let lastCounts: {
  tasks: ReadonlyMap<string, Task>;
  lists: ReadonlyMap<string, List>;
  filters: readonly unknown[];
  now: number;
  zone: string;
  habitsLeft: number;
  counts: SidebarCounts;
} | null = null;

function* countsInSteps(state: ViewState, now: number, options: CountOptions): Steps<SidebarCounts> {
  const today = todayStr(now);
  const sizes = { inbox: 0, tomorrow: 0, next3: 0, upcoming: 0, someday: 0 };
  for (const id of Object.keys(sizes) as (keyof typeof sizes & SmartViewId)[]) {
    sizes[id] = yield* viewCountInSteps(state, { kind: 'smart', id }, now);
    yield;
  }
  const filters = savedFiltersOf(state)
    .map((f) => ({ id: f.id, rules: normalizeFilterRules(f.rules) }))
    .filter((f) => f.rules.status !== 'done')
    .map((f) => ({ id: f.id, matches: filterMatcher(f.rules, now, state.lists) }));
  const todayView: View = { kind: 'smart', id: 'today' };
  const todays = yield* viewCountInSteps(state, todayView, now);
  const todayOverdue = yield* viewCountInSteps(state, todayView, now, { key: 'before', holds: (t) => !!t.due && dueDay(t.due) < today });
  const overdueNow = yield* viewCountInSteps(state, todayView, now, { key: `overdue:${now}`, holds: (t) => isOverdue(t.due, now) });
  yield;
  const { byList, byTag, byFilter } = yield* talliesInSteps(state, filters, JSON.stringify(savedFiltersOf(state).map((f) => [f.id, f.rules])), today);
  const c: SidebarCounts = {
    ...sizes,
    today: todays + (options.habitsLeft ?? 0),
    todayOverdue,
    overdueNow,
    all: taskIndex(state.tasks).openCount,
    byList,
    byTag,
    byFilter,
  };
  return Object.freeze(c);
}

type Tallies = Pick<SidebarCounts, 'byList' | 'byTag' | 'byFilter'>;
type Matcher = { readonly id: string; readonly matches: (task: Task) => boolean };

/** Adds (+1) or takes away (-1) one open task's share of the list, tag and filter counts. */
function tally(t: Tallies, task: Task, by: 1 | -1, lists: ReadonlyMap<string, List>, filters: readonly Matcher[]): void {
  if (task.deleted || task.status !== 'open') return;
  if (task.listId !== null && !isInInbox(task, lists)) t.byList[task.listId] = (t.byList[task.listId] ?? 0) + by;
  for (const tag of task.tags) t.byTag[tag] = (t.byTag[tag] ?? 0) + by;
  for (const f of filters) if (f.matches(task)) t.byFilter[f.id] = (t.byFilter[f.id] ?? 0) + by;
}

function withoutZeros(counts: Record<string, number>, keep: readonly string[] = []): Record<string, number> {
  for (const [key, n] of Object.entries(counts)) if (n === 0 && !keep.includes(key)) delete counts[key];
  return counts;
}

// The list, tag and filter counts of the last tasks map counted: after an edit only the edited
// tasks are counted again, as long as the lists, the filters, the day and the zone are the same.
let lastTallies: { tasks: ReadonlyMap<string, Task>; lists: ReadonlyMap<string, List>; filters: string; today: string; zone: string; tallies: Tallies } | null = null;

function* talliesInSteps(state: ViewState, filters: readonly Matcher[], filtersKey: string, today: string): Steps<Tallies> {
  const prev = lastTallies;
  const zone = deviceTimeZone();
  const same = prev !== null && prev.lists === state.lists && prev.filters === filtersKey && prev.today === today && prev.zone === zone;
  if (same && prev.tasks === state.tasks) return prev.tallies;
  const changes = same ? taskChanges(prev.tasks, state.tasks) : null;
  let t: Tallies;
  if (same && changes) {
    t = { byList: { ...prev!.tallies.byList }, byTag: { ...prev!.tallies.byTag }, byFilter: { ...prev!.tallies.byFilter } };
    for (const { before, after } of changes) {
      if (before) tally(t, before, -1, state.lists, filters);
      if (after) tally(t, after, 1, state.lists, filters);
    }
  } else {
    t = { byList: {}, byTag: {}, byFilter: {} };
    const open = openTasks(state);
    for (let i = 0; i < open.length; i++) {
      tally(t, open[i]!, 1, state.lists, filters);
      if (i % STEP_RECORDS === STEP_RECORDS - 1) yield;
    }
  }
  const ids = filters.map((f) => f.id);
  for (const id of ids) t.byFilter[id] ??= 0;
  t = Object.freeze({ byList: Object.freeze(withoutZeros(t.byList)), byTag: Object.freeze(withoutZeros(t.byTag)), byFilter: Object.freeze(withoutZeros(t.byFilter, ids)) });
  lastTallies = { tasks: state.tasks, lists: state.lists, filters: filtersKey, today, zone, tallies: t };
  return t;
}

export interface BadgeOptions extends CountOptions {
  /** The state with the tasks of locked lists hidden; none by default. */
  readonly withoutLocked?: (state: ViewState) => ViewState;
}

/** The number on the program's icon for a badge mode. */
export function badgeCount(state: ViewState, mode: BadgeMode | string, now: number, countHabits = true, options: BadgeOptions = {}): number {
  if (mode === 'off') return 0;
  const visible = options.withoutLocked ? options.withoutLocked(state) : state;
  const counts = sidebarCounts(visible, now, countHabits ? options : {});
  switch (mode) {
    case 'today':
      return counts.today;
    case 'overdue':
      return counts.overdueNow;
    case 'inbox':
      return counts.inbox;
    case 'all':
      return counts.all;
    default:
      return 0;
  }
}
