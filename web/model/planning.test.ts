// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { dayLoad } from './dayLoad';
import { layoutDayColumns } from './dayColumns';
import { deadlinePace, deadlineState, movedPastDeadline, plannedAfterDeadline } from './deadlines';
import { sectionDropSlot, taskDropSlot, type DropZone } from './dropSlots';
import { groupByQuadrant, patchForQuadrant, quadrantOf } from './matrix';
import type { Task } from './records';
import { nextSession, nextRelevantDate, sessionOk, validSession } from './sessions';
import { planSeveralTasks, severalTaskTitles, spreadTaskDates } from './several';
import { targetPace } from './targets';
import { fixedNow, task } from './views.cases';

const now = fixedNow();
const session = (date: string, time: string, minutes = 30) => ({ id: `${date}${time}`, date, time, minutes });

describe('sessions', () => {
  it('skips a session of today that has ended for tomorrow’s', () => {
    const t = task('t', { sessions: [session('2026-03-16', '09:00'), session('2026-03-15', '08:00', 60)] });
    expect(nextSession(t, now)?.date).toBe('2026-03-16');
    expect(nextSession({ sessions: [session('2026-03-15', '09:45', 30)] }, now)?.time).toBe('09:45');
  });

  it.each<[unknown, number]>([
    [45.4, 45],
    [0.5, 1],
    [2000, 1440],
    [0, 30],
    [0.3, 30],
    [-5, 30],
    [Number.NaN, 30],
    ['45', 30],
  ])('cleans a session of %s minutes to %s, always a clean one', (minutes, expected) => {
    const clean = validSession({ ...session('2026-03-15', '09:00'), minutes });
    expect(clean?.minutes).toBe(expected);
    expect(sessionOk(clean)).toBe(true);
  });

  it.each<[string, Partial<Task>, string | null]>([
    ['an overdue due wins over sessions', { due: { date: '2026-03-10', time: null }, sessions: [session('2026-03-15', '12:00')] }, '2026-03-10'],
    ['a session before the due', { due: { date: '2026-03-20', time: null }, sessions: [session('2026-03-17', '12:00')] }, '2026-03-17'],
    ['past sessions are ignored', { sessions: [session('2026-03-01', '12:00')] }, null],
  ])('next relevant day: %s', (_, fields, expected) => {
    expect(nextRelevantDate(task('t', fields), '2026-03-15')).toBe(expected);
  });
});

describe('dayLoad', () => {
  it.each<[string, Partial<Task>, number]>([
    ['an estimate of a task due that day', { due: { date: '2026-03-15', time: null }, durationMinutes: 45 }, 45],
    ['a session that day replaces the estimate', { due: { date: '2026-03-15', time: null }, durationMinutes: 45, sessions: [session('2026-03-15', '14:00')] }, 30],
    ['a deferred task counts nothing', { due: { date: '2026-03-15', time: null }, durationMinutes: 45, someday: true }, 0],
  ])('%s', (_, fields, minutes) => {
    const load = dayLoad({ tasks: new Map([['t', task('t', fields)]]) }, '2026-03-15', now);
    expect(load.remainingMinutes).toBe(minutes);
    expect(load.finishBy).toBe(minutes > 0 ? now + minutes * 60_000 : null);
  });
});

describe('targets and deadlines', () => {
  it('target 200 from 10 days ago, due in 10, progress 50 is behind', () => {
    const t = task('t', { createdAt: now - 10 * 86_400_000, target: 200, progress: 50, due: { date: '2026-03-25', time: null } });
    expect(targetPace(t, now)).toMatchObject({ expected: 105, delta: -55, status: 'behind', daysLeft: 10, perDay: 14 });
  });

  it.each<[string, string | null, string]>([
    ['2026-03-14', null, 'overdue'],
    ['2026-03-15', '09:00', 'overdue'],
    ['2026-03-15', '18:00', 'today'],
    ['2026-03-18', null, 'soon'],
    ['2026-03-19', null, 'upcoming'],
  ])('deadline %s %s is %s', (date, time, state) => {
    expect(deadlineState(task('t', { deadline: { date, time } }), now)).toBe(state);
  });

  it('deadline pace: late when the rate so far misses the deadline', () => {
    const t = task('t', { createdAt: now - 4 * 86_400_000, target: 100, progress: 20, deadline: { date: '2026-03-19', time: null } });
    // 5 a day so far needs 16 more days; 4 are left.
    expect(deadlinePace(t, now)).toMatchObject({ daysLeft: 4, lateBy: 12, perDay: 16 });
    expect(deadlinePace({ ...t, progress: 0 }, now)?.lateBy).toBeNull();
  });

  it.each<[string, Task['due'], Task['deadline'], boolean]>([
    ['a later day', { date: '2026-03-21', time: null }, { date: '2026-03-20', time: '12:00' }, true],
    ['later on the day', { date: '2026-03-20', time: '18:00' }, { date: '2026-03-20', time: '12:00' }, true],
    ['earlier on the day', { date: '2026-03-20', time: '09:00' }, { date: '2026-03-20', time: '12:00' }, false],
    ['all day on the deadline day', { date: '2026-03-20', time: null }, { date: '2026-03-20', time: '12:00' }, false],
    ['timed on an all-day deadline', { date: '2026-03-20', time: '18:00' }, { date: '2026-03-20', time: null }, false],
    // 11:00 in New York is 15:00 UTC, after a 14:00 deadline on the device's UTC clock.
    ['later, though its zone’s clock reads earlier', { date: '2026-03-20', time: '11:00', tz: 'America/New_York' }, { date: '2026-03-20', time: '14:00' }, true],
    ['at the same moment, though its clock reads later', { date: '2026-03-20', time: '16:00' }, { date: '2026-03-20', time: '12:00', tz: 'America/New_York' }, false],
  ])('planned after the deadline: %s', (_, due, deadline, after) => {
    expect(plannedAfterDeadline(task('t', { due, deadline }))).toBe(after);
  });

  it('sees a local move past the deadline, not a synced one', () => {
    const before = task('a', { due: { date: '2026-03-18', time: null }, deadline: { date: '2026-03-19', time: null } });
    const after = { ...before, due: { date: '2026-03-20', time: null } };
    expect(plannedAfterDeadline(after)).toBe(true);
    const moved = movedPastDeadline(new Map([['a', before]]), new Map([['a', after]]), new Map([['tasks:a', true]]));
    expect(moved.map((m) => m.previousDue)).toEqual([before.due]);
    expect(movedPastDeadline(new Map([['a', before]]), new Map([['a', after]]), new Map())).toEqual([]);
  });
});

describe('several tasks', () => {
  it.each<[string, number, number, string[]]>([
    ['Chapter #', 3, 1, ['Chapter 1', 'Chapter 2', 'Chapter 3']],
    ['Part #', 3, 5, ['Part 5', 'Part 6', 'Part 7']],
    ['  Lesson   ', 2, 1, ['Lesson 1', 'Lesson 2']],
    ['', 2, 0, ['0', '1']],
    ['x', 500.7, 1, Array.from({ length: 100 }, (_, i) => `x ${i + 1}`)],
  ])('%j × %d from %d', (name, count, first, titles) => {
    expect(severalTaskTitles(name, count, first)).toEqual(titles);
  });

  it('spreads dates evenly, weekdays only when asked', () => {
    expect(spreadTaskDates(3, '2026-03-16', '2026-03-20')).toEqual(['2026-03-16', '2026-03-18', '2026-03-20']);
    expect(spreadTaskDates(1, '2026-03-16', '2026-03-20')).toEqual(['2026-03-20']);
    expect(spreadTaskDates(2, '2026-03-21', '2026-03-22', true)).toBeNull();
    expect(planSeveralTasks({ name: 'A', count: 2, range: { from: '2026-03-20', to: '2026-03-23', weekdaysOnly: true } })).toEqual([
      { title: 'A 1', date: '2026-03-20' },
      { title: 'A 2', date: '2026-03-23' },
    ]);
  });
});

describe('matrix', () => {
  it('moves a priority-0 task without due into "do" with priority 3 and a due today', () => {
    const t = task('t');
    expect(quadrantOf(t, now)).toBe('eliminate');
    expect(patchForQuadrant(t, 'do', now)).toEqual({ priority: 3, due: { date: '2026-03-15', time: null } });
    expect(patchForQuadrant(task('u', { priority: 3, due: { date: '2026-03-15', time: '09:00' } }), 'eliminate', now)).toEqual({
      priority: 1,
      due: { date: '2026-03-22', time: '09:00' },
    });
  });

  it('splits tasks by importance and by a due up to two days ahead, keeping their order', () => {
    const due = (date: string) => ({ date, time: null });
    const tasks = [
      task('overdue-low', { due: due('2026-03-01') }),
      task('in-two-high', { priority: 2, due: due('2026-03-17') }),
      task('in-three-high', { priority: 3, due: due('2026-03-18') }),
      task('none-low', { priority: 1 }),
      task('today-high', { priority: 3, due: due('2026-03-15') }),
      task('in-three-low', { due: due('2026-03-18') }),
    ];
    const ids = (xs: readonly Task[]) => xs.map((t) => t.id);
    const q = groupByQuadrant(tasks, now);
    expect({ do: ids(q.do), schedule: ids(q.schedule), delegate: ids(q.delegate), eliminate: ids(q.eliminate) }).toEqual({
      do: ['in-two-high', 'today-high'],
      schedule: ['in-three-high'],
      delegate: ['overdue-low'],
      eliminate: ['none-low', 'in-three-low'],
    });
    for (const t of tasks) expect(q[quadrantOf(t, now)]).toContain(t);
  });
});

describe('layoutDayColumns', () => {
  it('puts overlapping blocks side by side and closes a cluster when a block starts after it', () => {
    const a = { start: 0, end: 60 };
    const b = { start: 30, end: 90 };
    const c = { start: 60, end: 120 };
    const d = { start: 120, end: 150 };
    const places = layoutDayColumns([d, c, b, a]);
    expect([a, b, c, d].map((x) => places.get(x))).toEqual([
      { column: 0, columns: 2 },
      { column: 1, columns: 2 },
      { column: 0, columns: 2 },
      { column: 0, columns: 1 },
    ]);
  });
});

describe('drop slots', () => {
  const rect = (top: number, height: number) => ({ left: 0, top, width: 100, height });
  const zones: DropZone[] = [
    {
      id: 'none',
      rect: rect(0, 100),
      rows: [
        { id: 'a', rect: rect(0, 50) },
        { id: 'b', rect: rect(50, 50) },
      ],
    },
    { id: 's1', rect: rect(120, 100), rows: [{ id: 'c', rect: rect(120, 50) }] },
  ];
  it.each<[string, string, number, ReturnType<typeof taskDropSlot>]>([
    ['before a row of another zone', 'a', 130, { zone: 's1', beforeId: 'c' }],
    ['at the end of the nearest zone from a gap', 'a', 110, { zone: 'none', beforeId: null }],
    ['before itself moves nothing', 'b', 60, null],
    ['before the row that already follows it moves nothing', 'a', 40, null],
    ['at the end when it is already last moves nothing', 'b', 99, null],
  ])('%s', (_, id, y, slot) => {
    expect(taskDropSlot(id, zones, { x: 10, y }, false)).toEqual(slot);
  });

  it('a section dropped before itself or the next does not move', () => {
    const sections = [
      { id: 'x', rect: rect(0, 50) },
      { id: 'y', rect: rect(50, 50) },
      { id: 'z', rect: rect(100, 50) },
    ];
    expect(sectionDropSlot('x', sections, { x: 0, y: 10 }, false)).toBeNull();
    expect(sectionDropSlot('x', sections, { x: 0, y: 60 }, false)).toBeNull();
    expect(sectionDropSlot('x', sections, { x: 0, y: 130 }, false)).toEqual({ beforeId: null });
    expect(sectionDropSlot('z', sections, { x: 0, y: 10 }, false)).toEqual({ beforeId: 'x' });
  });
});
