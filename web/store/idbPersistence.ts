import { createStore as createIdbStore, del, get, set, type UseStore } from 'idb-keyval';
import { SnapshotDeltas, type WriterMessage, type WriterReply } from './snapshotDelta';
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE } from './snapshotKeys';
import { toSnapshot } from './snapshot';
import type { Persistence, Snapshot, VeskData } from './types';

export { SNAPSHOT_KEY };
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

/** What the persistence needs of the worker that stores the snapshot. */
export interface SnapshotWorker {
  postMessage(message: WriterMessage): void;
  addEventListener(type: 'message', listener: (event: { data: WriterReply }) => void): void;
  addEventListener(type: 'error', listener: (event: unknown) => void): void;
  terminate?(): void;
}

export interface IdbPersistenceOptions {
  codec?: AtRestCodec;
  /** The database; idb-keyval's default ("keyval-store"/"keyval") when absent. */
  db?: UseStore;
  now?: () => number;
  /**
   * Starts the worker that stores the snapshot, or gives null to store it on the page's
   * thread. By default a worker is used where there are workers, with the default database
   * and no codec.
   */
  worker?: () => SnapshotWorker | null;
}

/** Longest stretch the page's thread spends handing changes over before it lets others run. */
const SLICE_MS = 8;

/** The snapshot in the web view's IndexedDB, as one structured value. */
export function idbPersistence(options: IdbPersistenceOptions = {}): Persistence {
  const codec = options.codec ?? plain;
  const db = options.db ?? defaultDb();
  const now = options.now ?? Date.now;
  const startWorker = options.worker ?? (options.codec || options.db ? () => null : defaultWorker);

  const saveSnapshot = async (snapshot: Snapshot) => {
    try {
      await set(SNAPSHOT_KEY, await codec.write(snapshot), db);
    } catch (error) {
      console.error('persist failed', error);
    }
  };

  const writer = workerLink(startWorker);
  let pending: VeskData | null = null;
  let running: Promise<void> | null = null;

  const saveOnce = async (data: VeskData) => {
    const reply = await writer.write(data);
    if (reply === null) return saveSnapshot(toSnapshot(data));
    if (reply.error !== undefined) console.error('persist failed', reply.error);
  };

  return {
    async load() {
      const stored = await get(SNAPSHOT_KEY, db);
      if (stored === undefined || stored === null) return null;
      return codec.read(stored);
    },
    save: saveSnapshot,
    saveState(data) {
      // Saves run one at a time; one asked for meanwhile is made once, with the latest state.
      pending = data;
      running ??= (async () => {
        while (pending) {
          const next = pending;
          pending = null;
          try {
            await saveOnce(next);
          } catch (error) {
            console.error('persist failed', error);
          }
        }
        running = null;
      })();
      return running;
    },
    async clear() {
      try {
        if (!(await writer.clear())) await del(SNAPSHOT_KEY, db);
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

interface WorkerLink {
  /** Brings the worker's copy up to `data` and stores it: its answer, or null without a worker. */
  write(data: VeskData): Promise<WriterReply | null>;
  /** Deletes the stored snapshot through the worker: false without a worker. */
  clear(): Promise<boolean>;
}

/**
 * The page's side of the writer worker, started on the first save. When the worker cannot be
 * started or fails, every answer it still owes comes back null, and from then on the snapshot
 * is stored on the page's thread again.
 */
function workerLink(start: () => SnapshotWorker | null): WorkerLink {
  let worker: SnapshotWorker | null | undefined;
  const deltas = new SnapshotDeltas();
  const waiting = new Map<number, (reply: WriterReply | null) => void>();
  let seq = 0;

  const broken = () => {
    worker?.terminate?.();
    worker = null;
    for (const resolve of waiting.values()) resolve(null);
    waiting.clear();
  };
  const started = (): SnapshotWorker | null => {
    if (worker !== undefined) return worker;
    try {
      worker = start();
    } catch {
      worker = null;
    }
    worker?.addEventListener('message', ({ data }) => {
      waiting.get(data.seq)?.(data);
      waiting.delete(data.seq);
    });
    worker?.addEventListener('error', broken);
    return worker;
  };
  const answer = (id: number) => new Promise<WriterReply | null>((resolve) => waiting.set(id, resolve));

  return {
    async write(data) {
      const w = started();
      if (!w) return null;
      const id = ++seq;
      const reply = answer(id);
      try {
        let sliceStart = performance.now();
        for (const message of deltas.messages(data, id)) {
          if (worker !== w) break;
          w.postMessage(message);
          // A large first hand-over is spread over several turns, unless the page is going away.
          if (performance.now() - sliceStart > SLICE_MS && !pageHidden()) {
            await new Promise((resolve) => setTimeout(resolve, 0));
            sliceStart = performance.now();
          }
        }
      } catch {
        // A record that cannot be sent leaves the worker's copy part-way: stop using it, so
        // the page's thread stores (or reports) this save and the ones after it.
        broken();
      }
      return reply;
    },
    async clear() {
      // Without a worker running, no write of it can still be under way.
      const w = worker;
      if (!w) return false;
      const id = ++seq;
      const reply = answer(id);
      w.postMessage({ op: 'clear', seq: id });
      return (await reply) !== null;
    },
  };
}

function pageHidden(): boolean {
  return typeof document !== 'undefined' && document.visibilityState === 'hidden';
}

function defaultWorker(): SnapshotWorker | null {
  if (typeof Worker !== 'function') return null;
  return new Worker(new URL('./snapshotWriter.worker.ts', import.meta.url), { type: 'module', name: 'snapshot-writer' });
}

let shared: UseStore | null = null;

function defaultDb(): UseStore {
  shared ??= createIdbStore(SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE);
  return shared;
}
