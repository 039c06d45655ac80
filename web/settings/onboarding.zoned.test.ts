// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { tasksMade, untouchedSamplesFor, type Task } from '../model';
import { createVeskStore } from '../store';
import { SEEDED_KEY, seedOnFirstStart } from './onboarding';

// Late evening in UTC: the next day already in Berlin (just after its clock change) and Sydney.
const NOW = Date.UTC(2026, 2, 29, 23, 30);

function localDay(ms: number): string {
  const d = new Date(ms);
  return `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`;
}

function memory() {
  const map = new Map<string, string>();
  return { map, getItem: (k: string) => map.get(k) ?? null, setItem: (k: string, v: string) => void map.set(k, v) };
}

describe('sample tasks on a first start', () => {
  it('adds the three samples, due on the local today and tomorrow, once per device', () => {
    const store = createVeskStore({ now: () => NOW });
    const storage = memory();
    seedOnFirstStart(store, storage, false, NOW);
    const tasks = [...store.getState().tasks.values()].sort((a, b) => a.createdAt - b.createdAt || a.sortOrder - b.sortOrder);
    const today = localDay(NOW);
    const tomorrow = localDay(new Date(NOW).setDate(new Date(NOW).getDate() + 1));
    expect(tasks.map((t) => [t.title, t.priority, t.notes, t.due])).toEqual([
      ["Tick this off — that's the whole app", 2, '', { date: today, time: null }],
      ['Add a task by typing "call mum tomorrow 5pm"', 0, expect.stringContaining('Dates, times and repeats'), { date: today, time: null }],
      ['Have a look in the settings when you have a minute', 0, '', { date: tomorrow, time: null }],
    ]);
    expect(storage.map.get(SEEDED_KEY)).toBe('1');
    for (const t of tasks) store.getState().deleteTask(t.id, { bin: false });
    seedOnFirstStart(store, storage, false, NOW);
    expect(tasksMade(store.getState().tasks.values())).toBe(0);
  });

  it.each([
    ['with an account signed in', true, false],
    ['on a store that held a task, even a deleted one', false, true],
  ])('adds nothing %s', (_, signedIn, hadTask) => {
    const store = createVeskStore({ now: () => NOW });
    if (hadTask) store.getState().deleteTask(store.getState().addTask({ title: 'mine' })!.id, { bin: false });
    const storage = memory();
    seedOnFirstStart(store, storage, signedIn, NOW);
    expect([...store.getState().tasks.values()].filter((t) => !t.deleted)).toEqual([]);
    expect(storage.map.get(SEEDED_KEY)).toBe('1');
  });
});

describe('untouchedSamplesFor', () => {
  it('finds only open, unedited, unshared samples made after the given time', () => {
    const store = createVeskStore({ now: () => NOW });
    seedOnFirstStart(store, memory(), false, NOW);
    const [tick, typing, look] = [...store.getState().tasks.values()] as Task[];
    const sample = (t: Task, patch: Partial<Task>): Task => ({ ...t, id: `${t.id.slice(0, 15)}${Object.keys(patch).join('').slice(0, 6).padEnd(6, 'x')}`, ...patch });
    const tasks: Task[] = [
      tick!,
      sample(typing!, { updatedAt: typing!.createdAt + 1 }),
      sample(look!, { status: 'done' }),
      sample(tick!, { deleted: true }),
      sample(tick!, { shareId: 'share' }),
      sample(tick!, { title: 'mine', createdAt: NOW, updatedAt: NOW }),
    ];
    expect(untouchedSamplesFor(tasks).map((t) => t.id)).toEqual([tick!.id]);
    expect(untouchedSamplesFor(tasks, tick!.createdAt)).toEqual([]);
    expect(untouchedSamplesFor(tasks, tick!.createdAt - 1)).toEqual([tick]);
  });
});
