import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { List, Task } from '../model';
import { createVeskStore, savingOf, type StorageEvent, type VeskStore } from './createVeskStore';
import { memoryPersistence } from './memoryPersistence';
import type { Persistence, Snapshot } from './types';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(start = T0): { store: VeskStore; clock: { now: number } } {
  const clock = { now: start };
  return { store: createVeskStore({ now: () => clock.now }), clock };
}

function addList(store: VeskStore, id: string, extra: Partial<List> = {}): List {
  const list: List = {
    id,
    name: id,
    color: '#3b82f6',
    icon: null,
    sortOrder: 1,
    archived: false,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
    ...extra,
  };
  store.setState({ lists: new Map(store.getState().lists).set(id, list) });
  return list;
}

function task(store: VeskStore, id: string): Task {
  const t = store.getState().tasks.get(id);
  if (!t) throw new Error(`no task ${id}`);
  return t;
}

describe('the writer', () => {
  it('marks an edited task dirty once, keeping the copy before the first edit as shadow', () => {
    const { store, clock } = makeStore();
    const s = store.getState();
    const added = s.addTask({ title: 'a' })!;
    store.getState().clearDirty(store.getState().takeDirty().taken);
    clock.now += 10;
    store.getState().updateTask(added.id, { title: 'b' });
    clock.now += 10;
    store.getState().updateTask(added.id, { title: 'c' });
    const st = store.getState();
    expect([...st.dirty.keys()]).toEqual([`tasks:${added.id}`]);
    expect((st.shadow.get(`tasks:${added.id}`) as Task).title).toBe('a');
    expect(task(store, added.id).updatedAt).toBe(T0 + 20);
  });

  it('stamps with the service clock offset, taking offsets only above a second', () => {
    const { store } = makeStore();
    store.getState().setClockOffset(900);
    expect(store.getState().clockOffset).toBe(0);
    store.getState().setClockOffset(5000);
    expect(store.getState().addTask({ title: 'x' })!.updatedAt).toBe(T0 + 5000);
  });

  it('drops writes into a list where the user is a viewer', () => {
    const { store } = makeStore();
    addList(store, 'sharedlist1', { shareId: 'sharedlist1' });
    store.getState().setShareRoles({ sharedlist1: 'viewer' });
    expect(store.getState().addTask({ title: 'x', listId: 'sharedlist1' })).toBeUndefined();
    expect(store.getState().tasks.size).toBe(0);
  });

  it('never marks tasks of a device-only list, even after markAllDirty', () => {
    const { store } = makeStore();
    addList(store, 'locallist1', { deviceOnly: true });
    const t = store.getState().addTask({ title: 'here only', listId: 'locallist1' })!;
    expect(store.getState().dirty.has(`tasks:${t.id}`)).toBe(false);
    store.getState().markAllDirty();
    expect(store.getState().takeDirty().changes.tasks).toEqual([]);
  });

  it('sets state once for a batch of tasks', () => {
    const { store } = makeStore();
    const listener = vi.fn();
    store.subscribe(listener);
    const created = store.getState().addTasks([{ title: 'a' }, { title: 'b' }, { title: 'c', done: true, completedAt: T0 - 1 }], { imported: true });
    expect(listener).toHaveBeenCalledTimes(1);
    expect(created.map((t) => t.sortOrder)).toEqual([1, 2, 3]);
    expect(created[2]).toMatchObject({ status: 'done', importedDone: true });
    expect(store.getState().imported.size).toBe(3);
  });

  it('returns an existing task for a known id and changes nothing', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'a', id: 'existingid01' })!;
    const before = store.getState();
    expect(store.getState().addTask({ title: 'other', id: 'existingid01' })).toBe(t);
    expect(store.getState()).toBe(before);
  });
});

describe('shared-list activity', () => {
  it.each<[string, number, number]>([
    ['5 minutes apart merge', 5, 1],
    ['11 minutes apart stay apart', 11, 2],
  ])('two edits %s', (_name, minutes, entries) => {
    const { store, clock } = makeStore();
    addList(store, 'sharedlist1', { shareId: 'sharedlist1' });
    store.getState().setCurrentUserId('user1');
    const t = store.getState().addTask({ title: 'a', listId: 'sharedlist1' })!;
    store.getState().updateTask(t.id, { title: 'b' });
    clock.now += minutes * 60_000;
    store.getState().updateTask(t.id, { priority: 2 });
    const edits = [...store.getState().activity.values()].filter((a) => a.kind === 'task.edited');
    expect(edits).toHaveLength(entries);
    if (entries === 1) expect(edits[0]!.fields).toEqual(['title', 'priority']);
    expect(task(store, t.id).updatedBy).toBe('user1');
  });
});

describe('order', () => {
  it('renumbers the list when the midpoint does not fit', () => {
    const { store, clock } = makeStore();
    const [a, b, c] = ['a', 'b', 'c'].map((title) => {
      clock.now += 1;
      return store.getState().addTask({ title });
    });
    store.getState().updateTask(b!.id, { sortOrder: 1 });
    store.getState().reorderTask(c!.id, b!.id);
    const orders = [a, c, b].map((t) => task(store, t!.id).sortOrder);
    expect(orders).toEqual([100, 200, 300]);
  });
});

describe('the bin', () => {
  it('sweeps expired tombstones but keeps them for sync', () => {
    const { store, clock } = makeStore();
    const t = store.getState().addTask({ title: 'gone', notes: 'n' })!;
    store.getState().deleteTask(t.id);
    clock.now += 31 * 86_400_000;
    expect(store.getState().sweepBin()).toBe(1);
    expect(task(store, t.id)).toMatchObject({ deleted: true, title: '', notes: '', binnedAt: null });
  });
});

describe('sync interface', () => {
  function dirtyStore() {
    const made = makeStore();
    const ids = made.store
      .getState()
      .addTasks([{ title: 'a' }, { title: 'b' }, { title: 'c' }])
      .map((t) => t.id);
    return { ...made, ids };
  }

  it.each<[string, { maxEntities?: number; maxBytes?: number }, number, boolean]>([
    ['no limits', {}, 3, false],
    ['one entity', { maxEntities: 1 }, 1, true],
    ['a byte budget smaller than one record still takes one', { maxBytes: 1 }, 1, true],
    ['a budget that fits all', { maxEntities: 10, maxBytes: 1e6 }, 3, false],
  ])('takeDirty with %s', (_name, limits, count, more) => {
    const { store } = dirtyStore();
    const sel = store.getState().takeDirty(limits);
    expect(sel.taken.size).toBe(count);
    expect(sel.more).toBe(more);
  });

  it('keeps a key dirty when it changed during the upload, with the uploaded copy as shadow', () => {
    const { store, clock, ids } = dirtyStore();
    const sel = store.getState().takeDirty();
    clock.now += 5;
    store.getState().updateTask(ids[0]!, { title: 'edited' });
    store.getState().clearDirty(sel.taken);
    const st = store.getState();
    expect([...st.dirty.keys()]).toEqual([`tasks:${ids[0]}`]);
    expect((st.shadow.get(`tasks:${ids[0]}`) as Task).title).toBe('a');
  });

  it('keeps a key dirty when it changed within the same millisecond as the upload', () => {
    const { store, ids } = dirtyStore();
    const sel = store.getState().takeDirty();
    store.getState().updateTask(ids[0]!, { title: 'same ms' });
    store.getState().clearDirty(sel.taken);
    expect(store.getState().dirty.has(`tasks:${ids[0]}`)).toBe(true);
  });

  it('skips records of shares that may not push, leaving them dirty', () => {
    const { store } = makeStore();
    addList(store, 'sharedlist1', { shareId: 'sharedlist1' });
    store.getState().setCurrentUserId('u');
    store.getState().addTask({ title: 's', listId: 'sharedlist1' });
    store.getState().addTask({ title: 'own' });
    const sel = store.getState().takeDirty(null, { canPush: () => false });
    expect(sel.changes.tasks.map((t) => t.title)).toEqual(['own']);
    expect(sel.shares.size).toBe(0);
    expect(store.getState().takeDirty().shares.get('sharedlist1')?.tasks).toHaveLength(1);
  });

  it.each<[string, number, string]>([
    ['an older version of a clean task is ignored', -1, 'mine'],
    ['a newer version of a clean task replaces it', +1, 'theirs'],
  ])('%s', (_name, delta, title) => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'mine' })!;
    store.getState().clearDirty(store.getState().takeDirty().taken);
    store.getState().applyServerChanges({ tasks: [{ ...t, title: 'theirs', updatedAt: t.updatedAt + delta }] }, 7);
    expect(task(store, t.id).title).toBe(title);
    expect(store.getState().cursor).toBe(7);
    expect(store.getState().dirty.size).toBe(0);
  });

  it('merges a dirty task with a remote change of another field', () => {
    const { store, clock } = makeStore();
    const t = store.getState().addTask({ title: 'a' })!;
    store.getState().clearDirty(store.getState().takeDirty().taken);
    clock.now += 10;
    store.getState().updateTask(t.id, { title: 'local' });
    const remote = { ...t, notes: 'remote', updatedAt: T0 + 50 };
    store.getState().applyServerChanges({ tasks: [remote] }, 1);
    const merged = task(store, t.id);
    expect(merged).toMatchObject({ title: 'local', notes: 'remote', updatedAt: T0 + 51 });
    expect(store.getState().dirty.has(`tasks:${t.id}`)).toBe(true);
    expect(store.getState().shadow.get(`tasks:${t.id}`)).toMatchObject({ notes: 'remote', title: 'a' });
  });

  it('a share batch cannot write records of other kinds or of another scope', () => {
    const { store } = makeStore();
    store.getState().updateSettings({ journal: true });
    const own = store.getState().addTask({ title: 'own' })!;
    store.getState().clearDirty(store.getState().takeDirty().taken);
    store.getState().applyServerChanges(
      {
        settings: [{ ...store.getState().getSettings(), journal: false, updatedAt: T0 + 1e6 }],
        tags: [{ id: 'tagx', name: 'evil', color: '', createdAt: 0, updatedAt: T0 + 1e6, deleted: false }],
        tasks: [{ ...own, title: 'hijacked', updatedAt: T0 + 1e6 }],
      },
      3,
      { shareId: 'share1' },
    );
    const st = store.getState();
    expect(st.getSettings().journal).toBe(true);
    expect(st.tags.has('tagx')).toBe(false);
    expect(task(store, own.id)).toMatchObject({ title: 'own', shareId: null });
    expect(st.shareCursors.get('share1')).toBe(3);
  });

  it('creates tags for names used by incoming tasks', () => {
    const { store } = makeStore();
    const t = { ...store.getState().addTask({ title: 'x' })!, id: 'remotetask01', tags: ['fresh'] };
    store.getState().applyServerChanges({ tasks: [t] }, 1);
    expect([...store.getState().tags.values()].map((g) => g.name)).toEqual(['fresh']);
  });

  it('a full resync tombstones only clean, own, missing records', () => {
    const { store } = makeStore();
    addList(store, 'sharedlist1', { shareId: 'sharedlist1' });
    const [kept, gone, dirty] = store.getState().addTasks([{ title: 'kept' }, { title: 'gone' }, { title: 'dirty' }]);
    const shared = store.getState().addTask({ title: 'shared', listId: 'sharedlist1' })!;
    store.getState().clearDirty(store.getState().takeDirty().taken);
    store.getState().updateTask(dirty!.id, { title: 'dirty 2' });
    store.getState().reconcileAfterResync({ tasks: new Set([kept!.id]) }, null);
    expect([kept, gone, dirty, shared].map((t) => task(store, t!.id).deleted)).toEqual([false, true, false, false]);
  });

  it('detaching the account removes shares and forgets cursors', () => {
    const { store } = makeStore();
    addList(store, 'sharedlist1', { shareId: 'sharedlist1' });
    store.getState().addTask({ title: 'shared', listId: 'sharedlist1' });
    store.getState().addTask({ title: 'own' });
    store.getState().applyServerChanges({}, 9);
    store.getState().detachAccount();
    const st = store.getState();
    expect([...st.tasks.values()].map((t) => t.title)).toEqual(['own']);
    expect(st.lists.size).toBe(0);
    expect(st.cursor).toBe(0);
  });

  it('marks runs of imported-looking completions', () => {
    const { store } = makeStore();
    const inputs = Array.from({ length: 20 }, (_, i) => ({ title: `t${i}` }));
    const made = store.getState().addTasks(inputs);
    const done = new Map(store.getState().tasks);
    made.forEach((t, i) => done.set(t.id, { ...t, createdAt: T0 + i * 500, status: 'done', completedAt: T0 + 1e6 }));
    store.setState({ tasks: done });
    expect(store.getState().repairImportedCompletions()).toBe(20);
    expect(store.getState().repairImportedCompletions()).toBe(0);
  });
});

/**
 * Edits a task every 100 ms for `forMs` after the store has loaded, and gives when each save
 * started (from the first edit) and a way to edit once more.
 */
async function steadyEdits(persistence: Persistence, forMs: number, onStorage?: (event: StorageEvent) => void): Promise<{ startsAt: number[]; edit: () => void }> {
  const startsAt: number[] = [];
  const save = persistence.save;
  let t0 = 0;
  const counted: Persistence = { ...persistence, save: (snapshot) => (startsAt.push(Date.now() - t0), save(snapshot)) };
  const store = createVeskStore({ persistence: counted, now: () => T0, ...(onStorage ? { onStorage } : {}) });
  await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
  t0 = Date.now();
  const t = store.getState().addTask({ title: 'e0' })!;
  let n = 0;
  const edit = () => store.getState().updateTask(t.id, { title: `e${++n}` });
  for (let at = 100; at <= forMs; at += 100) {
    await vi.advanceTimersByTimeAsync(100);
    edit();
  }
  return { startsAt, edit };
}

describe('persistence', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const base: Snapshot = {
    version: 3,
    tasks: [],
    lists: [],
    tags: [],
    habits: [],
    habitLogs: [],
    countdowns: [],
    focusSessions: [],
    settings: [],
    goals: [],
    calendarMirrors: [],
    dayNotes: [],
    kindsKnown: null,
    comments: [],
    activity: [],
    cursor: 4,
    shareCursors: {},
    dirty: [],
    imported: [],
    shadow: {},
    fileOps: [],
  };

  it('loads old dirty keys and missing later kinds', async () => {
    const old = { ...base, dirty: ['task:abcdefgh1', 'list:abcdefgh2'], shadow: { 'task:abcdefgh1': { id: 'abcdefgh1' } } } as Record<string, unknown>;
    delete old.habits;
    delete old.dayNotes;
    const store = createVeskStore({ persistence: memoryPersistence(old as unknown as Snapshot) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    const st = store.getState();
    expect([...st.dirty.keys()]).toEqual(['tasks:abcdefgh1', 'lists:abcdefgh2']);
    expect(st.shadow.has('tasks:abcdefgh1')).toBe(true);
    expect(st.habits.size + st.dayNotes.size).toBe(0);
    expect(st.cursor).toBe(4);
  });

  it('collapses a burst of actions into one save, and a hidden page saves at once', async () => {
    const persistence = memoryPersistence(base);
    const store = createVeskStore({ persistence, now: () => T0 });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    for (let i = 0; i < 10; i++) {
      store.getState().addTask({ title: `t${i}` });
      vi.advanceTimersByTime(10);
    }
    expect(persistence.saves).toBe(0);
    vi.advanceTimersByTime(250);
    await vi.waitFor(() => expect(persistence.saves).toBe(1));
    expect(persistence.stored?.tasks).toHaveLength(10);

    store.getState().addTask({ title: 'last' });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    await vi.waitFor(() => expect(persistence.saves).toBe(2));
    expect(persistence.stored?.tasks).toHaveLength(11);
  });

  it('saves at the latest two seconds after the first change while no save has worked yet, however steadily edits come', async () => {
    const persistence = memoryPersistence(base);
    // Every save fails: none is ever measured.
    persistence.save = () => Promise.reject(new Error('gone'));
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { startsAt } = await steadyEdits(persistence, 4500);
    // One edit every 100 ms for 4.5 s: without the bound, no save at all.
    expect(startsAt).toEqual([2000, 4000]);
    errors.mockRestore();
  });

  // Steady edits (one every 100 ms) while each save takes `ms`; then a save that never settles.
  // The first save waits the full two seconds; after it, a store whose saves are quick saves
  // about every second and hears of a hung save sooner; one whose saves take a second or more (a
  // hundred thousand tasks) keeps the two seconds and calls a save slow, or failed, only once it
  // has taken several times as long as its saves do, so its ordinary saves are neither.
  it.each<[ms: number, gaps: number[], slowAfter: number, failedAfter: number]>([
    [0, [2000, 1000, 1000, 1000], 300, 8000],
    [20, [2000, 1000, 1000, 1000], 300, 8000],
    [150, [2000, 1000, 1000, 1000], 450, 8000],
    [400, [2000, 1600, 1600, 1600], 1200, 8000],
    [700, [2000, 2000, 2000, 2000], 2100, 8000],
    [1500, [2000, 2000, 2000, 2000], 4500, 9000],
    [3000, [2000, 2000, 2000, 2000], 9000, 18000],
  ])('a save takes %i ms: saves start after %j ms, a hung one is told slow after %i ms and failed after %i ms', async (ms, gaps, slowAfter, failedAfter) => {
    const stored = memoryPersistence(base);
    let hang = false;
    const persistence = {
      ...stored,
      save: (snapshot: Snapshot) => (hang ? new Promise<void>(() => undefined) : new Promise<void>((done) => setTimeout(() => void stored.save(snapshot).then(done), ms))),
    };
    const events: [string, number][] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { startsAt, edit } = await steadyEdits(persistence, 2000 + 3 * 2000, (e) => events.push([e, Date.now()]));
    const editsFrom = Date.now() - (2000 + 3 * 2000);
    const taken = startsAt.slice(0, 4);
    expect(taken.map((at, i) => at - (taken[i - 1] ?? 0))).toEqual(gaps);
    // A save taking as long as the recent ones is never told slow, once one has set the pace (the
    // saves started before any had worked are told slow after a second, as ever).
    expect(events.filter(([e, at]) => e !== 'saved' && at >= editsFrom + taken[2]!)).toEqual([]);
    await vi.advanceTimersByTimeAsync(ms + 1000);
    hang = true;
    edit();
    const hungAt = Date.now() + 250;
    await vi.advanceTimersByTimeAsync(250 + failedAfter);
    const firstOf = (kind: string) => events.find(([e, at]) => e === kind && at >= hungAt)?.[1];
    expect([firstOf('saveSlow'), firstOf('saveFailing')].map((at) => (at === undefined ? at : at - hungAt))).toEqual([slowAfter, failedAfter]);
    errors.mockRestore();
  });

  it('keeps a failed save and tries again until one works, telling the owner both ways', async () => {
    const persistence = memoryPersistence(base);
    const stored = persistence.save;
    let broken = 3;
    persistence.save = (snapshot) => (broken-- > 0 ? Promise.reject(new Error('Connection to Indexed Database server lost')) : stored(snapshot));
    const events: string[] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0, onStorage: (e) => events.push(e) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    store.getState().addTask({ title: 'after the crash' });
    for (let i = 0; i < 10 && persistence.saves === 0; i++) await vi.advanceTimersByTimeAsync(5000);
    expect(persistence.stored?.tasks.map((t) => t.title)).toEqual(['after the crash']);
    expect(events).toEqual(['saveFailing', 'saveFailing', 'saveFailing', 'saved']);
    expect(errors.mock.calls.filter((c) => c[0] === 'persist failed')).toHaveLength(3);
    errors.mockRestore();
  });

  // Under steady edits a new save starts every two seconds, before the one under way has settled:
  // each failure comes when a newer save is under way.
  it.each<[name: string, saves: [outcome: 'fails' | 'works', ms: number][], told: StorageEvent[]]>([
    ['every save fails five seconds after it started', [], ['saveFailing', 'saveFailing', 'saveFailing']],
    [
      'a newer save works before an older one fails',
      [
        ['fails', 5000],
        ['works', 1000],
      ],
      ['saved', 'saveFailing'],
    ],
  ])('under steady edits, %s: each failure told as it comes, unless a newer save worked', async (_name, saves, told) => {
    const persistence = memoryPersistence(base);
    const stored = persistence.save;
    let n = 0;
    persistence.save = (snapshot) => {
      const [outcome, ms] = saves[n++] ?? ['fails', 5000];
      return new Promise<void>((done, fail) => setTimeout(() => (outcome === 'works' ? void stored(snapshot).then(done) : fail(new Error('Connection to Indexed Database server lost'))), ms));
    };
    const events: StorageEvent[] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    // Saves start at 2, 4, 6, 8 and 10 s of edits and settle 5 s later, but where told otherwise.
    await steadyEdits(persistence, 12_000, (e) => events.push(e));
    expect(events.filter((e) => e !== 'saveSlow')).toEqual(told);
    errors.mockRestore();
  });

  it.each<[string, boolean]>([
    ['told when the store is made', false],
    ['asked once loading is over', true],
  ])('saves what it loaded at once when that is newer than what is stored (%s)', async (_name, asked) => {
    const persistence = memoryPersistence(base);
    const carried = createVeskStore();
    carried.getState().addTask({ title: 'carried over a reload' });
    // Only the load knows whether it found a newer state.
    let newer = false;
    persistence.load = async () => ((newer = true), carried.getState().toSnapshot());
    const events: string[] = [];
    const store = createVeskStore({ persistence, now: () => T0, unsavedAtLoad: asked ? () => newer : true, onStorage: (e) => events.push(e) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    await vi.advanceTimersByTimeAsync(250);
    expect(persistence.stored?.tasks.map((t) => t.title)).toEqual(['carried over a reload']);
    expect(events).toEqual(['saved']);
  });

  it('knows whether a change waits to be saved, and saves it at once when asked', async () => {
    const persistence = memoryPersistence(base);
    let fail = false;
    const stored = persistence.save;
    persistence.save = (snapshot) => (fail ? Promise.reject(new Error('gone')) : stored(snapshot));
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0 });
    const saving = savingOf(store)!;
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    expect(saving.unsaved()).toBe(false);
    store.getState().addTask({ title: 'a' });
    expect(saving.unsaved()).toBe(true);
    saving.flush();
    await vi.advanceTimersByTimeAsync(0);
    expect(persistence.stored?.tasks.map((t) => t.title)).toEqual(['a']);
    expect(saving.unsaved()).toBe(false);
    fail = true;
    store.getState().addTask({ title: 'b' });
    await vi.advanceTimersByTimeAsync(250);
    expect(saving.unsaved()).toBe(true);
    errors.mockRestore();
  });

  // An import into an empty store adds 500 tasks every 100 ms, and every save writes the whole
  // state (a fifth of a millisecond a task, as sealed saves took on a busy machine), so each save
  // takes longer than the ones before it. Those are ordinary saves of a growing store: none is told
  // slow (that would write the whole state to the file of unsaved work after each), while one that
  // then hangs still is, after three times what a save of that size has taken.
  it('does not call the saves of a store an import fills slow, and still tells a hung one', async () => {
    const stored = memoryPersistence(base);
    let hang = false;
    const persistence = {
      ...stored,
      save: (snapshot: Snapshot) => (hang ? new Promise<void>(() => undefined) : new Promise<void>((done) => setTimeout(() => void stored.save(snapshot).then(done), snapshot.tasks.length / 5))),
    };
    const events: [StorageEvent, number][] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0, onStorage: (e) => events.push([e, Date.now()]) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    for (let batch = 0; batch < 30; batch++) {
      store.getState().addTasks(
        Array.from({ length: 500 }, (_, i) => ({ title: `t${batch}-${i}` })),
        { imported: true },
      );
      await vi.advanceTimersByTimeAsync(100);
    }
    await vi.advanceTimersByTimeAsync(20_000);
    expect(stored.stored?.tasks).toHaveLength(15_000);
    expect(events.map(([e]) => e).filter((e) => e !== 'saved')).toEqual([]);
    hang = true;
    store.getState().addTask({ title: 'after the import' });
    const hungAt = Date.now() + 250;
    await vi.advanceTimersByTimeAsync(30_000);
    // A save of 15,000 tasks takes 3 s: told slow after three times that.
    expect(Math.round(((events.find(([e, at]) => e === 'saveSlow' && at >= hungAt)?.[1] ?? 0) - hungAt) / 1000)).toBe(9);
    errors.mockRestore();
  });

  // Before any save has worked, the load is the measure of the store: its first save writes what
  // was read.
  it.each<[loadMs: number, slowAfter: number, failedAfter: number]>([
    [0, 1000, 30_000],
    [200, 1000, 30_000],
    [800, 2400, 30_000],
    [2500, 7500, 30_000],
    [6000, 10_000, 36_000],
    [30_000, 10_000, 120_000],
  ])('tells a first save that never settles, after a load of %i ms, as slow after %i ms, counts it as failed after %i ms, and tries again', async (loadMs, slowAfter, failedAfter) => {
    const persistence = memoryPersistence(base);
    const stored = persistence.save;
    const read = persistence.load;
    persistence.load = () => new Promise((done) => setTimeout(() => done(read()), loadMs));
    let hang = true;
    persistence.save = (snapshot) => (hang ? new Promise<void>(() => undefined) : stored(snapshot));
    const events: string[] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0, onStorage: (e) => events.push(e) });
    await vi.advanceTimersByTimeAsync(loadMs);
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    store.getState().addTask({ title: 'x' });
    await vi.advanceTimersByTimeAsync(250 + slowAfter - 1);
    expect(events).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(events).toEqual(['saveSlow']);
    await vi.advanceTimersByTimeAsync(failedAfter - slowAfter - 1);
    expect(events).toEqual(['saveSlow']);
    await vi.advanceTimersByTimeAsync(1);
    expect(events).toEqual(['saveSlow', 'saveFailing']);
    hang = false;
    await vi.advanceTimersByTimeAsync(5000);
    expect(persistence.saves).toBe(1);
    // The save that settled in time is not told as slow.
    expect(events).toEqual(['saveSlow', 'saveFailing', 'saved']);
    errors.mockRestore();
  });

  // A persistence that tells its waits on the database apart: a first save (counted as failed after
  // half a minute of such waiting) that works for `busyMs` (taking a large store in and sealing it
  // on a busy machine), then waits on the database for `waitMs`, or for ever.
  it.each<[name: string, busyMs: number, waitMs: number | null, events: StorageEvent[], failedAt: number | null]>([
    ['busy for two minutes, then stored', 120_000, 2_000, ['saveSlow', 'saved'], null],
    ['busy for two minutes, then no answer', 120_000, null, ['saveSlow', 'saveFailing'], 150_000],
    ['no answer from the start', 0, null, ['saveSlow', 'saveFailing'], 30_000],
  ])('a first save %s: counted as failed only after half a minute of waiting on the database', async (_name, busyMs, waitMs, expected, failedAt) => {
    const persistence = memoryPersistence(base);
    let waitingSince: number | null = null;
    persistence.storageWaitMs = () => (waitingSince === null ? 0 : Date.now() - waitingSince);
    persistence.save = () =>
      new Promise<void>((done) => {
        const wait = () => {
          waitingSince = Date.now();
          if (waitMs !== null) setTimeout(done, waitMs);
        };
        if (busyMs > 0) setTimeout(wait, busyMs);
        else wait();
      });
    const events: [StorageEvent, number][] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0, onStorage: (e) => events.push([e, Date.now()]) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    store.getState().addTask({ title: 'x' });
    const savedFrom = Date.now() + 250;
    await vi.advanceTimersByTimeAsync(250 + busyMs + 40_000);
    // The first save's events (a retry after a failure starts its own).
    expect(events.slice(0, expected.length).map(([e]) => e)).toEqual(expected);
    expect(events.find(([e]) => e === 'saveFailing')?.[1] ?? null).toBe(failedAt === null ? null : savedFrom + failedAt);
    errors.mockRestore();
  });

  it('empties the bin once after loading', async () => {
    const binned = { id: 'binnedtask1', deleted: true, binnedAt: T0 - 40 * 86_400_000, title: 'x', notes: '', subtasks: [], tags: [], listId: null, updatedAt: 0, createdAt: 0 };
    const store = createVeskStore({ persistence: memoryPersistence({ ...base, tasks: [binned as unknown as Task] }), now: () => T0 });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    expect(store.getState().tasks.get('binnedtask1')).toMatchObject({ title: '', binnedAt: null });
  });

  it.each<[kept: boolean, event: StorageEvent, saves: boolean]>([
    [true, 'recordsKeptAside', true],
    [false, 'recordsNotKept', false],
  ])('counts records without an id (kept aside: %s), tells %s with the count, and saves the rest only once kept', async (kept, event, saves) => {
    const good = { id: 'goodtask001', title: 'good', notes: '', subtasks: [], tags: [], listId: null, updatedAt: 0, createdAt: 0 };
    const noId = { title: 'no id', notes: '', subtasks: [], tags: [], listId: null, updatedAt: 0, createdAt: 0 };
    const persistence = { ...memoryPersistence({ ...base, tasks: [good, noId, noId, 'text'] as unknown as Task[], lists: [{ name: 'no id' }] as unknown as List[] }), rescue: vi.fn(async () => kept) };
    const save = vi.spyOn(persistence, 'save');
    const told: [StorageEvent, number | undefined][] = [];
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence, now: () => T0, onStorage: (e, n) => told.push([e, n]) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    expect([...store.getState().tasks.keys()]).toEqual(['goodtask001']);
    expect(persistence.rescue).toHaveBeenCalledTimes(1);
    expect(told).toEqual([[event, 4]]);
    await vi.advanceTimersByTimeAsync(5000);
    expect(save.mock.calls.length > 0).toBe(saves);
    errors.mockRestore();
  });

  it('does not save over a snapshot that could not be kept aside', async () => {
    const persistence = { ...memoryPersistence({ tasks: 'broken' } as unknown as Snapshot), rescue: async () => false };
    const save = vi.spyOn(persistence, 'save');
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const store = createVeskStore({ persistence });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    store.getState().addTask({ title: 'new' });
    vi.advanceTimersByTime(1000);
    expect(save).not.toHaveBeenCalled();
    expect(errors.mock.calls.some((c) => String(c[0]).startsWith('Quorvane: '))).toBe(true);
    errors.mockRestore();
  });
});
