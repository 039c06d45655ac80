import { createStore as createIdbStore, get, keys, set } from 'idb-keyval';
import { describe, expect, it, vi } from 'vitest';
import { createVeskStore } from './createVeskStore';
import { IdbConnection } from './idbConnection';
import { FIRST_SCREEN_KEY } from './snapshotKeys';
import { SNAPSHOT_KEY, idbPersistence } from './idbPersistence';

let n = 0;
const freshDb = () => createIdbStore(`test-db-${++n}`, 'keyval');

describe('idbPersistence', () => {
  it('round-trips a snapshot as a structured value', async () => {
    const db = freshDb();
    const p = idbPersistence({ db });
    const store = createVeskStore();
    store.getState().addTask({ title: 'kept' });
    await p.save(store.getState().toSnapshot());
    const raw = await get(SNAPSHOT_KEY, db);
    expect(typeof raw).toBe('object');
    const loaded = createVeskStore();
    loaded.getState().loadSnapshot(await p.load());
    expect([...loaded.getState().tasks.values()].map((t) => t.title)).toEqual(['kept']);
    await p.clear();
    expect(await p.load()).toBeNull();
  });

  it('keeps an unreadable snapshot under a side key before the store may save again', async () => {
    const db = freshDb();
    await set(SNAPSHOT_KEY, { tasks: 'not an array' }, db);
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const persistence = idbPersistence({ db, now: () => 42 });
    const store = createVeskStore({ persistence, saveDelayMs: 0 });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    expect(await get('quorvane.snapshot.v1.unreadable.42', db)).toEqual({ tasks: 'not an array' });
    store.getState().addTask({ title: 'after' });
    await vi.waitFor(async () => expect(((await get(SNAPSHOT_KEY, db)) as { tasks: unknown[] }).tasks).toHaveLength(1));
    // The snapshot, the kept copy and the first screen saved beside the snapshot.
    await vi.waitFor(async () => expect((await keys(db)).sort()).toEqual([FIRST_SCREEN_KEY, SNAPSHOT_KEY, 'quorvane.snapshot.v1.unreadable.42'].sort()));
    errors.mockRestore();
  });

  it.each<[string, unknown]>([
    ['null, as a damaged database page reads back', null],
    ['a bare string', 'garbage'],
  ])('takes a stored %s for unreadable data, never for no data', async (_name, value) => {
    const db = freshDb();
    await set(SNAPSHOT_KEY, value, db);
    const errors = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const events: string[] = [];
    const store = createVeskStore({ persistence: idbPersistence({ db, now: () => 7 }), saveDelayMs: 0, onStorage: (e) => events.push(e) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    expect(events).toEqual(['keptAside']);
    expect(await keys(db)).toContain('quorvane.snapshot.v1.unreadable.7');
    expect(await get('quorvane.snapshot.v1.unreadable.7', db)).toEqual(value);
    errors.mockRestore();
  });

  it('never keeps a copy aside over one kept before at the same time', async () => {
    const db = freshDb();
    await set('quorvane.snapshot.v1.unreadable.7', 'earlier', db);
    await set(SNAPSHOT_KEY, 'garbage', db);
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(await idbPersistence({ db, now: () => 7 }).rescue!()).toBe(true);
    expect([await get('quorvane.snapshot.v1.unreadable.7', db), await get('quorvane.snapshot.v1.unreadable.8', db)]).toEqual(['earlier', 'garbage']);
    vi.restoreAllMocks();
  });

  it('stores through a new connection once the old one is lost', async () => {
    const name = `test-db-${++n}`;
    const lost = createIdbStore(name, 'keyval');
    await set('warm', 1, lost);
    // What the ending of WebKit's storage process leaves: a connection that refuses every use.
    await lost('readonly', (s) => s.transaction.db.close());
    await expect(set('x', 1, lost)).rejects.toThrow();
    const opened: string[] = [];
    const connection = new IdbConnection(() => {
      opened.push(name);
      return opened.length === 1 ? lost : createIdbStore(name, 'keyval');
    });
    await connection.run((db) => set(SNAPSHOT_KEY, { version: 3 }, db));
    await connection.run((db) => set('again', 2, db));
    expect(opened).toHaveLength(2);
    expect(await get(SNAPSHOT_KEY, createIdbStore(name, 'keyval'))).toEqual({ version: 3 });
  });

  it('drops a broken record but loads the rest', async () => {
    const store = createVeskStore();
    store.getState().addTask({ title: 'good' });
    const snap = store.getState().toSnapshot();
    const broken = { ...snap, tasks: [...snap.tasks, null, { title: 'no id' }] };
    const loaded = createVeskStore();
    loaded.getState().loadSnapshot(broken);
    expect(loaded.getState().tasks.size).toBe(1);
  });
});
