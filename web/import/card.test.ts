import { beforeAll, expect, it } from 'vitest';
import { store, whenHydrated } from '../store';
import { hasOwnTasks } from './card';

beforeAll(async () => {
  await whenHydrated();
});

const SAMPLES: ReadonlySet<string> = new Set(['Tick this off']);
const N = 10;

/** The own tasks counted over every task, as the card counted them before. */
const counted = (): number => [...store.getState().tasks.values()].filter((task) => !SAMPLES.has(task.title)).length;

// The answer follows each change from the figure before it (the store's maps tell their changes),
// across the threshold both ways and from a count that stopped early; after every kind of change it
// must be the answer of a count over every task.
it('tells whether ten own tasks exist after each change as a count over every task would', () => {
  const s = () => store.getState();
  const add = (titles: string[]) => s().addTasks(titles.map((title) => ({ title })));
  const own = (k: number, from = 0) => Array.from({ length: k }, (_, i) => `Task ${from + i}`);
  const first = add([...own(8), 'Tick this off']);
  const asSample = (ids: readonly string[]) => ids.forEach((id) => s().updateTask(id, { title: 'Tick this off' }));
  let later: string[] = [];
  const steps: [string, () => unknown][] = [
    ['eight own tasks and a sample', () => undefined],
    ['the ninth', () => add(own(1, 8))],
    ['the tenth', () => add(own(1, 9))],
    ['an own task given a sample title', () => asSample([first[0]!.id])],
    ['a sample given a title of its own', () => s().updateTask(first[8]!.id, { title: 'Write to Ana' })],
    ['another given a sample title', () => asSample([first[1]!.id])],
    ['a batch more', () => (later = add(own(40, 10)).map((t) => t.id))],
    ['a count afresh for other samples, stopped at ten', () => hasOwnTasks(s().tasks, new Set(['Hake dies ab']), N)],
    ['most of the batch given a sample title', () => asSample(later.slice(0, 38))],
    ['a task binned (binned tasks still count)', () => s().deleteTask(first[2]!.id)],
    ['two more given a sample title', () => asSample(later.slice(38))],
    ['a binned sample emptied for good (its emptied record counts)', () => (s().deleteTask(first[0]!.id), s().deleteForever([first[0]!.id]))],
  ];
  const seen: boolean[] = [];
  for (const [name, change] of steps) {
    change();
    expect(hasOwnTasks(s().tasks, SAMPLES, N), name).toBe(counted() >= N);
    seen.push(counted() >= N);
  }
  expect(seen).toContain(true);
  expect(seen).toContain(false);
});
