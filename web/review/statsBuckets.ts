import { getLocale } from '../i18n';
import { weekdayOf, type ListFolder } from '../model';
import type { StatsDay } from './stats';

export type Bucket = 'day' | 'week' | 'month';

export interface Bar {
  readonly label: string;
  readonly value: number;
}

/** Months above 400 days, weeks above 60, else days. */
export function bucketOf(days: number): Bucket {
  return days > 400 ? 'month' : days > 60 ? 'week' : 'day';
}

function shortWeekday(day: string): string {
  try {
    return new Intl.DateTimeFormat(getLocale(), { weekday: 'short', timeZone: 'UTC' }).format(new Date(`${day}T00:00:00Z`));
  } catch {
    return ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'][weekdayOf(day)]!;
  }
}

function monthDay(day: string): string {
  try {
    return new Intl.DateTimeFormat(getLocale(), { month: 'short', day: 'numeric', timeZone: 'UTC' }).format(new Date(`${day}T00:00:00Z`));
  } catch {
    return day.slice(5);
  }
}

/** Bars of one figure of the days, grouped by the bucket: weeks are the days 1-7, 8-14, 15-21, 22-28 and 29-31 of each month. */
export function bucketBars(days: readonly StatsDay[], value: (day: StatsDay) => number): Bar[] {
  const bucket = bucketOf(days.length);
  if (bucket === 'day') return days.map((d) => ({ label: days.length <= 14 ? shortWeekday(d.date) : String(Number(d.date.slice(8))), value: value(d) }));
  const bars: { key: string; label: string; value: number }[] = [];
  for (const d of days) {
    const key = bucket === 'month' ? d.date.slice(0, 7) : `${d.date.slice(0, 7)}-${Math.min(4, Math.floor((Number(d.date.slice(8)) - 1) / 7))}`;
    let bar = bars[bars.length - 1];
    if (!bar || bar.key !== key) {
      bar = { key, label: bucket === 'month' ? `${d.date.slice(2, 4)}-${d.date.slice(5, 7)}` : monthDay(d.date), value: 0 };
      bars.push(bar);
    }
    bar.value += value(d);
  }
  return bars.map(({ label, value: v }) => ({ label, value: v }));
}

/** The folders of the scope choice. */
export function foldersOf(settings: { readonly listFolders?: readonly ListFolder[] }): readonly ListFolder[] {
  return settings.listFolders ?? [];
}
