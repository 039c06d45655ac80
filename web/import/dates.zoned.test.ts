import { describe, expect, it } from 'vitest';
import { wallClockIn, zonedTimeToInstant } from '../model';
import { allDayOffset } from '../reminders';
import { dayFirstOf, dueWithReminder, parseDateTime, parseTimeToken } from './dates';

// Noon UTC on Sunday 1 March 2026: the same day in every zone the tests run in.
const NOW = Date.UTC(2026, 2, 1, 12);
const zone = Intl.DateTimeFormat().resolvedOptions().timeZone;
const local = (instant: number) => wallClockIn(instant, zone);

describe('parseDateTime', () => {
  it.each<[string, boolean, string | null, string | null]>([
    ['2026-03-13', false, '2026-03-13', null],
    ['2026-03-13T14:05:59.123', false, '2026-03-13', '14:05'],
    ['2026/3/9', false, '2026-03-09', null],
    ['13/02/2026', false, '2026-02-13', null],
    ['02/13/2026', false, '2026-02-13', null],
    ['03/04/2026', false, '2026-03-04', null],
    ['03/04/2026', true, '2026-04-03', null],
    ['3.4.26', true, '2026-04-03', null],
    ['Friday, March 13, 2026 at 2:30 PM', false, '2026-03-13', '14:30'],
    ['13 Mar 2026 9am', false, '2026-03-13', '09:00'],
    ['Sept 9th', false, '2025-09-09', null],
    ['April 9th', false, '2026-04-09', null],
    // Without a year, the nearest such date: December lies closer last year.
    ['Dec 20', false, '2025-12-20', null],
    ['today 18:00', false, '2026-03-01', '18:00'],
    ['tmrw', false, '2026-03-02', null],
    ['yesterday', false, '2026-02-28', null],
    ['31/02/2026', false, null, null],
    ['2026-02-29', false, null, null],
    ['13:61', false, null, null],
    ['whenever', false, null, null],
    ['', false, null, null],
  ])('%j (day first %s) is %s %s', (text, dayFirst, date, time) => {
    const read = parseDateTime(text, { dayFirst, now: NOW });
    expect(read && { date: read.date, time: read.time }).toEqual(date === null ? null : { date, time });
  });

  it.each<[string, number]>([
    ['2026-03-29T01:30:00Z', Date.UTC(2026, 2, 29, 1, 30)],
    ['2026-03-08T07:15:00+0000', Date.UTC(2026, 2, 8, 7, 15)],
    ['2026-10-04T02:30:00+10:00', Date.UTC(2026, 9, 3, 16, 30)],
    ['2026-11-01 06:00 UTC', Date.UTC(2026, 10, 1, 6)],
  ])('%j with a zone is shown on the local clock', (text, instant) => {
    expect(parseDateTime(text, { now: NOW })).toEqual(local(instant));
  });
});

describe('parseTimeToken', () => {
  it.each<[string, string | null]>([
    ['9:05', '09:05'],
    ['9:05:30 PM', '21:05'],
    ['12am', '00:00'],
    ['12 pm', '12:00'],
    ['7', null],
    ['13pm', null],
    ['24:00', null],
  ])('%j is %s', (text, time) => expect(parseTimeToken(text)).toBe(time));
});

describe('dayFirstOf', () => {
  it.each<[string[], boolean]>([
    [['01/02/2026', '13/02/2026'], true],
    [['01/02/2026', '02/13/2026', '13/02/2026'], false],
    [['01/02/2026'], false],
    [['2026-02-13', 'Fri 14/03/2026'], true],
  ])('%j: %s', (cells, dayFirst) => expect(dayFirstOf(cells)).toBe(dayFirst));
});

describe('dueWithReminder', () => {
  it.each<[string, { date: string; time: string | null } | null, { date: string; time: string | null }, { date: string; time: string | null } | null, number[]]>([
    ['no due: the reminder day, all day', null, { date: '2026-03-10', time: '08:00' }, { date: '2026-03-10', time: null }, [allDayOffset(0, '08:00')]],
    // Real minutes: four and a half hours where the clock jumps that night, five and a half elsewhere.
    [
      'timed due: minutes before, across the spring clock change',
      { date: '2026-03-29', time: '03:30' },
      { date: '2026-03-28', time: '22:00' },
      { date: '2026-03-29', time: '03:30' },
      [(zonedTimeToInstant('2026-03-29', '03:30', zone) - zonedTimeToInstant('2026-03-28', '22:00', zone)) / 60000],
    ],
    ['all-day due: days before at the time', { date: '2026-03-10', time: null }, { date: '2026-03-08', time: '09:00' }, { date: '2026-03-10', time: null }, [allDayOffset(2, '09:00')]],
    ['after a timed due, still ahead: the due moves', { date: '2026-03-10', time: '09:00' }, { date: '2026-03-11', time: '10:00' }, { date: '2026-03-11', time: '10:00' }, [0]],
    ['after an all-day due, still ahead', { date: '2026-03-10', time: null }, { date: '2026-03-11', time: '10:00' }, { date: '2026-03-11', time: null }, [allDayOffset(0, '10:00')]],
    ['after the due and past: no reminder', { date: '2026-02-10', time: '09:00' }, { date: '2026-02-11', time: '10:00' }, { date: '2026-02-10', time: '09:00' }, []],
  ])('%s', (_, due, reminder, placedDue, reminders) => {
    expect(dueWithReminder(due, reminder, NOW)).toEqual({ due: placedDue, reminders });
  });
});
