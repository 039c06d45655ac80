// Run with: npx vitest bench --run bench/locks.bench.ts
// The view that hides closed locked lists, on 100,000 tasks with 5 of 20 lists locked: patched
// after one edit, and read again when nothing changed.
import { bench, describe } from 'vitest';
import { lockedView } from '../web/sharing';
import { createVeskStore, type VeskStore } from '../web/store';

const TASKS = 100_000;
const LISTS = 20;
const LOCKED = 5;

function filled(): { store: VeskStore; ids: string[] } {
  let now = Date.UTC(2026, 2, 10, 12);
  const store = createVeskStore({ now: () => now++ });
  const s = () => store.getState();
  const lists = Array.from({ length: LISTS }, (_, i) => s().addList(`List ${i}`).id);
  for (const id of lists.slice(0, LOCKED)) s().updateList(id, { lock: { kind: 'app' } });
  s().addTasks(Array.from({ length: TASKS }, (_, i) => ({ title: `Task ${i}`, listId: lists[i % LISTS]!, tags: i % 9 === 0 ? [`tag${i % 40}`] : [] })));
  const ids = [...s().tasks.keys()].slice(0, 1000);
  return { store, ids };
}

describe(`${TASKS.toLocaleString('en')} tasks, ${LOCKED} locked lists`, () => {
  const { store, ids } = filled();
  let i = 0;
  lockedView(store.getState());

  bench('one updateTask alone', () => {
    store.getState().updateTask(ids[i++ % ids.length]!, { title: `edited ${i}` });
  });

  bench('one updateTask, then lockedView', () => {
    store.getState().updateTask(ids[i++ % ids.length]!, { title: `edited ${i}` });
    lockedView(store.getState());
  });

  bench('lockedView, nothing changed', () => {
    lockedView(store.getState());
  });
});
