import { describe, expect, it } from 'vitest';
import type { ConstantReminder, Task } from '../model';
import { allDayOffset, chainOf, describeAllDayReminder, dueReminders, reminderInstants, reminderTitle, repeatGapLabel, type ReminderInstant } from './instants';
import { task } from './testHarness';

const at = (iso: string) => Date.parse(iso);
const iso = (r: ReminderInstant) => new Date(r.at).toISOString().slice(0, 16);
const CONSTANT_ON: ConstantReminder = { enabled: true, everyMinutes: 10, repeats: 3 };
const CONSTANT_OFF: ConstantReminder = { enabled: false, everyMinutes: 5, repeats: 2 };
const SESSION_10 = { sessionReminderMinutes: 10 };

describe('reminderInstants', () => {
  it.each<[string, Partial<Task>, ConstantReminder | undefined, object | undefined, [string, string][]]>([
    [
      'offsets and constant repeats after the nearest ring',
      { due: { date: '2026-03-12', time: '10:00' }, reminders: [60, 0] },
      CONSTANT_ON,
      undefined,
      [
        ['2026-03-12T09:00', 'task00000001:60:2026-03-12T10:00'],
        ['2026-03-12T10:00', 'task00000001:0:2026-03-12T10:00'],
        ['2026-03-12T10:10', 'task00000001:0:2026-03-12T10:00:r1'],
        ['2026-03-12T10:20', 'task00000001:0:2026-03-12T10:00:r2'],
        ['2026-03-12T10:30', 'task00000001:0:2026-03-12T10:00:r3'],
      ],
    ],
    [
      'keep reminding repeats with the configured gap even when constant reminders are off',
      { due: { date: '2026-03-12', time: '10:00' }, reminders: [15], keepReminding: true },
      CONSTANT_OFF,
      undefined,
      [
        ['2026-03-12T09:45', 'task00000001:15:2026-03-12T10:00'],
        ['2026-03-12T09:50', 'task00000001:15:2026-03-12T10:00:r1'],
        ['2026-03-12T09:55', 'task00000001:15:2026-03-12T10:00:r2'],
      ],
    ],
    [
      'the older single offset when the list is empty, gaps never under 30 s',
      { due: { date: '2026-03-12', time: '10:00' }, reminders: [], reminderMinutes: 5, keepReminding: true },
      { enabled: false, everyMinutes: 0, repeats: 1 },
      undefined,
      [
        ['2026-03-12T09:55', 'task00000001:5:2026-03-12T10:00'],
        ['2026-03-12T09:55', 'task00000001:5:2026-03-12T10:00:r1'],
      ],
    ],
    [
      'an all-day due counts from local midnight',
      { due: { date: '2026-03-12', time: null }, reminders: [-540, 360] },
      undefined,
      undefined,
      [
        ['2026-03-11T18:00', 'task00000001:360:2026-03-12Tnull'],
        ['2026-03-12T09:00', 'task00000001:-540:2026-03-12Tnull'],
      ],
    ],
    [
      'sessions without reminders ring only the session offset',
      {
        due: null,
        reminders: [],
        sessions: [
          { id: 'sa', date: '2026-03-12', time: '14:00', minutes: 60 },
          { id: 'sb', date: '2026-03-13', time: '08:30', minutes: 30 },
        ],
      },
      undefined,
      SESSION_10,
      [
        ['2026-03-12T13:50', 'task00000001:10:ssa:2026-03-12T14:00'],
        ['2026-03-13T08:20', 'task00000001:10:ssb:2026-03-13T08:30'],
      ],
    ],
    [
      'an all-day task with reminders rings at each session start and before it',
      {
        due: { date: '2026-03-14', time: null },
        reminders: [15],
        sessions: [{ id: 'sa', date: '2026-03-12', time: '14:00', minutes: 60 }],
      },
      undefined,
      SESSION_10,
      [
        ['2026-03-12T13:50', 'task00000001:10:ssa:2026-03-12T14:00'],
        ['2026-03-12T14:00', 'task00000001:0:ssa:2026-03-12T14:00'],
        ['2026-03-13T23:45', 'task00000001:15:2026-03-14Tnull'],
      ],
    ],
    [
      'a timed task lends its same-day offsets to its sessions, without doubles',
      {
        due: { date: '2026-03-14', time: '09:00' },
        reminders: [10, 2880],
        sessions: [{ id: 'sa', date: '2026-03-12', time: '14:00', minutes: 60 }],
      },
      undefined,
      SESSION_10,
      [
        ['2026-03-12T09:00', 'task00000001:2880:2026-03-14T09:00'],
        ['2026-03-12T13:50', 'task00000001:10:ssa:2026-03-12T14:00'],
        ['2026-03-14T08:50', 'task00000001:10:2026-03-14T09:00'],
      ],
    ],
    [
      'a start date drops earlier rings, sessions included',
      {
        due: { date: '2026-03-13', time: '10:00' },
        reminders: [1440, 0],
        startDate: '2026-03-13',
        sessions: [{ id: 'sa', date: '2026-03-12', time: '14:00', minutes: 60 }],
      },
      undefined,
      SESSION_10,
      [['2026-03-13T10:00', 'task00000001:0:2026-03-13T10:00']],
    ],
    [
      'away periods drop the rings inside them',
      {
        due: { date: '2026-03-13', time: '10:00' },
        reminders: [1440, 0],
      },
      undefined,
      { awayPeriods: [{ id: 'a1', from: '2026-03-13', to: '2026-03-20' }] },
      [['2026-03-12T10:00', 'task00000001:1440:2026-03-13T10:00']],
    ],
  ])('%s', (_name, fields, constant, settings, expected) => {
    const rings = reminderInstants([task(fields)], constant, settings);
    expect(rings.map((r) => [iso(r), r.key])).toEqual(expected);
    for (const r of rings) expect(r.repeat).toBe(Number(/:r(\d+)$/.exec(r.key)?.[1] ?? 0));
  });

  it.each<[string, Partial<Task>]>([
    ['done', { status: 'done' }],
    ['deleted', { deleted: true }],
    ['on the someday shelf', { someday: true }],
    ['without any reminder', { reminders: [], reminderMinutes: null }],
  ])('a task %s never rings', (_name, fields) => {
    expect(reminderInstants([task({ due: { date: '2026-03-12', time: '10:00' }, reminders: [0], ...fields })])).toEqual([]);
  });

  it('a task waiting for an open task does not ring until that one is done or repeats', () => {
    const blocker = task({ id: 'blocker00001', title: 'First', due: null, reminders: [] });
    const waiting = task({ id: 'waiting00001', afterId: blocker.id, due: { date: '2026-03-12', time: '10:00' }, reminders: [0] });
    expect(reminderInstants([blocker, waiting])).toEqual([]);
    expect(reminderInstants([{ ...blocker, status: 'done' }, waiting])).toHaveLength(1);
    expect(reminderInstants([{ ...blocker, recurrence: { freq: 'daily', interval: 1 } }, waiting])).toHaveLength(1);
  });

  it('sorts all tasks together and keeps generation order for equal instants', () => {
    const a = task({ id: 'aaaaaaaaaaaa', due: { date: '2026-03-12', time: '10:00' }, reminders: [0] });
    const b = task({ id: 'bbbbbbbbbbbb', due: { date: '2026-03-12', time: '09:00' }, reminders: [0, 60] });
    const c = task({ id: 'cccccccccccc', due: { date: '2026-03-12', time: '10:00' }, reminders: [0] });
    expect(reminderInstants([a, b, c]).map((r) => r.key)).toEqual([
      'bbbbbbbbbbbb:60:2026-03-12T09:00',
      'bbbbbbbbbbbb:0:2026-03-12T09:00',
      'aaaaaaaaaaaa:0:2026-03-12T10:00',
      'cccccccccccc:0:2026-03-12T10:00',
    ]);
  });

  it('dueReminders takes from < at ≤ to', () => {
    const t1 = task({ due: { date: '2026-03-12', time: '10:00' }, reminders: [60, 0] });
    const keys = (from: string, to: string) => dueReminders([t1], at(from), at(to)).map((r) => r.minutes);
    expect(keys('2026-03-12T09:00Z', '2026-03-12T10:00Z')).toEqual([0]);
    expect(keys('2026-03-12T08:59Z', '2026-03-12T09:59Z')).toEqual([60]);
  });

  it('a fixed-zone due rings at its own zone’s wall clock', () => {
    const t1 = task({ due: { date: '2026-03-12', time: '10:00', tz: 'America/New_York' }, reminders: [0] });
    expect(reminderInstants([t1]).map(iso)).toEqual(['2026-03-12T14:00']);
  });
});

describe('ring texts', () => {
  const ring = (minutes: number, repeat: number, time: string | null) => ({ task: task({}), minutes, at: 0, key: 'k', repeat, when: { date: '2026-03-12', time } }) as ReminderInstant;

  it.each<[number, number, string | null, string]>([
    [0, 0, '10:00', 'Call Ada'],
    [-540, 0, null, 'Call Ada'],
    [15, 0, '10:00', 'Call Ada · in 15 minutes'],
    [90, 0, '10:00', 'Call Ada · in 1 h 30 min'],
    [15, 2, '10:00', 'Call Ada · still open'],
  ])('offset %s, repeat %s, time %s → %s', (minutes, repeat, time, title) => {
    expect(reminderTitle(ring(minutes, repeat, time))).toBe(title);
  });

  it.each<[number, string, number, string]>([
    [0, '09:00', -540, '9:00 AM on the day'],
    [1, '18:00', 360, '6:00 PM, 1 day before'],
    [2, '00:00', 2880, '12:00 AM, 2 days before'],
  ])('all-day reminder %s days early at %s', (days, time, offset, text) => {
    expect(allDayOffset(days, time)).toBe(offset);
    expect(describeAllDayReminder(offset)).toBe(text);
  });

  it('labels gaps and strips repeat numbers from chains', () => {
    expect([0.5, 1, 15].map(repeatGapLabel)).toEqual(['30 sec', '1 min', '15 min']);
    expect(chainOf('t:0:2026-03-12T10:00:r12')).toBe('t:0:2026-03-12T10:00');
    expect(chainOf('t:10:ss1:2026-03-12T10:00')).toBe('t:10:ss1:2026-03-12T10:00');
  });
});
