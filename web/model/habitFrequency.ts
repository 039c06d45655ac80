import type { Habit } from './records';

/** A habit's rhythm, read strictly from its stored record. */
export type HabitRhythm =
  | { readonly type: 'daily' }
  | { readonly type: 'weekdays'; readonly days: readonly number[] }
  | { readonly type: 'per_week'; readonly times: number }
  | { readonly type: 'per_month'; readonly times: number }
  | { readonly type: 'month_days'; readonly days: readonly number[] };

const DAILY: HabitRhythm = Object.freeze({ type: 'daily' });

function wholeIn(value: unknown, min: number, max: number): number | null {
  return typeof value === 'number' && Number.isInteger(value) && value >= min && value <= max ? value : null;
}

function dayList(value: unknown, valid: (n: number) => boolean): number[] {
  if (!Array.isArray(value)) return [];
  const days = value.filter((n): n is number => typeof n === 'number' && Number.isInteger(n) && valid(n));
  return [...new Set(days)].sort((a, b) => a - b);
}

/**
 * The rhythm of a stored frequency. A synced record may come from any device, so a rhythm that
 * cannot be read (unknown type, no days, times out of range) counts as every day rather than as
 * never due, which would silently hide the habit.
 */
export function readFrequency(raw: unknown): HabitRhythm {
  if (typeof raw !== 'object' || raw === null) return DAILY;
  const f = raw as Record<string, unknown>;
  switch (f.type) {
    case 'weekdays': {
      const days = dayList(f.days, (n) => n >= 0 && n <= 6);
      return days.length ? { type: 'weekdays', days } : DAILY;
    }
    case 'per_week': {
      const times = wholeIn(f.times, 1, 7);
      return times === null ? DAILY : { type: 'per_week', times };
    }
    case 'per_month': {
      const times = wholeIn(f.times, 1, 28);
      return times === null ? DAILY : { type: 'per_month', times };
    }
    case 'month_days': {
      const days = dayList(f.days, (n) => n === -1 || (n >= 1 && n <= 31));
      return days.length ? { type: 'month_days', days } : DAILY;
    }
    default:
      return DAILY;
  }
}

const cache = new WeakMap<object, HabitRhythm>();

/** The habit's rhythm, read once per stored frequency object. */
export function frequencyOf(habit: Pick<Habit, 'frequency'>): HabitRhythm {
  const raw = habit.frequency as unknown;
  if (typeof raw !== 'object' || raw === null) return DAILY;
  let found = cache.get(raw);
  if (!found) {
    found = readFrequency(raw);
    cache.set(raw, found);
  }
  return found;
}

/** The habit's season as months 1..12, or null for all year. */
export function seasonOf(habit: Pick<Habit, 'months'>): readonly number[] | null {
  const months = habit.months;
  if (!Array.isArray(months)) return null;
  const valid = months.filter((m) => Number.isInteger(m) && m >= 1 && m <= 12);
  return valid.length === 0 || valid.length >= 12 ? null : valid;
}
