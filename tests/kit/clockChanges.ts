// The days around the device's clock changes, for tables that must hold on 23- and 25-hour days.
import { addDays, fromDateStr } from '../../web/model';

const DAY_MS = 86_400_000;

/** How long a local day lasts in ms: other than 24 hours on a day the clock changes. */
export function dayLength(day: string): number {
  return fromDateStr(addDays(day, 1)).getTime() - fromDateStr(day).getTime();
}

/** The days of a year on which the device's clock changes; none in a zone without changes. */
export function clockChangeDays(year = 2026): string[] {
  const out: string[] = [];
  for (let day = `${year}-01-01`; day < `${year + 1}-01-01`; day = addDays(day, 1)) if (dayLength(day) !== DAY_MS) out.push(day);
  return out;
}

/**
 * Every clock-change day of the year with the days either side. A zone without changes gets the
 * days around the usual northern and southern change days, so that its tables run all the same.
 */
export function daysAroundClockChanges(year = 2026): string[] {
  const changes = clockChangeDays(year);
  const centres = changes.length > 0 ? changes : [`${year}-03-29`, `${year}-10-04`];
  return centres.flatMap((day) => [addDays(day, -1), day, addDays(day, 1)]);
}
