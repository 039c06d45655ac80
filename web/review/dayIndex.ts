// Which day of a range an instant falls on, without building a date for every record: the local
// midnights of the range are laid out once and searched. Days are local calendar days, so a
// 23- or 25-hour day is one day like any other.
import { addDays, daysBetween, fromDateStr } from '../model';

export interface DayIndex {
  readonly from: string;
  readonly length: number;
  /** The day's position in the range, or -1 outside it. */
  at(instant: number): number;
}

// A few ranges are in use at once (a review's week, the statistics' range, the streak's ten years).
const held = new Map<string, DayIndex>();
const HELD_MAX = 8;

export function dayIndex(from: string, to: string): DayIndex {
  const key = `${from}/${to}`;
  const known = held.get(key);
  if (known) return known;
  const length = daysBetween(from, to) + 1;
  const starts = new Float64Array(length + 1);
  for (let i = 0; i <= length; i++) starts[i] = fromDateStr(addDays(from, i)).getTime();
  const at = (instant: number): number => {
    if (!(instant >= starts[0]!) || !(instant < starts[length]!)) return -1;
    let lo = 0;
    let hi = length - 1;
    while (lo < hi) {
      const mid = (lo + hi + 1) >> 1;
      if (starts[mid]! <= instant) lo = mid;
      else hi = mid - 1;
    }
    return lo;
  };
  const index = { from, length, at };
  if (held.size >= HELD_MAX) held.delete(held.keys().next().value!);
  held.set(key, index);
  return index;
}
