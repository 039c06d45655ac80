// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addDays, fromDateStr } from '../model';
import { clockChangeDays } from '../../tests/kit/clockChanges';
import { accountYears, completionStreak } from './achievements';

/** A local time of day, by the wall clock (so 23:30 stays 23:30 on a 23- or 25-hour day). */
const local = (day: string, hour = 12) => {
  const d = fromDateStr(day);
  d.setHours(Math.floor(hour), Math.round((hour % 1) * 60));
  return d.getTime();
};

describe('years with the account', () => {
  const start = { createdAt: local('2025-03-29', 23) };
  it.each<[string, unknown, number, number]>([
    ['the day before the first anniversary', start, local('2026-03-28', 23), 0],
    ['the anniversary, early in the day', start, local('2026-03-29', 0), 1],
    ['the day before the third', start, local('2028-03-28'), 2],
    ['the third anniversary', start, local('2028-03-29'), 3],
    ['an instant before the start', start, local('2024-01-01'), 0],
    ['no creation time', {}, local('2030-01-01'), 0],
    ['a creation time of 0', { createdAt: 0 }, local('2030-01-01'), 0],
    ['a creation time that is not a number', { createdAt: '2020-01-01' }, local('2030-01-01'), 0],
  ])('%s', (_, user, now, years) => expect(accountYears(user as { createdAt?: unknown }, now)).toBe(years));

  it('is null-safe without a user', () => expect(accountYears(null, local('2030-01-01'))).toBe(0));
});

describe('the completion streak', () => {
  const done = (...days: string[]) => days.map((d) => local(d, 15));

  it.each<[string, ReturnType<typeof done>, string, number]>([
    ['three days up to today', done('2026-03-28', '2026-03-29', '2026-03-30'), '2026-03-30', 3],
    ['up to yesterday while today has none yet', done('2026-03-28', '2026-03-29'), '2026-03-30', 2],
    ['broken by a day without', done('2026-03-26', '2026-03-28', '2026-03-29'), '2026-03-29', 2],
    ['nothing since the day before yesterday', done('2026-03-27'), '2026-03-29', 0],
    ['two tasks on one day count once', done('2026-03-29', '2026-03-29'), '2026-03-29', 1],
    ['a tick dated after today is passed over', [...done('2026-03-29'), local('2026-04-02')], '2026-03-29', 1],
    ['none at all', [], '2026-03-29', 0],
    // Over a year of days with three ticks each, early, midday and late, through both clock changes.
    ['a run of 400 days', Array.from({ length: 400 }, (_, i) => addDays('2025-02-23', i)).flatMap((d) => [local(d, 0.25), local(d, 12), local(d, 23.75)]), '2026-03-29', 400],
  ])('%s', (_, tasks, today, streak) => expect(completionStreak(tasks, local(today, 20))).toBe(streak));

  it.each(clockChangeDays().length > 0 ? clockChangeDays() : ['2026-03-29'])('counts the days around the clock change of %s', (day) => {
    // Late and early in the day, where an hour's shift would move a tick to the wrong day.
    const ticks = [local(addDays(day, -1), 0.5), local(day, 23.5), local(addDays(day, 1), 0.5)];
    expect(completionStreak(ticks, local(addDays(day, 1), 23.9))).toBe(3);
  });
});
