// @vitest-environment node
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { expect, it } from 'vitest';
import { groupTasksByDay, sidebarCounts, taskIndex, tasksForView, type View } from '../model';
import { createVeskStore } from './createVeskStore';

setFlagsFromString('--expose-gc');
const collect = runInNewContext('gc') as () => void;

const NOW = Date.UTC(2026, 2, 15, 10);
const day = (n: number) => new Date(NOW + n * 86_400_000).toISOString().slice(0, 10);

// Views and the task index are patched from their last versions after each edit. What an edit
// leaves behind must be collectable once newer versions are made, or a long session of edits on a
// large store holds a copy of each view for every edit it ever made.
it('lets the earlier versions of the task index, the views and their groups go after later edits', async () => {
  const store = createVeskStore({ now: () => NOW });
  const s = () => store.getState();
  const list = s().addList('Work').id;
  s().addTasks(Array.from({ length: 300 }, (_, i) => ({ title: `Task ${i}`, listId: i % 2 ? list : null, due: i % 3 ? { date: day((i % 20) - 5), time: null } : null })));
  const ids = [...s().tasks.keys()];
  const views: View[] = [
    { kind: 'smart', id: 'today' },
    { kind: 'smart', id: 'all' },
    { kind: 'list', id: list },
  ];
  const read = () => {
    for (const view of views) groupTasksByDay(tasksForView(s(), view, NOW), NOW);
    sidebarCounts(s(), NOW);
    return taskIndex(s().tasks).open;
  };
  const edit = (n: number) => {
    const id = ids[n]!;
    if (n % 3 === 0) s().toggleTask(id);
    else if (n % 3 === 1) s().updateTask(id, { title: `Edited ${n}`, due: { date: day(n % 7), time: null } });
    else s().moveTaskToList(id, n % 2 ? null : list);
  };
  read();
  edit(0);
  const first = new WeakRef(read());
  const firstAll = new WeakRef(tasksForView(s(), { kind: 'smart', id: 'all' }, NOW));
  for (let n = 1; n <= 6; n++) {
    edit(n);
    read();
  }
  // A weak reference holds its target until the turn that made it has ended.
  await new Promise((resolve) => setTimeout(resolve, 0));
  collect();
  expect([first.deref(), firstAll.deref()]).toEqual([undefined, undefined]);
});
