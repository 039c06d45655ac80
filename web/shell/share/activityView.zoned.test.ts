// @vitest-environment node
// Day headings follow the device's local days, also across a night whose clocks change.
import { describe, expect, it } from 'vitest';
import { formatWeekdayDateLong, type Activity } from '../../model';
import { activityByDay, freshActivityCount, freshCountLabel, isFreshActivity } from './activityView';

const ME = 'u_me';

function entry(createdAt: number, fields: Partial<Activity> = {}): Activity {
  return {
    id: `act${createdAt}`,
    shareId: 's1',
    taskId: null,
    actorId: 'u_ann',
    kind: 'task.added',
    title: 'Milk',
    fields: [],
    detail: null,
    createdAt,
    updatedAt: createdAt,
    deleted: false,
    ...fields,
  } as Activity;
}

const at = (y: number, m: number, d: number, h: number, min = 0) => new Date(y, m - 1, d, h, min).getTime();

describe('activity by day', () => {
  // Early on the Monday after Europe's clocks went forward (Sunday 29 March) and a week before
  // Sydney's went back (Sunday 5 April); New York moved three weeks earlier.
  const NOW = at(2026, 3, 30, 0, 30);

  it('heads entries Today, Yesterday, else by weekday, keeping them newest first', () => {
    const entries = [at(2026, 3, 30, 0, 10), at(2026, 3, 29, 23, 50), at(2026, 3, 29, 1, 30), at(2026, 3, 28, 23, 59), at(2026, 3, 28, 0, 0), at(2026, 3, 5, 12)].map((t) => entry(t));
    const days = activityByDay(entries, NOW);
    expect(days.map((d) => [d.heading, d.entries.map((e) => e.createdAt)])).toEqual([
      ['Today', [entries[0]!.createdAt]],
      ['Yesterday', [entries[1]!.createdAt, entries[2]!.createdAt]],
      [formatWeekdayDateLong('2026-03-28'), [entries[3]!.createdAt, entries[4]!.createdAt]],
      [formatWeekdayDateLong('2026-03-05'), [entries[5]!.createdAt]],
    ]);
  });

  it('starts a day at local midnight on the night Sydney’s clocks go back', () => {
    const now = at(2026, 4, 5, 12);
    const days = activityByDay([entry(at(2026, 4, 5, 0, 5)), entry(at(2026, 4, 4, 23, 55))], now);
    expect(days.map((d) => d.heading)).toEqual(['Today', 'Yesterday']);
  });

  it('has no days for no entries', () => {
    expect(activityByDay([], NOW)).toEqual([]);
  });
});

describe('what is new to the reader', () => {
  const SEEN = 1_000;
  it.each<[string, Activity, boolean]>([
    ['newer, by someone else', entry(SEEN + 1), true],
    ['as old as the last look', entry(SEEN), false],
    ['newer, by the reader', entry(SEEN + 1, { actorId: ME }), false],
    ['the reader’s own join, written by the owner’s program', entry(SEEN + 1, { kind: 'member.joined', actorId: 'u_ann', detail: ME }), false],
    ['someone else’s join, written by the reader’s program', entry(SEEN + 1, { kind: 'member.joined', actorId: ME, detail: 'u_bob' }), true],
  ])('%s', (_, activity, fresh) => {
    expect(isFreshActivity(activity, SEEN, ME)).toBe(fresh);
  });

  it('counts up to 99, then reads "99+"', () => {
    const many = Array.from({ length: 120 }, (_, i) => entry(SEEN + 1 + i, i % 6 === 0 ? { actorId: ME } : {}));
    expect(freshActivityCount(many, SEEN, ME)).toBe(100);
    expect([0, 1, 99, 100, 2500].map(freshCountLabel)).toEqual(['0', '1', '99', '99+', '99+']);
  });
});
