import { clear, get, set } from 'idb-keyval';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { FIRST_SCREEN_KEY, SNAPSHOT_KEY, createVeskStore, idbPersistence, type Snapshot, type VeskStore } from '../store';
import { importPlatformKey } from './cipher';
import { encryptSnapshotInPlace, isEncryptedSnapshot, sealSnapshot, snapshotCodec } from './snapshot';
import { resetAtRestState, setKeys } from './state';

const T0 = Date.UTC(2026, 2, 10, 12);

function snapshotOf(titles: readonly string[]): Snapshot {
  const store = createVeskStore({ now: () => T0 });
  store.getState().updateSettings({ appearance: 'dark' });
  for (const title of titles) store.getState().addTask({ title });
  return JSON.parse(JSON.stringify(store.getState().toSnapshot())) as Snapshot;
}

async function newKey(): Promise<CryptoKey> {
  const raw = crypto.getRandomValues(new Uint8Array(32));
  const key = await importPlatformKey(raw);
  setKeys(raw, key);
  return key;
}

/** Every task title shown while loading. */
const shown = new Set<string>();

/** A store started over what is stored now, the program's way; resolves once it is loaded. */
async function started(): Promise<VeskStore> {
  const store = createVeskStore({ persistence: idbPersistence({ codec: snapshotCodec, worker: () => null }), saveDelayMs: 0, now: () => T0 });
  store.subscribe((s) => s.tasks.forEach((t) => shown.add(t.title)));
  await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
  return store;
}

const titlesOf = (store: VeskStore) => [...store.getState().tasks.values()].map((t) => t.title).sort();

beforeEach(async () => {
  shown.clear();
  resetAtRestState();
  await clear();
});

describe('start-up over what the program stores', () => {
  it.each<[string, (snapshot: Snapshot) => Promise<void>]>([
    ['a plain snapshot, as stored before there was a first screen', async (snapshot) => set(SNAPSHOT_KEY, snapshot)],
    ['a sealed snapshot, as stored before there was a first screen', async (snapshot) => set(SNAPSHOT_KEY, await sealSnapshot(snapshot, await newKey()))],
    [
      'a sealed snapshot with a first screen sealed by another key',
      async (snapshot) => {
        const other = await importPlatformKey(crypto.getRandomValues(new Uint8Array(32)));
        await set(FIRST_SCREEN_KEY, await sealSnapshot({ firstScreen: 1, view: null, records: { tasks: [], lists: [], tags: [] } }, other));
        await set(SNAPSHOT_KEY, await sealSnapshot(snapshot, await newKey()));
      },
    ],
    [
      'a sealed snapshot with a plain first screen left from before sealing',
      async (snapshot) => {
        await set(FIRST_SCREEN_KEY, { firstScreen: 1, view: 'smart:today', records: { tasks: [{ ...snapshot.tasks[0], title: 'Plain leftover' }], lists: [], tags: [] } });
        await set(SNAPSHOT_KEY, await sealSnapshot(snapshot, await newKey()));
      },
    ],
  ])('loads %s whole', async (_name, put) => {
    const snapshot = snapshotOf(['Renew passport', 'Book the dentist']);
    await put(snapshot);
    const store = await started();
    expect(titlesOf(store)).toEqual(['Book the dentist', 'Renew passport']);
    expect(store.getState().getSettings().appearance).toBe('dark');
    // Nothing was taken for unreadable: the snapshot is where it was. Plain text is never shown
    // while sealing is on.
    expect(await get(SNAPSHOT_KEY)).toBeDefined();
    expect(shown).not.toContain('Plain leftover');
  });

  it('seals the first screen it saves while sealing is on, and shows it on the next start', async () => {
    await newKey();
    const first = await started();
    first.getState().addTask({ title: 'Water the ferns' });
    await vi.waitFor(async () => expect(await get(FIRST_SCREEN_KEY)).toBeDefined());
    const stored: unknown = await get(FIRST_SCREEN_KEY);
    expect(isEncryptedSnapshot(stored)).toBe(true);
    expect(JSON.stringify(stored)).not.toContain('ferns');

    const next = createVeskStore({ persistence: idbPersistence({ codec: snapshotCodec, worker: () => null }), now: () => T0 });
    await vi.waitFor(() => expect(next.getState().firstScreen !== null || next.getState().hydrated).toBe(true));
    await vi.waitFor(() => expect(next.getState().hydrated).toBe(true));
    expect(titlesOf(next)).toEqual(['Water the ferns']);
  });
});

describe('sealing what was stored plain', () => {
  it.each<[string, boolean]>([
    ['drops the plain first screen with the plain snapshot it seals', false],
    ['keeps the sealed first screen of a snapshot sealed already', true],
  ])('%s', async (_name, sealedAlready) => {
    const key = await newKey();
    const snapshot = snapshotOf(['Renew passport']);
    const screen = { firstScreen: 1, view: null, records: { tasks: [], lists: [], tags: [] } };
    await set(SNAPSHOT_KEY, sealedAlready ? await sealSnapshot(snapshot, key) : snapshot);
    await set(FIRST_SCREEN_KEY, sealedAlready ? await sealSnapshot(screen, key) : screen);
    expect(await encryptSnapshotInPlace()).toBe(sealedAlready ? 0 : 1);
    const left: unknown = await get(FIRST_SCREEN_KEY);
    if (sealedAlready) expect(isEncryptedSnapshot(left)).toBe(true);
    else expect(left).toBeUndefined();
  });
});
