import { describe, expect, it, vi } from 'vitest';
import { SETTINGS_ID, type Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';
import { firstScreenPart } from './firstScreen';
import { memoryPersistence } from './memoryPersistence';
import type { Persistence, Snapshot } from './types';

const T0 = Date.UTC(2026, 2, 10, 12);

/** A store of a list with three tasks, saved settings, one task already changed and unsent. */
function storedData(): { snapshot: Snapshot; ids: { list: string; a: string; b: string; c: string } } {
  const store = createVeskStore({ now: () => T0 });
  const s = store.getState();
  s.updateSettings({ appearance: 'dark', weekStartsOn: 0 });
  const list = s.addList('Errands');
  const a = s.addTask({ title: 'Stamps', listId: list.id })!;
  const b = s.addTask({ title: 'Milk', listId: list.id })!;
  const c = s.addTask({ title: 'Keys', listId: list.id })!;
  s.clearDirty(s.takeDirty().taken);
  s.updateTask(c.id, { notes: 'the spare set' });
  return { snapshot: JSON.parse(JSON.stringify(store.getState().toSnapshot())) as Snapshot, ids: { list: list.id, a: a.id, b: b.id, c: c.id } };
}

/** A persistence whose reads come back when the test says so. */
function slowPersistence(snapshot: Snapshot | null, firstScreen: unknown = null) {
  const saved = memoryPersistence(snapshot);
  let giveWhole: () => void = () => undefined;
  let giveFirst: () => void = () => undefined;
  const whole = new Promise<void>((resolve) => (giveWhole = resolve));
  const first = new Promise<void>((resolve) => (giveFirst = resolve));
  const screens: unknown[] = [];
  const persistence: Persistence = {
    ...saved,
    load: () => whole.then(() => saved.load()),
    loadFirstScreen: () => first.then(() => structuredClone(firstScreen)),
    saveFirstScreen: async (part) => void screens.push(part),
  };
  return { persistence, saved, screens, giveWhole, giveFirst };
}

const titles = (store: VeskStore) => Object.fromEntries([...store.getState().tasks.values()].map((t) => [t.id, `${t.title}${t.deleted ? ' (deleted)' : ''}`]));

/** The first screen as the program would have saved it for `snapshot`, then changed by `edit`. */
function screenOf(snapshot: Snapshot, edit: (tasks: Task[]) => void = () => undefined): unknown {
  const store = createVeskStore({ now: () => T0 });
  store.getState().loadSnapshot(structuredClone(snapshot));
  const tasks = [...store.getState().tasks.values()].map((t) => ({ ...t }));
  edit(tasks);
  return JSON.parse(JSON.stringify(firstScreenPart(store.getState(), { view: 'smart:today', tasks })));
}

async function hydrated(store: VeskStore): Promise<void> {
  await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
}

describe('edits made while the stored data loads', () => {
  it.each<[string, boolean]>([
    ['before anything is shown', false],
    ['while a first screen is shown', true],
  ])('survive the arrival of the data, %s, and are saved', async (_name, withScreen) => {
    const { snapshot, ids } = storedData();
    const slow = slowPersistence(snapshot, withScreen ? screenOf(snapshot) : null);
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000, saveDelayMs: 0 });
    slow.giveFirst();
    if (withScreen) await vi.waitFor(() => expect(store.getState().firstScreen).not.toBeNull());
    const added = store.getState().addTask({ title: 'Typed in the first second' })!;
    if (withScreen) {
      store.getState().updateTask(ids.a, { title: 'Stamps, 10 of them' });
      store.getState().deleteTask(ids.b);
    }
    slow.giveWhole();
    await hydrated(store);
    expect(titles(store)).toEqual({
      [ids.a]: withScreen ? 'Stamps, 10 of them' : 'Stamps',
      [ids.b]: withScreen ? 'Milk (deleted)' : 'Milk',
      [ids.c]: 'Keys',
      [added.id]: 'Typed in the first second',
    });
    // Marked for sync after what was already waiting, with the stored copy as the shadow.
    const dirty = [...store.getState().dirty.keys()];
    expect(dirty.slice(0, snapshot.dirty.length)).toEqual(snapshot.dirty);
    expect(dirty).toEqual([`tasks:${ids.c}`, ...(withScreen ? [`tasks:${ids.a}`, `tasks:${ids.b}`] : []), `tasks:${added.id}`].sort((x, y) => dirty.indexOf(x) - dirty.indexOf(y)));
    expect(dirty[0]).toBe(`tasks:${ids.c}`);
    if (withScreen) expect(store.getState().shadow.get(`tasks:${ids.a}`)).toMatchObject({ title: 'Stamps' });
    await vi.waitFor(() => expect(slow.saved.stored?.tasks.map((t) => t.title)).toContain('Typed in the first second'));
    expect(store.getState().settings.get(SETTINGS_ID)).toMatchObject({ appearance: 'dark', weekStartsOn: 0 });
  });

  it('keep what was edited in a record, with what the data holds for the fields nobody touched', async () => {
    const { snapshot, ids } = storedData();
    // The first screen is older than the data: the data has a note on the task it lacks.
    const stale = screenOf(snapshot);
    snapshot.tasks = snapshot.tasks.map((t) => (t.id === ids.a ? { ...t, notes: 'the big ones', updatedAt: T0 + 500 } : t));
    const slow = slowPersistence(snapshot, stale);
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000 });
    slow.giveFirst();
    await vi.waitFor(() => expect(store.getState().firstScreen).not.toBeNull());
    store.getState().updateTask(ids.a, { title: 'Stamps, 10 of them' });
    slow.giveWhole();
    await hydrated(store);
    expect(store.getState().tasks.get(ids.a)).toMatchObject({ title: 'Stamps, 10 of them', notes: 'the big ones' });
  });

  it('keep the stored settings when settings are changed before any are loaded', async () => {
    const { snapshot } = storedData();
    const slow = slowPersistence(snapshot);
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000 });
    store.getState().updateSettings({ clock: '24' });
    slow.giveWhole();
    await hydrated(store);
    expect(store.getState().settings.get(SETTINGS_ID)).toMatchObject({ appearance: 'dark', weekStartsOn: 0, clock: '24' });
  });

  it('that need every task of a list wait for the data, then reach all of them', async () => {
    const { snapshot, ids } = storedData();
    // The first screen holds only one of the list's three tasks.
    const screen = screenOf(snapshot, (tasks) => tasks.splice(0, tasks.length, ...tasks.filter((t) => t.id === ids.a)));
    const slow = slowPersistence(snapshot, screen);
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000 });
    slow.giveFirst();
    await vi.waitFor(() => expect(store.getState().firstScreen).not.toBeNull());
    store.getState().deleteList(ids.list);
    expect(store.getState().lists.get(ids.list)?.deleted).toBe(false);
    slow.giveWhole();
    await hydrated(store);
    await vi.waitFor(() => expect(store.getState().lists.get(ids.list)?.deleted).toBe(true));
    for (const id of [ids.a, ids.b, ids.c]) expect(store.getState().tasks.get(id)?.deleted).toBe(true);
  });
});

describe('a first screen saved beside the data', () => {
  it.each<[string, (snapshot: Snapshot) => unknown]>([
    ['older than the data', (snapshot) => screenOf(snapshot, (tasks) => tasks.forEach((t) => (t.title = `old ${t.title}`)))],
    [
      'with broken records',
      (snapshot) => {
        const part = screenOf(snapshot) as { records: { tasks: unknown[]; lists: unknown[] } };
        part.records.tasks.push(null, 7, { title: 'no id' }, { id: 'x1', title: 'not in the data' });
        part.records.lists = [{ id: 'stray', name: 'Not a list of the data' }];
        return part;
      },
    ],
    ['not a first screen at all', () => ({ tasks: [{ id: 'y', title: 'a snapshot is not a first screen' }] })],
  ])('%s never wins over the data for records nobody edited', async (_name, damage) => {
    const { snapshot } = storedData();
    const slow = slowPersistence(snapshot, damage(snapshot));
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000 });
    slow.giveFirst();
    await new Promise((r) => setTimeout(r, 0));
    slow.giveWhole();
    await hydrated(store);
    const direct = createVeskStore({ now: () => T0 });
    direct.getState().loadSnapshot(structuredClone(snapshot));
    expect(titles(store)).toEqual(titles(direct));
    expect([...store.getState().lists.keys()].sort()).toEqual([...direct.getState().lists.keys()].sort());
    expect(store.getState().dirty.size).toBe(direct.getState().dirty.size);
    expect(store.getState().firstScreen).toBeNull();
  });

  it('shows its records while the data loads and is saved after the data, with the opening view', async () => {
    const { snapshot, ids } = storedData();
    const slow = slowPersistence(snapshot, screenOf(snapshot));
    const store = createVeskStore({
      persistence: slow.persistence,
      now: () => T0 + 1000,
      saveDelayMs: 0,
      openingView: (s) => ({ view: 'list:x', tasks: [...s.tasks.values()].filter((t) => t.id === ids.c) }),
    });
    slow.giveFirst();
    await vi.waitFor(() => expect(store.getState().firstScreen).toEqual({ kinds: expect.arrayContaining(['settings', 'lists', 'tags']), view: 'smart:today' }));
    expect(store.getState().hydrated).toBe(false);
    expect(store.getState().tasks.size).toBe(3);
    slow.giveWhole();
    await hydrated(store);
    store.getState().updateTask(ids.c, { title: 'Keys, all of them' });
    await vi.waitFor(() => expect(slow.screens).toHaveLength(1));
    const saved = slow.screens[0] as { view: string; records: { tasks: Task[] } };
    expect(saved.view).toBe('list:x');
    expect(saved.records.tasks.map((t) => t.title)).toEqual(['Keys, all of them']);
    // Saved only once the data it was taken from is.
    expect(slow.saved.saves).toBe(1);
  });

  it('hands over its own records where the data holds the same, so nothing drawn from them changes', async () => {
    const { snapshot, ids } = storedData();
    // The data has a note on one task that the first screen lacks.
    const screen = screenOf(snapshot);
    snapshot.tasks = snapshot.tasks.map((t) => (t.id === ids.a ? { ...t, notes: 'the big ones', updatedAt: T0 + 500 } : t));
    const slow = slowPersistence(snapshot, screen);
    const store = createVeskStore({ persistence: slow.persistence, now: () => T0 + 1000 });
    slow.giveFirst();
    await vi.waitFor(() => expect(store.getState().firstScreen).not.toBeNull());
    const shown = store.getState();
    store.getState().updateTask(ids.b, { title: 'Oat milk' });
    slow.giveWhole();
    await hydrated(store);
    const after = store.getState();
    expect(after.tasks.get(ids.c)).toBe(shown.tasks.get(ids.c));
    expect(after.lists.get(ids.list)).toBe(shown.lists.get(ids.list));
    expect(after.settings.get(SETTINGS_ID)).toBe(shown.settings.get(SETTINGS_ID));
    expect(after.tasks.get(ids.a)).toMatchObject({ title: 'Stamps', notes: 'the big ones' });
    expect(after.tasks.get(ids.b)).toMatchObject({ title: 'Oat milk' });
    expect([...after.dirty.keys()]).toEqual([`tasks:${ids.c}`, `tasks:${ids.b}`]);
  });

  it('is not shown when the data comes back unreadable, and edits made over it stay', async () => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { snapshot, ids } = storedData();
    const slow = slowPersistence({ tasks: 'not an array' } as unknown as Snapshot, screenOf(snapshot));
    const store = createVeskStore({ persistence: { ...slow.persistence, rescue: async () => true }, now: () => T0 + 1000 });
    slow.giveFirst();
    await vi.waitFor(() => expect(store.getState().firstScreen).not.toBeNull());
    store.getState().updateTask(ids.a, { title: 'Stamps, 10 of them' });
    slow.giveWhole();
    await hydrated(store);
    expect(titles(store)).toEqual({ [ids.a]: 'Stamps, 10 of them' });
    errors.mockRestore();
  });
});
