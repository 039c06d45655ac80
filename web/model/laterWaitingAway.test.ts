// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';

vi.mock('../i18n', () => ({
  t: (key: string, values?: Record<string, unknown>) => (values ? `${key}${JSON.stringify(values)}` : key),
  getLocale: () => 'en',
  lazily: <T extends object>(build: () => T): T => build(),
}));

import { awayDateMoves, awayOn, awayWithin, currentAway, describeAway, describeAwayRange, isAwayAt } from './away';
import { applyDisplayPreferences } from './format';
import { deferralOf, laterDate, laterPatch, laterToast, type LaterChoice } from './later';
import type { AwayPeriod, Task } from './records';
import { afterCandidates, blockerOf, byTaskId, canWaitFor, waitingFor, waitingLast, withoutWaiting } from './waiting';

const task = (id: string, extra: Partial<Task> = {}): Task =>
  ({ id, title: id, status: 'open', deleted: false, listId: null, shareId: null, recurrence: null, sortOrder: 0, createdAt: 0, due: null, deadline: null, ...extra }) as Task;

describe('later shelf', () => {
  it.each<[LaterChoice, string, string | null]>([
    ['tomorrow', '2026-03-15', '2026-03-16'],
    ['nextWeek', '2026-03-15', '2026-03-16'], // a Sunday gives the next day
    ['nextWeek', '2026-03-16', '2026-03-23'], // a Monday gives a week ahead
    ['nextWeek', '2026-03-18', '2026-03-23'],
    ['threeWeeks', '2026-03-15', '2026-04-05'],
    ['nextMonth', '2026-01-31', '2026-02-28'],
    ['someday', '2026-03-15', null],
  ])('%s from %s', (choice, today, out) => expect(laterDate(choice, today)).toBe(out));

  it.each<[LaterChoice | string | null, { startDate: string | null; someday: boolean }]>([
    [null, { startDate: null, someday: false }],
    ['someday', { startDate: null, someday: true }],
    ['tomorrow', { startDate: '2026-03-16', someday: false }],
    ['2026-03-20', { startDate: '2026-03-20', someday: false }],
    ['2026-03-15', { startDate: null, someday: false }],
    ['2026-02-30', { startDate: null, someday: false }],
  ])('laterPatch(%j)', (choice, out) => expect(laterPatch(choice, '2026-03-15')).toEqual(out));

  it('tells deferrals and toasts', () => {
    const today = '2026-03-15';
    expect(deferralOf(task('a', { someday: true }), today)).toEqual({ kind: 'someday' });
    expect(deferralOf(task('a', { startDate: '2026-03-16' }), today)).toEqual({ kind: 'start', date: '2026-03-16' });
    expect(deferralOf(task('a', { startDate: today }), today)).toBeNull();
    expect(deferralOf(task('a', { someday: true, status: 'done' }), today)).toBeNull();
    applyDisplayPreferences({ dateOrder: 'dmy' });
    expect(laterToast('someday', today)).toBe('later.toastSomeday');
    expect(laterToast(null, today)).toBe('later.toastBackOnList');
    expect(laterToast('tomorrow', today, Date.parse('2026-03-15T12:00:00Z'))).toMatch(/^later\.toastBackOn\{"date":/);
  });
});

describe('waiting for another task', () => {
  const tasks = [
    task('a', { afterId: 'b' }),
    task('b', { afterId: 'c' }),
    task('c'),
    task('d', { afterId: 'gone' }),
    task('e', { afterId: 'f' }),
    task('f', { status: 'done' }),
    task('g', { afterId: 'h' }),
    task('h', { recurrence: { freq: 'daily', interval: 1 } }),
    task('i', { startDate: '2026-04-01' }),
  ];
  const byId = byTaskId(tasks);

  it('finds live open blockers only', () => {
    expect(blockerOf(tasks[0]!, byId)?.id).toBe('b');
    expect(['d', 'e', 'g'].map((id) => blockerOf(byId.get(id)!, byId))).toEqual([null, null, null]);
    expect(byTaskId(tasks)).toBe(byId);
  });

  it('filters and orders waiting tasks', () => {
    const today = '2026-03-15';
    expect(withoutWaiting(tasks, byId, today).map((t) => t.id)).toEqual(['c', 'd', 'e', 'f', 'g', 'h']);
    expect(waitingLast(tasks, byId, today).map((t) => t.id)).toEqual(['c', 'd', 'e', 'f', 'g', 'h', 'a', 'b', 'i']);
    const plain = [task('x'), task('y')];
    expect(withoutWaiting(plain, byTaskId(plain), today)).toBe(plain);
    expect(waitingLast(plain, byTaskId(plain), today)).toBe(plain);
    expect(waitingFor('b', tasks).map((t) => t.id)).toEqual(['a']);
  });

  it.each<[string, string, boolean]>([
    ['c', 'a', false], // a waits (through b) for c: a loop
    ['c', 'b', false],
    ['a', 'c', true],
    ['c', 'c', false],
    ['c', 'f', false],
    ['c', 'h', false],
  ])('%s may wait for %s: %s', (t, c, ok) => expect(canWaitFor(byId.get(t)!, byId.get(c)!, byId)).toBe(ok));

  it('stops at a cycle that does not include the task', () => {
    const loop = [task('p', { afterId: 'q' }), task('q', { afterId: 'p' }), task('z')];
    const m = byTaskId(loop);
    expect(canWaitFor(m.get('z')!, m.get('p')!, m)).toBe(false);
  });

  it('lists candidates: same list first, then order', () => {
    const list = [
      task('me', { listId: 'L' }),
      task('Buy milk', { listId: 'M', sortOrder: 1 }),
      task('Buy bread', { listId: 'L', sortOrder: 5 }),
      task('buy eggs', { listId: 'L', sortOrder: 2 }),
      task('Sell car', { listId: 'L' }),
      task('Buy shared', { listId: 'L', shareId: 's' }),
    ];
    expect(afterCandidates(list[0]!, list, 'BUY').map((t) => t.id)).toEqual(['buy eggs', 'Buy bread', 'Buy milk']);
  });
});

describe('away periods', () => {
  const p = (id: string, from: string, to: string): AwayPeriod => ({ id, from, to, moved: false, createdAt: 0 });
  const periods = [p('bad', '2026-03-10', '2026-03-01'), p('a', '2026-03-05', '2026-03-08'), p('b', '2026-03-20', '2026-03-22')];

  it('looks periods up', () => {
    expect(awayOn(periods, '2026-03-06')?.id).toBe('a');
    expect(awayOn(periods, '2026-03-09')).toBeNull();
    expect(isAwayAt(periods, '2026-03-22')).toBe(true);
    expect(isAwayAt(periods, Date.parse('2026-03-21T12:00:00Z'))).toBe(true);
    expect(currentAway(periods, '2026-03-07')?.id).toBe('a');
    expect(currentAway(periods, '2026-03-09')?.id).toBe('b');
    expect(currentAway(periods, '2026-03-23')).toBeNull();
    expect(awayWithin(periods, '2026-03-07', '2026-03-21').map((x) => [x.from, x.to])).toEqual([
      ['2026-03-07', '2026-03-08'],
      ['2026-03-20', '2026-03-21'],
    ]);
  });

  it('describes periods', () => {
    applyDisplayPreferences({ dateOrder: 'dmy' });
    expect(describeAwayRange({ from: '2026-03-05', to: '2026-03-05' })).not.toContain('–');
    expect(describeAwayRange({ from: '2026-03-05', to: '2026-03-08' })).toContain(' – ');
    expect(describeAway({ from: '2026-03-05', to: '2026-03-08' }, '2026-03-01')).toMatch(/^away\.bookedFrom/);
    expect(describeAway({ from: '2026-03-05', to: '2026-03-08' }, '2026-03-05')).toMatch(/^away\.until/);
  });

  it('moves dues and deadlines inside the period by its length', () => {
    const tasks = [
      task('in', { due: { date: '2026-03-05', time: '09:00' }, deadline: { date: '2026-03-30', time: null } }),
      task('deadline', { deadline: { date: '2026-03-08', time: null } }),
      task('out', { due: { date: '2026-03-09', time: null } }),
      task('done', { status: 'done', due: { date: '2026-03-06', time: null } }),
    ];
    expect(awayDateMoves(tasks, { from: '2026-03-05', to: '2026-03-08' })).toEqual([
      { id: 'in', due: { date: '2026-03-09', time: '09:00' }, deadline: { date: '2026-03-30', time: null } },
      { id: 'deadline', due: null, deadline: { date: '2026-03-12', time: null } },
    ]);
  });
});
