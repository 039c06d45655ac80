// The shelf's open rule and its stored choice. Run in every device zone: "the day of the finish"
// and "a week after" are local days.
import { describe, expect, it } from 'vitest';
import type { Goal } from '../model';
import { SHELF_KEY, finishedInYear, readShelfChoice, shelfOpen } from './shelfYear';

const at = (day: string, hour = 10) => new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), hour).getTime();

describe('shelfOpen', () => {
  const finished = at('2026-03-27', 18);
  it.each([
    ['no choice, three days after', null, '2026-03-30', true],
    ['no choice, the sixth day after', null, '2026-04-02', true],
    ['no choice, a week after', null, '2026-04-03', false],
    ['closed on the day of the finish, before it', { open: false, at: at('2026-03-27', 8) }, '2026-03-30', false],
    ['closed a day later', { open: false, at: at('2026-03-28') }, '2026-03-30', false],
    ['opened long after the week', { open: true, at: at('2026-05-01') }, '2026-05-02', true],
    ['closed before an older finish only', { open: false, at: at('2026-03-20') }, '2026-03-30', true],
  ] as const)('%s', (_name, choice, today, open) => {
    expect(shelfOpen(finished, choice, at(today))).toBe(open);
  });
});

describe('the stored choice', () => {
  const storage = (text: string | null) => ({ getItem: (key: string) => (key === SHELF_KEY ? text : null) });
  it.each([
    ['{"open":false,"at":5}', { open: false, at: 5 }],
    ['{"open":"no","at":5}', null],
    ['{"open":true}', null],
    ['[1,2]', null],
    ['not json', null],
    [null, null],
  ])('%s reads as %j', (text, choice) => {
    expect(readShelfChoice(storage(text))).toEqual(choice);
  });
});

describe('finishedInYear', () => {
  it('lists the resolutions finished in the year, newest first', () => {
    const goal = (id: string, date: string): Goal =>
      ({
        id,
        title: id,
        unit: 'books',
        target: 2,
        startValue: 2,
        progressLog: [{ id: `${id}log`, date, amount: 2 }],
        perWeek: 1,
        weekday: 0,
        milestoneTitle: id,
        startDate: '2026-01-01',
        endDate: '2026-12-31',
        icon: '📚',
        color: '#000',
        notes: '',
        active: true,
        archived: false,
        createdAt: 1,
        updatedAt: 1,
        deleted: false,
      }) as Goal;
    const list = finishedInYear([goal('early', '2026-02-01'), goal('late', '2026-09-01'), goal('last year', '2025-12-30')], [], 2026);
    expect(list.map((t) => t.goal.id)).toEqual(['late', 'early']);
  });
});
