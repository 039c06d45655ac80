// @vitest-environment node
import { clear, createStore, get } from 'idb-keyval';
import { beforeEach, describe, expect, it } from 'vitest';
import { createVeskStore, idbPersistence, serveSnapshotWriter, SNAPSHOT_KEY, type SnapshotWorker, type Snapshot } from '../store';
import { importPlatformKey } from './cipher';
import { isEncryptedSnapshot, openSnapshot, sealSnapshotJson, snapshotCodec } from './snapshot';
import { resetAtRestState, setKeys, setRecovering } from './state';

/** The sealing writer in this process: messages cloned and delivered on later turns, as between threads. */
function inProcessSealingWorker(key: CryptoKey): SnapshotWorker {
  const toPage: ((event: { data: never }) => void)[] = [];
  const toWorker: ((event: { data: never }) => void)[] = [];
  serveSnapshotWriter(
    {
      postMessage: (reply) => setTimeout(() => toPage.forEach((l) => l({ data: structuredClone(reply) as never }))),
      addEventListener: (_type, listener) => toWorker.push(listener as (event: { data: never }) => void),
    },
    () => createStore('keyval-store', 'keyval'),
    SNAPSHOT_KEY,
    (json) => sealSnapshotJson(json, key),
  );
  return {
    postMessage: (message) => {
      const data = structuredClone(message) as never;
      setTimeout(() => toWorker.forEach((l) => l({ data })));
    },
    addEventListener: ((type: string, listener: (event: { data: never }) => void) => {
      if (type === 'message') toPage.push(listener);
    }) as SnapshotWorker['addEventListener'],
  };
}

beforeEach(async () => {
  resetAtRestState();
  await clear();
});

describe('sealed saves through the writer worker', () => {
  it('store only the sealed form, which the page opens again', async () => {
    const raw = crypto.getRandomValues(new Uint8Array(32));
    const key = await importPlatformKey(raw);
    setKeys(raw, key);
    const persistence = idbPersistence({ codec: snapshotCodec, worker: () => inProcessSealingWorker(key) });
    // Saved by hand only: a store saving on its own would write a quarter second later, into
    // the next test's database on a slow machine.
    const store = createVeskStore();
    store.getState().addTask({ title: 'Sealed in the worker' });
    await persistence.saveState!(store.getState());

    const stored: unknown = await get(SNAPSHOT_KEY);
    expect(isEncryptedSnapshot(stored)).toBe(true);
    expect(JSON.stringify(stored)).not.toContain('Sealed in the worker');
    const opened = (await openSnapshot(stored as never, key)) as Snapshot;
    expect(opened.tasks.map((t) => t.title)).toEqual(['Sealed in the worker']);
    expect(((await persistence.load()) as Snapshot).tasks.map((t) => t.title)).toEqual(['Sealed in the worker']);
  });

  it("while a recovered copy is written, the application's save neither lands nor fails", async () => {
    const raw = crypto.getRandomValues(new Uint8Array(32));
    setKeys(raw, await importPlatformKey(raw));
    const persistence = idbPersistence({ codec: snapshotCodec, worker: () => null });
    const store = createVeskStore();
    store.getState().addTask({ title: 'Made before the recovery' });
    setRecovering(true);
    let settled = false;
    void persistence.save(store.getState().toSnapshot()).finally(() => (settled = true));
    await new Promise((r) => setTimeout(r, 50));
    expect(settled).toBe(false);
    expect(await get(SNAPSHOT_KEY)).toBeUndefined();
  });
});
