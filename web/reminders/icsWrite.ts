// The calendar file of the user's dated tasks, planned sessions and countdowns. Times are written
// floating on the device's clock, as the user sees them in the lists.
import { t } from '../i18n';
import { addDays, countdownTargetDate, daysBetween, dueInstant, localizeDue, toDateStr, toTimeStr, type Countdown, type Due, type PlannedSession, type Recurrence, type Task } from '../model';

export interface IcsOptions {
  /** The calendar's name; "Quorvane" when absent. */
  readonly name?: string;
  readonly now: number;
}

const DAY_CODES = ['SU', 'MO', 'TU', 'WE', 'TH', 'FR', 'SA'];
const FIRST_LINE_BYTES = 75;
// A continuation line begins with a space, which counts towards its 75.
const NEXT_LINE_BYTES = 74;

/**
 * Text for a value: backslash, semicolon and comma escaped, and every line break written as "\n" —
 * a lone CR too, which would otherwise end the file's line in the middle of a value.
 */
export function escapeIcsText(value: string): string {
  return value.replace(/[\\;,]/g, (c) => `\\${c}`).replace(/\r\n|\r|\n/g, '\\n');
}

function utf8Length(char: string): number {
  const code = char.codePointAt(0)!;
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

/** The line folded before the character that would pass 75 bytes (74 after the first line). */
export function foldIcsLine(line: string): string {
  const pieces: string[] = [];
  let current = '';
  let bytes = 0;
  for (const char of line) {
    const size = utf8Length(char);
    if (bytes + size > (pieces.length === 0 ? FIRST_LINE_BYTES : NEXT_LINE_BYTES)) {
      pieces.push(current);
      current = '';
      bytes = 0;
    }
    current += char;
    bytes += size;
  }
  pieces.push(current);
  return pieces.join('\r\n ');
}

const compactDate = (day: string): string => day.replace(/-/g, '');
const compactTime = (time: string): string => `${time.replace(':', '')}00`;

/** A floating local time, YYYYMMDDTHHMM00. */
function localStamp(instant: number): string {
  return `${compactDate(toDateStr(instant))}T${compactTime(toTimeStr(instant))}`;
}

function utcStamp(instant: number): string {
  const iso = new Date(instant).toISOString();
  return `${iso.slice(0, 10).replace(/-/g, '')}T${iso.slice(11, 13)}${iso.slice(14, 16)}00Z`;
}

type Lines = string[];

function timedEvent(lines: Lines, start: number, minutes: number): void {
  lines.push(`DTSTART:${localStamp(start)}`, `DTEND:${localStamp(start + minutes * 60_000)}`);
}

function dateEvent(lines: Lines, day: string): void {
  lines.push(`DTSTART;VALUE=DATE:${compactDate(day)}`, `DTEND;VALUE=DATE:${compactDate(addDays(day, 1))}`);
}

function sessionStart(session: PlannedSession): number {
  return dueInstant({ date: session.date, time: session.time, ...(session.tz ? { tz: session.tz } : {}) });
}

/**
 * A series as the file writes it: on the device's clock. A due fixed to another zone starts at its
 * local day and time, which may be a day off its own date; the days the rule names in the task's
 * zone (its skipped days, its end, its weekdays) move by the same days, so each still meets the
 * occurrence it means.
 */
interface WrittenSeries {
  readonly due: Due;
  /** Local day of the start minus the due's own date. */
  readonly shift: number;
}

function writtenSeries(due: Due): WrittenSeries {
  const local = localizeDue(due) as Due;
  return { due: { date: local.date, time: local.time }, shift: daysBetween(due.date, local.date) };
}

const weekdayCode = (weekday: number, shift: number): string => DAY_CODES[(((weekday + shift) % 7) + 7) % 7]!;

/** The RRULE line of a task's repeat rule on its due. */
function ruleLine(rule: Recurrence, { due, shift }: WrittenSeries): string {
  const interval = Math.max(1, Math.floor(rule.interval) || 1);
  const nth = rule.byNthWeekday;
  const days = (weekdays: readonly number[]) => weekdays.map((d) => weekdayCode(d, shift)).join(',');
  let line: string;
  if (rule.freq === 'weekdays') line = `RRULE:FREQ=WEEKLY;BYDAY=${days([1, 2, 3, 4, 5])}`;
  else if (rule.freq === 'weekly' && rule.byWeekday && rule.byWeekday.length > 0) {
    line = `RRULE:FREQ=WEEKLY;INTERVAL=${interval};BYDAY=${days(rule.byWeekday)}`;
  } else if ((rule.freq === 'monthly' || rule.freq === 'yearly') && nth) {
    const month = rule.freq === 'yearly' ? `;BYMONTH=${Number(due.date.slice(5, 7))}` : '';
    line = `RRULE:FREQ=${rule.freq.toUpperCase()};INTERVAL=${interval}${month};BYDAY=${nth.nth}${weekdayCode(nth.weekday, shift)}`;
  } else line = `RRULE:FREQ=${rule.freq.toUpperCase()};INTERVAL=${interval}`;
  if (rule.until) line += `;UNTIL=${compactDate(addDays(rule.until, shift))}${due.time !== null ? 'T235959' : ''}`;
  return line;
}

function exceptLine(rule: Recurrence, { due, shift }: WrittenSeries): string | null {
  const except = rule.except ?? [];
  if (except.length === 0) return null;
  if (due.time === null) return `EXDATE;VALUE=DATE:${except.map(compactDate).join(',')}`;
  return `EXDATE:${except.map((day) => `${compactDate(addDays(day, shift))}T${compactTime(due.time!)}`).join(',')}`;
}

function withNotes(lines: Lines, notes: string): void {
  if (notes.trim() !== '') lines.push(`DESCRIPTION:${escapeIcsText(notes)}`);
}

function taskEvents(task: Task, stamp: string): Lines {
  const lines: Lines = [];
  const title = task.status === 'done' ? `✓ ${task.title}` : task.title;
  for (const session of task.sessions ?? []) {
    lines.push('BEGIN:VEVENT', `UID:${task.id}-${session.id}@quorvane`, `DTSTAMP:${stamp}`, `SUMMARY:${escapeIcsText(title)}`);
    timedEvent(lines, sessionStart(session), session.minutes);
    withNotes(lines, task.notes);
    lines.push('END:VEVENT');
  }
  const when = task.due ?? task.deadline;
  if (!when) return lines;
  const summary = task.due ? title : `${t('ics.dueBy')}${title}`;
  lines.push('BEGIN:VEVENT', `UID:${task.id}@quorvane`, `DTSTAMP:${stamp}`, `SUMMARY:${escapeIcsText(summary)}`);
  if (when.time !== null) timedEvent(lines, dueInstant(when), task.durationMinutes ?? 30);
  else dateEvent(lines, when.date);
  withNotes(lines, task.notes);
  if (task.due && task.recurrence) {
    const series = writtenSeries(task.due);
    lines.push(ruleLine(task.recurrence, series));
    const except = exceptLine(task.recurrence, series);
    if (except) lines.push(except);
  }
  lines.push('END:VEVENT');
  return lines;
}

function countdownEvent(countdown: Countdown, stamp: string, now: number): Lines {
  const lines = ['BEGIN:VEVENT', `UID:${countdown.id}@quorvane`, `DTSTAMP:${stamp}`, `SUMMARY:${escapeIcsText(`${countdown.icon} ${countdown.title}`)}`];
  dateEvent(lines, countdownTargetDate(countdown, now));
  if (countdown.yearly) lines.push('RRULE:FREQ=YEARLY');
  withNotes(lines, countdown.notes);
  lines.push('END:VEVENT');
  return lines;
}

/** The calendar file: CRLF line ends, folded lines, one event per dated task, session and countdown. */
export function buildIcs(tasks: Iterable<Task>, countdowns: Iterable<Countdown>, options: IcsOptions): string {
  const stamp = utcStamp(options.now);
  const lines = ['BEGIN:VCALENDAR', 'VERSION:2.0', 'PRODID:-//Quorvane//Tasks//EN', 'CALSCALE:GREGORIAN', `X-WR-CALNAME:${escapeIcsText(options.name ?? 'Quorvane')}`];
  for (const task of tasks) if (!task.deleted) lines.push(...taskEvents(task, stamp));
  for (const countdown of countdowns) if (!countdown.deleted) lines.push(...countdownEvent(countdown, stamp, options.now));
  lines.push('END:VCALENDAR');
  return lines.map(foldIcsLine).join('\r\n') + '\r\n';
}
