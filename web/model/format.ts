// Dates and times for people, in the UI language and the chosen clock style.
// The platform's formatters give the local forms; fixed English forms stand
// in whenever a formatter is missing or fails.
import { getLocale, lazily, t } from '../i18n';
import { addDays, addMinutesToTime, dayOfMonth, daysBetween, minutesOfTime, monthOf, todayStr, toDateStr, weekdayOf, yearOf } from './days';
import type { Due } from './records';
import { dueInOtherZone, dueInstant, localizeDue, timeZoneCity } from './zones';

export type DateOrder = 'dmy' | 'mdy';
export type ClockStyle = '12' | '24';

const EN_WEEKDAY_LONG = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
const EN_WEEKDAY_SHORT = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];
const EN_WEEKDAY_NARROW = ['S', 'M', 'T', 'W', 'T', 'F', 'S'];
const EN_MONTH_SHORT = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];
const EN_MONTH_LONG = ['January', 'February', 'March', 'April', 'May', 'June', 'July', 'August', 'September', 'October', 'November', 'December'];

export const COUNTDOWN_MINUTES = 60;

let orderPref: 'auto' | DateOrder = 'auto';
let clockPref: 'auto' | ClockStyle = 'auto';
let platformOrder: DateOrder | null = null;
let platformClock: ClockStyle | null = null;

/** The UI language for date formatting, or null for English (the platform default is used). */
export function dateLanguage(): string | null {
  const tag = getLocale();
  return !tag || tag === 'en' || tag.startsWith('en-') ? null : tag;
}

/** The language handed to the platform's formatters; undefined means the platform default. */
export function localeTag(): string | undefined {
  return dateLanguage() ?? undefined;
}

export function applyDisplayPreferences(prefs: { dateOrder?: unknown; clock?: unknown } | null | undefined): void {
  const o = prefs?.dateOrder;
  const c = prefs?.clock;
  orderPref = o === 'dmy' || o === 'mdy' ? o : 'auto';
  clockPref = c === '12' || c === '24' ? c : 'auto';
}

export function resetDisplayPreferences(): void {
  orderPref = 'auto';
  clockPref = 'auto';
  platformOrder = null;
  platformClock = null;
  formatters.clear();
}

/** Replaces the remembered platform clock style. */
export function setDeviceClock(style: ClockStyle): void {
  if (style === '12' || style === '24') platformClock = style;
}

export function dateOrder(): DateOrder {
  if (orderPref !== 'auto') return orderPref;
  if (platformOrder === null) {
    try {
      const parts = new Intl.DateTimeFormat(undefined, { day: 'numeric', month: 'numeric', timeZone: 'UTC' }).formatToParts(new Date(Date.UTC(2020, 11, 31, 12)));
      const month = parts.findIndex((p) => p.type === 'month');
      const day = parts.findIndex((p) => p.type === 'day');
      platformOrder = month !== -1 && day !== -1 && month < day ? 'mdy' : 'dmy';
    } catch {
      platformOrder = 'dmy';
    }
  }
  return platformOrder;
}

export function clockStyle(): ClockStyle {
  if (clockPref !== 'auto') return clockPref;
  if (platformClock === null) {
    try {
      const o = new Intl.DateTimeFormat(undefined, { hour: 'numeric' }).resolvedOptions();
      platformClock = o.hour12 === false || o.hourCycle === 'h23' || o.hourCycle === 'h24' ? '24' : '12';
    } catch {
      platformClock = '12';
    }
  }
  return platformClock;
}

const formatters = new Map<string, Intl.DateTimeFormat>();

/** A cached formatter in the UI language over UTC dates, or null when the platform refuses. */
function formatter(options: Intl.DateTimeFormatOptions): Intl.DateTimeFormat | null {
  // In English the chosen date order picks the English that writes dates that way.
  const tag = localeTag() ?? (orderPref === 'dmy' ? 'en-GB' : orderPref === 'mdy' ? 'en-US' : undefined);
  const key = `${tag ?? ''}|${JSON.stringify(options)}`;
  let f = formatters.get(key);
  if (!f) {
    try {
      f = new Intl.DateTimeFormat(tag, { ...options, timeZone: 'UTC' });
    } catch {
      return null;
    }
    if (formatters.size >= 200) formatters.clear();
    formatters.set(key, f);
  }
  return f;
}

// The texts a formatter made, by what it was given: a list draws the same few days and times on
// every row and at every render, and the platform's formatting is far slower than a lookup.
const texts = new WeakMap<Intl.DateTimeFormat, Map<string, string>>();
const TEXTS_KEPT = 5_000;

/** `f`'s text for `input` (a day or a time), made with `date` the first time. */
function formattedBy(f: Intl.DateTimeFormat, input: string, date: () => Date): string {
  let kept = texts.get(f);
  if (!kept) texts.set(f, (kept = new Map()));
  let text = kept.get(input);
  if (text === undefined) {
    text = f.format(date());
    if (kept.size >= TEXTS_KEPT) kept.clear();
    kept.set(input, text);
  }
  return text;
}

function noonOf(day: string): Date {
  return new Date(Date.UTC(yearOf(day), monthOf(day) - 1, dayOfMonth(day), 12));
}

/** The platform's text, or the fallback when it fails or gives nothing. */
function platform(day: string, options: Intl.DateTimeFormatOptions, fallback: () => string): string {
  try {
    const f = formatter(options);
    const text = f && formattedBy(f, day, () => noonOf(day));
    if (text) return text;
  } catch {
    // fall back below
  }
  return fallback();
}

const monthShort = (day: string) => EN_MONTH_SHORT[monthOf(day) - 1] ?? '';
const monthLong = (day: string) => EN_MONTH_LONG[monthOf(day) - 1] ?? '';

/** Day and short month, with the year when it is not the current one. */
export function formatDateShort(day: string, now: number = Date.now()): string {
  const withYear = yearOf(day) !== yearOf(todayStr(now));
  const options: Intl.DateTimeFormatOptions = withYear ? { day: 'numeric', month: 'short', year: 'numeric' } : { day: 'numeric', month: 'short' };
  return platform(day, options, () => {
    const d = dayOfMonth(day);
    if (dateOrder() === 'mdy') return withYear ? `${monthShort(day)} ${d}, ${yearOf(day)}` : `${monthShort(day)} ${d}`;
    return withYear ? `${d} ${monthShort(day)} ${yearOf(day)}` : `${d} ${monthShort(day)}`;
  });
}

const SHORT_WEEKDAY_LANGS = ['ja', 'zh', 'ko'];

/** Weekday, day and short month. */
export function formatDateLong(day: string, now: number = Date.now()): string {
  const lang = dateLanguage();
  if (lang === null) {
    const weekday = platform(day, { weekday: 'long' }, () => EN_WEEKDAY_LONG[weekdayOf(day)]!);
    return `${weekday}, ${formatDateShort(day, now)}`;
  }
  const short = SHORT_WEEKDAY_LANGS.includes(lang.slice(0, 2));
  return platform(day, { weekday: short ? 'short' : 'long', day: 'numeric', month: 'short' }, () => `${EN_WEEKDAY_LONG[weekdayOf(day)]}, ${dayOfMonth(day)} ${monthShort(day)}`);
}

export function formatWeekdayDate(day: string): string {
  return platform(day, { weekday: 'short', day: 'numeric', month: 'short' }, () => `${EN_WEEKDAY_SHORT[weekdayOf(day)]} ${dayOfMonth(day)} ${monthShort(day)}`);
}

export function formatWeekdayDateLong(day: string): string {
  return platform(day, { weekday: 'long', day: 'numeric', month: 'long' }, () => `${EN_WEEKDAY_LONG[weekdayOf(day)]} ${dayOfMonth(day)} ${monthLong(day)}`);
}

export function formatDayMonth(day: string): string {
  return platform(day, { day: 'numeric', month: 'short' }, () => `${dayOfMonth(day)} ${monthShort(day)}`);
}

export function formatDayMonthLong(day: string): string {
  return platform(day, { day: 'numeric', month: 'long' }, () => `${dayOfMonth(day)} ${monthLong(day)}`);
}

export function formatMonthYear(day: string): string {
  return platform(day, { month: 'short', year: 'numeric' }, () => `${monthShort(day)} ${yearOf(day)}`);
}

/** The seven days from `start`: "12 – 18 Mar" inside one month, else both ends in full. */
export function formatWeekRange(start: string): string {
  const end = addDays(start, 6);
  try {
    const f = formatter({ day: 'numeric', month: 'short' }) as (Intl.DateTimeFormat & { formatRange?: (a: Date, b: Date) => string }) | null;
    const text = f?.formatRange?.(noonOf(start), noonOf(end));
    if (text) return text;
  } catch {
    // fall back below
  }
  if (monthOf(start) === monthOf(end)) return `${dayOfMonth(start)} – ${dayOfMonth(end)} ${monthShort(end)}`;
  return `${dayOfMonth(start)} ${monthShort(start)} – ${dayOfMonth(end)} ${monthShort(end)}`;
}

function englishTime12(time: string, withMinutes: boolean): { clock: string; half: 'am' | 'pm' } {
  const m = minutesOfTime(time);
  const h = Math.floor(m / 60);
  const min = m % 60;
  const h12 = h % 12 === 0 ? 12 : h % 12;
  const clock = withMinutes || min !== 0 ? `${h12}:${String(min).padStart(2, '0')}` : String(h12);
  return { clock, half: h < 12 ? 'am' : 'pm' };
}

/** The 12-hour form in the UI language; 9am and 9:30pm when the platform cannot say. */
export function formatTime12(time: string): string {
  try {
    const m = minutesOfTime(time);
    const f = formatter({ hour: 'numeric', minute: '2-digit', hour12: true });
    const text = f && formattedBy(f, time, () => new Date(Date.UTC(2020, 0, 1, Math.floor(m / 60), m % 60)));
    if (text) return text;
  } catch {
    // fall back below
  }
  const { clock, half } = englishTime12(time, false);
  return `${clock}${half}`;
}

export function formatTime(time: string, force24 = false): string {
  return force24 || clockStyle() === '24' ? time : formatTime12(time);
}

/** Start to start plus minutes. */
export function formatTimeRange(start: string, minutes: number): string {
  const end = addMinutesToTime(start, minutes);
  if (clockStyle() === '24') return `${start}–${end}`;
  if (dateLanguage() !== null) return `${formatTime12(start)}–${formatTime12(end)}`;
  const a = englishTime12(start, true);
  const b = englishTime12(end, true);
  if (a.half === b.half && minutes < 720) return `${a.clock}–${b.clock} ${b.half}`;
  return `${a.clock} ${a.half}–${b.clock} ${b.half}`;
}

export function formatDuration(minutes: number): string {
  const m = Math.max(0, Math.round(minutes));
  if (m > 0 && m % 10_080 === 0) return t('duration.weeks', { count: m / 10_080 });
  if (m > 0 && m % 1_440 === 0) return t('duration.days', { count: m / 1_440 });
  const hours = Math.floor(m / 60);
  const rest = m % 60;
  if (hours > 0 && rest > 0) return t('duration.hoursMinutes', { hours, minutes: rest });
  if (hours > 0) return t('duration.hours', { count: hours });
  return t('duration.minutes', { count: rest });
}

/** "{duration} before", or "At time of task" for 0. */
export function describeOffset(minutes: number): string {
  return minutes === 0 ? t('duration.atTimeOfTask') : t('duration.before', { duration: formatDuration(minutes) });
}
export const describeReminder = describeOffset;

export function timeAgo(instant: number, now: number = Date.now()): string {
  const diff = now - instant;
  if (diff < 45_000) return t('dates.justNow');
  const minutes = Math.round(diff / 60_000);
  if (minutes < 60) return t('dates.minutesAgo', { count: minutes });
  const hours = Math.round(diff / 3_600_000);
  if (hours < 24) return t('dates.hoursAgo', { count: hours });
  const days = Math.round(diff / 86_400_000);
  if (days <= 7) return t('dates.daysAgo', { count: days });
  return formatDateShort(toDateStr(instant), now);
}

/** Items joined the way the interface language lists things ("a, b and c"). */
export function listWithAnd(items: readonly string[]): string {
  try {
    return new Intl.ListFormat(localeTag(), { style: 'long', type: 'conjunction' }).format(items);
  } catch {
    return items.join(', ');
  }
}

export function joinNames(names: readonly string[]): string {
  return names.join(t('dates.listSeparator') || ', ');
}

export interface FormatDueOptions {
  now?: number;
  /** The day the view shows: a due on it shows only its time. */
  shownDay?: string | null;
  force24?: boolean;
}

/** Relative text of a due: Today, Tomorrow, a weekday or a date, with the time. */
export function formatDue(due: Due | null | undefined, options: FormatDueOptions = {}): string {
  if (!due || typeof due.date !== 'string') return '';
  const now = options.now ?? Date.now();
  if (dueInOtherZone(due)) {
    const local = formatDue(localizeDue(due) as Due, options);
    const own = options.force24 ? due.time! : formatTime(due.time!);
    return `${local} · ${own} ${timeZoneCity(due.tz!)}`;
  }
  const time = typeof due.time === 'string' ? formatTime(due.time, options.force24) : '';
  if (options.shownDay && due.date === options.shownDay) return time;
  const away = daysBetween(todayStr(now), due.date);
  let word: string;
  if (away === 0) word = t('common.today');
  else if (away === 1) word = t('common.tomorrow');
  else if (away === -1) word = t('dates.yesterday');
  else if (away >= 2 && away <= 6) word = WEEKDAY_LONG[weekdayOf(due.date)] ?? '';
  else word = formatDateShort(due.date, now);
  return time ? `${word} ${time}` : word;
}

function timedToday(due: Due | null | undefined, now: number): boolean {
  if (!due || typeof due.time !== 'string' || typeof due.date !== 'string') return false;
  return (localizeDue(due) as Due).date === todayStr(now);
}

/** "{count} minutes late" or "{count} hours late" for a timed due of today; else the empty text. */
export function describeLateness(due: Due | null | undefined, now: number = Date.now()): string {
  if (!timedToday(due, now)) return '';
  const late = Math.floor((now - dueInstant(due!)) / 60_000);
  if (late < 1) return '';
  if (late < 60) return t('dates.minutesLate', { count: late });
  return t('dates.hoursLate', { count: Math.floor(late / 60) });
}

/** "Now" or "{count} minutes left" within the hour before a timed due of today. */
export function describeTimeLeft(due: Due | null | undefined, now: number = Date.now()): string {
  if (!timedToday(due, now)) return '';
  const left = dueInstant(due!) - now;
  if (-left >= 60_000) return '';
  if (left <= 0) return t('dates.dueNow');
  const minutes = Math.ceil(left / 60_000);
  return minutes <= COUNTDOWN_MINUTES ? t('dates.minutesLeft', { count: minutes }) : '';
}

export function describeDueSoon(due: Due | null | undefined, now: number = Date.now()): string {
  return describeLateness(due, now) || describeTimeLeft(due, now);
}

function names(options: Intl.DateTimeFormatOptions, count: number, dayFor: (i: number) => string, english: string[]): string[] {
  try {
    const f = formatter(options);
    if (f) {
      const out = Array.from({ length: count }, (_, i) => f.format(noonOf(dayFor(i))));
      if (out.every((n) => n !== '')) return out;
    }
  } catch {
    // English below
  }
  return [...english];
}

// 2023-01-01 was a Sunday.
const weekdayDay = (i: number) => `2023-01-0${i + 1}`;
const monthDay = (i: number) => `2023-${String(i + 1).padStart(2, '0')}-15`;

export const WEEKDAY_SHORT: string[] = lazily(() => names({ weekday: 'short' }, 7, weekdayDay, EN_WEEKDAY_SHORT));
export const WEEKDAY_NARROW: string[] = lazily(() => names({ weekday: 'narrow' }, 7, weekdayDay, EN_WEEKDAY_NARROW));
export const WEEKDAY_LONG: string[] = lazily(() => names({ weekday: 'long' }, 7, weekdayDay, EN_WEEKDAY_LONG));
export const MONTH_SHORT: string[] = lazily(() => names({ month: 'short' }, 12, monthDay, EN_MONTH_SHORT));
export const MONTH_LONG: string[] = lazily(() => names({ month: 'long' }, 12, monthDay, EN_MONTH_LONG));

/** Two-letter weekday names when they are all different, else narrow ones, else short ones. */
export const WEEKDAY_ABBREV: string[] = lazily(() => {
  const short = names({ weekday: 'short' }, 7, weekdayDay, EN_WEEKDAY_SHORT);
  const two = short.map((n) => [...n].slice(0, 2).join(''));
  if (new Set(two).size === 7) return two;
  const narrow = names({ weekday: 'narrow' }, 7, weekdayDay, EN_WEEKDAY_NARROW);
  if (new Set(narrow).size === 7) return narrow;
  return short;
});

const pad2 = (n: number) => String(n).padStart(2, '0');

/**
 * A day as digits, for a field a person reads and types into: the language's separators and year
 * place, with day and month in the date order in force ("13.12.2026", "12/13/2026", "2026/12/13").
 */
export function formatDateNumeric(day: string): string {
  const d = pad2(dayOfMonth(day));
  const m = pad2(monthOf(day));
  const y = String(yearOf(day));
  const order = dateOrder();
  try {
    const parts = formatter({ day: '2-digit', month: '2-digit', year: 'numeric' })?.formatToParts(noonOf(day));
    if (parts) {
      const dayFirst = parts.findIndex((p) => p.type === 'day') < parts.findIndex((p) => p.type === 'month');
      // The language gives separators and the year's place; the order of day and month is the user's.
      const swap = dayFirst !== (order === 'dmy');
      return parts.map((p) => (p.type === 'day' ? (swap ? m : d) : p.type === 'month' ? (swap ? d : m) : p.type === 'year' ? y : p.value)).join('');
    }
  } catch {
    // fall back below
  }
  return order === 'mdy' ? `${m}/${d}/${y}` : `${d}/${m}/${y}`;
}

/**
 * The day a person typed in the date order in force: day, month and year in any separators, the
 * year first when it has four digits, a two-digit year in this century, no year for this year.
 * Null for anything that is not a calendar day.
 */
export function parseTypedDate(text: string, today: string): string | null {
  const groups = text.match(/\d+/g) ?? [];
  if (groups.length < 2 || groups.length > 3 || /[^\d\s./\-,年月日]/u.test(text)) return null;
  const numbers = groups.map(Number);
  let year: number;
  let month: number;
  let day: number;
  if (groups.length === 3 && groups[0]!.length === 4) {
    [year, month, day] = numbers as [number, number, number];
  } else {
    const [a, b, c] = numbers as [number, number, number | undefined];
    [day, month] = dateOrder() === 'mdy' ? [b, a] : [a, b];
    year = c === undefined ? yearOf(today) : groups[2]!.length <= 2 ? 2000 + c : c;
  }
  if (year < 1000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > new Date(Date.UTC(year, month, 0)).getUTCDate()) return null;
  return `${year}-${pad2(month)}-${pad2(day)}`;
}

// The language's own words for before and after noon ("AM", "nachm.", "午後"), read once per language.
function dayPeriods(): { am: string; pm: string } {
  const read = (hour: number) => {
    try {
      const f = formatter({ hour: 'numeric', hour12: true });
      return (f?.formatToParts(new Date(Date.UTC(2020, 0, 1, hour))).find((p) => p.type === 'dayPeriod')?.value ?? '').toLowerCase();
    } catch {
      return '';
    }
  };
  return { am: read(9), pm: read(15) };
}

/**
 * The "HH:MM" of a time a person typed: "9", "930", "9:30", "9.30", "21h30", with am or pm (or the
 * language's own words for them) in 12-hour form. "" for an empty text, null for anything else.
 */
export function parseTypedTime(text: string): string | null {
  const typed = text.trim().toLowerCase();
  if (typed === '') return '';
  const m = /^(?:\D*?)(\d{1,2})(?:\s*[:.h]\s*(\d{2})|(\d{2}))?(?!\d)/u.exec(typed);
  if (!m) return null;
  let hour = Number(m[1]);
  const minute = Number(m[2] ?? m[3] ?? 0);
  const words = typed.replace(/[\d\s:.h]/gu, '');
  const periods = dayPeriods();
  const pm = /^p\.?m\.?$/.test(words) || (periods.pm !== '' && typed.includes(periods.pm));
  const am = /^a\.?m\.?$/.test(words) || (periods.am !== '' && typed.includes(periods.am));
  if (pm || am) {
    if (hour > 12) return null;
    hour = (hour % 12) + (pm ? 12 : 0);
  } else if (words !== '') {
    return null;
  }
  if (/\d/.test(typed.slice(m[0].length))) return null;
  if (hour > 23 || minute > 59) return null;
  return `${pad2(hour)}:${pad2(minute)}`;
}
