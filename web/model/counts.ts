import { addDays, todayStr } from './days';
import { matchesFilter } from './filters';
import { normalizeFilterRules } from './filterRules';
import { isDeferred } from './later';
import type { Task } from './records';
import { dueDay, hasSessionBetween, hasSessionOn } from './sessions';
import type { BadgeMode } from './settings';
import { savedFiltersOf, type ViewState } from './view';
import { isInInbox, openTasks } from './views';
import { isWaiting } from './waiting';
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

function sessionsWithin(task: Task, from: string, before: string): boolean {
  return !!task.sessions?.length && hasSessionBetween(task, from, before);
}

/** Every count of the sidebar in one pass over the open tasks. */
export function sidebarCounts(state: ViewState, now: number, options: CountOptions = {}): SidebarCounts {
  const today = todayStr(now);
  const tomorrow = addDays(today, 1);
  const in3 = addDays(today, 3);
  const in7 = addDays(today, 7);
  const filters = savedFiltersOf(state)
    .map((f) => ({ id: f.id, rules: normalizeFilterRules(f.rules) }))
    .filter((f) => f.rules.status !== 'done');
  const c: SidebarCounts = {
    inbox: 0,
    today: options.habitsLeft ?? 0,
    tomorrow: 0,
    todayOverdue: 0,
    overdueNow: 0,
    next3: 0,
    upcoming: 0,
    all: 0,
    someday: 0,
    byList: {},
    byTag: {},
    byFilter: {},
  };
  for (const f of filters) c.byFilter[f.id] = 0;
  for (const task of openTasks(state)) {
    c.all++;
    const deferred = isDeferred(task, today);
    if (deferred) c.someday++;
    for (const f of filters) if (matchesFilter(task, f.rules, now, state.lists)) bump(c.byFilter, f.id);
    if (isInInbox(task, state.lists)) {
      if (!deferred) c.inbox++;
    } else bump(c.byList, task.listId!);
    for (const tag of task.tags) bump(c.byTag, tag);
    if (deferred || isWaiting(task, state.tasks, today)) continue;
    const day = task.due ? dueDay(task.due) : null;
    const hasSessions = !!task.sessions?.length;
    if ((day !== null && day <= today) || (hasSessions && hasSessionOn(task, today))) c.today++;
    if (day === tomorrow || (hasSessions && hasSessionOn(task, tomorrow))) c.tomorrow++;
    if (day !== null && day < today) c.todayOverdue++;
    if (isOverdue(task.due, now)) c.overdueNow++;
    if ((day !== null && day < in3) || sessionsWithin(task, today, in3)) c.next3++;
    if ((day !== null && day < in7) || sessionsWithin(task, today, in7)) c.upcoming++;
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
