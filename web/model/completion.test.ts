// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { completionSnapshot, planAhead, planCompletion, planSkip } from './completion';
import type { Task } from './records';
import { taskRowFrom } from './tasks';

const NOW = Date.parse('2026-03-15T10:00:00Z');

function task(fields: Partial<Task>): Task {
  return { ...taskRowFrom({ id: 'series123', title: 'Water plants' }, { now: 1, defaultReminders: [], sortOrder: 1, tags: [] }), ...fields };
}

describe('planCompletion', () => {
  it('rolls an overdue daily task to today and keeps the old due on the copy', () => {
    const t = task({
      due: { date: '2026-03-05', time: '09:00' },
      deadline: { date: '2026-03-07', time: null },
      recurrence: { freq: 'daily', interval: 1, except: ['2026-03-10', '2026-03-20'] },
      subtasks: [{ id: 'sub000000001', title: 'a', done: true }],
      attachments: [{ id: 'f', key: 'k', name: 'n', size: 1, type: 'text/plain', addedAt: 1 }],
      afterId: 'other123',
      rolledAt: 5,
      sessions: [
        { id: 'past00000001', date: '2026-03-15', time: '08:00', minutes: 60 },
        { id: 'next00000001', date: '2026-03-15', time: '09:30', minutes: 60 },
      ],
    });
    const plan = planCompletion(t, NOW)!;
    expect(plan.rows).toHaveLength(2);
    const [copy, series] = plan.rows as [Task, Task];
    expect(plan.doneId).toBe(copy.id);
    expect(copy).toMatchObject({
      status: 'done',
      completedAt: NOW,
      recurrence: null,
      seriesId: 'series123',
      importedDone: false,
      due: { date: '2026-03-05', time: '09:00' },
      createdAt: NOW,
    });
    expect(copy.id).not.toBe('series123');
    for (const k of ['attachments', 'afterId', 'rolledAt', 'repeatOfferDeclined']) expect(copy).not.toHaveProperty(k);
    expect(copy.sessions!.map((s) => s.id)).toEqual(['past00000001']);

    expect(series).toMatchObject({
      id: 'series123',
      status: 'open',
      due: { date: '2026-03-15', time: '09:00' },
      deadline: { date: '2026-03-17', time: null },
      rolledAt: NOW,
      updatedAt: NOW,
      recurrence: { freq: 'daily', interval: 1, except: ['2026-03-20'] },
    });
    expect(series.subtasks[0]!.done).toBe(false);
    expect(series.sessions!.map((s) => s.id)).toEqual(['next00000001']);
    expect(t.due!.date).toBe('2026-03-05');
  });

  it('anchors a monthly series on the 31st', () => {
    const t = task({ due: { date: '2026-01-31', time: null }, recurrence: { freq: 'monthly', interval: 1 } });
    const feb = planCompletion(t, Date.parse('2026-01-31T12:00:00Z'))!.rows[1]!;
    expect(feb.due!.date).toBe('2026-02-28');
    expect(feb.recurrence!.byMonthDay).toBe(31);
    const mar = planCompletion(feb, Date.parse('2026-02-28T12:00:00Z'))!.rows[1]!;
    expect(mar.due!.date).toBe('2026-03-31');
  });

  it('rolls the deadline when it is the only date', () => {
    const t = task({ deadline: { date: '2026-03-15', time: null }, recurrence: { freq: 'weekly', interval: 1 } });
    const series = planCompletion(t, NOW)!.rows[1]!;
    expect(series.due).toBeNull();
    expect(series.deadline!.date).toBe('2026-03-22');
  });

  it.each<[string, Partial<Task>]>([
    ['not repeating', { due: { date: '2026-03-15', time: null } }],
    ['series past until', { due: { date: '2026-03-15', time: null }, recurrence: { freq: 'daily', interval: 1, until: '2026-03-15' } }],
    ['repeating without a date', { recurrence: { freq: 'daily', interval: 1 } }],
  ])('completes as a plain task: %s', (_n, fields) => {
    const plan = planCompletion(task(fields), NOW)!;
    expect(plan.doneId).toBeNull();
    expect(plan.rows).toHaveLength(1);
    expect(plan.rows[0]).toMatchObject({ id: 'series123', status: 'done', completedAt: NOW, importedDone: false });
  });

  it('fills a countable task and logs the missing amount', () => {
    const done = planCompletion(task({ target: 10, progress: 4, targetUnit: 'km' }), NOW)!.rows[0]!;
    expect(done.progress).toBe(10);
    expect(done.progressLog).toHaveLength(1);
    expect(done.progressLog![0]).toMatchObject({ date: '2026-03-15', amount: 6 });
  });

  it('resets a countable series', () => {
    const t = task({
      target: 10,
      progress: 4,
      progressLog: [{ id: 'x', date: '2026-03-14', amount: 4 }],
      due: { date: '2026-03-15', time: null },
      recurrence: { freq: 'daily', interval: 1 },
    });
    const series = planCompletion(t, NOW)!.rows[1]!;
    expect(series.progress).toBe(0);
    expect(series).not.toHaveProperty('progressLog');
  });

  it('gives nothing for done or deleted tasks', () => {
    expect(planCompletion(task({ status: 'done' }), NOW)).toBeNull();
    expect(planCompletion(task({ deleted: true }), NOW)).toBeNull();
  });
});

describe('planSkip', () => {
  it('returns only the series row with its sessions untouched', () => {
    const sessions = [{ id: 'past00000001', date: '2026-03-15', time: '08:00', minutes: 60 }];
    const t = task({ due: { date: '2026-03-15', time: null }, recurrence: { freq: 'daily', interval: 1 }, sessions });
    const row = planSkip(t, NOW)!;
    expect(row.due!.date).toBe('2026-03-16');
    expect(row.sessions).toBe(sessions);
    expect(planSkip(task({ due: { date: '2026-03-15', time: null } }), NOW)).toBeNull();
  });
});

describe('planAhead', () => {
  const t = task({
    due: { date: '2026-03-16', time: '08:00' },
    recurrence: { freq: 'weekly', interval: 1, except: ['2026-03-01', '2026-04-06'] },
    subtasks: [{ id: 'sub000000001', title: 'a', done: false }],
    sessions: [{ id: 's00000000001', date: '2026-03-16', time: '08:00', minutes: 30 }],
  });

  it('skips a later occurrence by excepting it', () => {
    const plan = planAhead(t, '2026-03-30', 'skip', NOW)!;
    expect(plan.rows).toHaveLength(1);
    expect(plan.rows[0]!.recurrence!.except).toEqual(['2026-03-30', '2026-04-06']);
    expect(plan.rows[0]!.due!.date).toBe('2026-03-16');
  });

  it('completes a later occurrence with a done copy on that day', () => {
    const plan = planAhead(t, '2026-03-23', 'done', NOW)!;
    const [series, copy] = plan.rows as [Task, Task];
    expect(series.recurrence!.except).toEqual(['2026-03-23', '2026-04-06']);
    expect(copy).toMatchObject({ status: 'done', due: { date: '2026-03-23', time: '08:00' }, seriesId: 'series123' });
    expect(copy.subtasks[0]!.done).toBe(true);
    expect(copy).not.toHaveProperty('sessions');
    expect(plan.doneId).toBe(copy.id);
  });

  it.each<[string]>([['2026-03-24'], ['2026-03-16'], ['2026-03-10']])('refuses %s, which is not a later occurrence', (d) => {
    expect(planAhead(t, d, 'skip', NOW)).toBeNull();
  });
});

it('completionSnapshot records what undo restores', () => {
  const t = task({ due: { date: '2026-03-15', time: null }, rolledAt: 9 });
  expect(Object.keys(completionSnapshot(t))).toEqual(['status', 'completedAt', 'due', 'deadline', 'subtasks', 'progress', 'sessions', 'progressLog', 'recurrence', 'rolledAt']);
});
