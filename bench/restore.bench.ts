// Run with: npx vitest bench bench/restore.bench.ts --run
// A restore into an empty store against loading the same records from a snapshot: planning and
// applying run in one go on the page (the dialog's Restore), so the whole of it is the longest
// stall. Aim: within twice the snapshot load.
import { bench, describe } from 'vitest';
import { planRestore, readBackup, restoreCurrent, type ReadBackup } from '../web/import';
import { createVeskStore, exportJson } from '../web/store';
import { joinRestoreReplies, restoreReplies } from '../web/import/restoreReading';

const T0 = Date.UTC(2026, 2, 10, 12);
const SIZE = 100_000;

const source = createVeskStore({ now: () => T0 });
const lists = Array.from({ length: 20 }, (_, i) => source.getState().addList(`List ${i}`));
source.getState().addTasks(
  Array.from({ length: SIZE }, (_, i) => ({
    title: `Task number ${i} with a fairly ordinary title`,
    notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
    listId: i % 4 === 0 ? null : lists[i % lists.length]!.id,
    tags: i % 7 === 0 ? ['work'] : [],
  })),
);
const snapshot = source.getState().toSnapshot();
const text = exportJson(snapshot, { exportedAt: T0 });
const read = readBackup(text);
if (!('backup' in read)) throw new Error('the backup does not read back');
const backup: ReadBackup = read.backup;

describe(`${SIZE.toLocaleString('en')} tasks`, () => {
  bench(
    'loadSnapshot',
    () => {
      createVeskStore({ now: () => T0 })
        .getState()
        .loadSnapshot(snapshot);
    },
    { iterations: 5 },
  );
  bench(
    'planRestore + applyRestore into an empty store',
    () => {
      const store = createVeskStore({ now: () => T0 });
      store.getState().applyRestore(planRestore(backup, restoreCurrent(store.getState()), T0));
    },
    { iterations: 5 },
  );
  // Reading the file (parse and gate) runs in a worker; the page only joins its slices, one turn each.
  bench('readBackup of the file text, every record through the gate (in the worker)', () => void readBackup(text), { iterations: 3 });
  const replies = [...restoreReplies(read)];
  bench(
    'joining every slice on the page (longest turn = one slice)',
    () => {
      const join = joinRestoreReplies(() => undefined);
      for (const reply of replies) join(structuredClone(reply));
    },
    { iterations: 3 },
  );
  bench(
    'planRestore against the same store (nothing to bring back)',
    () => {
      void planRestore(backup, restoreCurrent(source.getState()), T0);
    },
    { iterations: 5 },
  );
});
