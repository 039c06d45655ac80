import { awayOn } from './away';
import { addDays, daysInMonth, mondayOf, weekdayOf } from './days';
import { frequencyOf, seasonOf } from './habitFrequency';
import type { AwayPeriod, Habit, HabitLog } from './records';

/** One habit's logs by date: the log that counts for each day. */
export type HabitDayLogs = ReadonlyMap<string, HabitLog>;
/** Habit id → date → the log that counts. */
export type HabitLogIndex = ReadonlyMap<string, HabitDayLogs>;

export interface HabitDayOptions {
  readonly away?: readonly AwayPeriod[];
  readonly skipsPause?: boolean;
}

const NO_LOGS: HabitDayLogs = new Map();

const yearOf = (day: string) => Number(day.slice(0, 4));
const monthOf = (day: string) => Number(day.slice(5, 7));
const dayOf = (day: string) => Number(day.slice(8, 10));

/** The first day of the date's month. */
export function monthStartOf(day: string): string {
  return `${day.slice(0, 8)}01`;
}

/** The last day of the date's month. */
export function monthEndOf(day: string): string {
  return `${day.slice(0, 8)}${String(daysInMonth(yearOf(day), monthOf(day))).padStart(2, '0')}`;
}

/** Habit weeks always run Monday to Sunday, whatever the user's week setting. */
export function habitWeekStart(day: string): string {
  return mondayOf(day);
}

/** Whether log `a` wins over `b` for the same day: written later, ties broken by id. */
export function newerHabitLog(a: HabitLog, b: HabitLog): boolean {
  return a.updatedAt > b.updatedAt || (a.updatedAt === b.updatedAt && a.id > b.id);
}

/** Habit id → date → the newest live log; logs written on different devices meet here. */
export function indexHabitLogs(logs: Iterable<HabitLog>): Map<string, Map<string, HabitLog>> {
  const index = new Map<string, Map<string, HabitLog>>();
  for (const log of logs) {
    if (log.deleted) continue;
    let days = index.get(log.habitId);
    if (!days) index.set(log.habitId, (days = new Map()));
    const held = days.get(log.date);
    if (!held || newerHabitLog(log, held)) days.set(log.date, log);
  }
  return index;
}

/** The logs of one habit out of an index. */
export function logsOf(index: HabitLogIndex, habitId: string): HabitDayLogs {
  return index.get(habitId) ?? NO_LOGS;
}

export function inHabitSeason(habit: Pick<Habit, 'months'>, date: string): boolean {
  const season = seasonOf(habit);
  return season === null || season.includes(monthOf(date));
}

export function isHabitDue(habit: Pick<Habit, 'months' | 'frequency'>, date: string): boolean {
  if (!inHabitSeason(habit, date)) return false;
  const f = frequencyOf(habit);
  switch (f.type) {
    case 'weekdays':
      return f.days.includes(weekdayOf(date));
    case 'month_days': {
      const day = dayOf(date);
      if (f.days.includes(day)) return true;
      const length = daysInMonth(yearOf(date), monthOf(date));
      // The last day also stands in for days the month does not have (31 on 30 April).
      return day === length && f.days.some((d) => d === -1 || d > length);
    }
    default:
      return true;
  }
}

/** The count a day's log stands for: a synced log may carry anything, which counts as none. */
export function habitLogCount(log: HabitLog | undefined): number {
  const count = log?.count;
  return typeof count === 'number' && Number.isFinite(count) ? Math.max(0, count) : 0;
}

export function habitCountOn(logs: HabitDayLogs, date: string): number {
  return habitLogCount(logs.get(date));
}

/** The count that makes a day done. */
export function habitGoal(habit: Pick<Habit, 'goal'>): number {
  return Number.isFinite(habit.goal) ? Math.max(1, habit.goal) : 1;
}

export function isHabitDoneOn(habit: Pick<Habit, 'goal'>, logs: HabitDayLogs, date: string): boolean {
  return habitCountOn(logs, date) >= habitGoal(habit);
}

export function isHabitSkippedOn(habit: Pick<Habit, 'goal'>, logs: HabitDayLogs, date: string): boolean {
  return logs.get(date)?.skipped === true && !isHabitDoneOn(habit, logs, date);
}

function doneDays(habit: Pick<Habit, 'goal'>, logs: HabitDayLogs, from: string, to: string): number {
  let n = 0;
  for (let d = from; d <= to; d = addDays(d, 1)) if (isHabitDoneOn(habit, logs, d)) n++;
  return n;
}

/** Done days in the Monday-to-Sunday week of the date. */
export function weekCompletions(habit: Pick<Habit, 'goal'>, logs: HabitDayLogs, date: string): number {
  const monday = habitWeekStart(date);
  return doneDays(habit, logs, monday, addDays(monday, 6));
}

/** Done days in the calendar month of the date. */
export function monthCompletions(habit: Pick<Habit, 'goal'>, logs: HabitDayLogs, date: string): number {
  return doneDays(habit, logs, monthStartOf(date), monthEndOf(date));
}

export function monthTargetMet(habit: Habit, logs: HabitDayLogs, date: string): boolean {
  const f = frequencyOf(habit);
  return f.type === 'per_month' && monthCompletions(habit, logs, date) >= f.times;
}

function dueDaysOfWeek(habit: Habit, date: string): number {
  const monday = habitWeekStart(date);
  let n = 0;
  for (let i = 0; i < 7; i++) if (isHabitDue(habit, addDays(monday, i))) n++;
  return n;
}

/** How many done days the week of the date asks for (a month's count for a monthly habit). */
export function weeklyTarget(habit: Habit, date: string): number {
  const f = frequencyOf(habit);
  if (f.type === 'per_month') return f.times;
  if (f.type === 'month_days' || seasonOf(habit) !== null) {
    const due = dueDaysOfWeek(habit, date);
    return f.type === 'per_week' ? Math.min(f.times, due) : due;
  }
  switch (f.type) {
    case 'daily':
      return 7;
    case 'weekdays':
      return f.days.length;
    case 'per_week':
      return f.times;
  }
}

/** Whether the day counts for rates and day streaks: done days always, missed due days mostly. */
export function habitCountsOn(habit: Habit, logs: HabitDayLogs, date: string, options: HabitDayOptions = {}): boolean {
  return habitCountsOnKnown(habit, logs, date, isHabitDoneOn(habit, logs, date), options);
}

/** `habitCountsOn` for a day whose done state the caller has read already. */
export function habitCountsOnKnown(habit: Habit, logs: HabitDayLogs, date: string, done: boolean, options: HabitDayOptions = {}): boolean {
  if (!isHabitDue(habit, date)) return false;
  if (done) return true;
  if (awayOn(options.away, date)) return false;
  const f = frequencyOf(habit);
  if (f.type === 'per_month') return date === monthEndOf(date) && monthCompletions(habit, logs, date) < f.times;
  return !(options.skipsPause === true && isHabitSkippedOn(habit, logs, date));
}

function compareText(a: string, b: string): number {
  return a < b ? -1 : a > b ? 1 : 0;
}

/** Live habits, unarchived first, then by their order and creation. */
export function liveHabits<H extends Habit>(habits: Iterable<H>): H[] {
  return [...habits].filter((h) => !h.deleted).sort((a, b) => Number(a.archived) - Number(b.archived) || a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || compareText(a.id, b.id));
}

/** Live, unarchived habits due on the date. */
export function habitsDueOn<H extends Habit>(habits: Iterable<H>, date: string): H[] {
  return liveHabits(habits).filter((h) => !h.archived && isHabitDue(h, date));
}

/** The habits to offer on a day: due, not skipped, and a monthly habit whose month is met only when done that day. */
export function habitsShownOn<H extends Habit>(habits: Iterable<H>, index: HabitLogIndex, date: string): H[] {
  return habitsDueOn(habits, date).filter((h) => {
    const logs = logsOf(index, h.id);
    if (isHabitSkippedOn(h, logs, date)) return false;
    return !monthTargetMet(h, logs, date) || isHabitDoneOn(h, logs, date);
  });
}

/** The shown habits not done yet on the date (the daily summary, today strip and tray count these). */
export function habitsLeftOn<H extends Habit>(habits: Iterable<H>, habitLogs: Iterable<HabitLog>, date: string): H[] {
  const index = indexHabitLogs(habitLogs);
  return habitsShownOn(habits, index, date).filter((h) => !isHabitDoneOn(h, logsOf(index, h.id), date));
}
