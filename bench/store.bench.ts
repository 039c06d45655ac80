// Run with: npx vitest bench bench/store.bench.ts --run
import 'fake-indexeddb/auto';
import { bench, describe } from 'vitest';
import type { Task } from '../web/model';
import { createVeskStore, idbPersistence, memoryPersistence, type VeskStore } from '../web/store';

const T0 = Date.UTC(2026, 2, 10, 12);

function filled(count: number): VeskStore {
  let now = T0;
  const store = createVeskStore({ now: () => now++ });
  const lists = ['', 'listaaaaaaa1', 'listaaaaaaa2', 'listaaaaaaa3'];
  for (const id of lists.slice(1)) {
    store.setState({
      lists: new Map(store.getState().lists).set(id, {
        id,
        name: id,
        color: '#3b82f6',
        icon: null,
        sortOrder: 1,
        archived: false,
        createdAt: T0,
        updatedAt: T0,
        deleted: false,
      }),
    });
  }
  const inputs = Array.from({ length: count }, (_, i) => ({
    title: `Task number ${i} with a fairly ordinary title`,
    notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
    listId: lists[i % lists.length] || null,
    tags: i % 7 === 0 ? ['work'] : [],
  }));
  store.getState().addTasks(inputs);
  store.getState().clearDirty(store.getState().takeDirty().taken);
  return store;
}

function someIds(store: VeskStore, n: number): string[] {
  return [...store.getState().tasks.keys()].slice(0, n);
}

function serverBatch(store: VeskStore, n: number): Task[] {
  return [...store.getState().tasks.values()].slice(0, n).map((t, i) => ({ ...t, title: `${t.title} (remote ${i})`, updatedAt: t.updatedAt + 1e6 }));
}

for (const size of [10_000, 100_000]) {
  describe(`${size.toLocaleString('en')} tasks`, () => {
    const store = filled(size);
    const ids = someIds(store, 1000);
    let i = 0;

    bench('one updateTask', () => {
      const id = ids[i++ % ids.length]!;
      store.getState().updateTask(id, { title: `edited ${i}` });
    });

    bench('one addTask', () => {
      store.getState().addTask({ title: `added ${i++}`, listId: 'listaaaaaaa1' });
    });

    bench(
      'addTasks of 1,000',
      () => {
        const s = filled(0);
        s.setState({ tasks: store.getState().tasks, tags: store.getState().tags });
        s.getState().addTasks(Array.from({ length: 1000 }, (_, k) => ({ title: `new ${k}` })));
      },
      { iterations: 5 },
    );

    bench('takeDirty of 250', () => {
      store.getState().takeDirty({ maxEntities: 250 });
    });

    bench(
      'markAllDirty',
      () => {
        const s = filled(0);
        s.setState({ tasks: store.getState().tasks });
        s.getState().markAllDirty();
      },
      { iterations: 5, time: 0 },
    );

    const allDirty = filled(0);
    allDirty.setState({ tasks: store.getState().tasks });
    allDirty.getState().markAllDirty();
    bench(
      'takeDirty + clearDirty of 250 with every task dirty',
      () => {
        const { taken } = allDirty.getState().takeDirty({ maxEntities: 250 });
        allDirty.getState().clearDirty(taken);
      },
      { iterations: 30, time: 0, warmupIterations: 0, warmupTime: 0 },
    );

    const batch = serverBatch(store, 250);
    let cursor = 1;
    bench('applyServerChanges of 250', () => {
      store.getState().applyServerChanges({ tasks: batch.map((t) => ({ ...t, updatedAt: t.updatedAt + cursor })) }, cursor++);
    });

    bench(
      'toSnapshot',
      () => {
        store.getState().toSnapshot();
      },
      { iterations: 5 },
    );

    const snap = store.getState().toSnapshot();
    bench(
      'loadSnapshot',
      () => {
        createVeskStore().getState().loadSnapshot(snap);
      },
      { iterations: 5 },
    );

    if (size === 10_000) {
      const memory = memoryPersistence(snap);
      bench(
        'memory persistence load (structured clone)',
        async () => {
          await memory.load();
        },
        { iterations: 5 },
      );
      const idb = idbPersistence();
      bench(
        'save and load through fake IndexedDB',
        async () => {
          await idb.save(snap);
          await idb.load();
        },
        { iterations: 3 },
      );
    }
  });
}
