import { it } from 'vitest';
import { groupTasksByDay, normalizeFilterRules, sidebarCounts, tasksForView, openTasks, type SavedFilter } from '../web/model';
import { createVeskStore } from '../web/store';
const NOW = Date.UTC(2026, 2, 15, 10);
const day = (n: number) => new Date(NOW + n * 86_400_000).toISOString().slice(0, 10);
it('prof', () => {
  const store = createVeskStore({ now: () => NOW });
  const s = store.getState();
  const lists = Array.from({ length: 12 }, (_, i) => s.addList(`List ${i}`).id);
  s.addTasks(Array.from({ length: 100000 }, (_, i) => ({ title: `Task ${i}`, listId: i % 4 === 0 ? null : lists[i % lists.length]!, priority: i % 4,
      due: i % 3 === 0 ? null : { date: day((i % 40) - 10), time: i % 5 === 0 ? '09:30' : null }, tags: i % 7 === 0 ? ['work'] : [] })));
  const filters: SavedFilter[] = Array.from({ length: 20 }, (_, i) => ({ id: `filter${i}`, name: `F${i}`, color: '#3b82f6', icon: null, sortOrder: i,
    rules: normalizeFilterRules([{ tags: ['work'] }, { priorities: [2, 3], due: 'week' }, { query: 'number 1' }, { lists: ['inbox'], due: 'overdue' }, { due: 'range', dueFrom: day(0), dueTo: day(5) }][i % 5]) }));
  store.getState().updateSettings({ savedFilters: filters });
  const ids = [...store.getState().tasks.keys()];
  const t: Record<string, number> = {};
  const time = (k: string, f: () => unknown) => { const a = performance.now(); f(); t[k] = (t[k] ?? 0) + performance.now() - a; };
  for (let n = 0; n < 70; n++) { if (n === 10) for (const k in t) t[k] = 0;
    time('edit', () => store.getState().updateTask(ids[n * 7]!, { title: `E${n}` }));
    const st = store.getState();
    time('index', () => openTasks(st));
    time('today', () => tasksForView(st, { kind: 'smart', id: 'today' }, NOW));
    time('todayG', () => groupTasksByDay(tasksForView(st, { kind: 'smart', id: 'today' }, NOW), NOW));
    time('all', () => tasksForView(st, { kind: 'smart', id: 'all' }, NOW));
    time('allG', () => groupTasksByDay(tasksForView(st, { kind: 'smart', id: 'all' }, NOW), NOW));
    time('counts', () => sidebarCounts(st, NOW));
  }
  console.log(Object.fromEntries(Object.entries(t).map(([k, v]) => [k, (v / 60).toFixed(2)])));
}, 120_000);
