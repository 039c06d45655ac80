import { describe, expect, it } from 'vitest';
import { DEFAULT_DAILY_AGENDA, formatTimeRange, type DailyAgenda, type Task } from '../model';
import { dailyAgenda, describeAgenda, describeAgendaNext } from './agenda';
import { sessionBody } from './texts';
import { task } from './testHarness';

const DAY = '2026-03-12';
const all: DailyAgenda = { ...DEFAULT_DAILY_AGENDA, enabled: true, includeAllDay: true, includeOverdue: true };
let n = 0;
const t = (title: string, fields: Partial<Task>) => task({ id: `agenda${String(n++).padStart(6, '0')}`, title, ...fields });

describe('the daily summary line', () => {
  it.each<[string, Task[], number, Partial<DailyAgenda>, string | null, string]>([
    ['an empty day', [], 0, {}, null, "Check today's tasks"],
    ['nothing but two habits', [], 2, {}, '2 habits', "Check today's tasks"],
    ['one habit', [], 1, {}, '1 habit', "Check today's tasks"],
    [
      'timed, all-day and overdue; the earliest time is next',
      [
        t('Call Ada', { due: { date: DAY, time: '16:00' } }),
        t('Dentist', { due: { date: DAY, time: '09:30' } }),
        t('Taxes', { due: { date: DAY, time: null } }),
        t('Old', { due: { date: '2026-03-01', time: null } }),
        t('Done', { due: { date: DAY, time: '08:00' }, status: 'done' }),
        t('Tomorrow', { due: { date: '2026-03-13', time: '08:00' } }),
      ],
      0,
      {},
      '3 today · 1 overdue',
      'Next: Dentist at 9:30 AM',
    ],
    [
      'all-day and overdue left out when not wanted',
      [t('Taxes', { due: { date: DAY, time: null } }), t('Old', { due: { date: '2026-03-01', time: null } })],
      0,
      { includeAllDay: false, includeOverdue: false },
      null,
      "Check today's tasks",
    ],
    [
      'a session today competes with its start time',
      [t('Write report', { due: { date: '2026-03-20', time: null }, sessions: [{ id: 's1', date: DAY, time: '08:15', minutes: 60 }] }), t('Dentist', { due: { date: DAY, time: '09:30' } })],
      0,
      {},
      '2 today',
      'Next: Write report',
    ],
    [
      'deadlines today, the earliest first',
      [t('Late one', { deadline: { date: DAY, time: '18:00' } }), t('Early one', { deadline: { date: DAY, time: '10:00' } })],
      0,
      {},
      '2 deadlines',
      'Deadline today: Early one',
    ],
    [
      'a task waiting for an open one does not count',
      [t('First', { id: 'first0000001' }), t('Second', { afterId: 'first0000001', due: { date: DAY, time: '10:00' } })],
      0,
      {},
      null,
      "Check today's tasks",
    ],
  ])('%s', (_name, tasks, habits, agenda, line, next) => {
    const counts = dailyAgenda(tasks, { ...all, ...agenda }, DAY, habits);
    expect(describeAgenda(counts, { ...all, ...agenda })).toBe(line);
    expect(describeAgendaNext(counts)).toBe(next);
  });
});

describe('a work session fixed to New York', () => {
  // 23:30 in New York on the 11th is 03:30 on the 12th here (these tests run in UTC).
  const session = { id: 's1', date: '2026-03-11', time: '23:30', minutes: 60, tz: 'America/New_York' };
  const planned = t('Plan trip', { sessions: [session] });

  it('counts on the local day, not on its own date', () => {
    expect(dailyAgenda([planned], all, DAY)).toMatchObject({ timed: 1, next: planned });
    expect(dailyAgenda([planned], all, '2026-03-11')).toMatchObject({ timed: 0, next: null });
  });

  it('is announced at the local day and time', () => {
    expect(sessionBody(session, Date.UTC(2026, 2, 12, 3))).toBe(`Work session Mar 12 · ${formatTimeRange('03:30', 60)}`);
  });
});
