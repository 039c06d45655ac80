// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Due } from './records';
import { dueOnLocalDay, localizeDue } from './zones';

const shownOn = (due: Due) => (localizeDue(due) as Due).date;

// Pinned dues near midnight in zones far east and west of every device zone, and days next to
// this device's and those zones' clock changes (Berlin, New York, Sydney, Lord Howe).
const CASES: [string, Due, string][] = [
  ['an all-day due', { date: '2027-03-10', time: null }, '2027-03-12'],
  ['a timed due of the device', { date: '2027-03-10', time: '23:45' }, '2027-03-08'],
  ['a due pinned west, late at night', { date: '2027-03-10', time: '23:30', tz: 'Pacific/Pago_Pago' }, '2027-03-13'],
  ['a due pinned east, just after midnight', { date: '2027-03-10', time: '00:15', tz: 'Pacific/Kiritimati' }, '2027-03-09'],
  ['a due pinned west, over New York’s clock change', { date: '2027-03-13', time: '23:30', tz: 'Pacific/Honolulu' }, '2027-03-15'],
  ['a due pinned east, over Berlin’s clock change', { date: '2027-03-27', time: '00:30', tz: 'Asia/Tokyo' }, '2027-03-29'],
  ['a due pinned to New York, over Sydney’s clock change', { date: '2027-04-03', time: '11:30', tz: 'America/New_York' }, '2027-04-05'],
  ['a due pinned to Berlin, a month on', { date: '2027-10-30', time: '23:59', tz: 'Europe/Berlin' }, '2027-11-30'],
];

describe('a due moved to a day of this device', () => {
  it.each(CASES)('%s is shown on that day, at its time, in its zone', (_name, due, day) => {
    const moved = dueOnLocalDay(due, day);
    expect(shownOn(moved)).toBe(day);
    expect(moved.time).toBe(due.time);
    expect(moved.tz).toBe(due.tz);
  });

  it.each(CASES)('%s that is already shown on the day stays the same record', (_name, due) => {
    expect(dueOnLocalDay(due, shownOn(due))).toBe(due);
  });

  it('is a new all-day due where there was none', () => {
    expect(dueOnLocalDay(null, '2027-03-28')).toEqual({ date: '2027-03-28', time: null });
    expect(dueOnLocalDay(undefined, '2027-03-28')).toEqual({ date: '2027-03-28', time: null });
  });
});
