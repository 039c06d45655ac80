import { addDays, addUnit, firstRepeatDay, toDateStr, untilAfterTimes, type DayUnit, type Due, type NthWeek, type Recurrence } from '../model';
import { parseDateTime, parseTimeToken } from './dates';
import { REPEAT_COUNT_MAX } from './constants';

const WEEKDAY_NAMES = ['sunday', 'monday', 'tuesday', 'wednesday', 'thursday', 'friday', 'saturday'];
const SHORT_DAYS = ['sun', 'mon', 'tue', 'wed', 'thu', 'fri', 'sat'];
const MONTH_NAMES = ['january', 'february', 'march', 'april', 'may', 'june', 'july', 'august', 'september', 'october', 'november', 'december'];
const ORDINALS: Record<string, NthWeek> = { '1st': 1, first: 1, '2nd': 2, second: 2, '3rd': 3, third: 3, '4th': 4, fourth: 4, '5th': -1, fifth: -1, last: -1 };
const UNITS: Record<string, DayUnit> = { day: 'day', week: 'week', month: 'month', year: 'year' };

function weekdayNumber(word: string): number | null {
  const w = word.replace(/s$/, '');
  const at = WEEKDAY_NAMES.indexOf(w);
  if (at >= 0) return at;
  const short = SHORT_DAYS.indexOf(w.slice(0, 3));
  return short >= 0 && w.length <= 4 ? short : null;
}

function monthNumber(word: string): number | null {
  const at = MONTH_NAMES.findIndex((m) => m === word || (word.length >= 3 && m.startsWith(word)));
  return at < 0 ? null : at + 1;
}

/** "other" → 2, "3" → 3, nothing → 1; null for anything else. */
function intervalOf(word: string | undefined): number | null {
  if (word === undefined || word === 'single') return 1;
  if (word === 'other') return 2;
  return /^\d{1,3}$/.test(word) && Number(word) >= 1 ? Number(word) : null;
}

interface RuleShape {
  rule: Recurrence;
  month?: number;
}

function coreRule(core: string): RuleShape | null {
  const simple: Record<string, Recurrence['freq']> = { daily: 'daily', weekly: 'weekly', monthly: 'monthly', yearly: 'yearly', annually: 'yearly' };
  if (simple[core]) return { rule: { freq: simple[core]!, interval: 1 } };
  let m = /^every(?: (other|single|\d+))? (day|week|month|year)s?$/.exec(core);
  if (m) {
    const interval = intervalOf(m[1]);
    if (interval === null) return null;
    const freq = ({ day: 'daily', week: 'weekly', month: 'monthly', year: 'yearly' } as const)[m[2] as 'day' | 'week' | 'month' | 'year'];
    return { rule: { freq, interval } };
  }
  if (/^every (weekday|workday|work day|business day)s?$/.test(core)) return { rule: { freq: 'weekdays', interval: 1 } };
  if (/^every weekends?$/.test(core)) return { rule: { freq: 'weekly', interval: 1, byWeekday: [0, 6] } };
  m = /^every (?:(other|\d+) months on the |month on the |)(\S+) (\S+?)(?: (?:of|in) (?:the |every |each )?(\S+))?$/.exec(core);
  if (m && ORDINALS[m[2]!] !== undefined && weekdayNumber(m[3]!) !== null) {
    const interval = intervalOf(m[1]);
    const nth = ORDINALS[m[2]!]!;
    const weekday = weekdayNumber(m[3]!)!;
    const monthWord = m[4];
    if (interval === null) return null;
    if (monthWord === undefined || monthWord === 'month') return { rule: { freq: 'monthly', interval, byNthWeekday: { nth, weekday } } };
    const month = monthNumber(monthWord);
    if (month === null || m[1] !== undefined) return null;
    return { rule: { freq: 'yearly', interval: 1, byNthWeekday: { nth, weekday } }, month };
  }
  m = /^every (other )?(.+)$/.exec(core);
  if (m) {
    const words = m[2]!.split(/\s*(?:,|\band\b|\s)\s*/).filter(Boolean);
    const days = words.map(weekdayNumber);
    if (days.length === 0 || days.some((d) => d === null)) return null;
    const sorted = [...new Set(days as number[])].sort((a, b) => a - b);
    const interval = m[1] ? 2 : 1;
    if (interval === 1 && sorted.join() === '1,2,3,4,5') return { rule: { freq: 'weekdays', interval: 1 } };
    return { rule: { freq: 'weekly', interval, byWeekday: sorted } };
  }
  return null;
}

const CLAUSE = /\s+(starting|from|beginning|start|until|ending|till|for)\s+/;

/**
 * A repeat written the way that program writes it ("every other week starting Jan 5 at 9am") as a
 * recurrence and the first due; null when the text is not such a repeat.
 */
export function parseTodoistRecurrence(text: string, now: number = Date.now()): { due: Due; recurrence: Recurrence } | null {
  let s = text
    .toLowerCase()
    .trim()
    .replace(/\s+/g, ' ')
    .replace(/\bevery!/g, 'every')
    .replace(/^ev\b/, 'every');
  if (!/^(every|daily|weekly|monthly|yearly|annually)\b/.test(s)) return null;
  let time: string | null = null;
  const timed = /\s(?:at\s)?(\d{1,2}(?::\d{2})?\s?(?:am|pm)?)$/.exec(s);
  if (timed && parseTimeToken(timed[1]!)) {
    time = parseTimeToken(timed[1]!);
    s = s.slice(0, timed.index);
  }
  const pieces = s.split(CLAUSE);
  const core = pieces[0]!.replace(/ at$/, '').trim();
  let start: string | null = null;
  let end: string | null = null;
  let count: number | null = null;
  let span: { n: number; unit: DayUnit } | null = null;
  for (let i = 1; i + 1 < pieces.length; i += 2) {
    const word = pieces[i]!;
    const value = pieces[i + 1]!.trim();
    if (['starting', 'from', 'beginning', 'start'].includes(word)) start = parseDateTime(value, { now })?.date ?? start;
    else if (['until', 'ending', 'till'].includes(word)) end = parseDateTime(value, { now })?.date ?? end;
    else {
      const m = /^(\d+) (day|week|month|year|time|occurrence)s?$/.exec(value);
      if (m && (m[2] === 'time' || m[2] === 'occurrence')) count = Number(m[1]);
      else if (m) span = { n: Number(m[1]), unit: UNITS[m[2]!]! };
    }
  }
  const shape = coreRule(core);
  if (!shape) return null;
  const today = toDateStr(now);
  // Rules that pick days start on the first such day; the others today.
  const day = start ?? firstRepeatDay(shape.rule, today, shape.month);
  const due: Due = { date: day, time };
  const recurrence: Recurrence = { ...shape.rule };
  if (end !== null && end >= day) recurrence.until = end;
  else if (count !== null && count >= 1 && count <= REPEAT_COUNT_MAX) recurrence.until = untilAfterTimes(due, recurrence, count);
  else if (span !== null && span.n >= 1) recurrence.until = addDays(addUnit(day, span.unit, span.n), -1);
  return { due, recurrence };
}
