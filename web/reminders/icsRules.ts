// Recurrence rules of feed events: the parts we read and their expansion within a window. Every
// loop has a fixed ceiling, so a rule such as COUNT=1000000000 or INTERVAL=0 costs bounded time.
import { dayNumberOf, daysInMonth, weekdayOfNumber } from '../model';
import { icsInstant, instantOnDay, onDayNumber, parseIcsDate, type IcsDate } from './icsValues';

export const MAX_OCCURRENCES = 3_000;
const MAX_DAILY_STEPS = 12_000;
const MAX_PERIODS = 3_000;
const MS_DAY = 86_400_000;
const DAY_CODES = ['SU', 'MO', 'TU', 'WE', 'TH', 'FR', 'SA'];

type Freq = 'DAILY' | 'WEEKLY' | 'MONTHLY' | 'YEARLY';

export interface ByDay {
  /** 0 (Sunday) to 6. */
  readonly weekday: number;
  /** The n-th (negative: from the end) within the month; null for every such day. */
  readonly nth: number | null;
}

export interface RecurrenceRule {
  readonly freq: Freq;
  readonly interval: number;
  readonly count: number | null;
  /** The last instant an occurrence may start at. */
  readonly until: number | null;
  readonly byDay: readonly ByDay[];
  readonly byMonthDay: readonly number[];
  readonly byMonth: readonly number[];
}

function integer(text: string): number | null {
  return /^[+-]?\d+$/.test(text.trim()) ? Number(text.trim()) : null;
}

function list<T>(value: string, read: (item: string) => T | null): T[] {
  const items: T[] = [];
  // Most rules leave most of these parts out: no splitting for an absent one.
  if (value === '') return items;
  for (const item of value.split(',')) {
    const v = read(item);
    if (v !== null) items.push(v);
  }
  return items;
}

function byDayItem(item: string): ByDay | null {
  const m = /^([+-]?\d{1,2})?([A-Za-z]{2})$/.exec(item.trim());
  const weekday = m ? DAY_CODES.indexOf(m[2]!.toUpperCase()) : -1;
  if (!m || weekday < 0) return null;
  const nth = m[1] === undefined ? null : Number(m[1]);
  return nth === 0 ? null : { weekday, nth };
}

/** The end of UNTIL: a date is the end of that day in the zone of DTSTART, a time is read in it. */
function untilInstant(value: string, start: IcsDate): number | null {
  const utc = /Z$/i.test(value.trim());
  const d = parseIcsDate(value, new Map(), null);
  if (!d) return null;
  if (utc) return icsInstant(d);
  const zone = start.zone.kind === 'date' ? ({ kind: 'local' } as const) : start.zone;
  const endOfDay = d.zone.kind === 'date' ? { hour: 23, minute: 59, second: 59 } : {};
  return icsInstant({ ...d, ...endOfDay, zone });
}

/** The rule of an RRULE value, or null when it cannot be read (no known FREQ). */
export function parseRecurrenceRule(value: string, start: IcsDate): RecurrenceRule | null {
  const parts = new Map<string, string>();
  for (const piece of value.split(';')) {
    const eq = piece.indexOf('=');
    if (eq > 0) parts.set(piece.slice(0, eq).trim().toUpperCase(), piece.slice(eq + 1));
  }
  const freq = parts.get('FREQ')?.trim().toUpperCase();
  if (freq !== 'DAILY' && freq !== 'WEEKLY' && freq !== 'MONTHLY' && freq !== 'YEARLY') return null;
  const interval = integer(parts.get('INTERVAL') ?? '');
  const count = integer(parts.get('COUNT') ?? '');
  const until = parts.get('UNTIL');
  return {
    freq,
    interval: interval !== null && interval >= 1 ? interval : 1,
    count: count === null ? null : Math.max(0, count),
    until: until === undefined ? null : untilInstant(until, start),
    byDay: list(parts.get('BYDAY') ?? '', byDayItem),
    byMonthDay: list(parts.get('BYMONTHDAY') ?? '', (i) => {
      const n = integer(i);
      return n !== null && n !== 0 && Math.abs(n) <= 31 ? n : null;
    }),
    byMonth: list(parts.get('BYMONTH') ?? '', (i) => {
      const n = integer(i);
      return n !== null && n >= 1 && n <= 12 ? n : null;
    }),
  };
}

/** The days (1-31) of a month that match the BYDAY items, or the month days without BYDAY. */
function monthCandidates(rule: RecurrenceRule, start: IcsDate, year: number, month: number): number[] {
  const length = daysInMonth(year, month);
  const days = new Set<number>();
  if (rule.byDay.length > 0) {
    const firstWeekday = weekdayOfNumber(dayNumberOf(year, month, 1));
    for (const { weekday, nth } of rule.byDay) {
      const first = 1 + ((weekday - firstWeekday + 7) % 7);
      const all: number[] = [];
      for (let d = first; d <= length; d += 7) all.push(d);
      if (nth === null) all.forEach((d) => days.add(d));
      else {
        const pick = nth > 0 ? all[nth - 1] : all[all.length + nth];
        if (pick !== undefined) days.add(pick);
      }
    }
  } else {
    for (const n of rule.byMonthDay.length > 0 ? rule.byMonthDay : [start.day]) {
      const d = n > 0 ? n : length + 1 + n;
      if (d >= 1 && d <= length) days.add(d);
    }
  }
  return [...days].sort((a, b) => a - b);
}

// No zone is more than a day away from UTC: a wall-clock reading further than this from a bound
// lies on the same side of it, and its exact instant (a costly zone lookup) is not needed.
const MARGIN_MS = MS_DAY;

/**
 * A rule's occurrences, in step: each one's day number (the reading is DTSTART's time on that
 * day, `onDayNumber(start, day)`) and its instant. Two arrays of numbers rather than an object
 * per occurrence: a feed's series make tens of thousands of them.
 */
export interface Occurrences {
  readonly days: number[];
  readonly at: number[];
}

/**
 * How many whole weeks from the second one on (from `monday`, every `interval` weeks) have all
 * their candidates at least a day before `limit`, leaving COUNT room for every one of them.
 * One week fewer than that, so the bound holds with any rounding.
 */
function weeksBefore(limit: number, monday: number, rule: RecurrenceRule, timeOfDay: number, counted: number, perWeek: number): number {
  const weekMs = rule.interval * 7 * MS_DAY;
  const lastWall = (monday + 6) * MS_DAY + timeOfDay;
  let weeks = Math.floor((limit - MARGIN_MS - lastWall) / weekMs) - 1;
  if (rule.count !== null) weeks = Math.min(weeks, Math.floor((rule.count - counted) / perWeek));
  // An unreadable bound (NaN) skips nothing: the weeks are then looked at one by one.
  return weeks >= 1 ? Math.min(weeks, MAX_PERIODS) : 0;
}

/**
 * Where the months or years that lie wholly before `lowest` end, when they may be stepped over: a
 * series of months or years from long ago jumps to the window instead of walking every period
 * from its start. Null when every period counts (COUNT) or the bound is unreadable.
 */
function periodsBefore(lowest: number, start: IcsDate, rule: RecurrenceRule): IcsDate | null {
  if (rule.count !== null || !Number.isFinite(lowest)) return null;
  return onDayNumber(start, Math.floor((lowest - MARGIN_MS) / MS_DAY));
}

/**
 * The starts of a rule's occurrences that lie between `from` − 2 days and `to`. Every candidate
 * counts towards COUNT in order; candidates before DTSTART (and, daily, on other weekdays) do not.
 */
export function expandRule(rule: RecurrenceRule, start: IcsDate, window: { readonly from: number; readonly to: number }): Occurrences {
  const lowest = window.from - 2 * MS_DAY;
  const timeOfDay = ((start.hour * 60 + start.minute) * 60 + start.second) * 1000;
  const startDay = dayNumberOf(start.year, start.month, start.day);
  const collected: Occurrences = { days: [], at: [] };
  let counted = 0;
  let ended = false;

  /** Counts the candidate on day number `n`; false once the expansion is over. */
  function take(n: number): boolean {
    const wall = n * MS_DAY + timeOfDay;
    counted += 1;
    if (rule.count !== null && counted > rule.count) return !(ended = true);
    const nearUntil = rule.until !== null && wall + MARGIN_MS > rule.until;
    if (!nearUntil && wall + MARGIN_MS < lowest) return true;
    const at = instantOnDay(start, n);
    if (rule.until !== null && at > rule.until) return !(ended = true);
    if (at >= lowest && at <= window.to) {
      collected.days.push(n);
      collected.at.push(at);
    }
    if (at > window.to || collected.at.length >= MAX_OCCURRENCES) ended = true;
    return !ended;
  }
  /** Whether a period beginning on day number `n` starts after the window. */
  const pastWindow = (n: number): boolean => n * MS_DAY - MARGIN_MS > window.to && icsInstant({ ...onDayNumber(start, n), hour: 0, minute: 0, second: 0 }) > window.to;
  /** Whether day number `n` at DTSTART's time comes before DTSTART (same zone, so the wall clocks compare). */
  const beforeStart = (n: number): boolean => n < startDay;

  const weekdays = new Set(rule.byDay.map((b) => b.weekday));
  if (rule.freq === 'DAILY') {
    let k = 0;
    if (weekdays.size === 0) {
      // Whole runs of candidates long before the window are counted without being looked at.
      const skip = Math.min(MAX_DAILY_STEPS, Math.max(0, Math.floor((lowest - MARGIN_MS - (startDay * MS_DAY + timeOfDay)) / (rule.interval * MS_DAY))));
      if (skip > 0) {
        counted = skip - 1;
        if (!take(startDay + (skip - 1) * rule.interval)) return collected;
        k = skip;
      }
    }
    for (; k < MAX_DAILY_STEPS && !ended; k++) {
      const n = startDay + k * rule.interval;
      if (weekdays.size > 0 && !weekdays.has(weekdayOfNumber(n))) {
        if (n * MS_DAY - MARGIN_MS > window.to && instantOnDay(start, n) > window.to) break;
        continue;
      }
      take(n);
    }
  } else if (rule.freq === 'WEEKLY') {
    const monday = startDay - ((weekdayOfNumber(startDay) + 6) % 7);
    const order = weekdays.size > 0 ? [1, 2, 3, 4, 5, 6, 0].filter((w) => weekdays.has(w)) : [weekdayOfNumber(startDay)];
    for (let w = 0; w < MAX_PERIODS && !ended; w++) {
      const weekStart = monday + w * rule.interval * 7;
      for (const wd of order) {
        const n = weekStart + ((wd + 6) % 7);
        if (beforeStart(n)) continue;
        if (!take(n)) break;
      }
      if (pastWindow(weekStart)) break;
      if (w === 0 && !ended) {
        // Only the first week can hold days before DTSTART: the whole weeks after it that lie
        // long before the window (and UNTIL) are counted without being looked at.
        const skip = weeksBefore(Math.min(lowest, rule.until ?? lowest), monday, rule, timeOfDay, counted, order.length);
        counted += skip * order.length;
        w += skip;
      }
    }
  } else if (rule.freq === 'MONTHLY') {
    const low = periodsBefore(lowest, start, rule);
    const skip = low === null ? 0 : Math.floor(((low.year - start.year) * 12 + low.month - start.month) / rule.interval) - 1;
    for (let m = Math.max(0, skip), end = m + MAX_PERIODS; m < end && !ended; m++) {
      const index = start.month - 1 + m * rule.interval;
      const year = start.year + Math.floor(index / 12);
      const month = (index % 12) + 1;
      const first = dayNumberOf(year, month, 1);
      for (const day of monthCandidates(rule, start, year, month)) {
        if (beforeStart(first + day - 1)) continue;
        if (!take(first + day - 1)) break;
      }
      if (pastWindow(first)) break;
    }
  } else {
    const months = rule.byMonth.length > 0 ? [...new Set(rule.byMonth)].sort((a, b) => a - b) : [start.month];
    const low = periodsBefore(lowest, start, rule);
    const skip = low === null ? 0 : Math.floor((low.year - start.year) / rule.interval) - 1;
    for (let y = Math.max(0, skip), end = y + MAX_PERIODS; y < end && !ended; y++) {
      const year = start.year + y * rule.interval;
      for (const month of months) {
        if (start.day > daysInMonth(year, month)) continue;
        const n = dayNumberOf(year, month, start.day);
        if (beforeStart(n)) continue;
        if (!take(n)) break;
      }
      if (pastWindow(dayNumberOf(year, 1, 1))) break;
    }
  }
  return collected;
}
