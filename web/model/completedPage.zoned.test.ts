// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { daysAroundClockChanges } from '../../tests/kit/clockChanges';
import { completedTasks, groupCompletedByDay, type CompletedOptions } from './completedPage';
import { fromDateStr, toDateStr } from './days';
import type { Task } from './records';
import { byCompletionNewest } from './search';
import { fixedNow, stateOf, task } from './views.cases';

const HOUR = 3_600_000;
const ids = (tasks: readonly Task[]) => tasks.map((t) => t.id);

// Done tasks on the days around the clock changes, near midnight and at noon, several of them
// ticked off at one instant; open, binned and undated done tasks among them.
const instants = daysAroundClockChanges().flatMap((day) => {
  const midnight = fromDateStr(day).getTime();
  return [midnight - 1, midnight, midnight + 12 * HOUR, midnight + 23.5 * HOUR];
});
const tasks = instants.flatMap((at, i) =>
  [0, 1, 2].map((k) =>
    task(`d${i}-${k}`, {
      status: 'done',
      completedAt: at,
      title: k === 0 ? 'Errand' : 'Call',
      listId: i % 3 === 0 ? 'l1' : null,
      tags: k === 2 ? ['Home'] : [],
      deleted: i % 7 === 3 && k === 1,
    }),
  ),
);
const state = stateOf([...tasks, task('open'), task('undated', { status: 'done' }), task('binned', { status: 'done', completedAt: instants[0]!, deleted: true })]);

describe('the completed page', () => {
  it.each<[string, CompletedOptions]>([
    ['every done task', {}],
    ['a list', { listId: 'l1' }],
    ['the Inbox', { listId: null }],
    ['a tag in any case', { tag: 'HOME' }],
    ['a search', { query: ' errand ' }],
    ['this month', { range: 'month' }],
  ])('lists %s newest first, as sorting them does', (_, options) => {
    // Another order goes through every record and sorts them: the same tasks, sorted newest first.
    const sorted = completedTasks(state, options, 'oldest', fixedNow()).sort(byCompletionNewest);
    expect(sorted.length).toBeGreaterThan(0);
    expect(ids(completedTasks(state, options, 'newest', fixedNow()))).toEqual(ids(sorted));
  });

  it('groups by the local day of each completion, also across clock changes', () => {
    const newest = completedTasks(state, {}, 'newest', fixedNow());
    const undated = task('never', { status: 'done' });
    for (const list of [newest, [undated, ...newest], [...newest].reverse()]) {
      const days = groupCompletedByDay(list);
      expect(days.map((d) => d.date)).toEqual([...new Set(list.map((t) => toDateStr(t.completedAt ?? 0)))].sort().reverse());
      for (const d of days) expect(ids(d.tasks)).toEqual(ids(list.filter((t) => toDateStr(t.completedAt ?? 0) === d.date)));
    }
  });
});
