// @vitest-environment node
// Countdown days are local days: the same answers in every zone, also next to a clock change.
import { describe, expect, it } from 'vitest';
import { countdownTargetDate, countdownYears, countdownsOn, countdownsWithin, daysUntilCountdown, describeCountdown, sortCountdowns } from './countdowns';
import type { Countdown } from './records';

/** Local noon, and late evening on the day Europe's clocks go forward. */
const at = (day: string, hour = 12) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour, 30).getTime();

let seq = 0;
function countdown(date: string, yearly = false, more: Partial<Countdown> = {}): Countdown {
  seq += 1;
  return { id: `cd${seq}`, title: `c${seq}`, date, icon: '📅', color: '#3b82f6', yearly, notes: '', sortOrder: seq, createdAt: seq, updatedAt: seq, deleted: false, ...more };
}

describe('countdown dates', () => {
  it.each<[string, string, boolean, string, string, number, number]>([
    // what, date, yearly, today → target, days, years
    ['29 February in a common year', '2024-02-29', true, '2025-02-10', '2025-02-28', 18, 1],
    ['29 February in a leap year', '2024-02-29', true, '2028-02-10', '2028-02-29', 19, 4],
    ['29 February once past, next common year', '2024-02-29', true, '2027-03-01', '2028-02-29', 365, 4],
    ['a yearly one today', '1990-06-15', true, '2026-06-15', '2026-06-15', 0, 36],
    ['a yearly one yesterday rolls a year on', '1990-06-15', true, '2026-06-16', '2027-06-15', 364, 37],
    ['a yearly one tomorrow', '2000-03-29', true, '2026-03-28', '2026-03-29', 1, 26],
    ['a yearly one whose first date is next year counts to that date', '2027-02-10', true, '2026-12-16', '2027-02-10', 56, 0],
    ['a yearly one whose first date is later this year', '2026-11-01', true, '2026-03-28', '2026-11-01', 218, 0],
    ['a passed one-off stays past', '2026-03-01', false, '2026-03-29', '2026-03-01', -28, 0],
    ['a one-off yesterday', '2026-03-28', false, '2026-03-29', '2026-03-28', -1, 0],
    ['a one-off today, late on the clock-change day', '2026-03-29', false, '2026-03-29', '2026-03-29', 0, 0],
    ['a one-off across a clock change', '2026-04-05', false, '2026-03-28', '2026-04-05', 8, 0],
  ])('%s', (_, date, yearly, today, target, days, years) => {
    for (const hour of [0, 12, 23]) {
      const now = at(today, hour);
      const c = countdown(date, yearly);
      expect([countdownTargetDate(c, now), daysUntilCountdown(c, now), countdownYears(c, now)]).toEqual([target, days, years]);
    }
  });

  it.each<[number, string]>([
    [0, 'Today'],
    [1, 'Tomorrow'],
    [-1, 'Yesterday'],
    [-4, '4 days ago'],
    [12, '12 days'],
  ])('%d days reads %j', (days, text) => {
    expect(describeCountdown(days)).toBe(text);
  });
});

describe('countdown lists', () => {
  const now = at('2026-03-28', 22);
  const soon = countdown('2026-03-31', false, { title: 'soon', sortOrder: 5 });
  const later = countdown('2026-04-07', false, { title: 'later', sortOrder: 1 });
  const today = countdown('2020-03-28', true, { title: 'birthday', sortOrder: 9 });
  const lastWeek = countdown('2026-03-21', false, { title: 'last week', createdAt: 100 });
  const yesterday = countdown('2026-03-27', false, { title: 'yesterday' });
  const gone = countdown('2026-03-30', false, { title: 'gone', deleted: true });
  const all = [later, lastWeek, soon, gone, yesterday, today];
  const titles = (list: readonly { title: string }[]) => list.map((c) => c.title);

  it.each<[string, string[]]>([
    ['soonest', ['birthday', 'soon', 'later', 'yesterday', 'last week']],
    ['manual', ['later', 'last week', 'soon', 'yesterday', 'birthday']],
    ['newest', ['last week', 'yesterday', 'birthday', 'later', 'soon']],
    ['something else', ['birthday', 'soon', 'later', 'yesterday', 'last week']],
  ])('in the order %s', (order, expected) => {
    expect(titles(sortCountdowns(all, now, order))).toEqual(expected);
  });

  it('keeps those within the horizon, soonest first, and those on one day', () => {
    expect(countdownsWithin(all, 1, now).map((e) => [e.countdown.title, e.days])).toEqual([['birthday', 0]]);
    expect(countdownsWithin(all, 10, now).map((e) => [e.countdown.title, e.days])).toEqual([
      ['birthday', 0],
      ['soon', 3],
    ]);
    expect(countdownsWithin(all, 11, now).map((e) => e.countdown.title)).toEqual(['birthday', 'soon', 'later']);
    expect(countdownsOn(all, '2026-04-07', now).map((e) => [e.countdown.title, e.days])).toEqual([['later', 10]]);
    expect(countdownsOn(all, '2026-03-30', now)).toEqual([]);
  });
});
