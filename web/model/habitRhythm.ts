import { t } from '../i18n';
import { MONTH_SHORT, WEEKDAY_SHORT, listWithAnd } from './format';
import { frequencyOf, seasonOf, type HabitRhythm } from './habitFrequency';
import type { Habit } from './records';

function describeWeekdays(days: readonly number[]): string {
  const set = new Set(days);
  if (set.size === 7) return t('habits.everyDay');
  const key = [...set].sort((a, b) => a - b).join('');
  if (key === '12345') return t('habits.weekdays');
  if (key === '06') return t('habits.weekends');
  return listWithAnd([...set].sort((a, b) => a - b).map((d) => WEEKDAY_SHORT[d] ?? String(d)));
}

function describeMonthDays(days: readonly number[]): string {
  const withLast = days.includes(-1);
  const numbered = [...new Set(days.filter((d) => d > 0))].sort((a, b) => a - b);
  if (numbered.length === 0) return t('habits.lastDayOfMonth');
  const values = { count: numbered.length, days: listWithAnd(numbered.map(String)) };
  return withLast ? t('habits.onMonthDaysAndLast', values) : t('habits.onMonthDays', values);
}

export function describeFrequency(frequency: HabitRhythm): string {
  switch (frequency.type) {
    case 'daily':
      return t('habits.everyDay');
    case 'per_week':
      return frequency.times === 7 ? t('habits.everyDay') : t('habits.timesAWeek', { count: frequency.times });
    case 'per_month':
      return t('habits.timesAMonth', { count: frequency.times });
    case 'month_days':
      return describeMonthDays(frequency.days);
    case 'weekdays':
      return describeWeekdays(frequency.days);
  }
}

/** Runs of consecutive months (December runs on into January) as ranges, listed. */
export function describeMonths(months: readonly number[]): string {
  const set = new Set(months.filter((m) => Number.isInteger(m) && m >= 1 && m <= 12));
  if (set.size === 12) return t('habits.allYear');
  if (set.size === 0) return '';
  // Start at a month whose predecessor is not chosen, so a run across the new year stays whole.
  const first = [...set].sort((a, b) => a - b).find((m) => !set.has(m === 1 ? 12 : m - 1)) ?? 1;
  const runs: [number, number][] = [];
  for (let i = 0; i < 12; i++) {
    const m = ((first - 1 + i) % 12) + 1;
    if (!set.has(m)) continue;
    const last = runs.at(-1);
    if (last && last[1] === (m === 1 ? 12 : m - 1)) last[1] = m;
    else runs.push([m, m]);
  }
  const name = (m: number) => MONTH_SHORT[m - 1] ?? String(m);
  return listWithAnd(runs.map(([a, b]) => (a === b ? name(a) : `${name(a)}–${name(b)}`)));
}

/** The rhythm, and the season when the habit runs only in some months. */
export function describeHabitRhythm(habit: Pick<Habit, 'frequency' | 'months'>): string {
  const rhythm = describeFrequency(frequencyOf(habit));
  const season = seasonOf(habit);
  return season === null ? rhythm : `${rhythm} · ${describeMonths(season)}`;
}
