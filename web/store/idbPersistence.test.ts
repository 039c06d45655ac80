import { createStore as createIdbStore, get, keys, set } from 'idb-keyval';
import { describe, expect, it, vi } from 'vitest';
import { createVeskStore } from './createVeskStore';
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
    expect(await get('quorvane.snapshot.unreadable.42', db)).toEqual({ tasks: 'not an array' });
    store.getState().addTask({ title: 'after' });
    await vi.waitFor(async () => expect(((await get(SNAPSHOT_KEY, db)) as { tasks: unknown[] }).tasks).toHaveLength(1));
    expect(await keys(db)).toHaveLength(2);
    errors.mockRestore();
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
