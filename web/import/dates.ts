import { addDays, daysBetween, dayText, daysInMonth, toDateStr, toTimeStr, type Due } from '../model';
import { allDayOffset } from '../reminders';

export interface DateReadOptions {
  /** The file writes day before month where a date could be read either way. */
  dayFirst?: boolean;
  now?: number;
}

/** A day and a time of day (null: all day), as written or in local time. */
export type DateTime = Due;

const MONTHS = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september', 'october', 'november', 'december'];
const WEEKDAY_WORD = /^(?:mon|tue|tues|wed|thu|thur|thurs|fri|sat|sun)(?:day|nesday|sday|urday)?\.?\s+/i;

function monthNumber(word: string): number | null {
  const w = word.toLowerCase().replace(/\.$/, '');
  if (w.length < 3) return null;
  const at = MONTHS.findIndex((m) => m === w || (m.startsWith(w) && (w.length === 3 || (w === 'sept' && m === 'september'))));
  return at < 0 ? null : at + 1;
}

/** The day, or null when the calendar has no such date. */
function validDay(year: number, month: number, day: number): string | null {
  if (!Number.isInteger(year) || year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return null;
  return day > daysInMonth(year, month) ? null : dayText(year, month, day);
}

function fullYear(y: string): number {
  return y.length <= 2 ? 2000 + Number(y) : Number(y);
}

/** The date of a month and day nearest to today within last, this and next year. */
function nearestYear(month: number, day: number, now: number): string | null {
  const today = toDateStr(now);
  const year = Number(today.slice(0, 4));
  let best: string | null = null;
  for (const y of [year - 1, year, year + 1]) {
    const d = validDay(y, month, day);
    if (d && (best === null || Math.abs(daysBetween(today, d)) < Math.abs(daysBetween(today, best)))) best = d;
  }
  return best;
}

/** "H:MM[:SS]" with optional am/pm, or "H am/pm", as "HH:MM"; 12-hour hours run 1 to 12. */
export function parseTimeToken(text: string): string | null {
  const m = /^(\d{1,2})(?::(\d{2})(?::(\d{2}))?)?\s*([ap]\.?m\.?)?$/i.exec(text.trim());
  if (!m) return null;
  let hour = Number(m[1]);
  const minute = m[2] === undefined ? 0 : Number(m[2]);
  const half = m[4]?.toLowerCase().charAt(0);
  if (m[2] === undefined && !half) return null;
  if (minute > 59 || (m[3] !== undefined && Number(m[3]) > 59)) return null;
  if (half) {
    if (hour < 1 || hour > 12) return null;
    hour = (hour % 12) + (half === 'p' ? 12 : 0);
  } else if (hour > 23) return null;
  return `${String(hour).padStart(2, '0')}:${String(minute).padStart(2, '0')}`;
}

const ISO = /^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)?\s*(Z|UTC|GMT|[+-]\d{2}(?::?\d{2})?)?$/i;

function offsetMinutes(zone: string): number {
  if (/^(z|utc|gmt)$/i.test(zone)) return 0;
  const m = /^([+-])(\d{2}):?(\d{2})?$/.exec(zone)!;
  return (m[1] === '-' ? -1 : 1) * (Number(m[2]) * 60 + Number(m[3] ?? 0));
}

function parseIso(m: RegExpExecArray): DateTime | null {
  const [, y, mo, d, h, mi, s, zone] = m;
  const day = validDay(Number(y), Number(mo), Number(d));
  if (!day) return null;
  if (h === undefined) return { date: day, time: null };
  if (Number(h) > 23 || Number(mi) > 59 || Number(s ?? 0) > 59) return null;
  if (zone === undefined) return { date: day, time: `${h}:${mi}` };
  // With a zone the instant is shown on this computer's clock.
  const instant = Date.UTC(Number(y), Number(mo) - 1, Number(d), Number(h), Number(mi), Number(s ?? 0)) - offsetMinutes(zone) * 60000;
  return { date: toDateStr(instant), time: toTimeStr(instant) };
}

/** Numbers of a numeric date, D-M-Y or M-D-Y, or null when the text is not one. */
function numericParts(text: string): [string, string, string] | null {
  const m = /^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4}|\d{2})$/.exec(text);
  return m ? [m[1]!, m[2]!, m[3]!] : null;
}

function parseDay(rest: string, options: DateReadOptions, now: number): string | null {
  const text = rest.trim().toLowerCase();
  const today = toDateStr(now);
  if (text === 'today') return today;
  if (text === 'tomorrow' || text === 'tmrw') return addDays(today, 1);
  if (text === 'yesterday') return addDays(today, -1);
  let m = /^(\d{4})[-/.](\d{1,2})[-/.](\d{1,2})$/.exec(text);
  if (m) return validDay(Number(m[1]), Number(m[2]), Number(m[3]));
  const nums = numericParts(text);
  if (nums) {
    const a = Number(nums[0]);
    const b = Number(nums[1]);
    const dayFirst = a > 12 ? true : b > 12 ? false : !!options.dayFirst;
    return validDay(fullYear(nums[2]), dayFirst ? b : a, dayFirst ? a : b);
  }
  m = /^(\d{1,2})(?:st|nd|rd|th)?\s+([a-z]+\.?)(?:\s+(\d{4}))?$/.exec(text);
  if (m) return monthDay(monthNumber(m[2]!), Number(m[1]), m[3], now);
  m = /^([a-z]+\.?)\s+(\d{1,2})(?:st|nd|rd|th)?(?:\s+(\d{4}))?$/.exec(text);
  if (m) return monthDay(monthNumber(m[1]!), Number(m[2]), m[3], now);
  return null;
}

function monthDay(month: number | null, day: number, year: string | undefined, now: number): string | null {
  if (month === null) return null;
  return year === undefined ? nearestYear(month, day, now) : validDay(Number(year), month, day);
}

/**
 * A date and time as other programs write them: ISO forms (with a zone, converted to local time),
 * numeric day-month-year either way round, month names, and today/tomorrow/yesterday, with an
 * optional time. Null when nothing, or no real calendar date, is read.
 */
export function parseDateTime(value: string | undefined, options: DateReadOptions = {}): DateTime | null {
  const raw = (value ?? '').trim();
  if (raw === '' || raw.length > 100) return null;
  const iso = ISO.exec(raw);
  if (iso) return parseIso(iso);
  const now = options.now ?? Date.now();
  let text = raw
    .replace(/,/g, ' ')
    .replace(/\s+at\s+/gi, ' ')
    .replace(/\s+/g, ' ')
    .trim();
  text = text.replace(WEEKDAY_WORD, '');
  let time: string | null = null;
  const timed = /^(.*?)\s+(\d{1,2}(?::\d{2}(?::\d{2})?)?\s*(?:[ap]\.?m\.?)?)$/i.exec(text);
  if (timed) {
    const token = parseTimeToken(timed[2]!);
    if (token) {
      time = token;
      text = timed[1]!;
    }
  }
  const day = parseDay(text, options, now);
  return day ? { date: day, time } : null;
}

/** A date-time whose time is midnight, read as all day. */
export function allDayAtMidnight(due: DateTime | null): DateTime | null {
  return due && due.time === '00:00' ? { date: due.date, time: null } : due;
}

/**
 * Whether a file writes day before month: among its date cells some first number is above 12 and
 * no second number is.
 */
export function dayFirstOf(cells: Iterable<string>): boolean {
  let firstOver = false;
  for (const cell of cells) {
    const m = /^\s*(?:[a-z]+,?\s+)?(\d{1,2})[-/.](\d{1,2})[-/.]\d{2,4}/i.exec(cell);
    if (!m) continue;
    if (Number(m[2]) > 12) return false;
    if (Number(m[1]) > 12) firstOver = true;
  }
  return firstOver;
}

/** The instant of a date-time on this computer's clock (midnight for a day alone). */
export function instantOf(value: DateTime): number {
  return localInstant(value.date, value.time ?? '00:00');
}

function localInstant(day: string, time: string): number {
  const [y, mo, d] = day.split('-').map(Number) as [number, number, number];
  const [h, mi] = time.split(':').map(Number) as [number, number];
  const date = new Date(2000, 0, 1, h, mi);
  date.setFullYear(y, mo - 1, d);
  return date.getTime();
}

/**
 * A source's reminder as minutes before the due: with no due the reminder's day becomes an all-day
 * due; a reminder after the due moves the due to it while it still lies ahead, else is dropped.
 */
export function dueWithReminder(due: Due | null, reminder: DateTime | null, now: number): { due: Due | null; reminders: number[] } {
  if (!reminder) return { due, reminders: [] };
  const at = reminder.time ?? '09:00';
  if (!due) return { due: { date: reminder.date, time: null }, reminders: [allDayOffset(0, at)] };
  const reminderAt = localInstant(reminder.date, at);
  if (due.time !== null) {
    const minutes = Math.round((localInstant(due.date, due.time) - reminderAt) / 60000);
    if (minutes >= 0) return { due, reminders: [minutes] };
    return reminderAt > now ? { due: { date: reminder.date, time: at }, reminders: [0] } : { due, reminders: [] };
  }
  const daysEarly = daysBetween(reminder.date, due.date);
  if (daysEarly >= 0) return { due, reminders: [allDayOffset(daysEarly, at)] };
  return reminderAt > now ? { due: { date: reminder.date, time: null }, reminders: [allDayOffset(0, at)] } : { due, reminders: [] };
}
