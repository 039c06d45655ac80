// @vitest-environment node
// The device in New York: the clocks change on 2026-03-08 and 2026-11-01.
process.env.TZ = 'America/New_York';

import { describe, expect, it } from 'vitest';
import { planCompletion } from './completion';
import type { Task } from './records';
import { nextOccurrence } from './recurrence';
import { taskRowFrom } from './tasks';
import { dueInstant, isOverdue } from './zones';

const base = taskRowFrom({ id: 'series123', title: 'Stretch' }, { now: 1, defaultReminders: [], sortOrder: 1, tags: [] });

describe('repeating across clock changes in New York', () => {
  it.each<[string, string, string, string]>([
    // [due day, completion instant, next day, next instant]
    ['2026-03-07', '2026-03-07T15:00:00Z', '2026-03-08', '2026-03-08T13:00:00Z'],
    ['2026-03-08', '2026-03-08T14:00:00Z', '2026-03-09', '2026-03-09T13:00:00Z'],
    ['2026-10-31', '2026-10-31T14:00:00Z', '2026-11-01', '2026-11-01T14:00:00Z'],
    // 23:30 local on the 8th is already the 9th in UTC; the local day decides.
    ['2026-03-06', '2026-03-09T03:30:00Z', '2026-03-08', '2026-03-08T13:00:00Z'],
  ])('daily 09:00 due %s completed at %s', (due, at, nextDay, nextInstant) => {
    const t: Task = { ...base, due: { date: due, time: '09:00' }, recurrence: { freq: 'daily', interval: 1 } };
    const series = planCompletion(t, Date.parse(at))!.rows[1]!;
    expect(series.due).toEqual({ date: nextDay, time: '09:00' });
    expect(new Date(dueInstant(series.due!)).toISOString()).toBe(new Date(nextInstant).toISOString());
  });

  it('keeps weekly days across the change', () => {
    const days: string[] = [];
    let cur = { date: '2026-02-26', time: '18:00' as string | null };
    for (let i = 0; i < 4; i++) {
      cur = nextOccurrence(cur, { freq: 'weekly', interval: 1, byWeekday: [4] })!;
      days.push(cur.date);
    }
    expect(days).toEqual(['2026-03-05', '2026-03-12', '2026-03-19', '2026-03-26']);
  });

  it('an all-day due turns overdue at local midnight, not UTC midnight', () => {
    const due = { date: '2026-03-08', time: null };
    expect(isOverdue(due, Date.parse('2026-03-09T03:59:00Z'))).toBe(false);
    expect(isOverdue(due, Date.parse('2026-03-09T04:00:00Z'))).toBe(true);
  });
});
