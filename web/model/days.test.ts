// @vitest-environment node
import { describe, expect, it } from 'vitest';
import {
  addDays,
  addMinutesToTime,
  addMonths,
  addYears,
  daysBetween,
  fromDateStr,
  isoWeekKey,
  isValidDateStr,
  isValidTimeStr,
  mondayOf,
  monthGrid,
  startOfWeek,
  toDateStr,
  toTimeStr,
  weekdayOf,
  weekdayOrder,
} from './days';

describe('day arithmetic', () => {
  it.each<[string, number, string]>([
    ['2026-01-31', 1, '2026-02-01'],
    ['2026-03-01', -1, '2026-02-28'],
    ['2024-02-28', 1, '2024-02-29'],
    ['2025-12-31', 1, '2026-01-01'],
    ['2026-03-28', 2, '2026-03-30'],
    ['2026-01-10', -400, '2024-12-06'],
  ])('addDays(%s, %i) = %s', (day, n, out) => expect(addDays(day, n)).toBe(out));

  it.each<[string, number, number | undefined, string]>([
    ['2026-01-31', 1, undefined, '2026-02-28'],
    ['2024-01-31', 1, undefined, '2024-02-29'],
    ['2026-02-28', 1, 31, '2026-03-31'],
    ['2026-04-30', 1, 31, '2026-05-31'],
    ['2026-11-15', 3, undefined, '2027-02-15'],
    ['2026-01-15', -2, undefined, '2025-11-15'],
    ['2026-02-28', 1, 0, '2026-03-28'],
  ])('addMonths(%s, %i, %s) = %s', (day, n, dom, out) => expect(addMonths(day, n, dom)).toBe(out));

  it.each<[string, number, string]>([
    ['2024-02-29', 1, '2025-02-28'],
    ['2024-02-29', 4, '2028-02-29'],
  ])('addYears(%s, %i) = %s', (day, n, out) => expect(addYears(day, n)).toBe(out));

  it.each<[string, string, number]>([
    ['2026-01-01', '2026-01-31', 30],
    ['2026-03-31', '2026-03-01', -30],
    ['2026-03-28', '2026-03-30', 2],
    ['2024-01-01', '2025-01-01', 366],
  ])('daysBetween(%s, %s) = %i', (a, b, n) => expect(daysBetween(a, b)).toBe(n));

  it.each<[unknown, boolean]>([
    ['2026-02-28', true],
    ['2026-02-29', false],
    ['2024-02-29', true],
    ['2026-02-30', false],
    ['2026-13-01', false],
    ['2026-1-01', false],
    [20260101, false],
  ])('isValidDateStr(%j) = %s', (v, ok) => expect(isValidDateStr(v)).toBe(ok));

  it.each<[unknown, boolean]>([
    ['00:00', true],
    ['23:59', true],
    ['24:00', false],
    ['9:00', false],
    ['12:60', false],
  ])('isValidTimeStr(%j) = %s', (v, ok) => expect(isValidTimeStr(v)).toBe(ok));
});

describe('weeks', () => {
  it('knows weekdays and week starts', () => {
    expect(weekdayOf('2026-03-01')).toBe(0);
    expect(weekdayOf('1970-01-01')).toBe(4);
    expect(startOfWeek('2026-03-01', 1)).toBe('2026-02-23');
    expect(startOfWeek('2026-03-01', 0)).toBe('2026-03-01');
    expect(startOfWeek('2026-03-04', 6)).toBe('2026-02-28');
    expect(weekdayOrder(1)).toEqual([1, 2, 3, 4, 5, 6, 0]);
    expect(mondayOf('2026-03-01')).toBe('2026-02-23');
  });

  it.each<[string, string]>([
    ['2026-01-01', '2026-W01'],
    ['2021-01-03', '2020-W53'],
    ['2024-12-30', '2025-W01'],
    ['2026-12-31', '2026-W53'],
  ])('isoWeekKey(%s) = %s', (day, key) => expect(isoWeekKey(day)).toBe(key));
});

describe('month pages', () => {
  // year, month, first weekday of the week, the first cell, the count of in-month days
  it.each<[number, number, number, string, number]>([
    [2026, 6, 1, '2026-06-01', 30], // starts on a Monday
    [2026, 6, 0, '2026-05-31', 30],
    [2026, 9, 1, '2026-08-31', 30], // Tuesday
    [2026, 9, 0, '2026-08-30', 30],
    [2026, 4, 1, '2026-03-30', 30], // Wednesday
    [2026, 4, 0, '2026-03-29', 30],
    [2026, 1, 1, '2025-12-29', 31], // Thursday, across the year
    [2026, 1, 0, '2025-12-28', 31],
    [2026, 5, 1, '2026-04-27', 31], // Friday
    [2026, 5, 0, '2026-04-26', 31],
    [2026, 8, 1, '2026-07-27', 31], // Saturday
    [2026, 8, 0, '2026-07-26', 31],
    [2026, 3, 1, '2026-02-23', 31], // Sunday: six days of the month before
    [2026, 3, 0, '2026-03-01', 31],
    [2027, 2, 1, '2027-02-01', 28], // February, common year
    [2027, 2, 0, '2027-01-31', 28],
    [2028, 2, 1, '2028-01-31', 29], // February, leap year
    [2028, 2, 0, '2028-01-30', 29],
  ])('%i-%i with weeks from day %i starts on %s', (year, month, first, start, inMonth) => {
    const days = monthGrid(year, month, first);
    expect(days).toHaveLength(42);
    expect(days[0]).toBe(start);
    expect(weekdayOf(days[0]!)).toBe(first);
    expect(days.every((day, i) => i === 0 || addDays(days[i - 1]!, 1) === day)).toBe(true);
    const prefix = `${year}-${String(month).padStart(2, '0')}-`;
    const own = days.filter((day) => day.startsWith(prefix));
    expect([own.length, own[0], own.at(-1)]).toEqual([inMonth, `${prefix}01`, `${prefix}${inMonth}`]);
  });
});

describe('local conversions (TZ=UTC)', () => {
  it('round-trips days and times', () => {
    expect(fromDateStr('2026-03-01').getTime()).toBe(Date.UTC(2026, 2, 1));
    expect(toDateStr(Date.UTC(2026, 2, 1, 23, 59))).toBe('2026-03-01');
    expect(toTimeStr(Date.UTC(2026, 2, 1, 7, 5))).toBe('07:05');
    expect(fromDateStr('0050-06-01').getFullYear()).toBe(50);
  });

  it.each<[string, number, string]>([
    ['23:30', 45, '00:15'],
    ['00:10', -20, '23:50'],
    ['12:00', 1440 * 3 + 1, '12:01'],
  ])('addMinutesToTime(%s, %i) = %s', (time, m, out) => expect(addMinutesToTime(time, m)).toBe(out));
});
