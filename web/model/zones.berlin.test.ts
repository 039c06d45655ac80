// Runs with the device in Berlin to check local-day behaviour across clock changes.
process.env.TZ = 'Europe/Berlin';

import { describe, expect, it } from 'vitest';
import { addDays, daysBetween, fromDateStr, toDateStr } from './days';
import { deviceTimeZone, dueInstant, dueSortKey, isOverdue, localizeDue } from './zones';

describe('device in Europe/Berlin', () => {
  it('uses the zone', () => {
    expect(deviceTimeZone(Date.now() + 5000)).toBe('Europe/Berlin');
    expect(fromDateStr('2026-03-29').toISOString()).toBe('2026-03-28T23:00:00.000Z');
  });

  it('counts a daylight-saving day as one', () => {
    expect(daysBetween('2026-03-28', '2026-03-30')).toBe(2);
    expect(daysBetween('2026-10-24', '2026-10-26')).toBe(2);
    expect(addDays('2026-03-29', 1)).toBe('2026-03-30');
    expect(toDateStr(fromDateStr('2026-03-30'))).toBe('2026-03-30');
  });

  it.each<[string, string, string]>([
    ['2026-03-29', '03:30', '2026-03-29T01:30:00.000Z'],
    ['2026-03-29', '12:00', '2026-03-29T10:00:00.000Z'],
    ['2026-10-25', '12:00', '2026-10-25T11:00:00.000Z'],
    ['2026-03-28', '12:00', '2026-03-28T11:00:00.000Z'],
  ])('the instant of %s %s is the wall clock', (date, time, iso) => {
    expect(new Date(dueInstant({ date, time })).toISOString()).toBe(iso);
  });

  it('sort keys stay midnight plus minutes on a clock-change day', () => {
    expect(dueSortKey({ date: '2026-03-29', time: '12:00' })).toBe(Date.parse('2026-03-28T23:00:00Z') + 721 * 60_000);
  });

  it('a New York 09:00 reads 15:00 in Berlin outside the shifted weeks', () => {
    expect(localizeDue({ date: '2026-01-15', time: '09:00', tz: 'America/New_York' })).toEqual({
      date: '2026-01-15',
      time: '15:00',
    });
    // Between the two clock changes only New York has moved.
    expect(localizeDue({ date: '2026-03-20', time: '09:00', tz: 'America/New_York' })).toEqual({
      date: '2026-03-20',
      time: '14:00',
    });
  });

  it('all-day dues are overdue from the next local midnight', () => {
    expect(isOverdue({ date: '2026-03-28', time: null }, Date.parse('2026-03-28T22:59:00Z'))).toBe(false);
    expect(isOverdue({ date: '2026-03-28', time: null }, Date.parse('2026-03-28T23:00:00Z'))).toBe(true);
  });
});
