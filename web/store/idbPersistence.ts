import { createStore as createIdbStore, del, get, set, type UseStore } from 'idb-keyval';
import type { Persistence, Snapshot } from './types';

export const SNAPSHOT_KEY = 'quorvane.snapshot.v1';
const UNREADABLE_PREFIX = 'quorvane.snapshot.unreadable.';

/** How the stored value is sealed and opened at rest; plain by default. */
export interface AtRestCodec {
  read(stored: unknown): Promise<unknown>;
  write(snapshot: Snapshot): Promise<unknown>;
}

const plain: AtRestCodec = {
  read: async (stored) => stored,
  write: async (snapshot) => snapshot,
};

export interface IdbPersistenceOptions {
  codec?: AtRestCodec;
  /** The database; idb-keyval's default ("keyval-store"/"keyval") when absent. */
  db?: UseStore;
  now?: () => number;
}

/** The snapshot in the web view's IndexedDB, as one structured value. */
export function idbPersistence(options: IdbPersistenceOptions = {}): Persistence {
  const codec = options.codec ?? plain;
  const db = options.db ?? defaultDb();
  const now = options.now ?? Date.now;
  return {
    async load() {
      const stored = await get(SNAPSHOT_KEY, db);
      if (stored === undefined || stored === null) return null;
      return codec.read(stored);
    },
    async save(snapshot) {
      try {
        await set(SNAPSHOT_KEY, await codec.write(snapshot), db);
      } catch (error) {
        console.error('persist failed', error);
      }
    },
    async clear() {
      try {
        await del(SNAPSHOT_KEY, db);
      } catch {
        // Nothing to clear is as good as cleared.
      }
    },
    /** Copies the stored value aside and confirms the copy by reading it back. */
    async rescue() {
      const stored = await get(SNAPSHOT_KEY, db);
      if (stored === undefined || stored === null) return true;
      const sideKey = `${UNREADABLE_PREFIX}${now()}`;
      await set(sideKey, stored, db);
      const back = await get(sideKey, db);
      if (back === undefined) return false;
      console.error(`Quorvane: the stored data could not be loaded; it was kept under "${sideKey}"`);
      return true;
    },
  };
}

let shared: UseStore | null = null;

function defaultDb(): UseStore {
  shared ??= createIdbStore('keyval-store', 'keyval');
  return shared;
}
