// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Task } from './records';
import { normalizeTask, taskRowFrom, type TaskContext, type TaskInput } from './tasks';

const NOW = 1_767_225_600_000;
const ctx: TaskContext = { now: NOW, defaultReminders: [15, 0], sortOrder: 7, tags: ['work'] };

describe('taskRowFrom', () => {
  it('writes the fields in record order', () => {
    const task = taskRowFrom({ title: '  Buy milk ' }, { ...ctx, shareId: 'share12345', me: 'user1' });
    expect(Object.keys(task)).toEqual([
      'id',
      'listId',
      'shareId',
      'assigneeId',
      'createdBy',
      'updatedBy',
      'title',
      'notes',
      'status',
      'priority',
      'due',
      'recurrence',
      'reminderMinutes',
      'reminders',
      'durationMinutes',
      'tags',
      'subtasks',
      'deadline',
      'postponeCount',
      'target',
      'targetUnit',
      'progress',
      'targetStep',
      'sortOrder',
      'completedAt',
      'createdAt',
      'updatedAt',
      'deleted',
    ]);
    expect(task).toMatchObject({
      title: 'Buy milk',
      status: 'open',
      createdBy: 'user1',
      sortOrder: 7,
      tags: ['work'],
      createdAt: NOW,
    });
  });

  it.each<[string, TaskInput, number[]]>([
    ['timed due takes the defaults', { due: { date: '2026-01-02', time: '09:00' } }, [15, 0]],
    ['all-day due takes none', { due: { date: '2026-01-02', time: null } }, []],
    ['no due takes none', {}, []],
    ['given reminders win', { reminders: [30], due: { date: '2026-01-02', time: '09:00' } }, [30]],
    ['a single reminderMinutes', { reminderMinutes: 5 }, [5]],
  ])('reminders: %s', (_n, input, reminders) => {
    const task = taskRowFrom(input, ctx);
    expect(task.reminders).toEqual(reminders);
    expect(task.reminderMinutes).toBe(reminders[0] ?? null);
  });

  it.each<[number | null | undefined, Partial<Task>]>([
    [0, { target: null, targetUnit: null, progress: null, targetStep: null }],
    [-3, { target: null, targetUnit: null, progress: null, targetStep: null }],
    [12.6, { target: 13, targetUnit: 'km', progress: 0, targetStep: 2 }],
  ])('target %s', (target, expected) => {
    expect(taskRowFrom({ target, targetUnit: ' km ', targetStep: 1.6 }, ctx)).toMatchObject(expected);
  });

  it.each<[unknown, boolean]>([
    ['abc1234', false],
    ['abc.defgh', false],
    ['x'.repeat(64), true],
  ])('id %j kept: %s', (id, kept) => {
    const task = taskRowFrom({ id: id as string }, ctx);
    if (kept) expect(task.id).toBe(id);
    else expect(task.id).toMatch(/^[0-9A-Za-z]{21}$/);
  });

  it('cuts an over-long title and notes to their limits', () => {
    const task = taskRowFrom({ title: 't'.repeat(700), notes: 'n'.repeat(25_000) }, ctx);
    expect(task.title).toHaveLength(500);
    expect(task.notes).toHaveLength(20_000);
  });

  it('keeps a section only when the context knows it in that list', () => {
    const input = { listId: 'list12345', sectionId: 'sec123456789' };
    expect(taskRowFrom(input, { ...ctx, sectionValid: true }).sectionId).toBe('sec123456789');
    expect(taskRowFrom(input, { ...ctx, sectionValid: false })).not.toHaveProperty('sectionId');
    expect(taskRowFrom({ sectionId: 's' }, { ...ctx, sectionValid: true })).not.toHaveProperty('sectionId');
  });
});

describe('normalizeTask', () => {
  const raw = (extra: Record<string, unknown>) => ({ id: 'task12345', title: 'x', ...extra }) as unknown as Task;

  it('fills missing fields from older records', () => {
    const t = normalizeTask(raw({ reminderMinutes: 10 }));
    expect(t).toMatchObject({
      reminders: [10],
      reminderMinutes: 10,
      postponeCount: 0,
      durationMinutes: null,
      goalId: null,
      target: null,
      deadline: null,
      shareId: null,
      assigneeId: null,
    });
    expect(normalizeTask(raw({ reminders: [3, 1] })).reminderMinutes).toBe(3);
    expect(normalizeTask(raw({})).reminders).toEqual([]);
  });

  it('keeps a valid array as the same array and repairs or drops bad items', () => {
    const sessions = [{ id: 's1', date: '2026-01-02', time: '09:00', minutes: 30 }];
    const t = normalizeTask(raw({ sessions, keepReminding: 'yes' }));
    expect(t.sessions).toBe(sessions);
    expect(t).not.toHaveProperty('keepReminding');

    const fixed = normalizeTask(
      raw({
        sessions: [{ id: 's1', date: '2026-01-02', time: '09:00', minutes: 9999 }, { id: 7 }, 'junk'],
        progressLog: [
          { id: 'p', date: '2026-01-02', amount: 2.4 },
          { id: 'q', date: 'bad', amount: 1 },
        ],
        attachments: [{ id: 'a', key: 'k', name: ' ', size: -1, type: 'TEXT/Plain', addedAt: 5 }, { id: 'b' }],
      }),
    );
    expect(fixed.sessions).toEqual([{ id: 's1', date: '2026-01-02', time: '09:00', minutes: 1440 }]);
    expect(fixed.progressLog).toEqual([{ id: 'p', date: '2026-01-02', amount: 2 }]);
    expect(fixed.attachments).toEqual([{ id: 'a', key: 'k', name: 'file', size: 0, type: 'text/plain', addedAt: 5 }]);
  });

  it('removes emptied arrays and caps sessions and the progress log', () => {
    const many = Array.from({ length: 25 }, (_, i) => ({ id: `s${i}`, date: '2026-01-02', time: '09:00', minutes: 5 }));
    const log = Array.from({ length: 400 }, (_, i) => ({ id: `p${i}`, date: '2026-01-02', amount: 1 }));
    const t = normalizeTask(raw({ attachments: 'nope', sessions: many, progressLog: log }));
    expect(t).not.toHaveProperty('attachments');
    expect(t.sessions).toHaveLength(20);
    expect(t.sessions![0]!.id).toBe('s0');
    expect(t.progressLog).toHaveLength(366);
    expect(t.progressLog![0]!.id).toBe('p34');
  });

  it('does not throw on wrong types', () => {
    expect(() => normalizeTask(raw({ reminders: 'x', tags: 5, subtasks: null }))).not.toThrow();
    const t = normalizeTask(raw({ tags: 5, subtasks: null }));
    expect(t.tags).toEqual([]);
    expect(t.subtasks).toEqual([]);
  });
});
