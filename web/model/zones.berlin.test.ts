// @vitest-environment node
// Runs with the device in Berlin to check local-day behaviour across clock changes.
process.env.TZ = 'Europe/Berlin';

import { afterEach, describe, expect, it, vi } from 'vitest';
import { sidebarCounts } from './counts';
import { addDays, daysBetween, fromDateStr, toDateStr } from './days';
import type { Due } from './records';
import { stateOf, task } from './views.cases';
import { tasksForView } from './views';
import { deviceTimeZone, dueInstant, isOverdue, localizeDue } from './zones';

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

describe('when the device moves to New York while running', () => {
  afterEach(() => {
    vi.useRealTimers();
    process.env.TZ = 'Europe/Berlin';
  });

  /** Today's and Tomorrow's tasks and counts in Berlin, then in New York, for the same tasks and moment. */
  function beforeAndAfterMove(due: Due, now: number): [string, string[], string[], number, number][] {
    vi.useFakeTimers({ toFake: ['Date'] });
    vi.setSystemTime(now);
    const state = stateOf([task('moved', { due })]);
    const ask = (): [string, string[], string[], number, number] => {
      const counts = sidebarCounts(state, now);
      const ids = (id: 'today' | 'tomorrow') => tasksForView(state, { kind: 'smart', id }, now).map((t) => t.id);
      return [deviceTimeZone(), ids('today'), ids('tomorrow'), counts.today, counts.tomorrow];
    };
    const inBerlin = ask();
    process.env.TZ = 'America/New_York';
    // The zone is read again at most once a second.
    vi.setSystemTime(now + 2_000);
    return [inBerlin, ask()];
  }

  it('a due on the local clock moves to the new zone’s day', () => {
    // 04:00 on the 16th in Berlin is 23:00 on the 15th in New York.
    expect(beforeAndAfterMove({ date: '2026-03-16', time: '02:00' }, Date.parse('2026-03-16T03:00:00Z'))).toEqual([
      ['Europe/Berlin', ['moved'], [], 1, 0],
      ['America/New_York', [], ['moved'], 0, 1],
    ]);
  });

  it('a due fixed in Berlin falls on another day in New York, on the same day of the device', () => {
    // Midday in both; 03:00 on the 17th in Berlin is 22:00 on the 16th in New York.
    expect(beforeAndAfterMove({ date: '2026-03-17', time: '03:00', tz: 'Europe/Berlin' }, Date.parse('2026-03-16T12:00:00Z'))).toEqual([
      ['Europe/Berlin', [], ['moved'], 0, 1],
      ['America/New_York', ['moved'], [], 1, 0],
    ]);
  });
});
