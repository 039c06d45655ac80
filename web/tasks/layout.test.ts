import { describe, expect, it } from 'vitest';
import type { List, View } from '../model';
import { chooseLayout, dayBoardColumns, drawnCounts, emptyTextKey, showMenuWhat, showMoreText, type LayoutInput } from './layout';
import { planOf, previewOf, typedCount } from './SeveralTasksDialog';

const groups = (...sizes: number[]) => sizes.map((size, i) => ({ key: `g${i}`, size }));

describe('drawing in steps', () => {
  it.each<[string, ReturnType<typeof groups>, Record<string, number>, object, number[]]>([
    ['250 in one group draw 200', groups(250), {}, {}, [200]],
    ['one click draws the other 50', groups(250), { g0: 200 }, {}, [250]],
    ['three groups of 150 draw 150, 50 and 10', groups(150, 150, 150), {}, {}, [150, 50, 10]],
    ['a collapsed (empty) group takes none of the budget', groups(0, 250), {}, {}, [0, 200]],
    ['board columns draw 100 each', groups(150, 30, 150), {}, { each: 100 }, [100, 30, 100]],
  ])('%s', (_, g, extra, budget, expected) => {
    const drawn = drawnCounts(g, extra, budget);
    expect(g.map((x) => drawn[x.key])).toEqual(expected);
  });

  it.each<[number, string]>([
    [1, 'Show 1 more task'],
    [50, 'Show 50 more tasks'],
    [200, 'Show 200 more tasks'],
    [1234, 'Show 200 more of 1,234'],
  ])('the button for %d hidden rows reads %j', (hidden, text) => {
    expect(showMoreText(hidden, (n) => n.toLocaleString('en'))).toBe(text);
  });
});

describe('layout choice', () => {
  const base: LayoutInput = { view: { kind: 'smart', id: 'today' }, list: null, hydrated: true, dayBoards: [], addingSection: false, todayGroupBy: 'day' };
  const list = (fields: Partial<List> = {}) => ({ id: 'l', sections: [], ...fields }) as unknown as List;
  it.each<[string, Partial<LayoutInput>, string]>([
    ['completed wins over loading', { view: { kind: 'smart', id: 'completed' }, hydrated: false }, 'completed'],
    ['before hydration', { hydrated: false }, 'loading'],
    ['next 3 days listed as a day board', { view: { kind: 'smart', id: 'next3' }, dayBoards: ['next3'] }, 'dayBoard'],
    ['Today is never a day board', { dayBoards: ['today'] }, 'byDay'],
    ['a board list', { view: { kind: 'list', id: 'l' }, list: list({ view: 'board', sections: [{ id: 's', name: 'S', sortOrder: 0 }] }) }, 'board'],
    ['a list with sections', { view: { kind: 'list', id: 'l' }, list: list({ sections: [{ id: 's', name: 'S', sortOrder: 0 }] }) }, 'sections'],
    ['a list while a section is being added', { view: { kind: 'list', id: 'l' }, list: list(), addingSection: true }, 'sections'],
    ['a plain list', { view: { kind: 'list', id: 'l' }, list: list() }, 'flat'],
    ['Today grouped by list', { todayGroupBy: 'list' }, 'byList'],
    ['All tasks by day', { view: { kind: 'smart', id: 'all' } }, 'byDay'],
    ['a tag', { view: { kind: 'tag', name: 'x' } }, 'flat'],
  ])('%s', (_, input, layout) => {
    expect(chooseLayout({ ...base, ...input })).toBe(layout);
  });
});

it.each<[View, string]>([
  [{ kind: 'list', id: 'x' }, 'taskList.emptyList'],
  [{ kind: 'search', query: 'x' }, 'taskList.emptySearch'],
  [{ kind: 'smart', id: 'someday' }, 'later.empty'],
  [{ kind: 'smart', id: 'completed' }, 'taskList.emptyOther'],
])('empty text of %j', (view, key) => {
  expect(emptyTextKey(view)).toBe(key);
});

it('names what the Show menu shows', () => {
  expect([showMenuWhat([]), showMenuWhat(['Dates']), showMenuWhat(['Dates', 'Subtasks', 'Full titles', 'Completed'])]).toEqual(['Just tasks', 'Dates', 'Dates, Subtasks +2']);
});

it('a day board without overdue tasks has as many columns as its horizon', () => {
  const columns = dayBoardColumns([{ key: '02-tomorrow', label: '', tasks: [] }], '2026-03-15', 3);
  expect(columns.map((c) => [c.key, c.label])).toEqual([
    ['01-today', 'Today'],
    ['02-tomorrow', 'Tomorrow'],
    ['12-2026-03-17', 'Tue 17'],
  ]);
});

it.each<[string, number | null]>([
  ['3', 3],
  ['250', 100],
  ['', null],
  ['0', null],
  ['2.7', 2],
])('"How many?" typed as %j counts %j', (text, count) => {
  expect(typedCount(text, 1, 100)).toBe(count);
});

it('several tasks from a name with "#", counted from 5', () => {
  const plan = planOf({ name: 'Part #', count: 3, first: 5, dated: false, from: '2026-03-15', to: '2026-03-16', weekdaysOnly: false })!;
  expect(plan.map((p) => p.title)).toEqual(['Part 5', 'Part 6', 'Part 7']);
  expect(previewOf(plan)).toBe('Part 5 … Part 7');
  expect(planOf({ name: '', count: 2, first: 1, dated: true, from: '2026-03-21', to: '2026-03-22', weekdaysOnly: true })).toBeNull();
});
