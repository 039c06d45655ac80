import { addDays, dayNumber, dayNumberOf, dayOfMonth, dayOfNumber, monthOf, mondayOfNumber, toDateStr, yearOf } from './days';
import { frequencyOf } from './habitFrequency';
import type { AwayPeriod, Habit } from './records';
import {
  habitGoal,
  habitCountOn,
  habitCountsOnKnown,
  habitLogCount,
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

// A listing reads every habit from its first day, so the walks below step over day numbers and
// look each day's text up in this table rather than formatting a date on every step. Every habit
// of one pass shares the same recent days, so the table is kept between calls; it grows by blocks
// around the days asked and starts afresh rather than spanning more than a few decades.
const DAY_TEXTS_BLOCK = 512;
const DAY_TEXTS_MAX = 20_000;
let textsFrom = 0;
let texts: string[] = [];

function coverDay(n: number): void {
  const end = textsFrom + texts.length;
  let from = texts.length === 0 ? n - DAY_TEXTS_BLOCK : Math.min(textsFrom, n - DAY_TEXTS_BLOCK);
  let to = texts.length === 0 ? n + DAY_TEXTS_BLOCK : Math.max(end, n + DAY_TEXTS_BLOCK);
  if (to - from > DAY_TEXTS_MAX) [from, to] = [n - DAY_TEXTS_BLOCK, n + DAY_TEXTS_BLOCK];
  const next: string[] = [];
  for (let d = from; d < to; d++) next.push(d >= textsFrom && d < end ? texts[d - textsFrom]! : dayOfNumber(d));
  textsFrom = from;
  texts = next;
}

function dayText(n: number): string {
  if (n < textsFrom || n >= textsFrom + texts.length) coverDay(n);
  return texts[n - textsFrom]!;
}

/**
 * `value` of a day, worked out once: in a typed array over the recent days that every walk
 * reads, in a map for the first days of a habit older than they reach.
 */
function onceADay(from: number, to: number, value: (n: number) => boolean): (n: number) => boolean {
  const near = new Int8Array(Math.max(0, to - from + 1));
  const far = new Map<number, boolean>();
  return (n) => {
    if (n >= from && n <= to) {
      let known = near[n - from]!;
      if (known === 0) near[n - from] = known = value(n) ? 2 : 1;
      return known === 2;
    }
    let r = far.get(n);
    if (r === undefined) far.set(n, (r = value(n)));
    return r;
  };
}

/** A week or month as the day numbers of its first and last days. */
interface Period {
  readonly start: number;
  readonly end: number;
}

function periodOf(unit: 'weeks' | 'months', n: number): Period {
  if (unit === 'weeks') {
    const start = mondayOfNumber(n);
    return { start, end: start + 6 };
  }
  const day = dayText(n);
  return { start: dayNumber(monthStartOf(day)), end: dayNumber(monthEndOf(day)) };
}

function hasSeasonDay(habit: Habit, p: Period): boolean {
  // A season is whole months, so the first and last days of a week or month decide it.
  return inHabitSeason(habit, dayText(p.start)) || inHabitSeason(habit, dayText(p.end));
}

function periodStreaks(habit: Habit, done: (n: number) => boolean, unit: 'weeks' | 'months', start: number, today: number): [number, number] {
  const f = frequencyOf(habit);
  // The current and the best run meet over the same periods; each is judged once.
  const judged = new Map<number, boolean>();
  const met = (p: Period): boolean => {
    let result = judged.get(p.start);
    if (result === undefined) {
      let count = 0;
      for (let n = p.start; n <= p.end; n++) if (done(n)) count++;
      const target = unit === 'weeks' ? weeklyTarget(habit, dayText(p.start)) : f.type === 'per_month' ? f.times : 1;
      judged.set(p.start, (result = count >= Math.max(1, target)));
    }
    return result;
  };
  const first = periodOf(unit, start);
  const now = periodOf(unit, today);

  let current = 0;
  let p = met(now) ? now : periodOf(unit, now.start - 1);
  for (let steps = 0; steps < MAX_PERIODS && p.start >= first.start; steps++, p = periodOf(unit, p.start - 1)) {
    if (!hasSeasonDay(habit, p)) continue;
    if (!met(p)) break;
    current++;
  }

  let best = 0;
  let run = 0;
  for (let q = first; q.start <= now.start; q = periodOf(unit, q.end + 1)) {
    if (!hasSeasonDay(habit, q)) continue;
    if (met(q)) best = Math.max(best, ++run);
    else if (q.start !== now.start) run = 0;
  }
  return [current, Math.max(best, current)];
}

function dayStreaks(required: (n: number) => boolean, done: (n: number) => boolean, start: number, today: number, span: number): [number, number] {
  let current = 0;
  let n = done(today) || !required(today) ? today : today - 1;
  for (let steps = 0; steps < MAX_SPAN_DAYS && n >= start; steps++, n--) {
    if (!required(n)) continue;
    if (!done(n)) break;
    current++;
  }
  let best = 0;
  let run = 0;
  for (let i = 0, d = start; i < span; i++, d++) {
    if (!required(d)) continue;
    if (done(d)) best = Math.max(best, ++run);
    else if (d !== today) run = 0;
  }
  return [current, Math.max(best, current)];
}

/** Days before today that a habit's counts are laid out for; older days are read from the logs. */
const COUNTED_DAYS = 2 * MAX_SPAN_DAYS;

/**
 * Each day's count from `from` to `to`, with the completions of all the logs, in one pass over
 * them: reading three years of days back out of the map one by one costs far more. Logs mostly
 * come in date order, so the day number of a month's first day is worked out once per run of it.
 */
function countDays(logs: HabitDayLogs, goal: number, from: number, to: number): { counts: Float64Array; totalCompletions: number } {
  const counts = new Float64Array(Math.max(0, to - from + 1));
  let totalCompletions = 0;
  let month = NaN;
  let monthStart = NaN;
  logs.forEach((log, date) => {
    if (habitLogCount(date === log.date ? log : logs.get(log.date)) >= goal) totalCompletions++;
    const year = yearOf(date);
    const m = monthOf(date);
    if (year * 12 + m !== month) [month, monthStart] = [year * 12 + m, dayNumberOf(year, m, 1)];
    const n = monthStart + dayOfMonth(date) - 1;
    // A key that is no calendar day ("2026-02-30", "soon") never matches a day's text.
    if (n >= from && n <= to && dayText(n) === date) counts[n - from] = habitLogCount(log);
  });
  return { counts, totalCompletions };
}

interface DayCounts {
  readonly goal: number;
  readonly from: number;
  readonly to: number;
  readonly counts: Float64Array;
  readonly totalCompletions: number;
}

// A habit's day map from an index that is never changed once made (the store keeps one per
// version of its logs) gives the same counts until the day or the habit's goal moves: an agent
// asking again, or the achievements after a change elsewhere, find them laid out already.
const settledLogs = new WeakSet<HabitDayLogs>();
const laidOut = new WeakMap<HabitDayLogs, DayCounts>();

/** Marks every day map of an index as one that is never changed, so what is counted from it is kept. */
export function settleHabitLogs(index: HabitLogIndex): void {
  for (const logs of index.values()) settledLogs.add(logs);
}

function dayCounts(logs: HabitDayLogs, goal: number, from: number, to: number): DayCounts {
  if (!settledLogs.has(logs)) return { goal, from, to, ...countDays(logs, goal, from, to) };
  const known = laidOut.get(logs);
  if (known && known.goal === goal && known.from === from && known.to === to) return known;
  const counted = { goal, from, to, ...countDays(logs, goal, from, to) };
  laidOut.set(logs, counted);
  return counted;
}

/**
 * Hands a settled day map's laid-out counts on to the settled day map that replaced it, where
 * only `dates` may hold another log: a written log changes one day's count, so the habit's other
 * days need not be read again.
 */
export function carryHabitCounts(before: HabitDayLogs, after: HabitDayLogs, dates: Iterable<string>): void {
  const known = laidOut.get(before);
  if (!known || !settledLogs.has(after)) return;
  const { goal, from, to } = known;
  const counts = known.counts.slice();
  let totalCompletions = known.totalCompletions;
  for (const date of dates) {
    const was = before.get(date);
    const now = after.get(date);
    if (was === now) continue;
    totalCompletions += Number(now !== undefined && habitLogCount(now) >= goal) - Number(was !== undefined && habitLogCount(was) >= goal);
    const n = dayNumber(date);
    if (n >= from && n <= to && dayText(n) === date) counts[n - from] = habitLogCount(now);
  }
  laidOut.set(after, { goal, from, to, counts, totalCompletions });
}

/** Streaks, rates and recent history of one habit as of `now`. */
export function habitStats(habit: Habit, logs: HabitDayLogs, now: number, historyDays = 84, away: readonly AwayPeriod[] = [], skipsPause = false): HabitStats {
  const todayText = toDateStr(now);
  const createdText = toDateStr(habit.createdAt);
  const today = dayNumber(todayText);
  const start = createdText < todayText ? dayNumber(createdText) : today;
  const span = Math.min(today - start + 1, MAX_SPAN_DAYS);
  const options = { away, skipsPause };
  const goal = habitGoal(habit);
  const from = Math.max(Math.min(start, today - historyDays + 1), today - COUNTED_DAYS);
  const { counts, totalCompletions } = dayCounts(logs, goal, from, today);
  const countOn = (n: number): number => (n >= from && n <= today ? counts[n - from]! : habitCountOn(logs, dayText(n)));
  const done = (n: number): boolean => countOn(n) >= goal;
  const required = onceADay(from, today, (n) => habitCountsOnKnown(habit, logs, dayText(n), done(n), options));

  let requiredDays = 0;
  let doneDays = 0;
  for (let i = 0, n = today; i < 30 && n >= start; i++, n--) {
    if (!required(n)) continue;
    requiredDays++;
    if (done(n)) doneDays++;
  }

  const history: HabitHistoryDay[] = [];
  for (let n = today - historyDays + 1; n <= today; n++) {
    history.push({ date: dayText(n), due: required(n), done: done(n), count: countOn(n) });
  }

  const f = frequencyOf(habit);
  const streakUnit: StreakUnit = f.type === 'per_week' ? 'weeks' : f.type === 'per_month' ? 'months' : 'days';
  const [currentStreak, bestStreak] = streakUnit === 'days' ? dayStreaks(required, done, start, today, span) : periodStreaks(habit, done, streakUnit, start, today);

  return {
    currentStreak,
    bestStreak,
    streakUnit,
    totalCompletions,
    last30Rate: requiredDays === 0 ? 0 : doneDays / requiredDays,
    thisWeekDone: f.type === 'per_month' ? monthCompletions(habit, logs, todayText) : weekCompletions(habit, logs, todayText),
    thisWeekTarget: weeklyTarget(habit, todayText),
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
