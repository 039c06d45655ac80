// Which day of a range an instant falls on, without building a date for every record: the local
// midnights of the range are laid out once and searched. Days are local calendar days, so a
// 23- or 25-hour day is one day like any other.
import { addDays, daysBetween, deviceTimeZone, fromDateStr } from '../model';

const DAY_MS = 86_400_000;
const HOUR_MS = 3_600_000;

export interface DayIndex {
  readonly from: string;
  readonly length: number;
  /** The day's position in the range, or -1 outside it. */
  at(instant: number): number;
  /** The instant a day of the range begins; `length` gives the end of the last day. */
  start(day: number): number;
}

// A few ranges are in use at once (a review's week, the statistics' range, the streak's ten years).
// Kept by zone as well: after the device's zone changes, the same dates begin at other instants.
const held = new Map<string, DayIndex>();
const HELD_MAX = 8;

export function dayIndex(from: string, to: string): DayIndex {
  const key = `${deviceTimeZone()}|${from}/${to}`;
  const known = held.get(key);
  if (known) return known;
  const length = daysBetween(from, to) + 1;
  const starts = new Float64Array(length + 1);
  for (let i = 0; i <= length; i++) starts[i] = fromDateStr(addDays(from, i)).getTime();
  const at = (instant: number): number => {
    if (!(instant >= starts[0]!) || !(instant < starts[length]!)) return -1;
    // Days are 24 hours give or take a clock change, so the guess is at most a day or two off.
    let day = Math.min(length - 1, Math.floor((instant - starts[0]!) / DAY_MS));
    while (starts[day]! > instant) day--;
    while (starts[day + 1]! <= instant) day++;
    return day;
  };
  const index = { from, length, at, start: (day: number) => starts[day]! };
  if (held.size >= HELD_MAX) held.delete(held.keys().next().value!);
  held.set(key, index);
  return index;
}

/**
 * The local hour of an instant on a day of the range. A day of exactly 24 hours keeps one offset
 * from its midnight to the next, so the hour is counted from its midnight; a day a clock change
 * shortens or lengthens reads it from a date.
 */
export function hourOn(days: DayIndex, day: number, instant: number): number {
  const start = days.start(day);
  return days.start(day + 1) - start === DAY_MS ? Math.floor((instant - start) / HOUR_MS) : new Date(instant).getHours();
}
