// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Recurrence, Task } from '../model';
import { importDays, importListChoices, narrowImport, withoutAlreadyImported } from './choose';
import { mergeRepeats, repeatFromDates } from './repeats';
import { importedTask } from './reading';
import type { ImportedTask, ImportResult } from './types';

function task(title: string, fields: Partial<ImportedTask> = {}): ImportedTask {
  return { ...importedTask(title, fields.listName ?? null), ...fields };
}

function result(tasks: ImportedTask[]): ImportResult {
  const lists = [...new Set(tasks.flatMap((t) => (t.listName ? [t.listName] : [])))];
  const tags = [...new Set(tasks.flatMap((t) => t.tags))];
  return { tasks, lists, tags, skipped: 0, warnings: [] };
}

const weekly: Recurrence = { freq: 'weekly', interval: 1 };
const due = (date: string, time: string | null = null) => ({ date, time });

describe('repeatFromDates', () => {
  it.each<[string[], Recurrence | null]>([
    [['2026-03-01', '2026-03-02', '2026-03-03'], { freq: 'daily', interval: 1 }],
    [['2026-03-29', '2026-03-22', '2026-03-15'], { freq: 'weekly', interval: 1 }],
    [['2026-03-02', '2026-03-16', '2026-03-30'], { freq: 'weekly', interval: 2 }],
    [['2026-01-31', '2026-02-28', '2026-03-31'], null],
    [['2026-01-15', '2026-02-15', '2026-03-15'], { freq: 'monthly', interval: 1 }],
    [['2024-02-29', '2025-03-01'], null],
    [['2024-06-01', '2025-06-01', '2026-06-01'], { freq: 'yearly', interval: 1 }],
    [['2026-03-01', '2026-03-04'], null],
    [['2026-03-01'], null],
  ])('%j: %j', (days, rule) => expect(repeatFromDates(days)).toEqual(rule));
});

describe('mergeRepeats', () => {
  it('keeps the earliest open copy of a series, or the one finished last', () => {
    const copies = [
      task('Water plants', { recurrence: weekly, due: due('2026-03-14'), status: 'open' }),
      task('Water plants', { recurrence: { ...weekly, until: '2026-12-31' }, due: due('2026-03-07') }),
      task('water  plants', { recurrence: weekly, due: due('2026-02-28'), status: 'done', completedAt: 5 }),
      // Other content, another task.
      task('Water plants', { recurrence: weekly, due: due('2026-03-07'), notes: 'the big one' }),
      task('Report', { recurrence: weekly, status: 'done', completedAt: 1, due: due('2026-01-01') }),
      task('Report', { recurrence: weekly, status: 'done', completedAt: 9, due: due('2026-01-08') }),
    ];
    const merged = mergeRepeats(result(copies));
    expect(merged.tasks).toEqual([copies[1], copies[3], copies[5]]);
    expect(merged.merged).toBe(3);
  });

  it('keeps copies of a two-weekly series on different weeks apart', () => {
    const every2 = { freq: 'weekly', interval: 2 } as const;
    const copies = [
      task('Bins', { recurrence: every2, due: due('2026-03-02') }),
      task('Bins', { recurrence: every2, due: due('2026-03-09') }),
      task('Bins', { recurrence: every2, due: due('2026-03-16') }),
    ];
    expect(mergeRepeats(result(copies)).tasks).toEqual([copies[0], copies[1]]);
  });

  it('turns six open copies due on consecutive Mondays into one weekly task', () => {
    const mondays = ['2026-03-30', '2026-03-02', '2026-03-09', '2026-03-16', '2026-03-23', '2026-04-06'];
    const copies = mondays.map((d) => task('Team meeting', { listName: 'Work', due: due(d, '10:00') }));
    const other = task('Team meeting', { listName: 'Work', due: due('2026-03-03', '11:00') });
    const merged = mergeRepeats(result([...copies, other]));
    expect(merged.tasks).toEqual([{ ...copies[1], recurrence: weekly }, other]);
    expect(merged.merged).toBe(5);
    // Four are not enough, and a day taken twice is no series.
    expect(mergeRepeats(result(copies.slice(0, 4))).merged).toBe(0);
    expect(mergeRepeats(result([...copies.slice(0, 4), task('Team meeting', { listName: 'Work', due: due('2026-03-02', '10:00') })])).merged).toBe(0);
  });
});

function state(lists: [string, string][], tasks: [string, string | null, boolean?][]) {
  const base = { createdAt: 1, updatedAt: 1, deleted: false };
  return {
    lists: new Map(lists.map(([id, name]) => [id, { ...base, id, name } as List])),
    tasks: new Map(tasks.map(([title, listId, deleted], i) => [`t${i}`, { ...base, id: `t${i}`, title, listId, deleted: !!deleted } as Task])),
  };
}

describe('withoutAlreadyImported', () => {
  const here = state(
    [['l1', 'Travel']],
    [
      ['Plan trip', 'l1'],
      ['Book hotel', null],
      ['Old thing', null, true],
      ['Call mum', null],
    ],
  );
  it.each<[string, ImportedTask[], string[], number]>([
    ['a second run adds nothing', [task('Plan trip', { listName: 'travel' }), task(' book  HOTEL ', { listName: 'Trips' })], [], 2],
    ['a task here once answers for one copy', [task('Plan trip', { listName: 'Travel' }), task('Plan trip', { listName: 'Travel' })], ['Plan trip'], 1],
    ['deleted tasks do not count', [task('Old thing')], ['Old thing'], 0],
    ['an existing list does not match Inbox tasks', [task('Call mum', { listName: 'Travel' })], ['Call mum'], 0],
    ['a new list matches Inbox tasks', [task('Call mum', { listName: 'Family' })], [], 1],
  ])('%s', (_, tasks, left, alreadyHere) => {
    const out = withoutAlreadyImported(here, result(tasks));
    expect(out.tasks.map((t) => t.title)).toEqual(left);
    expect(out.alreadyHere).toBe(alreadyHere);
  });
});

describe('choosing what to bring', () => {
  const read = result([task('a', { tags: ['x'] }), task('b', { listName: 'Work', status: 'done', tags: ['y'] }), task('c', { listName: 'Work' }), task('d', { listName: 'Home', tags: ['x'] })]);

  it('offers one choice per list, the Inbox first', () => {
    expect(importListChoices(read)).toEqual([
      { name: null, tasks: 1, done: 0 },
      { name: 'Work', tasks: 2, done: 1 },
      { name: 'Home', tasks: 1, done: 0 },
    ]);
  });

  it.each<[string, (string | null)[], boolean, string[], string[], string[]]>([
    ['everything', [], true, ['a', 'b', 'c', 'd'], ['Work', 'Home'], ['x', 'y']],
    ['without finished tasks, their tags go too', [], false, ['a', 'c', 'd'], ['Work', 'Home'], ['x']],
    ['without the Inbox and Home', [null, 'Home'], true, ['b', 'c'], ['Work'], ['y']],
  ])('%s', (_, leftOut, finished, titles, lists, tags) => {
    const out = narrowImport(read, new Set(leftOut), finished);
    expect([out.tasks.map((t) => t.title), out.lists, out.tags]).toEqual([titles, lists, tags]);
  });

  it.each<[number, boolean, number]>([
    [20000, false, 1],
    [20001, false, 2],
    [30000, false, 3],
    [30000, true, 11],
  ])('%i tasks (agents on: %s) take %i days', (count, agents, days) => expect(importDays(count, agents)).toBe(days));
});
