// Which days each calendar mode shows, and where a step back or on goes.
import { addDays, addMonths, monthGrid, startOfWeek } from '../../model';

export type ScheduleMode = 'month' | 'week' | 'day';

export interface DayRange {
  readonly from: string;
  readonly to: string;
}

/** The days shown for a mode's anchor: the six weeks of the anchor's month page, its week, or the day itself. */
export function shownRange(mode: ScheduleMode, anchor: string, weekStartsOn: number): DayRange {
  if (mode === 'month') {
    const grid = monthGrid(Number(anchor.slice(0, 4)), Number(anchor.slice(5, 7)), weekStartsOn);
    return { from: grid[0]!, to: grid[41]! };
  }
  if (mode === 'week') {
    const from = startOfWeek(anchor, weekStartsOn);
    return { from, to: addDays(from, 6) };
  }
  return { from: anchor, to: anchor };
}

/** The anchor `by` months, weeks or days on (back when negative). */
export function stepAnchor(mode: ScheduleMode, anchor: string, by: number): string {
  if (mode === 'month') return addMonths(anchor, by);
  return addDays(anchor, mode === 'week' ? 7 * by : by);
}

/** The ranges one step back and one step on, in the order they are likely wanted: on first. */
export function neighbourRanges(mode: ScheduleMode, anchor: string, weekStartsOn: number): DayRange[] {
  return [1, -1].map((by) => shownRange(mode, stepAnchor(mode, anchor, by), weekStartsOn));
}
