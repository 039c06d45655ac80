import { describe, expect, it } from 'vitest';
import type { Task } from './records';
import { TaskRun, asArray, forEachTaskIn, patchedArray } from './taskRun';

// Tasks ordered by a number in their id: enough to hold a run against a plain sorted array.
const task = (n: number): Task => ({ id: `t${String(n).padStart(6, '0')}` }) as Task;
const byId = (a: Task, b: Task): number => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

/** A run read every way it is read must say what the plain array says. */
function expectSame(run: TaskRun, sorted: readonly Task[]): void {
  expect(run.length).toBe(sorted.length);
  expect([...run]).toEqual(sorted);
  expect(run.toArray()).toEqual(sorted);
  for (const i of [0, 1, 255, 256, 257, 511, 512, sorted.length - 1, sorted.length, -1, -sorted.length]) expect(run.at(i)).toBe(sorted.at(i));
  for (const [from, to] of [
    [0, 30],
    [250, 530],
    [sorted.length - 5, sorted.length + 5],
    [-10, -2],
    [40, 20],
  ] as const) {
    expect(run.slice(from, to)).toEqual(sorted.slice(from, to));
  }
  // A walk by range, of the run and of the plain array alike, meets what a slice holds.
  for (const [from, to] of [
    [0, sorted.length],
    [0, 30],
    [250, 530],
    [256, 512],
    [sorted.length - 5, sorted.length + 5],
    [40, 20],
  ] as const) {
    for (const seq of [run, sorted]) {
      const met: Task[] = [];
      forEachTaskIn(seq, from, to, (t) => void met.push(t));
      expect(met).toEqual(sorted.slice(from, to));
      // Answering false stops it there.
      const stopped: Task[] = [];
      forEachTaskIn(seq, from, to, (t) => stopped.push(t) < 3);
      expect(stopped).toEqual(sorted.slice(from, to).slice(0, 3));
    }
  }
  expect(run.slice()).toEqual(sorted);
}

/** A fresh run each time, so that `at` and `slice` read the pieces rather than a made array. */
function patchedFresh(run: TaskRun, gone: readonly Task[], come: readonly Task[]): TaskRun {
  return run.patched(gone, come, byId, byId).run;
}

describe('a run of tasks in pieces', () => {
  it('reads as the array it holds after edits that split, empty and refill its pieces', () => {
    const all = Array.from({ length: 3000 }, (_, i) => task(i * 10));
    let run = TaskRun.of(all);
    let sorted = all.slice();
    expectSame(run, sorted);
    const steps: { gone: Task[]; come: Task[] }[] = [
      // A thousand tasks into one place: the piece there splits again and again.
      { gone: [], come: Array.from({ length: 1000 }, (_, i) => task(15_001 + (i % 9))) },
      // One whole piece and more taken out: a piece empties and goes.
      { gone: all.slice(0, 600), come: [] },
      // A task moves from the start to the end, as a new due day moves it.
      { gone: [all[700]!], come: [task(99_999)] },
      // A task that is not there is not taken out of anywhere.
      { gone: [task(5)], come: [] },
    ];
    for (const { gone, come } of steps) {
      const before = [...run];
      const { run: next, removed } = run.patched(gone, come, byId, byId);
      const kept = new Set(sorted);
      expect(removed).toEqual(gone.filter((t) => kept.has(t)));
      sorted = sorted
        .filter((t) => !gone.includes(t))
        .concat(come)
        .sort(byId);
      expectSame(patchedFresh(run, gone, come), sorted);
      expectSame(next, sorted);
      // The run edited from is left as it was: a page may still be drawing it.
      expect([...run]).toEqual(before);
      run = next;
    }
  });

  it('is patched from empty and back to empty, and is itself when nothing moves', () => {
    const empty = TaskRun.of([]);
    expectSame(empty, []);
    expect(empty.patched([], [], byId, byId).run).toBe(empty);
    const two = [task(2), task(1)];
    const run = patchedFresh(empty, [], two);
    expectSame(run, [two[1]!, two[0]!]);
    expectSame(patchedFresh(run, two, []), []);
  });

  it('finds a task whose place its order no longer gives, as after a record changed under it', () => {
    const tasks = Array.from({ length: 800 }, (_, i) => task(i));
    const moved = tasks[10]!;
    // An order that places the task at the end, where it is not held.
    const laterOrder = (a: Task, b: Task) => (a === moved ? 1 : b === moved ? -1 : byId(a, b));
    const { run, removed } = TaskRun.of(tasks).patched([moved], [], laterOrder, byId);
    expect(removed).toEqual([moved]);
    expectSame(
      run,
      tasks.filter((t) => t !== moved),
    );
  });

  it('hands a plain array through as it is', () => {
    const plain = [task(1), task(2)];
    expect(asArray(plain)).toBe(plain);
    const run = TaskRun.of(plain);
    expect(asArray(run)).toBe(plain);
  });

  // A plain array patched with an import's batch is merged in one pass, a few records are put in
  // one by one: either way the answer is the run's, ties and missing records alike.
  it.each<[string, number, number]>([
    ['a few records', 10, 20],
    ['a batch of thousands', 1_500, 2_000],
    ['a batch put in alone', 0, 3_000],
  ])('patches a plain array as a run: %s', (_name, goneCount, comeCount) => {
    // Tens of tasks share each place in this order, so where equal ones go is held too.
    const coarse = (a: Task, b: Task) => Math.floor(Number(a.id.slice(1)) / 70) - Math.floor(Number(b.id.slice(1)) / 70);
    const sorted = Array.from({ length: 20_000 }, (_, i) => task(i * 3)).sort(coarse);
    const gone = [...sorted.filter((_, i) => i % 13 === 0).slice(0, goneCount), task(1), sorted[26]!];
    const come = [...Array.from({ length: comeCount }, (_, i) => task((i * 7919) % 60_000)), ...gone.slice(0, 5)];
    const { array, removed } = patchedArray(sorted, gone, come, coarse, coarse);
    const byRun = TaskRun.of(sorted).patched(gone, come, coarse, coarse);
    expect(array).toEqual(byRun.run.toArray());
    expect(removed).toEqual(byRun.removed);
    expect(sorted).toHaveLength(20_000);
  });
});
