import { timesUntil, untilAfterTimes, weekdayOf, type Recurrence, type RecurrenceFreq } from '../../model';

/** The largest "every N" a stored rule accepts; a larger one would be refused and lose the repeat. */
export const REPEAT_INTERVAL_MAX = 365;

export type RepeatPresetId = 'none' | 'daily' | 'weekdays' | 'weekly' | 'biweekly' | 'monthly' | 'yearly';
export type RepeatChoice = RepeatPresetId | 'custom-weekly' | 'custom';

export const REPEAT_PRESETS: readonly { readonly id: RepeatPresetId; readonly freq: RecurrenceFreq | null; readonly interval: number }[] = [
  { id: 'none', freq: null, interval: 0 },
  { id: 'daily', freq: 'daily', interval: 1 },
  { id: 'weekdays', freq: 'weekdays', interval: 1 },
  { id: 'weekly', freq: 'weekly', interval: 1 },
  { id: 'biweekly', freq: 'weekly', interval: 2 },
  { id: 'monthly', freq: 'monthly', interval: 1 },
  { id: 'yearly', freq: 'yearly', interval: 1 },
];

export const CUSTOM_UNITS: readonly RecurrenceFreq[] = ['daily', 'weekly', 'monthly', 'yearly'];

/** What the preset choice shows for a rule. */
export function repeatChoiceOf(rule: Recurrence | null): RepeatChoice {
  if (!rule) return 'none';
  if (rule.freq === 'weekly' && rule.byWeekday && rule.byWeekday.length > 0) return 'custom-weekly';
  return REPEAT_PRESETS.find((p) => p.freq === rule.freq && p.interval === rule.interval)?.id ?? 'custom';
}

/** A whole interval inside what a stored rule accepts. */
export function clampInterval(value: number): number {
  if (!Number.isFinite(value)) return 1;
  return Math.min(REPEAT_INTERVAL_MAX, Math.max(1, Math.round(value)));
}

function keptEnd(rule: Recurrence | null): Pick<Recurrence, 'until'> {
  return rule?.until ? { until: rule.until } : {};
}

/** The rule a choice of the preset menu makes from the current rule and the start day. */
export function applyRepeatChoice(choice: RepeatChoice, current: Recurrence | null, start: string): Recurrence | null {
  if (choice === 'none') return null;
  if (choice === 'custom-weekly') {
    const interval = current?.freq === 'weekly' ? current.interval : 1;
    return { freq: 'weekly', interval, byWeekday: [weekdayOf(start)], ...keptEnd(current) };
  }
  if (choice === 'custom') {
    if (current && repeatChoiceOf(current) === 'custom') return current;
    const freq: RecurrenceFreq = !current || current.freq === 'weekdays' ? 'daily' : current.freq;
    return { freq, interval: freq === 'weekly' ? 3 : 2, ...keptEnd(current) };
  }
  const preset = REPEAT_PRESETS.find((p) => p.id === choice)!;
  const next: Recurrence = { freq: preset.freq!, interval: preset.interval, ...keptEnd(current) };
  if (current && current.freq === next.freq && current.byNthWeekday) next.byNthWeekday = current.byNthWeekday;
  return next;
}

/** A new unit keeps the interval and the end and drops the other parts. */
export function withUnit(rule: Recurrence, freq: RecurrenceFreq): Recurrence {
  return { freq, interval: rule.interval, ...keptEnd(rule) };
}

/** One weekday switched; the last one stays on, the days stay sorted. */
export function toggleWeekday(rule: Recurrence, weekday: number): Recurrence {
  const days = rule.byWeekday ?? [];
  const next = days.includes(weekday) ? days.filter((d) => d !== weekday) : [...days, weekday];
  if (next.length === 0) return rule;
  return { ...rule, byWeekday: [...next].sort((a, b) => a - b) };
}

export type RepeatEnd = 'never' | 'date' | 'count';

export function repeatEndOf(rule: Recurrence, endMode: RepeatEnd | null): RepeatEnd {
  if (!rule.until) return 'never';
  return endMode === 'count' ? 'count' : 'date';
}

/**
 * The rule ending as chosen: never, on a date, or after `times` occurrences. Switching between a
 * date and a count keeps the end there is (the count shown is the occurrences up to that date);
 * a first end is the day of the tenth time.
 */
export function withEnd(rule: Recurrence, start: string, end: RepeatEnd, times?: number): Recurrence {
  if (end === 'never') return { ...rule, until: null };
  if (times === undefined && rule.until) return rule;
  const until = untilAfterTimes({ date: start, time: null }, rule, end === 'count' ? (times ?? 10) : 10);
  return until ? { ...rule, until } : rule;
}

/** How many times a rule with an end runs from the start, for the count field. */
export function timesOf(rule: Recurrence, start: string): number {
  return timesUntil({ date: start, time: null }, rule) ?? 10;
}
