// Countdowns: the day each one counts to, how far off it is, and the orders the page shows them in.
import { t } from '../i18n';
import { dayOfMonth, dayText, daysBetween, daysInMonth, isValidDateStr, monthOf, todayStr, yearOf } from './days';
import type { Countdown } from './records';

export const COUNTDOWN_ICONS = ['🎂', '💍', '✈️', '🎓', '📝', '🏁', '🎄', '🎉', '🏖️', '🏠', '👶', '💼', '🎤', '⚽', '🎬', '🚀', '❤️', '⭐', '📅', '🔔'] as const;

export const COUNTDOWN_ORDERS = ['soonest', 'manual', 'newest'] as const;
export type CountdownOrder = (typeof COUNTDOWN_ORDERS)[number];

export const COUNTDOWN_TITLE_MAX = 100;

/** The order stored in the settings, "soonest" for anything else. */
export function countdownOrderOf(value: unknown): CountdownOrder {
  return (COUNTDOWN_ORDERS as readonly unknown[]).includes(value) ? (value as CountdownOrder) : 'soonest';
}

function anniversary(date: string, year: number): string {
  const month = monthOf(date);
  return dayText(year, month, Math.min(dayOfMonth(date), daysInMonth(year, month)));
}

/**
 * The day a countdown counts to: its date, or for a yearly one the next anniversary from today on
 * (29 February falls on 28 February in other years), the first date itself while it lies ahead.
 */
export function countdownTargetDate(c: Pick<Countdown, 'date' | 'yearly'>, now: number): string {
  if (!c.yearly || !isValidDateStr(c.date)) return c.date;
  const today = todayStr(now);
  // Nothing to repeat before the first date itself.
  if (c.date >= today) return c.date;
  const thisYear = anniversary(c.date, yearOf(today));
  return thisYear >= today ? thisYear : anniversary(c.date, yearOf(today) + 1);
}

/** Days from today to the target day; negative once it has passed. */
export function daysUntilCountdown(c: Pick<Countdown, 'date' | 'yearly'>, now: number): number {
  return daysBetween(todayStr(now), countdownTargetDate(c, now));
}

/** For a yearly countdown, how many years the coming anniversary marks; 0 otherwise. */
export function countdownYears(c: Pick<Countdown, 'date' | 'yearly'>, now: number): number {
  if (!c.yearly || !isValidDateStr(c.date)) return 0;
  return yearOf(countdownTargetDate(c, now)) - yearOf(c.date);
}

export function describeCountdown(days: number): string {
  if (days === 0) return t('common.today');
  if (days === 1) return t('common.tomorrow');
  if (days === -1) return t('dates.yesterday');
  if (days < 0) return t('countdown.daysAgo', { count: -days });
  return t('countdown.distanceToGo', { count: days });
}

export interface CountdownDays {
  readonly countdown: Countdown;
  readonly days: number;
}

function live(list: Iterable<Countdown>): Countdown[] {
  return [...list].filter((c) => !c.deleted);
}

function byHand(a: Countdown, b: Countdown): number {
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/** Live countdowns from today to n − 1 days ahead, soonest first, with their days. */
export function countdownsWithin(list: Iterable<Countdown>, n: number, now: number): CountdownDays[] {
  return live(list)
    .map((countdown) => ({ countdown, days: daysUntilCountdown(countdown, now) }))
    .filter((e) => e.days >= 0 && e.days < n)
    .sort((a, b) => a.days - b.days || byHand(a.countdown, b.countdown));
}

/** Live countdowns whose target day is that date. */
export function countdownsOn(list: Iterable<Countdown>, date: string, now: number): CountdownDays[] {
  const today = todayStr(now);
  return live(list)
    .filter((c) => countdownTargetDate(c, now) === date)
    .sort(byHand)
    .map((countdown) => ({ countdown, days: daysBetween(today, date) }));
}

/** Which countdowns a day view's strip shows: one day only, or the days of a horizon. */
export interface CountdownStrip {
  /** Days from today the strip looks ahead. */
  readonly horizon: number;
  /** One day only, instead of the horizon. */
  readonly day?: string;
}

export function countdownStrip(list: Iterable<Countdown>, strip: CountdownStrip, now: number): CountdownDays[] {
  return strip.day ? countdownsOn(list, strip.day, now) : countdownsWithin(list, strip.horizon, now);
}

/** Live countdowns in the chosen order; "soonest" puts the coming ones first and the past ones after, latest first. */
export function sortCountdowns(list: Iterable<Countdown>, now: number, order: CountdownOrder | string): Countdown[] {
  const shown = live(list);
  const chosen = countdownOrderOf(order);
  if (chosen === 'manual') return shown.sort(byHand);
  if (chosen === 'newest') return shown.sort((a, b) => b.createdAt - a.createdAt || byHand(a, b));
  const days = new Map(shown.map((c) => [c.id, daysUntilCountdown(c, now)]));
  return shown.sort((a, b) => {
    const da = days.get(a.id)!;
    const db = days.get(b.id)!;
    if (da >= 0 !== db >= 0) return da >= 0 ? -1 : 1;
    return (da >= 0 ? da - db : db - da) || byHand(a, b);
  });
}
