// When a review is offered. Occurrences step by local calendar days and months at the chosen
// hour, never by multiples of 24 hours, so a review keeps its wall-clock time across clock changes.
import {
  addDays,
  addMonths,
  earlierCreation,
  earliestCreation,
  earliestTaskCreation,
  fromDateStr,
  isAwayAt,
  toDateStr,
  todayStr,
  weekdayOf,
  type MonthlyReview,
  type Settings,
  type WeeklyReview,
} from '../model';

export interface ReviewWindow {
  /** First and last day of the period, inclusive. */
  readonly from: string;
  readonly to: string;
  /** The date naming the occurrence. */
  readonly key: string;
}

export type ReviewPeriod = 'week' | 'month';

/** A local day at a wall-clock time. */
export function atTime(day: string, hour: number, minute: number): number {
  const d = fromDateStr(day);
  d.setHours(hour, minute, 0, 0);
  return d.getTime();
}

function thisWeeksOccurrence(weekly: WeeklyReview, now: number): string {
  const today = todayStr(now);
  return addDays(today, (((weekly.weekday - weekdayOf(today)) % 7) + 7) % 7);
}

/** The latest weekly occurrence at or before now. */
export function lastReviewAt(weekly: WeeklyReview, now: number): number {
  const day = thisWeeksOccurrence(weekly, now);
  const at = atTime(day, weekly.hour, weekly.minute);
  return at <= now ? at : atTime(addDays(day, -7), weekly.hour, weekly.minute);
}

export function nextReviewAt(weekly: WeeklyReview, now: number): number {
  return atTime(addDays(toDateStr(lastReviewAt(weekly, now)), 7), weekly.hour, weekly.minute);
}

/** The day of the month a monthly review uses: 1 to 28, so every month has it. */
export function monthReviewDay(monthly: Pick<MonthlyReview, 'day'>): number {
  const day = Math.trunc(Number(monthly.day));
  return Number.isFinite(day) ? Math.min(Math.max(1, day), 28) : 1;
}

export function lastMonthReviewAt(monthly: MonthlyReview, now: number): number {
  const day = `${todayStr(now).slice(0, 8)}${String(monthReviewDay(monthly)).padStart(2, '0')}`;
  const at = atTime(day, monthly.hour, monthly.minute);
  return at <= now ? at : atTime(addMonths(day, -1), monthly.hour, monthly.minute);
}

export function nextMonthReviewAt(monthly: MonthlyReview, now: number): number {
  return atTime(addMonths(toDateStr(lastMonthReviewAt(monthly, now)), 1), monthly.hour, monthly.minute);
}

/** The week before a weekly occurrence. */
export function reviewWindow(occurrence: number): ReviewWindow {
  const key = toDateStr(occurrence);
  return { from: addDays(key, -7), to: addDays(key, -1), key };
}

/** The calendar month of a date. */
export function monthReviewWindow(day: string): ReviewWindow {
  const from = `${day.slice(0, 8)}01`;
  const to = addDays(addMonths(from, 1), -1);
  return { from, to, key: addDays(to, 1) };
}

interface Dated {
  readonly createdAt: number;
  readonly deleted?: boolean;
}

type FirstUseState = {
  readonly tasks: ReadonlyMap<string, Dated>;
  readonly lists: ReadonlyMap<string, Dated>;
  readonly habits: ReadonlyMap<string, Dated>;
  readonly goals: ReadonlyMap<string, Dated>;
  readonly settings: ReadonlyMap<string, Dated>;
};

let firstUseHeld: { readonly maps: readonly ReadonlyMap<string, Dated>[]; readonly firsts: readonly number[] } | null = null;

/**
 * The earliest creation time above 0 over the person's records; 0 when there is none. Remembered
 * per map it read: a change of the settings or the lists (an import ends with both) looks again
 * at those alone, and the tasks' is patched by their edits, not looked for in a hundred thousand.
 */
export function firstUseAt(state: FirstUseState): number {
  const maps = [state.tasks, state.lists, state.habits, state.goals, state.settings];
  const held = firstUseHeld;
  const firsts = maps.map((map, i) => (held?.maps[i] === map ? held.firsts[i]! : i === 0 ? earliestTaskCreation(map) : earliestCreation(map.values())));
  firstUseHeld = { maps, firsts };
  return firsts.reduce(earlierCreation, 0);
}

type DueSettings = Pick<Settings, 'weeklyReview' | 'monthlyReview' | 'reviewDismissedFor' | 'monthReviewDismissedFor' | 'awayPeriods'>;

/** Whether someone who started at `firstUse` had already started by `limit`; an unknown start never has. */
function startedBy(firstUse: number | undefined, limit: string): boolean {
  if (firstUse === undefined) return true;
  return firstUse !== 0 && firstUse <= fromDateStr(limit).getTime();
}

export function reviewIsDue(settings: DueSettings, now: number, firstUse?: number): boolean {
  if (!settings.weeklyReview.enabled || isAwayAt(settings.awayPeriods, now)) return false;
  const window = reviewWindow(lastReviewAt(settings.weeklyReview, now));
  return startedBy(firstUse, window.from) && settings.reviewDismissedFor !== window.key;
}

export function monthReviewIsDue(settings: DueSettings, now: number, firstUse?: number): boolean {
  if (!settings.monthlyReview.enabled || isAwayAt(settings.awayPeriods, now)) return false;
  const occurrence = toDateStr(lastMonthReviewAt(settings.monthlyReview, now));
  return startedBy(firstUse, addMonths(`${occurrence.slice(0, 8)}01`, -1)) && settings.monthReviewDismissedFor !== occurrence;
}

/** The key of the last weekly occurrence: the date dismissals, notices and the seen mark use. */
export function weeklyReviewKey(weekly: WeeklyReview, now: number): string {
  return toDateStr(lastReviewAt(weekly, now));
}

/**
 * The one key of a monthly review: the date of its last occurrence. Its window is named by the
 * day after the month, which differs unless the review runs on the 1st, so every use of the key
 * (dismissal, due check, notice, seen mark) takes this one.
 */
export function monthlyReviewKey(monthly: MonthlyReview, now: number): string {
  return toDateStr(lastMonthReviewAt(monthly, now));
}

/** The week reviewed `back` weeks before the latest weekly occurrence (0: the latest). */
export function weekWindowBack(weekly: WeeklyReview, back: number, now: number): ReviewWindow {
  const key = addDays(toDateStr(lastReviewAt(weekly, now)), -7 * Math.max(0, Math.trunc(back)));
  return reviewWindow(atTime(key, 12, 0));
}

/** The month reviewed `back` months before the one just ended (0: last month). */
export function monthWindowBack(back: number, now: number): ReviewWindow {
  return monthReviewWindow(addMonths(`${todayStr(now).slice(0, 8)}01`, -1 - Math.max(0, Math.trunc(back))));
}
