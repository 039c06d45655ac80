// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addDays, todayStr } from './days';
import type { Due, Recurrence } from './records';
import { nextOccurrence, nextOccurrenceAfterCompletion } from './recurrence';

const NOW = new Date(2026, 2, 15, 10, 0).getTime(); // Sunday 15 March 2026
const TODAY = todayStr(NOW);

/** The roll-forward by definition: step from the due while before today, at most 5,000 steps. */
function stepped(due: Due, rule: Recurrence, now: number): Due | null {
  const today = todayStr(now);
  let next = nextOccurrence(due, rule);
  for (let i = 0; next !== null && next.date < today && i < 5000; i++) next = nextOccurrence(next, rule);
  return next;
}

const at = (date: string, time: string | null = null): Due => ({ date, time });

describe('rolling an overdue series forward', () => {
  it.each<[string, Due, Recurrence, string | null]>([
    ['daily, ten days overdue, lands on today', at('2026-03-05'), { freq: 'daily', interval: 1 }, '2026-03-15'],
    ['every 3 days keeps its rhythm', at('2026-01-01'), { freq: 'daily', interval: 3 }, '2026-03-17'],
    ['an excepted today moves on', at('2026-01-01'), { freq: 'daily', interval: 1, except: ['2026-03-15', '2026-03-16'] }, '2026-03-17'],
    ['until before today ends the series', at('2026-01-01'), { freq: 'daily', interval: 1, until: '2026-03-10' }, null],
    ['until on today keeps today', at('2026-01-01'), { freq: 'daily', interval: 1, until: '2026-03-15' }, '2026-03-15'],
    ['weekdays from a Sunday land on Monday', at('2025-06-01'), { freq: 'weekdays', interval: 1 }, '2026-03-16'],
    ['every other week on Monday and Thursday', at('2025-01-06'), { freq: 'weekly', interval: 2, byWeekday: [1, 4] }, '2026-03-16'],
    ['weekly without days keeps the due weekday', at('2025-03-12'), { freq: 'weekly', interval: 1 }, '2026-03-18'],
    ['years overdue, past the step cap, stops where stepping stops', at('2005-01-01'), { freq: 'daily', interval: 1 }, addDays('2005-01-01', 5001)],
    ['just inside the step cap', at(addDays(TODAY, -5001)), { freq: 'daily', interval: 1 }, TODAY],
    ['just past the step cap', at(addDays(TODAY, -5002)), { freq: 'daily', interval: 1 }, addDays(TODAY, -1)],
  ])('%s', (_name, due, rule, expected) => {
    expect(nextOccurrenceAfterCompletion(due, rule, NOW)?.date ?? null).toBe(expected);
    expect(nextOccurrenceAfterCompletion(due, rule, NOW)).toEqual(stepped(due, rule, NOW));
  });

  it('keeps the time and zone of the due', () => {
    const due: Due = { date: '2026-02-01', time: '07:30', tz: 'Europe/Berlin' };
    expect(nextOccurrenceAfterCompletion(due, { freq: 'daily', interval: 1 }, NOW)).toEqual({
      date: TODAY,
      time: '07:30',
      tz: 'Europe/Berlin',
    });
  });

  it('gives what stepping gives for varied rules, dues and except lists', () => {
    let seed = 7;
    const rand = (n: number) => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % n;
    };
    const freqs = ['daily', 'weekdays', 'weekly'] as const;
    for (let i = 0; i < 400; i++) {
      const due = at(addDays(TODAY, -rand(2500)));
      const rule: Recurrence = { freq: freqs[rand(3)]!, interval: 1 + rand(i % 5 === 0 ? 400 : 10) };
      if (rand(3) === 0) rule.byWeekday = [rand(7), rand(7)];
      if (rand(3) === 0) rule.except = Array.from({ length: 1 + rand(40) }, () => addDays(TODAY, rand(80) - 40)).sort();
      if (rand(4) === 0) rule.until = addDays(TODAY, rand(60) - 30);
      expect(nextOccurrenceAfterCompletion(due, rule, NOW), JSON.stringify({ due, rule })).toEqual(stepped(due, rule, NOW));
    }
  });
});
