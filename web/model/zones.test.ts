// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { deviceTimeZone, dueInOtherZone, dueSortKey, isOverdue, isValidTimeZone, localizeDue, timeZoneCity, timeZoneOptions, wallClockIn, zonedTimeToInstant } from './zones';

describe('zonedTimeToInstant', () => {
  it.each<[string, string, string, string]>([
    ['2026-01-15', '09:00', 'America/New_York', '2026-01-15T14:00:00Z'],
    ['2026-07-15', '09:00', 'America/New_York', '2026-07-15T13:00:00Z'],
    ['2026-03-29', '03:30', 'Europe/Berlin', '2026-03-29T01:30:00Z'],
    // 02:30 does not exist in Berlin that night; it lands an hour later, at 03:30 summer time.
    ['2026-03-29', '02:30', 'Europe/Berlin', '2026-03-29T01:30:00Z'],
    ['2026-10-25', '02:30', 'Europe/Berlin', '2026-10-25T01:30:00Z'],
    ['2026-03-08', '01:30', 'America/New_York', '2026-03-08T06:30:00Z'],
    ['2026-03-08', '03:30', 'America/New_York', '2026-03-08T07:30:00Z'],
    ['2026-01-01', '00:00', 'Asia/Kolkata', '2025-12-31T18:30:00Z'],
    ['2026-01-01', '12:00', 'UTC', '2026-01-01T12:00:00Z'],
  ])('%s %s in %s', (date, time, zone, iso) => {
    expect(new Date(zonedTimeToInstant(date, time, zone)).toISOString()).toBe(iso.replace('Z', '.000Z'));
  });

  it('reads the wall clock back', () => {
    expect(wallClockIn(Date.UTC(2026, 0, 15, 14), 'America/New_York')).toEqual({ date: '2026-01-15', time: '09:00' });
  });
});

describe('zones', () => {
  it('validates and caches zone names', () => {
    expect(isValidTimeZone('Europe/Berlin')).toBe(true);
    expect(isValidTimeZone('Mars/Olympus')).toBe(false);
    expect(isValidTimeZone('')).toBe(false);
    expect(isValidTimeZone('x'.repeat(65))).toBe(false);
    expect(isValidTimeZone(42)).toBe(false);
  });

  it('names the device zone and offers it', () => {
    expect(deviceTimeZone()).toBe('UTC');
    const options = timeZoneOptions();
    expect(options.length).toBeGreaterThan(50);
    expect(options).toContain('UTC');
    expect(timeZoneCity('America/Argentina/Buenos_Aires')).toBe('Buenos Aires');
  });
});

describe('dues (device in UTC)', () => {
  it('reads a New York due in local time', () => {
    const due = { date: '2026-01-15', time: '09:00', tz: 'America/New_York' };
    expect(dueInOtherZone(due)).toBe(true);
    expect(localizeDue(due)).toEqual({ date: '2026-01-15', time: '14:00' });
    expect(dueInOtherZone({ ...due, tz: 'UTC' })).toBe(false);
    expect(dueInOtherZone({ ...due, tz: 'Nowhere/Land' })).toBe(false);
    expect(dueInOtherZone({ ...due, time: null })).toBe(false);
  });

  it('sorts all-day before 00:00 and none last', () => {
    const allDay = dueSortKey({ date: '2026-01-15', time: null });
    const midnight = dueSortKey({ date: '2026-01-15', time: '00:00' });
    expect(allDay).toBe(Date.UTC(2026, 0, 15));
    expect(midnight).toBe(allDay + 60_000);
    expect(dueSortKey(null)).toBe(Infinity);
    expect(dueSortKey({ date: '2026-01-15', time: '09:00', tz: 'America/New_York' })).toBe(Date.UTC(2026, 0, 15, 14, 1));
  });

  it.each<[string, string | null, string, boolean]>([
    ['2026-01-15', null, '2026-01-15T23:59:59Z', false],
    ['2026-01-15', null, '2026-01-16T00:00:00Z', true],
    ['2026-01-15', '09:00', '2026-01-15T08:59:00Z', false],
    ['2026-01-15', '09:00', '2026-01-15T09:00:01Z', true],
  ])('isOverdue(%s %s) at %s = %s', (date, time, now, overdue) => {
    expect(isOverdue({ date, time }, Date.parse(now))).toBe(overdue);
  });
});
