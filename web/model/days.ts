// Calendar days are "YYYY-MM-DD" texts in the device's local zone. Pure day
// arithmetic runs on UTC dates so that daylight-saving changes never shift a
// day; only the conversions to and from instants touch local time.

const MS_DAY = 86_400_000;
/** The shape of a day text, without checking that the day exists. */
export const DAY_PATTERN = /^\d{4}-\d{2}-\d{2}$/;
const DAY_RE = /^(\d{4})-(\d{2})-(\d{2})$/;
const TIME_RE = /^([01]\d|2[0-3]):([0-5]\d)$/;

function pad2(n: number): string {
  return n < 10 ? `0${n}` : String(n);
}

function pad4(n: number): string {
  return n >= 1000 ? String(n) : String(n).padStart(4, '0');
}

/** Year, month (1-12) and day of a day text, read without checking. */
function digits(day: string, from: number, to: number): number {
  let n = 0;
  for (let i = from; i < to; i++) n = n * 10 + (day.charCodeAt(i) - 48);
  return n;
}
export function yearOf(day: string): number {
  return digits(day, 0, 4);
}
export function monthOf(day: string): number {
  return digits(day, 5, 7);
}
export function dayOfMonth(day: string): number {
  return digits(day, 8, 10);
}

/** Days since 1970-01-01 of a day text (as a UTC date). */
export function dayNumber(day: string): number {
  return dayNumberOf(yearOf(day), monthOf(day), dayOfMonth(day));
}

/** Days since 1970-01-01 of a year, month (1-12) and day, carried over like a date. */
export function dayNumberOf(year: number, month: number, day: number): number {
  return Date.UTC(year, month - 1, day) / MS_DAY;
}

function fromUtc(ms: number): string {
  const d = new Date(ms);
  return `${pad4(d.getUTCFullYear())}-${pad2(d.getUTCMonth() + 1)}-${pad2(d.getUTCDate())}`;
}

/** The day text of a day number. */
export function dayOfNumber(n: number): string {
  return fromUtc(n * MS_DAY);
}

/** 0 (Sunday) to 6, of a day number. */
export function weekdayOfNumber(n: number): number {
  return (((n + 4) % 7) + 7) % 7;
}

/** The day number of the Monday of a day number's week. */
export function mondayOfNumber(n: number): number {
  return n - ((weekdayOfNumber(n) + 6) % 7);
}

/** The day text of a year, month (1-12) and day as given, not checked or carried over. */
export function dayText(year: number, month: number, day: number): string {
  return `${pad4(year)}-${pad2(month)}-${pad2(day)}`;
}

/** The "HH:MM" text of an hour and minute as given. */
export function timeText(hour: number, minute: number): string {
  return `${pad2(hour)}:${pad2(minute)}`;
}

function dayFromParts(year: number, month0: number, day: number): string {
  return fromUtc(Date.UTC(year, month0, day));
}

export function daysInMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0)).getUTCDate();
}

function asDate(instant: number | Date): Date {
  return instant instanceof Date ? instant : new Date(instant);
}

/** The local day of an instant. */
export function toDateStr(instant: number | Date = Date.now()): string {
  const d = asDate(instant);
  return `${pad4(d.getFullYear())}-${pad2(d.getMonth() + 1)}-${pad2(d.getDate())}`;
}
export const dateStrOf = toDateStr;

/** The local "HH:MM" of an instant. */
export function toTimeStr(instant: number | Date = Date.now()): string {
  const d = asDate(instant);
  return `${pad2(d.getHours())}:${pad2(d.getMinutes())}`;
}

/** Local midnight of a day. */
export function fromDateStr(day: string): Date {
  // setFullYear keeps years below 100 as written (the constructor maps them to 19xx).
  const d = new Date(2000, 0, 1);
  d.setFullYear(yearOf(day), monthOf(day) - 1, dayOfMonth(day));
  return d;
}

export function isValidDateStr(value: unknown): value is string {
  if (typeof value !== 'string') return false;
  const m = DAY_RE.exec(value);
  if (!m) return false;
  const month = Number(m[2]);
  const day = Number(m[3]);
  return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(Number(m[1]), month);
}

export function isValidTimeStr(value: unknown): value is string {
  return typeof value === 'string' && TIME_RE.test(value);
}

export function todayStr(now: number | Date = Date.now()): string {
  return toDateStr(now);
}

export function addDays(day: string, n: number): string {
  return fromUtc((dayNumber(day) + Math.trunc(n)) * MS_DAY);
}

/**
 * The day n months later, on the same day of month or on `monthDay` when given,
 * clamped to the length of the target month.
 */
export function addMonths(day: string, n: number, monthDay?: number | null): string {
  const total = yearOf(day) * 12 + (monthOf(day) - 1) + Math.trunc(n);
  const year = Math.floor(total / 12);
  const month0 = total - year * 12;
  const wanted = typeof monthDay === 'number' && monthDay >= 1 && monthDay <= 31 ? Math.floor(monthDay) : dayOfMonth(day);
  return dayFromParts(year, month0, Math.min(wanted, daysInMonth(year, month0 + 1)));
}

export function addYears(day: string, n: number, monthDay?: number | null): string {
  return addMonths(day, 12 * Math.trunc(n), monthDay);
}

/** Whole days from a to b; a daylight-saving day counts as one. */
export function daysBetween(a: string, b: string): number {
  return Math.round(dayNumber(b) - dayNumber(a));
}

/** 0 (Sunday) to 6. */
export function weekdayOf(day: string): number {
  return weekdayOfNumber(dayNumber(day));
}

export function startOfWeek(day: string, first = 1): string {
  return addDays(day, -((weekdayOf(day) - first + 7) % 7));
}

/**
 * The 42 days (six weeks) a month page shows: from the first day of the week that holds the 1st,
 * weeks starting on `firstWeekday` (0 Sunday … 6 Saturday). `month` counts from 1.
 */
export function monthGrid(year: number, month: number, firstWeekday: number): string[] {
  const start = startOfWeek(dayFromParts(year, month - 1, 1), firstWeekday);
  return Array.from({ length: 42 }, (_, i) => addDays(start, i));
}

export function weekdayOrder(first = 1): number[] {
  return Array.from({ length: 7 }, (_, i) => (first + i) % 7);
}

function dayOf(value: number | Date | string): string {
  return typeof value === 'string' ? value : toDateStr(value);
}

/** The Monday of the week of an instant or a day. */
export function mondayOf(value: number | Date | string = Date.now()): string {
  return startOfWeek(dayOf(value), 1);
}
export function weekKeyOf(value: number | Date | string): string {
  return mondayOf(value);
}

/** ISO 8601 week number and week-year. */
export function isoWeek(value: number | Date | string): { week: number; year: number } {
  const day = dayOf(value);
  const thursday = addDays(day, 3 - ((weekdayOf(day) + 6) % 7));
  const year = yearOf(thursday);
  const week = Math.floor(daysBetween(`${pad4(year)}-01-01`, thursday) / 7) + 1;
  return { week, year };
}

/**
 * The week number of a day for a week that starts on `firstWeekday`: the ISO number, except that a
 * Sunday opening a Sunday-first week already belongs to the ISO week of the Monday after it.
 */
export function weekNumberOn(day: string, firstWeekday: number): number {
  return isoWeek(firstWeekday === 0 && weekdayOf(day) === 0 ? addDays(day, 1) : day).week;
}

export function isoWeekKey(value: number | Date | string): string {
  const { week, year } = isoWeek(value);
  return `${year}-W${pad2(week)}`;
}

export function minutesOfTime(time: string): number {
  return digits(time, 0, 2) * 60 + digits(time, 3, 5);
}

export function addMinutesToTime(time: string, minutes: number): string {
  return timeOfMinutes(minutesOfTime(time) + Math.round(minutes));
}

/** The clock time a count of minutes after midnight shows, past midnight going round. */
export function timeOfMinutes(minutes: number): string {
  const total = ((minutes % 1440) + 1440) % 1440;
  return timeText(Math.floor(total / 60), total % 60);
}

// Local midnights are asked per task per render; remember them per day.
const MIDNIGHT_CACHE_MAX = 4096;
const midnights = new Map<string, number>();
let midnightZone = '';

/** Local midnight of a day in ms, cached. `zone` invalidates the cache when the device zone changes. */
export function localMidnight(day: string, zone: string): number {
  if (zone !== midnightZone) {
    midnights.clear();
    midnightZone = zone;
  }
  const hit = midnights.get(day);
  if (hit !== undefined) return hit;
  const ms = fromDateStr(day).getTime();
  if (midnights.size >= MIDNIGHT_CACHE_MAX) midnights.clear();
  midnights.set(day, ms);
  return ms;
}

// Days a typed date names, counted from today.

export type DayUnit = 'day' | 'week' | 'month' | 'year';

export function lastDayOfMonth(year: number, month: number): string {
  return addDays(addMonths(dayText(year, month, 1), 1), -1);
}

/** The next such weekday, today included. */
export function nextWeekday(today: string, wd: number): string {
  return addDays(today, (wd - weekdayOf(today) + 7) % 7);
}

/** That weekday in the Monday-to-Sunday week after this one. */
export function weekdayNextWeek(today: string, wd: number): string {
  const monday = addDays(today, -((weekdayOf(today) + 6) % 7));
  return addDays(monday, 7 + ((wd + 6) % 7));
}

/** A month date without a year: this year when not yet past, else next year; null when invalid. */
export function monthDayAhead(today: string, month: number, day: number, year?: number): string | null {
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  if (year !== undefined) {
    const s = dayText(year, month, day);
    return isValidDateStr(s) ? s : null;
  }
  const y = Number(today.slice(0, 4));
  const s = dayText(y, month, day);
  if (isValidDateStr(s) && s >= today) return s;
  const n = dayText(y + 1, month, day);
  return isValidDateStr(n) ? n : null;
}

/** Day N of this month (clamped) when not yet past, else of next month. */
export function dayOfMonthAhead(today: string, n: number): string {
  const first = `${today.slice(0, 8)}01`;
  const here = addMonths(first, 0, n);
  return here >= today ? here : addMonths(first, 1, n);
}

export function addUnit(day: string, unit: DayUnit, n: number): string {
  switch (unit) {
    case 'day':
      return addDays(day, n);
    case 'week':
      return addDays(day, 7 * n);
    case 'month':
      return addMonths(day, n);
    case 'year':
      return addYears(day, n);
  }
}
