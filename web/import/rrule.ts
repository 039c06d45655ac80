import { dayText, isValidDateStr, untilAfterTimes, type NthWeek, type Recurrence } from '../model';
import { REPEAT_COUNT_MAX } from './constants';

const DAY_CODES = ['SU', 'MO', 'TU', 'WE', 'TH', 'FR', 'SA'];
const WORKDAYS = [1, 2, 3, 4, 5];

/** Parts the task model has no place for but that do not change which days a rule picks. */
const HARMLESS = new Set(['FREQ', 'INTERVAL', 'UNTIL', 'COUNT', 'BYDAY', 'BYSETPOS', 'WKST', 'BYMONTHDAY', 'BYMONTH']);

function dayOf(value: string): string | null {
  const m = /^(\d{4})(\d{2})(\d{2})/.exec(value.trim());
  const day = m ? dayText(Number(m[1]), Number(m[2]), Number(m[3])) : null;
  return day && isValidDateStr(day) ? day : null;
}

function nthOf(position: number): NthWeek | null {
  if (position === 5 || position === -1) return -1;
  return position >= 1 && position <= 4 ? (position as NthWeek) : null;
}

function sameDays(a: readonly number[], b: readonly number[]): boolean {
  return a.length === b.length && a.every((d, i) => d === b[i]);
}

/** EXDATE values of the lines that hold them ("EXDATE;VALUE=DATE:20260105,20260112"). */
function exceptDays(lines: readonly string[], parts: ReadonlyMap<string, string>): string[] {
  const values = lines.filter((l) => /^EXDATE[;:]/i.test(l)).map((l) => l.slice(l.indexOf(':') + 1));
  const inline = parts.get('EXDATE');
  if (inline) values.push(inline);
  return [...new Set(values.flatMap((v) => v.split(',')).flatMap((v) => dayOf(v) ?? []))].sort();
}

function byDayRule(freq: string, byday: string, setpos: string | undefined): Pick<Recurrence, 'freq' | 'byWeekday' | 'byNthWeekday'> | null {
  const items = byday.split(',').map((s) => /^([+-]?\d{1,2})?(SU|MO|TU|WE|TH|FR|SA)$/.exec(s.trim().toUpperCase()));
  if (items.some((m) => !m)) return null;
  const days = items.map((m) => DAY_CODES.indexOf(m![2]!));
  if (freq === 'MONTHLY' || freq === 'YEARLY') {
    const position = items.length === 1 && items[0]![1] !== undefined ? Number(items[0]![1]) : setpos !== undefined && items.length === 1 ? Number(setpos) : null;
    if (position === null || !Number.isInteger(position)) return null;
    const nth = nthOf(position);
    if (nth === null) return null;
    return { freq: freq === 'MONTHLY' ? 'monthly' : 'yearly', byNthWeekday: { nth, weekday: days[0]! } };
  }
  if (items.some((m) => m![1] !== undefined) || setpos !== undefined) return null;
  const sorted = [...new Set(days)].sort((a, b) => a - b);
  return { freq: 'weekly', byWeekday: sorted };
}

/**
 * An iCalendar repeat rule as the task model's recurrence, or null when the model cannot say it
 * (hourly rules, several months, days of the year, several positions…). A COUNT needs the start day.
 */
export function recurrenceFromRrule(text: string | undefined, startDay?: string | null): Recurrence | null {
  const lines = (text ?? '')
    .split(/\r?\n/)
    .map((l) => l.trim())
    .filter(Boolean);
  const ruleLine = lines.find((l) => /^(RRULE:)?FREQ=/i.test(l) || /(^|;)FREQ=/i.test(l));
  if (!ruleLine) return null;
  const parts = new Map<string, string>();
  for (const part of ruleLine.replace(/^RRULE:/i, '').split(';')) {
    const eq = part.indexOf('=');
    if (eq > 0) parts.set(part.slice(0, eq).trim().toUpperCase(), part.slice(eq + 1).trim());
  }
  if ([...parts.keys()].some((k) => !HARMLESS.has(k) && k !== 'EXDATE')) return null;
  const freq = (parts.get('FREQ') ?? '').toUpperCase();
  const interval = Math.max(1, Math.floor(Number(parts.get('INTERVAL') ?? '1')) || 1);
  const monthDays = parts.get('BYMONTHDAY');
  const months = parts.get('BYMONTH');
  if (months !== undefined && (freq !== 'YEARLY' || !/^\d{1,2}$/.test(months))) return null;
  if (monthDays !== undefined && (!['MONTHLY', 'YEARLY'].includes(freq) || !/^\d{1,2}$/.test(monthDays) || Number(monthDays) < 1 || Number(monthDays) > 31)) return null;
  let rule: Recurrence;
  const byday = parts.get('BYDAY');
  if (freq === 'DAILY') {
    if (byday !== undefined || parts.has('BYSETPOS')) return null;
    rule = { freq: 'daily', interval };
  } else if (freq === 'WEEKLY' || freq === 'MONTHLY' || freq === 'YEARLY') {
    if (byday !== undefined) {
      if (monthDays !== undefined) return null;
      const shape = byDayRule(freq, byday, parts.get('BYSETPOS'));
      if (!shape) return null;
      rule = { ...shape, interval };
      if (shape.freq === 'weekly' && interval === 1 && sameDays(shape.byWeekday ?? [], WORKDAYS)) rule = { freq: 'weekdays', interval: 1 };
    } else {
      if (parts.has('BYSETPOS')) return null;
      rule = { freq: freq === 'WEEKLY' ? 'weekly' : freq === 'MONTHLY' ? 'monthly' : 'yearly', interval };
      if (monthDays !== undefined && freq === 'MONTHLY') rule.byMonthDay = Number(monthDays);
    }
  } else return null;
  const until = parts.get('UNTIL');
  const count = Number(parts.get('COUNT'));
  if (until !== undefined) {
    const day = dayOf(until);
    if (day) rule.until = day;
  } else if (startDay && Number.isInteger(count) && count >= 1 && count <= REPEAT_COUNT_MAX) {
    rule.until = untilAfterTimes({ date: startDay, time: null }, rule, count);
  }
  const except = exceptDays(lines, parts);
  if (except.length > 0) rule.except = except;
  return rule;
}
