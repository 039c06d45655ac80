// Run with: npx vitest bench --run --project UTC bench/views.bench.ts
// Every iteration edits one task first, so each view is worked out for a new tasks map, as after
// a change in the program; the edit itself costs a few microseconds.
import { bench, describe } from 'vitest';
import { groupTasksByDay, normalizeFilterRules, savedFiltersOf, sidebarCounts, taskIndex, viewTasks, type SavedFilter, type View } from '../web/model';
import { pickableTasks, pickableTasksOf } from '../web/habits/focusStats';
import { createVeskStore, type VeskState, type VeskStore } from '../web/store';

const NOW = Date.UTC(2026, 2, 15, 10);
const day = (n: number) => new Date(NOW + n * 86_400_000).toISOString().slice(0, 10);

function filled(count: number): VeskStore {
  const store = createVeskStore({ now: () => NOW });
  const s = store.getState();
  const lists = Array.from({ length: 12 }, (_, i) => s.addList(`List ${i}`).id);
  s.addTasks(
    Array.from({ length: count }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
      listId: i % 4 === 0 ? null : lists[i % lists.length]!,
      priority: i % 4,
      due: i % 3 === 0 ? null : { date: day((i % 40) - 10), time: i % 5 === 0 ? '09:30' : null },
      tags: i % 7 === 0 ? ['work'] : i % 11 === 0 ? ['home', 'errand'] : [],
    })),
  );
  const filters: SavedFilter[] = Array.from({ length: 20 }, (_, i) => ({
    id: `filter${i}`,
    name: `Filter ${i}`,
    color: '#3b82f6',
    icon: null,
    sortOrder: i,
    rules: normalizeFilterRules(
      [{ tags: ['work'] }, { priorities: [2, 3], due: 'week' }, { query: 'number 1' }, { lists: ['inbox'], due: 'overdue' }, { due: 'range', dueFrom: day(0), dueTo: day(5) }][i % 5],
    ),
  }));
  s.updateSettings({ savedFilters: filters });
  return store;
}

const VIEWS: readonly [string, View][] = [
  ['today', { kind: 'smart', id: 'today' }],
  ['all', { kind: 'smart', id: 'all' }],
  ['a list', { kind: 'list', id: '' }],
  ['a saved filter', { kind: 'filter', id: 'filter1' }],
];

// Each figure twice, side by side: patched with the edited task as the program does, and made
// afresh from the open tasks as before (a copy of the saved filters, equal but not the same
// array, makes every view start again; the task index and the list and tag counts are patched
// in both).
const WAYS: readonly [string, (s: VeskState) => VeskState][] = [
  ['patched', (s) => s],
  ['afresh', (s) => ({ ...s, savedFilters: [...savedFiltersOf(s)] })],
];

for (const size of [1_000, 10_000, 100_000]) {
  describe(`${size.toLocaleString('en')} tasks`, () => {
    const store = filled(size);
    const s = () => store.getState();
    const ids = [...s().tasks.keys()];
    const lists = [...s().lists.keys()];
    const listId = lists[1]!;
    let n = 0;
    // One edit of each kind in turn: a tick (or untick), a rename, a new due day, a move to another list.
    const edit = (): void => {
      const id = ids[n++ % ids.length]!;
      if (n % 4 === 0) s().toggleTask(id);
      else if (n % 4 === 1) s().updateTask(id, { title: `Edited ${n}` });
      else if (n % 4 === 2) s().updateTask(id, { due: { date: day((n % 30) - 5), time: null } });
      else s().moveTaskToList(id, lists[n % lists.length]!);
    };

    bench('the edit alone', edit);
    // The first half of All tasks' figure: the index's open tasks in order, patched by the edit
    // in the pieces they are held in; the rest is the day groups.
    bench('patched: the open tasks in order alone', () => {
      edit();
      void taskIndex(s().tasks).openRun;
    });
    for (const [way, stateOf] of WAYS) {
      for (const [name, view] of VIEWS) {
        const v: View = view.kind === 'list' ? { kind: 'list', id: listId } : view;
        // The tasks as the list page reads them: a large view in pieces, not copied into an array.
        bench(`${way}: tasksForView + groupTasksByDay: ${name}`, () => {
          edit();
          groupTasksByDay(viewTasks(stateOf(s()), v, NOW), NOW);
        });
      }
      bench(`${way}: sidebarCounts with 20 saved filters`, () => {
        edit();
        sidebarCounts(stateOf(s()), NOW);
      });
    }
    // The focus page's task choice: every open task by title.
    bench('patched: pickableTasksOf', () => {
      edit();
      pickableTasksOf(s().tasks);
    });
    bench('afresh: pickableTasks', () => {
      edit();
      pickableTasks(s().tasks.values());
    });
  });
}
