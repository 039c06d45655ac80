// Run with: npx vitest bench bench/restore.bench.ts --run
// A restore into an empty store against loading the same records from a snapshot. Aim: within
// twice the snapshot load. The dialog's Restore plans and applies in steps, run in turns of 8 ms
// as on the page: the longest of those turns (the last one sets the store) is the stall it leaves,
// logged after the run for 100,000 and 150,000 tasks. Aim: 100 ms.
import { afterAll, bench, describe } from 'vitest';
import { planRestore, readBackup, restoreCurrent, type ReadBackup } from '../web/import';
import { restoreSteps } from '../web/import/restoreWriting';
import { createVeskStore, exportJson, type VeskStore } from '../web/store';
import type { Steps } from '../web/model';
import { joinRestoreReplies, restoreReplies } from '../web/import/restoreReading';

const T0 = Date.UTC(2026, 2, 10, 12);
const SIZE = 100_000;
/** As the page runs steps: a turn ends at the first step boundary 8 ms after it began. */
const TURN_MS = 8;

function sourceOf(size: number): VeskStore {
  const source = createVeskStore({ now: () => T0 });
  const lists = Array.from({ length: 20 }, (_, i) => source.getState().addList(`List ${i}`));
  source.getState().addTasks(
    Array.from({ length: size }, (_, i) => ({
      title: `Task number ${i} with a fairly ordinary title`,
      notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
      listId: i % 4 === 0 ? null : lists[i % lists.length]!.id,
      tags: i % 7 === 0 ? ['work'] : [],
    })),
  );
  return source;
}

function backupOf(text: string): ReadBackup {
  const read = readBackup(text);
  if (!('backup' in read)) throw new Error('the backup does not read back');
  return read.backup;
}

const source = sourceOf(SIZE);
const snapshot = source.getState().toSnapshot();
const text = exportJson(snapshot, { exportedAt: T0 });
const read = readBackup(text);
const backup = backupOf(text);

/** Milliseconds of processor time this process has used (on a loaded machine, wall time is not the work's). */
const cpuMs = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1000;
};

/** Runs steps in turns as the page would, without the pauses: the turns' count and the longest, by the clock and in processor time. */
function turnsOf<T>(steps: Steps<T>): { readonly done: T; readonly turns: number; readonly longest: number; readonly longestCpu: number } {
  let turns = 0;
  let longest = 0;
  let longestCpu = 0;
  let start = performance.now();
  let startCpu = cpuMs();
  for (;;) {
    const next = steps.next();
    const now = performance.now();
    if (next.done || now - start >= TURN_MS) {
      const cpu = cpuMs();
      turns += 1;
      longest = Math.max(longest, now - start);
      longestCpu = Math.max(longestCpu, cpu - startCpu);
      start = performance.now();
      startCpu = cpu;
    }
    if (next.done) return { done: next.value, turns, longest, longestCpu };
  }
}

const longestTurns = new Map<number, { wall: number; cpu: number }[]>();

/** The dialog's Restore into an empty store, in turns; its longest turn noted by size. */
function restoreInTurns(size: number, from: ReadBackup): void {
  const store = createVeskStore({ now: () => T0 });
  const { done, turns, longest, longestCpu } = turnsOf(restoreSteps(store, from, T0, () => undefined));
  if (done?.outcome.failed !== null) throw new Error('the restore did not finish');
  if (turns < 2) throw new Error('the restore ran in one turn');
  longestTurns.set(size, [...(longestTurns.get(size) ?? []), { wall: longest, cpu: longestCpu }]);
}

const median = (values: number[]) => [...values].sort((a, b) => a - b)[values.length >> 1]!;

afterAll(() => {
  for (const [size, runs] of longestTurns) {
    const wall = runs.map((run) => run.wall);
    const cpu = runs.map((run) => run.cpu);
    console.log(
      `restore of ${size.toLocaleString('en')} tasks in turns, longest turn (${runs.length} runs): clock median ${median(wall).toFixed(0)} ms, highest ${Math.max(...wall).toFixed(0)} ms; ` +
        `processor time median ${median(cpu).toFixed(0)} ms, highest ${Math.max(...cpu).toFixed(0)} ms`,
    );
  }
});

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
  bench('planRestoreInSteps + applyRestoreInSteps in turns (longest turn logged)', () => restoreInTurns(SIZE, backup), { iterations: 5 });
  bench(
    'planRestore against the same store (nothing to bring back)',
    () => {
      void planRestore(backup, restoreCurrent(source.getState()), T0);
    },
    { iterations: 5 },
  );
});

const LARGER = 150_000;
describe(`${LARGER.toLocaleString('en')} tasks`, () => {
  // Made when its bench starts, so that it does not weigh on the heap of the benches above.
  let larger: ReadBackup | null = null;
  bench('planRestoreInSteps + applyRestoreInSteps in turns (longest turn logged)', () => restoreInTurns(LARGER, larger!), {
    iterations: 3,
    setup: () => void (larger ??= backupOf(exportJson(sourceOf(LARGER).getState().toSnapshot(), { exportedAt: T0 }))),
  });
});
