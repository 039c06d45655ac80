// A restore run in turns on the real store: it gives way between steps with its progress told, the
// store changes once with the whole restore, a cancel leaves the store as it was, and a change to
// the store meanwhile is planned against rather than written over.
import { describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { createVeskStore, exportJson, type VeskState, type VeskStore } from '../store';
import { readBackup, type ReadBackup } from './backup';
import { planBackup, restoreBackup } from './restoreWriting';

const T0 = Date.UTC(2026, 2, 10, 12);
const LATER = T0 + 86_400_000;
const TASKS = 5_000;

/** A backup of a store holding `count` tasks in a list, and that store. */
function backupWith(count: number): { readonly source: VeskStore; readonly backup: ReadBackup } {
  const source = createVeskStore({ now: () => T0 });
  const list = source.getState().addList('Home');
  source.getState().addTasks(Array.from({ length: count }, (_, i) => ({ title: `Task ${i}`, listId: i % 2 === 0 ? list.id : null })));
  const read = readBackup(exportJson(source.getState().toSnapshot(), { exportedAt: T0 }));
  if (!('backup' in read)) throw new Error(read.problem);
  return { source, backup: read.backup };
}

/** Every state the store was set to while `work` ran. */
async function statesDuring<T>(store: VeskStore, work: () => Promise<T>): Promise<{ readonly result: T; readonly states: VeskState[] }> {
  const states: VeskState[] = [];
  const stop = store.subscribe((state) => states.push(state));
  try {
    return { result: await work(), states };
  } finally {
    stop();
  }
}

const live = (store: VeskStore) => [...store.getState().tasks.values()].filter((task) => !task.deleted);

describe('restoreBackup', () => {
  it('plans and writes in turns with rising progress, and sets the store once with every record', async () => {
    const { backup } = backupWith(TASKS);
    const store = createVeskStore({ now: () => LATER });
    const here = store.getState().addTask({ title: 'already here' })!;
    const told: number[] = [];
    let pauses = 0;
    const pause = () => ((pauses += 1), Promise.resolve());
    // The views draw the change in a turn of their own: it is made inside the write they hold.
    let holding = false;
    let heldChanges = 0;
    const stop = store.subscribe(() => void (holding && (heldChanges += 1)));
    const drawnAfter = <T>(write: () => T): T => {
      holding = true;
      try {
        return write();
      } finally {
        holding = false;
      }
    };
    const { result, states } = await statesDuring(store, () => restoreBackup(store, backup, (f) => told.push(f), { pause, turnMs: 0, now: () => LATER, drawnAfter }).result);
    stop();
    expect(heldChanges).toBe(1);
    expect(result?.outcome).toEqual({ written: TASKS + 1, byKind: { lists: 1, tasks: TASKS }, failed: null });
    expect(result?.plan.rows.tasks).toHaveLength(TASKS);
    expect(pauses).toBeGreaterThan(4);
    expect(told.length).toBeGreaterThan(4);
    expect(told).toEqual([...told].sort((a, b) => a - b));
    expect(told.at(-1)).toBe(1);
    expect(states).toHaveLength(1);
    expect(live(store)).toHaveLength(TASKS + 1);
    expect(store.getState().tasks.get(here.id)).toEqual(here);
    // Saved as written: every restored record waits to go up and is known as brought in.
    expect(store.getState().dirty.size).toBe(TASKS + 2);
    expect(store.getState().imported.size).toBe(TASKS);
  });

  it.each([
    ['while planning', 1],
    ['while writing', 6],
  ])('changes nothing when cancelled %s', async (_, after) => {
    const { backup } = backupWith(TASKS);
    const store = createVeskStore({ now: () => LATER });
    store.getState().addTask({ title: 'already here' });
    const before = store.getState();
    let pauses = 0;
    const writing = restoreBackup(store, backup, () => undefined, {
      turnMs: 0,
      pause: () => {
        pauses += 1;
        if (pauses === after) writing.cancel();
        return Promise.resolve();
      },
    });
    const { result, states } = await statesDuring(store, () => writing.result);
    expect(result).toBeNull();
    expect(pauses).toBe(after);
    expect(states).toEqual([]);
    expect(store.getState()).toBe(before);
  });

  it('plans again against a sync that came in meanwhile: the record it brought back stays as it came', async () => {
    const { source, backup } = backupWith(TASKS);
    const store = createVeskStore({ now: () => LATER });
    const synced: Task = { ...[...source.getState().tasks.values()][0]!, title: 'from the other computer', updatedAt: LATER };
    let pauses = 0;
    const writing = restoreBackup(store, backup, () => undefined, {
      turnMs: 0,
      now: () => LATER,
      pause: () => {
        // Halfway through the first try, as a sync would between two turns.
        if (++pauses === 5) store.getState().applyServerChanges({ tasks: [synced] }, 1);
        return Promise.resolve();
      },
    });
    const done = await writing.result;
    expect(done?.outcome.failed).toBeNull();
    expect(done?.plan.counts.tasks).toEqual({ added: TASKS - 1, back: 0, here: 1 });
    expect(store.getState().tasks.get(synced.id)).toMatchObject({ title: 'from the other computer', updatedAt: LATER });
    expect(live(store)).toHaveLength(TASKS);
  });
});

describe('planBackup', () => {
  it('plans in turns against the store as it is, and ends with nothing once cancelled', async () => {
    const { source, backup } = backupWith(TASKS);
    let pauses = 0;
    const plan = await planBackup(source, backup, { turnMs: 0, pause: () => ((pauses += 1), Promise.resolve()) }).result;
    expect(pauses).toBeGreaterThan(1);
    expect(plan?.counts.tasks).toEqual({ added: 0, back: 0, here: TASKS });
    expect(plan?.total).toBe(0);
    const planning = planBackup(source, backup, { turnMs: 0, pause: () => (planning.cancel(), Promise.resolve()) });
    expect(await planning.result).toBeNull();
  });
});
