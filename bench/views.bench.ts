// Run with: npx vitest bench bench/views.bench.ts --run
// Every iteration edits one task first, so each view is computed afresh from a new tasks map, as
// after a change in the program; the edit itself costs a few microseconds.
import { bench, describe } from 'vitest';
import { groupTasksByDay, normalizeFilterRules, sidebarCounts, tasksForView, type SavedFilter, type View } from '../web/model';
import { createVeskStore, type VeskStore } from '../web/store';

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

for (const size of [10_000, 100_000]) {
  describe(`${size.toLocaleString('en')} tasks`, () => {
    const store = filled(size);
    const s = () => store.getState();
    const ids = [...s().tasks.keys()];
    const listId = [...s().lists.keys()][1]!;
    let n = 0;
    const edit = () => s().updateTask(ids[n++ % ids.length]!, { title: `Edited ${n}` });

    bench('the edit alone', edit);
    for (const [name, view] of VIEWS) {
      const v: View = view.kind === 'list' ? { kind: 'list', id: listId } : view;
      bench(`tasksForView + groupTasksByDay: ${name}`, () => {
        edit();
        groupTasksByDay(tasksForView(s(), v, NOW), NOW);
      });
    }
    bench('sidebarCounts with 20 saved filters', () => {
      edit();
      sidebarCounts(s(), NOW);
    });
  });
}
