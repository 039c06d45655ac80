import { t } from '../i18n';
import { addDays, daysBetween, toDateStr } from './days';
import { formatDayMonth } from './format';
import { DAY_PATTERN } from './days';
import { isRecord } from './keepValid';
import type { AwayPeriod, Due, Task } from './records';

export const AWAY_PERIODS_MAX = 24;

/** Valid when the id is a text and both days match the pattern, `from` not after `to`. */
export function validAwayPeriod(value: unknown): value is AwayPeriod {
  if (!isRecord(value)) return false;
  const { id, from, to } = value;
  return typeof id === 'string' && typeof from === 'string' && typeof to === 'string' && DAY_PATTERN.test(from) && DAY_PATTERN.test(to) && from <= to;
}

function validPeriods(periods: unknown): AwayPeriod[] {
  return Array.isArray(periods) ? periods.filter(validAwayPeriod) : [];
}

/** The first valid period that contains the day. */
export function awayOn(periods: readonly AwayPeriod[] | undefined, day: string): AwayPeriod | null {
  return validPeriods(periods).find((p) => p.from <= day && day <= p.to) ?? null;
}

export function isAwayAt(periods: readonly AwayPeriod[] | undefined, at: number | Date | string): boolean {
  return awayOn(periods, typeof at === 'string' ? at : toDateStr(at)) !== null;
}

/** Of the periods ending today or later, the one that starts first. */
export function currentAway(periods: readonly AwayPeriod[] | undefined, today: string): AwayPeriod | null {
  let best: AwayPeriod | null = null;
  for (const p of validPeriods(periods)) if (p.to >= today && (!best || p.from < best.from)) best = p;
  return best;
}

/** The periods overlapping a range, clipped to it, by start. */
export function awayWithin(periods: readonly AwayPeriod[] | undefined, from: string, to: string): AwayPeriod[] {
  return validPeriods(periods)
    .filter((p) => p.from <= to && p.to >= from)
    .map((p) => ({ ...p, from: p.from < from ? from : p.from, to: p.to > to ? to : p.to }))
    .sort((a, b) => (a.from < b.from ? -1 : a.from > b.from ? 1 : 0));
}

export function awayLength(period: Pick<AwayPeriod, 'from' | 'to'>): number {
  return daysBetween(period.from, period.to) + 1;
}

export function describeAwayRange(period: Pick<AwayPeriod, 'from' | 'to'>): string {
  if (period.from === period.to) return formatDayMonth(period.from);
  return `${formatDayMonth(period.from)} – ${formatDayMonth(period.to)}`;
}

/** "Away {from} – {to}" for a booked period, else "Away until {date}". */
export function describeAway(period: Pick<AwayPeriod, 'from' | 'to'>, today: string): string {
  if (period.from > today) {
    return t('away.bookedFrom', { from: formatDayMonth(period.from), to: formatDayMonth(period.to) });
  }
  return t('away.until', { date: formatDayMonth(period.to) });
}

export interface AwayDateMove {
  id: string;
  due: Due | null;
  deadline: Due | null;
}

/** Dues and deadlines inside the period, moved later by its length. */
export function awayDateMoves(tasks: readonly Task[], period: Pick<AwayPeriod, 'from' | 'to'>): AwayDateMove[] {
  const shift = awayLength(period);
  const inside = (d: Due | null) => !!d && typeof d.date === 'string' && d.date >= period.from && d.date <= period.to;
  const moved = (d: Due | null) => (d && inside(d) ? { ...d, date: addDays(d.date, shift) } : d);
  const out: AwayDateMove[] = [];
  for (const task of tasks) {
    if (task.deleted || task.status !== 'open') continue;
    if (!inside(task.due) && !inside(task.deadline)) continue;
    out.push({ id: task.id, due: moved(task.due), deadline: moved(task.deadline) });
  }
  return out;
}
