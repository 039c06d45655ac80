import { todayStr } from './days';
import { filterMatcher } from './filters';
import { normalizeFilterRules } from './filterRules';
import { dueDay } from './sessions';
import type { BadgeMode } from './settings';
import { savedFiltersOf, type SmartViewId, type ViewState } from './view';
import { isInInbox, openTasks, tasksForView } from './views';
import { isOverdue } from './zones';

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

export interface CountOptions {
  /** Habits still to do today; they add to Today's count. */
  readonly habitsLeft?: number;
}

function bump(map: Record<string, number>, key: string): void {
  map[key] = (map[key] ?? 0) + 1;
}

/**
 * Every count of the sidebar. The day counts are the lengths of the day views (found by halving
 * the sorted open tasks); lists, tags and saved filters take one pass over the open tasks.
 */
export function sidebarCounts(state: ViewState, now: number, options: CountOptions = {}): SidebarCounts {
  const today = todayStr(now);
  const size = (id: SmartViewId) => tasksForView(state, { kind: 'smart', id }, now).length;
  const filters = savedFiltersOf(state)
    .map((f) => ({ id: f.id, rules: normalizeFilterRules(f.rules) }))
    .filter((f) => f.rules.status !== 'done')
    .map((f) => ({ id: f.id, matches: filterMatcher(f.rules, now, state.lists) }));
  const todays = tasksForView(state, { kind: 'smart', id: 'today' }, now);
  let todayOverdue = 0;
  let overdueNow = 0;
  for (const task of todays) {
    if (!task.due) continue;
    if (dueDay(task.due) < today) todayOverdue++;
    if (isOverdue(task.due, now)) overdueNow++;
  }
  const open = openTasks(state);
  const c: SidebarCounts = {
    inbox: size('inbox'),
    today: todays.length + (options.habitsLeft ?? 0),
    tomorrow: size('tomorrow'),
    todayOverdue,
    overdueNow,
    next3: size('next3'),
    upcoming: size('upcoming'),
    all: open.length,
    someday: size('someday'),
    byList: {},
    byTag: {},
    byFilter: {},
  };
  for (const f of filters) c.byFilter[f.id] = 0;
  for (const task of open) {
    if (task.listId !== null && !isInInbox(task, state.lists)) bump(c.byList, task.listId);
    for (const tag of task.tags) bump(c.byTag, tag);
    for (const f of filters) if (f.matches(task)) bump(c.byFilter, f.id);
  }
  return c;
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
