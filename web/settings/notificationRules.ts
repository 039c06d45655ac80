// The rules of the notification settings: default reminders, the daily summary's times and days.
import { MAX_DEFAULT_REMINDERS } from '../model';
import { CUSTOM_MINUTES_MAX } from '../ui';

/** The earlier reminders a new task may start with, in minutes before: 5 minutes to a week. */
export const DEFAULT_REMINDER_CHOICES = [5, 10, 15, 30, 45, 60, 120, 180, 360, 720, 1440, 2880, 10_080] as const;
/** Minutes before a work session: at the start to half an hour (null: off). */
export const SESSION_REMINDER_CHOICES = [null, 0, 5, 10, 15, 30] as const;
/** Minutes before a calendar event (null: off). */
export const EVENT_REMINDER_CHOICES = [null, 0, 5, 10, 15, 30, 60] as const;
/** Minutes before one subscribed calendar's events (null: none). */
export const FEED_REMINDER_CHOICES = [null, 0, 5, 10, 15, 30, 60, 120, 1440] as const;
/** The times the daily summary may come at. */
export const SUMMARY_TIMES = ['07:00', '08:00', '09:00', '12:00', '17:00', '20:00'] as const;

/** The default reminders before the time (above 0), soonest first. */
export function earlierReminders(defaults: readonly number[]): number[] {
  return defaults.filter((m) => m > 0).sort((a, b) => a - b);
}

/** The choices not set yet; none once the most a task can start with are set. */
export function addableReminders(defaults: readonly number[]): number[] {
  if (defaults.length >= MAX_DEFAULT_REMINDERS) return [];
  return DEFAULT_REMINDER_CHOICES.filter((m) => !defaults.includes(m));
}

/**
 * The default reminders with one more, or null when it is refused: not whole minutes from 1 to a
 * week, already set, or the most are set.
 */
export function withDefaultReminder(defaults: readonly number[], minutes: number): number[] | null {
  if (!Number.isInteger(minutes) || minutes <= 0 || minutes > CUSTOM_MINUTES_MAX) return null;
  if (defaults.includes(minutes) || defaults.length >= MAX_DEFAULT_REMINDERS) return null;
  return [...defaults, minutes].sort((a, b) => b - a);
}

/** The summary's times with one switched, in order; the last time left stays. */
export function toggleSummaryTime(times: readonly string[], time: string): string[] {
  if (times.includes(time)) return times.length > 1 ? times.filter((x) => x !== time) : [...times];
  return [...times, time].sort();
}

/** The summary's weekdays (0 Sunday) with one switched, in order. */
export function toggleSummaryDay(days: readonly number[], day: number): number[] {
  return days.includes(day) ? days.filter((d) => d !== day) : [...days, day].sort((a, b) => a - b);
}
