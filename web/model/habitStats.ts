import { addDays, addMonths, daysBetween, toDateStr } from './days';
import { frequencyOf } from './habitFrequency';
import type { AwayPeriod, Habit } from './records';
import {
  habitGoal,
  habitCountOn,
  habitCountsOn,
  inHabitSeason,
  isHabitDoneOn,
  isHabitDue,
  monthCompletions,
  monthEndOf,
  monthStartOf,
  weekCompletions,
  habitWeekStart,
  weeklyTarget,
  logsOf,
  type HabitDayLogs,
  type HabitLogIndex,
} from './habitRules';

export type StreakUnit = 'days' | 'weeks' | 'months';

export interface HabitHistoryDay {
  readonly date: string;
  /** A required day (see `habitCountsOn`). */
  readonly due: boolean;
  readonly done: boolean;
  readonly count: number;
}

export interface HabitStats {
  readonly currentStreak: number;
  readonly bestStreak: number;
  readonly streakUnit: StreakUnit;
  readonly totalCompletions: number;
  readonly last30Rate: number;
  readonly thisWeekDone: number;
  readonly thisWeekTarget: number;
  readonly history: readonly HabitHistoryDay[];
}

const MAX_SPAN_DAYS = 3_660;
const MAX_PERIODS = 600;

interface Period {
  readonly start: string;
  readonly end: string;
}

function periodOf(unit: 'weeks' | 'months', day: string): Period {
  if (unit === 'weeks') {
    const start = habitWeekStart(day);
    return { start, end: addDays(start, 6) };
  }
  return { start: monthStartOf(day), end: monthEndOf(day) };
}

function previousPeriod(unit: 'weeks' | 'months', p: Period): Period {
  return periodOf(unit, unit === 'weeks' ? addDays(p.start, -7) : addMonths(p.start, -1));
}

function nextPeriod(unit: 'weeks' | 'months', p: Period): Period {
  return periodOf(unit, addDays(p.end, 1));
}

function hasSeasonDay(habit: Habit, p: Period): boolean {
  // A season is whole months, so the first and last days of a week or month decide it.
  return inHabitSeason(habit, p.start) || inHabitSeason(habit, p.end);
}

function periodStreaks(habit: Habit, logs: HabitDayLogs, unit: 'weeks' | 'months', start: string, today: string): [number, number] {
  const f = frequencyOf(habit);
  const met = (p: Period): boolean => {
    const done = unit === 'weeks' ? weekCompletions(habit, logs, p.start) : monthCompletions(habit, logs, p.start);
    const target = unit === 'weeks' ? weeklyTarget(habit, p.start) : f.type === 'per_month' ? f.times : 1;
    return done >= Math.max(1, target);
  };
  const first = periodOf(unit, start);
  const now = periodOf(unit, today);

  let current = 0;
  let p = met(now) ? now : previousPeriod(unit, now);
  for (let steps = 0; steps < MAX_PERIODS && p.start >= first.start; steps++, p = previousPeriod(unit, p)) {
    if (!hasSeasonDay(habit, p)) continue;
    if (!met(p)) break;
    current++;
  }

  let best = 0;
  let run = 0;
  for (let q = first; q.start <= now.start; q = nextPeriod(unit, q)) {
    if (!hasSeasonDay(habit, q)) continue;
    if (met(q)) best = Math.max(best, ++run);
    else if (q.start !== now.start) run = 0;
  }
  return [current, Math.max(best, current)];
}

function dayStreaks(required: (d: string) => boolean, done: (d: string) => boolean, start: string, today: string, span: number): [number, number] {
  let current = 0;
  let d = done(today) || !required(today) ? today : addDays(today, -1);
  for (let steps = 0; steps < MAX_SPAN_DAYS && d >= start; steps++, d = addDays(d, -1)) {
    if (!required(d)) continue;
    if (!done(d)) break;
    current++;
  }
  let best = 0;
  let run = 0;
  d = start;
  for (let i = 0; i < span; i++, d = addDays(d, 1)) {
    if (!required(d)) continue;
    if (done(d)) best = Math.max(best, ++run);
    else if (d !== today) run = 0;
  }
  return [current, Math.max(best, current)];
}

/** Streaks, rates and recent history of one habit as of `now`. */
export function habitStats(habit: Habit, logs: HabitDayLogs, now: number, historyDays = 84, away: readonly AwayPeriod[] = [], skipsPause = false): HabitStats {
  const today = toDateStr(now);
  const created = toDateStr(habit.createdAt);
  const start = created < today ? created : today;
  const span = Math.min(daysBetween(start, today) + 1, MAX_SPAN_DAYS);
  const options = { away, skipsPause };
  const requiredCache = new Map<string, boolean>();
  const required = (d: string): boolean => {
    let r = requiredCache.get(d);
    if (r === undefined) requiredCache.set(d, (r = habitCountsOn(habit, logs, d, options)));
    return r;
  };
  const done = (d: string) => isHabitDoneOn(habit, logs, d);

  const goal = habitGoal(habit);
  let totalCompletions = 0;
  for (const log of logs.values()) if (habitCountOn(logs, log.date) >= goal) totalCompletions++;

  let requiredDays = 0;
  let doneDays = 0;
  for (let i = 0, d = today; i < 30 && d >= start; i++, d = addDays(d, -1)) {
    if (!required(d)) continue;
    requiredDays++;
    if (done(d)) doneDays++;
  }

  const history: HabitHistoryDay[] = [];
  for (let i = historyDays - 1; i >= 0; i--) {
    const d = addDays(today, -i);
    history.push({ date: d, due: required(d), done: done(d), count: habitCountOn(logs, d) });
  }

  const f = frequencyOf(habit);
  const streakUnit: StreakUnit = f.type === 'per_week' ? 'weeks' : f.type === 'per_month' ? 'months' : 'days';
  const [currentStreak, bestStreak] = streakUnit === 'days' ? dayStreaks(required, done, start, today, span) : periodStreaks(habit, logs, streakUnit, start, today);

  return {
    currentStreak,
    bestStreak,
    streakUnit,
    totalCompletions,
    last30Rate: requiredDays === 0 ? 0 : doneDays / requiredDays,
    thisWeekDone: f.type === 'per_month' ? monthCompletions(habit, logs, today) : weekCompletions(habit, logs, today),
    thisWeekTarget: weeklyTarget(habit, today),
    history,
  };
}

export interface HabitCalendarDay {
  readonly date: string;
  readonly inMonth: boolean;
  readonly done: readonly Habit[];
  readonly due: number;
}

/** Six Monday-first weeks around a month, with what was due and done on each day up to today. */
export function habitCalendar(habits: readonly Habit[], index: HabitLogIndex, year: number, month: number, today: string): HabitCalendarDay[] {
  const first = `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-01`;
  const monthKey = first.slice(0, 7);
  const start = habitWeekStart(first);
  const cells: HabitCalendarDay[] = [];
  for (let i = 0; i < 42; i++) {
    const date = addDays(start, i);
    const inMonth = date.startsWith(monthKey);
    if (date > today) {
      cells.push({ date, inMonth, done: [], due: 0 });
      continue;
    }
    const done: Habit[] = [];
    let due = 0;
    for (const habit of habits) {
      if (!isHabitDue(habit, date)) continue;
      const isDone = isHabitDoneOn(habit, logsOf(index, habit.id), date);
      if (!isDone && date < toDateStr(habit.createdAt)) continue;
      due++;
      if (isDone) done.push(habit);
    }
    cells.push({ date, inMonth, done, due });
  }
  return cells;
}

/** Days of the month with something due and everything due done, and days with something due. */
export function monthTotals(cells: readonly HabitCalendarDay[]): { monthDone: number; monthDue: number } {
  let monthDone = 0;
  let monthDue = 0;
  for (const c of cells) {
    if (!c.inMonth || c.due === 0) continue;
    monthDue++;
    if (c.done.length >= c.due) monthDone++;
  }
  return { monthDone, monthDue };
}
