import {
  DAY_PATTERN,
  addMonths,
  addYears,
  dayNumber,
  dayOfMonth,
  dayOfNumber,
  dayNumberOf,
  daysInMonth,
  isValidDateStr,
  monthOf,
  mondayOfNumber,
  todayStr,
  weekdayOf,
  weekdayOfNumber,
  yearOf,
} from './days';
import type { Due, NthWeekday, Recurrence } from './records';

// Day texts are turned into day numbers (days since 1970-01-01) for the
// searches below, which run per task per render in previews.

const FREQS = ['daily', 'weekdays', 'weekly', 'monthly', 'yearly'] as const;

export const MAX_PREVIEWS = 400;
const EXCEPT_MAX = 500;
const EXCEPT_SKIPS = 1000;
const COMPLETION_STEPS = 5000;
const PREVIEW_STEPS = 20_000;

export function isValidRecurrence(value: unknown): value is Recurrence {
  if (typeof value !== 'object' || value === null) return false;
  const r = value as Record<string, unknown>;
  if (!(FREQS as readonly unknown[]).includes(r.freq)) return false;
  if (typeof r.interval !== 'number' || !(r.interval >= 1 && r.interval <= 365)) return false;
  if (r.byWeekday !== undefined) {
    if (!Array.isArray(r.byWeekday)) return false;
    if (!r.byWeekday.every((w) => Number.isInteger(w) && w >= 0 && w <= 6)) return false;
  }
  if (r.byNthWeekday !== undefined) {
    const nw = r.byNthWeekday as Record<string, unknown> | null;
    if (r.freq !== 'monthly' && r.freq !== 'yearly') return false;
    if (!nw || typeof nw !== 'object') return false;
    if (![1, 2, 3, 4, -1].includes(nw.nth as number)) return false;
    if (!Number.isInteger(nw.weekday) || (nw.weekday as number) < 0 || (nw.weekday as number) > 6) return false;
  }
  if (r.until !== undefined && r.until !== null && !(typeof r.until === 'string' && DAY_PATTERN.test(r.until))) return false;
  if (r.except !== undefined) {
    if (!Array.isArray(r.except) || r.except.length > EXCEPT_MAX) return false;
    if (!r.except.every((d) => typeof d === 'string' && DAY_PATTERN.test(d))) return false;
  }
  return true;
}

/** The step count of a rule, kept inside 1..365 so that no search can run away. */
function intervalOf(rule: Recurrence): number {
  const n = Math.floor(Number(rule.interval));
  return Number.isFinite(n) ? Math.min(365, Math.max(1, n)) : 1;
}

/** The nth weekday of a month (month 1-12); nth -1 is the last. */
export function nthWeekdayOfMonth(year: number, month: number, nth: number, weekday: number): string {
  if (nth === -1) {
    const last = dayNumberOf(year, month, daysInMonth(year, month));
    return dayOfNumber(last - ((weekdayOfNumber(last) - weekday + 7) % 7));
  }
  const first = dayNumberOf(year, month, 1);
  const k = Math.min(4, Math.max(1, Math.floor(nth) || 1));
  return dayOfNumber(first + ((weekday - weekdayOfNumber(first) + 7) % 7) + 7 * (k - 1));
}

function nthStep(day: string, months: number, nw: NthWeekday): string {
  const y = yearOf(day);
  const m0 = monthOf(day) - 1;
  for (let o = 0; o < 3; o++) {
    const total = y * 12 + m0 + o * months;
    const year = Math.floor(total / 12);
    const candidate = nthWeekdayOfMonth(year, total - year * 12 + 1, nw.nth, nw.weekday);
    if (candidate > day) return candidate;
  }
  return addMonths(day, months);
}

function weekdaySet(rule: Recurrence, fallback: number): boolean[] {
  const set = [false, false, false, false, false, false, false];
  let any = false;
  if (Array.isArray(rule.byWeekday)) {
    for (const w of rule.byWeekday) {
      if (Number.isInteger(w) && w >= 0 && w <= 6) {
        set[w] = true;
        any = true;
      }
    }
  }
  if (!any) set[fallback] = true;
  return set;
}

/** One step of the rule from a day, without the except list and `until`. */
function step(day: string, rule: Recurrence): string | null {
  const n = intervalOf(rule);
  switch (rule.freq) {
    case 'daily':
      return dayOfNumber(dayNumber(day) + n);
    case 'weekdays': {
      const d = dayNumber(day);
      const w = weekdayOfNumber(d);
      return dayOfNumber(d + (w === 5 ? 3 : w === 6 ? 2 : 1));
    }
    case 'weekly': {
      const d = dayNumber(day);
      const set = weekdaySet(rule, weekdayOfNumber(d));
      const monday = mondayOfNumber(d);
      for (let k = 1; k <= 7 * n + 7; k++) {
        const c = d + k;
        if (set[weekdayOfNumber(c)] && ((mondayOfNumber(c) - monday) / 7) % n === 0) return dayOfNumber(c);
      }
      return null;
    }
    case 'monthly':
      return rule.byNthWeekday ? nthStep(day, n, rule.byNthWeekday) : addMonths(day, n, rule.byMonthDay);
    case 'yearly':
      return rule.byNthWeekday ? nthStep(day, 12 * n, rule.byNthWeekday) : addYears(day, n, rule.byMonthDay);
    default:
      return null;
  }
}

function hasDay(value: unknown): value is { date: string } {
  return typeof value === 'object' && value !== null && typeof (value as { date?: unknown }).date === 'string' && DAY_PATTERN.test((value as { date: string }).date);
}

function untilOf(rule: Recurrence): string | null {
  return typeof rule.until === 'string' && DAY_PATTERN.test(rule.until) ? rule.until : null;
}

/** The next occurrence after a due, skipping excepted days; null when the series has ended. */
export function nextOccurrence(due: Due, rule: Recurrence | null | undefined): Due | null {
  if (!rule || !hasDay(due)) return null;
  const until = untilOf(rule);
  const except = Array.isArray(rule.except) && rule.except.length > 0 ? new Set(rule.except) : null;
  let day = step(due.date, rule);
  for (let skips = 0; day !== null && except?.has(day) && skips < EXCEPT_SKIPS; skips++) {
    if (until !== null && day > until) return null;
    day = step(day, rule);
  }
  if (day === null || (until !== null && day > until)) return null;
  const next: Due = { date: day, time: due.time ?? null };
  if (due.tz) next.tz = due.tz;
  return next;
}

function dayOfDue(due: Due | string | null | undefined): string | null {
  if (typeof due === 'string') return DAY_PATTERN.test(due) ? due : null;
  return hasDay(due) ? due.date : null;
}

/** A monthly or yearly rule on no particular day is pinned to the due's day of month. */
export function withMonthDayAnchor(rule: Recurrence, due: Due | string | null | undefined): Recurrence {
  if ((rule.freq !== 'monthly' && rule.freq !== 'yearly') || rule.byMonthDay != null || rule.byNthWeekday) return rule;
  const day = dayOfDue(due);
  if (day === null) return rule;
  return { ...rule, byMonthDay: dayOfMonth(day) };
}

/** Drops excepted days up to and including `day`; an emptied list removes the key. */
export function pruneExcept(rule: Recurrence, day: string): Recurrence {
  if (!Array.isArray(rule.except)) return rule;
  const kept = rule.except.filter((d) => d > day);
  if (kept.length === rule.except.length) return rule;
  const out = { ...rule };
  if (kept.length === 0) delete out.except;
  else out.except = kept;
  return out;
}

/**
 * A day to step from instead of the due when the rule repeats with a fixed period of days (daily,
 * weekdays, weekly): the last whole period before today. The rule picks the same days after it as
 * after the due, and excepted days and `until` are met the same way, so stepping from there ends
 * where stepping from the due would; the due itself is kept when the step cap could have cut that
 * walk short.
 */
function completionStart(due: Due, rule: Recurrence, today: string): Due {
  if (!hasDay(due)) return due;
  if (Array.isArray(rule.except) && rule.except.length >= EXCEPT_SKIPS) return due;
  const n = intervalOf(rule);
  const period = rule.freq === 'daily' ? n : rule.freq === 'weekly' ? 7 * n : rule.freq === 'weekdays' ? 7 : 0;
  if (period === 0) return due;
  const from = dayNumber(due.date);
  const days = dayNumber(today) - from;
  // Occurrences stepped over before today (each at least a day apart; daily ones exactly n apart).
  const before = rule.freq === 'daily' ? Math.ceil(days / n) - 1 : days - 1;
  if (before > COMPLETION_STEPS) return due;
  const periods = Math.floor((days - 1) / period);
  return periods > 0 ? { ...due, date: dayOfNumber(from + periods * period) } : due;
}

/** The first occurrence after the due that falls on or after today. */
export function nextOccurrenceAfterCompletion(due: Due, rule: Recurrence, now: number = Date.now()): Due | null {
  const today = todayStr(now);
  let next = nextOccurrence(completionStart(due, rule, today), rule);
  for (let i = 0; next !== null && next.date < today && i < COMPLETION_STEPS; i++) next = nextOccurrence(next, rule);
  return next;
}

/** `freq:interval`, the identity of a repeat suggestion. */
export function repeatKey(rule: Pick<Recurrence, 'freq' | 'interval'>): string {
  return `${rule.freq}:${rule.interval}`;
}

interface RepeatingTask {
  deleted?: boolean;
  status?: string;
  due: Due | null;
  deadline: Due | null;
  recurrence: Recurrence | null;
}

/** Occurrences of a live, open, repeating task between two days (not before today). */
export function upcomingOccurrences(task: RepeatingTask, from: string, to: string, now: number = Date.now(), limit: number = MAX_PREVIEWS): Due[] {
  return walkOccurrences(task, from, to, now, limit, null);
}

/** An occurrence of a series and how many steps from its due it was reached. */
interface WalkPoint {
  readonly step: number;
  readonly due: Due;
}

/** How many resting points a walk keeps; the ones nearest the due go first. */
const WALK_POINTS = 16;

export type OccurrenceWalk = (from: string, to: string, now?: number) => Due[];

/**
 * `upcomingOccurrences` of one task for one range after another. The walk from the due resumes at
 * the furthest occurrence already reached before a range's start, so a range months ahead costs
 * its own days rather than every day since the due. The task's record must not change under it.
 */
export function occurrenceWalk(task: RepeatingTask): OccurrenceWalk {
  const points: WalkPoint[] = [];
  return (from, to, now = Date.now()) => walkOccurrences(task, from, to, now, MAX_PREVIEWS, points);
}

function walkOccurrences(task: RepeatingTask, from: string, to: string, now: number, limit: number, points: WalkPoint[] | null): Due[] {
  const anchor = task.due ?? task.deadline;
  if (task.deleted || task.status !== 'open' || !task.recurrence || !hasDay(anchor) || to < from) return [];
  const rule = withMonthDayAnchor(task.recurrence, anchor);
  const today = todayStr(now);
  const start = from > today ? from : today;
  const max = Math.max(0, Math.min(MAX_PREVIEWS, Math.floor(limit)));
  const out: Due[] = [];
  // Every occurrence before a resting point lies before it, so none of them is in the range.
  const resume = points?.findLast((p) => p.due.date < start);
  let i = resume?.step ?? 0;
  let next: Due | null = resume?.due ?? nextOccurrence(anchor, rule);
  let before: Due | null = null;
  let beforeStep = 0;
  for (; next !== null && next.date <= to && out.length < max && i < PREVIEW_STEPS; i++) {
    if (next.date >= start) out.push(next);
    else {
      before = next;
      beforeStep = i;
    }
    next = nextOccurrence(next, rule);
  }
  if (points && before) rest(points, { step: beforeStep, due: before });
  return out;
}

/** Keeps `point` among the walk's resting points, in the order of their steps. */
function rest(points: WalkPoint[], point: WalkPoint): void {
  const at = points.findIndex((p) => p.step >= point.step);
  if (points[at]?.step === point.step) return;
  points.splice(at < 0 ? points.length : at, 0, point);
  if (points.length > WALK_POINTS) points.shift();
}

/** The `until` that ends the series after n occurrences (the due being the first). */
export function untilAfterTimes(due: Due, rule: Recurrence, n: number): string | null {
  if (!hasDay(due)) return null;
  const times = Math.min(PREVIEW_STEPS, Math.max(1, Math.floor(n) || 1));
  const open = { ...withMonthDayAnchor(rule, due) };
  delete open.until;
  let cur: Due | null = due;
  for (let i = 1; i < times && cur !== null; i++) cur = nextOccurrence(cur, open);
  return cur ? cur.date : null;
}

/** How many occurrences the series has up to its `until`, the due included; null without `until`. */
export function timesUntil(due: Due, rule: Recurrence, cap = 1000): number | null {
  const until = untilOf(rule);
  if (until === null || !hasDay(due)) return null;
  if (due.date > until) return 0;
  const anchored = withMonthDayAnchor(rule, due);
  let count = 1;
  let cur = nextOccurrence(due, anchored);
  while (cur !== null && cur.date <= until && count < cap) {
    count++;
    cur = nextOccurrence(cur, anchored);
  }
  return Math.min(count, cap);
}

/** A day's weekday, its nth in the month and whether it lies in the month's last seven days. */
export function weekdayOfMonth(day: string): { weekday: number; nth: number; last: boolean } {
  const dom = dayOfMonth(day);
  const dim = daysInMonth(yearOf(day), monthOf(day));
  return { weekday: weekdayOf(day), nth: Math.ceil(dom / 7), last: dom > dim - 7 };
}

/** True when picking the rule also picks particular days. */
export function repeatPicksDays(rule: Recurrence): boolean {
  if (rule.freq === 'weekdays') return true;
  if (Array.isArray(rule.byWeekday) && rule.byWeekday.length > 0) return true;
  return (rule.freq === 'monthly' || rule.freq === 'yearly') && !!rule.byNthWeekday;
}

/** The first day on or after `day` that the rule picks. */
export function firstRepeatDay(rule: Recurrence, day: string, month?: number): string {
  if (!isValidDateStr(day)) return day;
  const nw = rule.byNthWeekday;
  if ((rule.freq === 'monthly' || rule.freq === 'yearly') && nw) {
    const y = yearOf(day);
    const yearly = rule.freq === 'yearly';
    const m = yearly && month !== undefined && month >= 1 && month <= 12 ? month : monthOf(day);
    for (let o = 0; o < 3; o++) {
      const total = yearly ? (y + o) * 12 + (m - 1) : y * 12 + (m - 1) + o;
      const year = Math.floor(total / 12);
      const candidate = nthWeekdayOfMonth(year, total - year * 12 + 1, nw.nth, nw.weekday);
      if (candidate >= day) return candidate;
    }
    return day;
  }
  const weekly = rule.freq === 'weekly' && Array.isArray(rule.byWeekday) && rule.byWeekday.length > 0;
  if (rule.freq === 'weekdays' || weekly) {
    const d = dayNumber(day);
    for (let k = 0; k < 7; k++) {
      const w = weekdayOfNumber(d + k);
      if (rule.freq === 'weekdays' ? w >= 1 && w <= 5 : rule.byWeekday!.includes(w)) return dayOfNumber(d + k);
    }
  }
  return day;
}

/** Steps from the anchor to the first occurrence on or after `day` (null when the series ends first). */
export function occurrenceOnOrAfter(anchor: Due, rule: Recurrence, day: string): Due | null {
  let cur: Due | null = anchor;
  for (let i = 0; cur !== null && cur.date < day && i < COMPLETION_STEPS; i++) cur = nextOccurrence(cur, rule);
  return cur !== null && cur.date >= day ? cur : null;
}
