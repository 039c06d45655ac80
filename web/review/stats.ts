// Numbers over a range of days and a scope of lists: what the statistics page shows and the
// reviews reuse.
import { accountWide, habitLogIndex } from '../store';
import {
  addDays,
  daysBetween,
  focusSessionMinutes,
  habitCountsOn,
  isEarnedCompletion,
  isHabitDoneOn,
  isHabitDue,
  isOverdue,
  isValidDateStr,
  weekdayOf,
  todayStr,
  toDateStr,
  type Countdown,
  type FocusSession,
  type Habit,
  type HabitLog,
  type List,
  type ListFolder,
  type Task,
} from '../model';
import { t } from '../i18n';
import { dayIndex, hourOn } from './dayIndex';

export type StatsScope = { readonly kind: 'all' } | { readonly kind: 'inbox' } | { readonly kind: 'list'; readonly id: string } | { readonly kind: 'folder'; readonly id: string };
export const ALL_STATS: StatsScope = Object.freeze({ kind: 'all' });
export const STATS_SCOPE_KEY = 'quorvane.statsScope';

export const STATS_PRESETS = ['7d', '30d', '90d', 'year', 'all', 'custom'] as const;
export type StatsPreset = (typeof STATS_PRESETS)[number];

/** The most days laid out, ending at the range's last day. */
export const STATS_MAX_DAYS = 3660;
const STREAK_MAX_DAYS = 3650;
const DELETED_LIST_COLOR = '#64748b';
const NO_LIST_COLOR = '#999999';
const INBOX_COLOR = '#9a9aa5';

export interface StatsDay {
  readonly date: string;
  completed: number;
  created: number;
  focusMinutes: number;
  habitsDone: number;
  habitsDue: number;
}

export interface ListCounts {
  readonly listId: string | null;
  readonly name: string;
  readonly color: string;
  completed: number;
  open: number;
}

export interface ListMinutes {
  readonly listId: string | null;
  readonly name: string;
  readonly color: string;
  minutes: number;
}

export interface Stats {
  readonly days: readonly StatsDay[];
  readonly completedTotal: number;
  readonly completedInRange: number;
  readonly openTotal: number;
  readonly overdue: number;
  readonly completionStreak: number;
  readonly bestDay: StatsDay | null;
  readonly focusMinutesInRange: number;
  readonly habitRateInRange: number;
  readonly byList: readonly ListCounts[];
  readonly byWeekday: readonly number[];
  readonly byHour: readonly number[];
  readonly droppedInRange: number;
  readonly droppedTotal: number;
  readonly finishRate: number | null;
  readonly plannedMinutesInRange: number;
  readonly estimateSamples: number;
  readonly estimateRatio: number | null;
  readonly hoursByList: readonly ListMinutes[];
  readonly postponements: number;
  readonly mostPostponed: { readonly title: string; readonly count: number } | null;
  readonly archived: { readonly lists: number; readonly habits: number; readonly countdowns: number };
}

export interface StatsState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly habits: ReadonlyMap<string, Habit>;
  readonly habitLogs: ReadonlyMap<string, HabitLog>;
  readonly focusSessions: ReadonlyMap<string, FocusSession>;
  readonly countdowns: ReadonlyMap<string, Countdown>;
}

export type StatsRange = number | { readonly from: string; readonly to: string };

/** The list of an id, unless it is missing or deleted. */
export function liveList(lists: ReadonlyMap<string, List>, id: string | null | undefined): List | undefined {
  const list = id ? lists.get(id) : undefined;
  return list && !list.deleted ? list : undefined;
}

/** Whether a task belongs to the scope. */
export function inStatsScope(task: Pick<Task, 'listId'>, scope: StatsScope, lists: ReadonlyMap<string, List>, folders: readonly ListFolder[]): boolean {
  if (scope.kind === 'all') return true;
  const list = liveList(lists, task.listId);
  if (scope.kind === 'inbox') return !list;
  if (scope.kind === 'list') return list?.id === scope.id;
  const folder = folders.find((f) => f.id === scope.id);
  return !!list && !!folder && folder.listIds.includes(list.id);
}

/** A stored scope made usable: one naming a list or folder that is gone reads as the whole account. */
export function validStatsScope(stored: unknown, lists: ReadonlyMap<string, List>, folders: readonly ListFolder[]): StatsScope {
  if (typeof stored !== 'object' || stored === null) return ALL_STATS;
  const s = stored as { kind?: unknown; id?: unknown };
  if (s.kind === 'inbox') return { kind: 'inbox' };
  if (s.kind === 'list' && typeof s.id === 'string' && liveList(lists, s.id)) return { kind: 'list', id: s.id };
  if (s.kind === 'folder' && typeof s.id === 'string' && folders.some((f) => f.id === s.id)) return { kind: 'folder', id: s.id };
  return ALL_STATS;
}

/** The creation day of the oldest task; today without tasks. */
export function firstActivityDate(state: Pick<StatsState, 'tasks'>, now: number): string {
  let first = Infinity;
  for (const task of state.tasks.values()) if (!task.deleted && task.createdAt > 0 && task.createdAt < first) first = task.createdAt;
  return first === Infinity ? todayStr(now) : toDateStr(first);
}

const PRESET_DAYS: Readonly<Record<string, number>> = { '7d': 7, '30d': 30, '90d': 90, year: 365 };

export function statsRange(preset: string, state: Pick<StatsState, 'tasks'>, now: number): { from: string; to: string } {
  const today = todayStr(now);
  if (preset === 'all') return { from: firstActivityDate(state, now), to: today };
  return { from: addDays(today, -((PRESET_DAYS[preset] ?? 7) - 1)), to: today };
}

/** The days laid out: a reversed range is swapped, and at most the last 3,660 days are kept. */
export function statsDays(range: StatsRange, now: number): { from: string; to: string } {
  const today = todayStr(now);
  let from: string;
  let to: string;
  if (typeof range === 'number') {
    to = today;
    from = addDays(today, -(Math.max(1, Math.trunc(range)) - 1));
  } else {
    from = isValidDateStr(range.from) ? range.from : today;
    to = isValidDateStr(range.to) ? range.to : today;
    if (from > to) [from, to] = [to, from];
  }
  const earliest = addDays(to, -(STATS_MAX_DAYS - 1));
  return { from: from < earliest ? earliest : from, to };
}

const isFocus = (s: FocusSession) => !s.deleted && s.kind === 'focus';

export function computeStats(state: StatsState, range: StatsRange, now: number, scope: StatsScope = ALL_STATS, folders: readonly ListFolder[] = [], skipsPause = false): Stats {
  const seen = accountWide(state);
  const { from, to } = statsDays(range, now);
  const today = todayStr(now);
  const span = daysBetween(from, to) + 1;
  const days: StatsDay[] = [];
  for (let i = 0; i < span; i++) days.push({ date: addDays(from, i), completed: 0, created: 0, focusMinutes: 0, habitsDone: 0, habitsDue: 0 });
  const index = dayIndex(from, to);
  const dayOf = (instant: number): StatsDay | undefined => days[index.at(instant)];
  // A day's weekday is read once per day, not from a date made for every completion.
  const weekdays = days.map((day) => weekdayOf(day.date));

  let scopedTasks: ReadonlyMap<string, Task> = seen.tasks;
  if (scope.kind !== 'all') {
    const inScope = new Map<string, Task>();
    for (const task of seen.tasks.values()) if (inStatsScope(task, scope, seen.lists, folders)) inScope.set(task.id, task);
    scopedTasks = inScope;
  }

  const byWeekday = new Array<number>(7).fill(0);
  const byHour = new Array<number>(24).fill(0);
  const byList = new Map<string | null, ListCounts>();
  const listEntry = (listId: string | null): ListCounts => {
    let entry = byList.get(listId);
    if (!entry) {
      const list = listId ? seen.lists.get(listId) : undefined;
      entry =
        listId === null
          ? { listId, name: t('common.inbox'), color: INBOX_COLOR, completed: 0, open: 0 }
          : { listId, name: list?.name ?? t('stats.list'), color: list?.color ?? NO_LIST_COLOR, completed: 0, open: 0 };
      byList.set(listId, entry);
    }
    return entry;
  };
  let completedTotal = 0;
  let openTotal = 0;
  let overdue = 0;
  let droppedTotal = 0;
  let droppedInRange = 0;
  let postponements = 0;
  let mostPostponed: { title: string; count: number } | null = null;
  const streak = completionStreakDays(today);
  const completedInRangeTasks: Task[] = [];
  for (const task of scopedTasks.values()) {
    if (task.deleted) {
      droppedTotal++;
      if (dayOf(task.updatedAt)) droppedInRange++;
      continue;
    }
    const created = dayOf(task.createdAt);
    if (created) created.created++;
    if (dayOf(task.updatedAt)) postponements += task.postponeCount || 0;
    if (task.status === 'done') {
      if (!isEarnedCompletion(task)) continue;
      completedTotal++;
      listEntry(task.listId).completed++;
      streak.mark(task.completedAt!);
      const at = index.at(task.completedAt!);
      if (at >= 0) {
        days[at]!.completed++;
        byWeekday[weekdays[at]!]!++;
        byHour[hourOn(index, at, task.completedAt!)]!++;
        completedInRangeTasks.push(task);
      }
    } else {
      openTotal++;
      listEntry(task.listId).open++;
      if (isOverdue(task.due, now)) overdue++;
      if ((task.postponeCount || 0) > 0 && (!mostPostponed || task.postponeCount > mostPostponed.count)) mostPostponed = { title: task.title, count: task.postponeCount };
    }
  }

  const focusByTask = new Map<string, number>();
  const hoursByList = new Map<string | null, ListMinutes>();
  for (const session of seen.focusSessions.values()) {
    if (!isFocus(session)) continue;
    const task = session.taskId ? scopedTasks.get(session.taskId) : undefined;
    if (scope.kind !== 'all' && !task) continue;
    const minutes = focusSessionMinutes(session);
    if (session.taskId) focusByTask.set(session.taskId, (focusByTask.get(session.taskId) ?? 0) + minutes);
    const day = dayOf(session.startedAt);
    if (!day) continue;
    day.focusMinutes += minutes;
    const listId = task?.listId ?? null;
    let entry = hoursByList.get(listId);
    if (!entry) {
      const list = liveList(seen.lists, listId);
      entry = { listId, name: list?.name ?? (listId === null ? t('common.inbox') : t('stats.deletedList')), color: list?.color ?? DELETED_LIST_COLOR, minutes: 0 };
      hoursByList.set(listId, entry);
    }
    entry.minutes += minutes;
  }

  countHabits(seen, days, today, skipsPause);

  let completedInRange = 0;
  let focusMinutesInRange = 0;
  let habitsDone = 0;
  let habitsDue = 0;
  let bestDay: StatsDay | null = null;
  for (const day of days) {
    completedInRange += day.completed;
    focusMinutesInRange += day.focusMinutes;
    habitsDone += day.habitsDone;
    habitsDue += day.habitsDue;
    if (day.completed > 0 && (!bestDay || day.completed > bestDay.completed)) bestDay = day;
  }

  let plannedMinutesInRange = 0;
  const samples: number[] = [];
  for (const task of completedInRangeTasks) {
    const estimate = task.durationMinutes ?? 0;
    if (estimate <= 0) continue;
    plannedMinutesInRange += estimate;
    const spent = focusByTask.get(task.id) ?? 0;
    if (spent > 0) samples.push(spent / estimate);
  }
  samples.sort((a, b) => a - b);

  const live = <T extends { deleted: boolean; archived?: unknown }>(map: ReadonlyMap<string, T>) => [...map.values()].filter((r) => !r.deleted && r.archived === true).length;
  return {
    days,
    completedTotal,
    completedInRange,
    openTotal,
    overdue,
    completionStreak: streak.count(),
    bestDay,
    focusMinutesInRange,
    habitRateInRange: habitsDue > 0 ? habitsDone / habitsDue : 0,
    byList: [...byList.values()].sort((a, b) => b.completed + b.open - (a.completed + a.open)),
    byWeekday,
    byHour,
    droppedInRange,
    droppedTotal,
    finishRate: completedInRange + droppedInRange === 0 ? null : completedInRange / (completedInRange + droppedInRange),
    plannedMinutesInRange,
    estimateSamples: samples.length,
    estimateRatio: samples.length === 0 ? null : Math.round(samples[Math.floor(samples.length / 2)]! * 100) / 100,
    hoursByList: [...hoursByList.values()].filter((e) => e.minutes > 0).sort((a, b) => b.minutes - a.minutes),
    postponements,
    mostPostponed,
    archived: { lists: live(seen.lists), habits: live(seen.habits), countdowns: live(seen.countdowns) },
  };
}

export interface CompletionStreak {
  /** Notes a completion at the instant; those outside the streak's reach are ignored. */
  mark(instant: number): void;
  /** Consecutive days with a completion, back from today or from yesterday when today has none yet. */
  count(): number;
}

/** The completion streak's days ending today, filled by the caller's own pass over the tasks. */
export function completionStreakDays(today: string): CompletionStreak {
  const days = dayIndex(addDays(today, -STREAK_MAX_DAYS), today);
  const marked = new Uint8Array(days.length);
  return {
    mark(instant) {
      const day = days.at(instant);
      if (day >= 0) marked[day] = 1;
    },
    count() {
      let i = marked.length - 1;
      if (!marked[i]) i--;
      let streak = 0;
      while (i >= 0 && marked[i]) {
        streak++;
        i--;
      }
      return Math.min(streak, STREAK_MAX_DAYS);
    },
  };
}

function countHabits(state: StatsState, days: StatsDay[], today: string, skipsPause: boolean): void {
  const habits = [...state.habits.values()].filter((h) => !h.deleted && !h.archived);
  if (habits.length === 0 || days.length === 0) return;
  // The store's kept index of every log: a day, and a monthly habit's month, read the same logs
  // as from the range's months alone, without going through years of them.
  const index = habitLogIndex(state.habitLogs);
  const none: ReadonlyMap<string, HabitLog> = new Map();
  for (const habit of habits) {
    const since = toDateStr(habit.createdAt);
    const logs = index.get(habit.id) ?? none;
    for (const day of days) {
      if (day.date > today) break;
      if (day.date < since || !isHabitDue(habit, day.date)) continue;
      if (skipsPause && !habitCountsOn(habit, logs, day.date, { skipsPause })) continue;
      day.habitsDue++;
      if (isHabitDoneOn(habit, logs, day.date)) day.habitsDone++;
    }
  }
}
