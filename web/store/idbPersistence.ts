import { createStore as createIdbStore, del, get, set, type UseStore } from 'idb-keyval';
import { IdbConnection } from './idbConnection';
import { SnapshotDeltas, writerTransfers, type RecordForm, type WriterMessage, type WriterNote, type WriterReply } from './snapshotDelta';
import { FIRST_SCREEN_KEY, SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE, UNREADABLE_SNAPSHOT_KEY } from './snapshotKeys';
import { readStoredSnapshot, type SnapshotReader } from './snapshotRead';
import { toSnapshot } from './snapshot';
import { nextTimer } from './steps';
import type { Persistence, Snapshot, VeskData } from './types';
import { waitClock, type WaitClock } from './waitClock';

export { SNAPSHOT_KEY };

/** How the stored value is sealed and opened at rest; plain by default. */
export interface AtRestCodec {
  read(stored: unknown): Promise<unknown>;
  write(snapshot: Snapshot): Promise<unknown>;
  /**
   * Opens a value stored beside the snapshot, setting nothing aside: rejects when it cannot be
   * opened or is not in the form now written. Without it such values are taken as stored.
   */
  open?(stored: unknown): Promise<unknown>;
}

const plain: AtRestCodec = {
  read: async (stored) => stored,
  write: async (snapshot) => snapshot,
};

/** What the persistence needs of the worker that stores the snapshot. */
export interface SnapshotWorker {
  /** `transfer`: the message's buffers that move to the worker rather than being copied. */
  postMessage(message: WriterMessage, transfer?: Transferable[]): void;
  /** How the worker wants records sent (as themselves when absent). */
  readonly recordForm?: RecordForm;
  addEventListener(type: 'message', listener: (event: { data: WriterNote }) => void): void;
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
  /**
   * Starts the worker that reads the stored snapshot for a load, or gives null to read it on the
   * page's thread. By default a worker is used where there are workers, with the default database.
   */
  reader?: () => SnapshotReader | null;
  /**
   * A read of the stored value someone started just before, when nothing has written it since:
   * the first load takes it instead of reading the whole value again (and reads again if it failed).
   */
  firstRead?: () => { readonly value: Promise<unknown> } | null;
}

/** Longest stretch the page's thread spends handing changes over before it lets others run. */
const SLICE_MS = 8;

/** The snapshot in the web view's IndexedDB, as one structured value. */
export function idbPersistence(options: IdbPersistenceOptions = {}): Persistence {
  const codec = options.codec ?? plain;
  const given = options.db;
  const connection = new IdbConnection(given ? () => given : () => createIdbStore(SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE));
  const now = options.now ?? Date.now;
  const startWorker = options.worker ?? (options.codec || options.db ? () => null : defaultWorker);
  const readStored = () => connection.run((db) => get(SNAPSHOT_KEY, db));
  const startReader = options.reader ?? (given ? () => null : undefined);
  // The saves' waits on the database, here and in the worker.
  const storage = waitClock(now);

  /** Stores a snapshot from the page's thread; rejects when it could not be stored. */
  const saveSnapshot = async (snapshot: Snapshot): Promise<void> => {
    const value = await codec.write(snapshot);
    await storage.during(connection.run((db) => set(SNAPSHOT_KEY, value, db)));
  };

  const writer = workerLink(startWorker, storage);
  // A hand-over to the worker under way, and the save asked for meanwhile: made once it is
  // over, with the latest state. Saves are not held back while the worker writes; it drops
  // writes that a newer one makes pointless.
  let handingOver: Promise<unknown> | null = null;
  let next: { data: VeskData; done: Promise<void> } | null = null;

  const saveState = (data: VeskData): Promise<void> => {
    if (handingOver) {
      if (next) {
        next.data = data;
        return next.done;
      }
      const waiting = { data, done: Promise.resolve() };
      waiting.done = handingOver.then(() => {
        next = null;
        return saveState(waiting.data);
      });
      next = waiting;
      return waiting.done;
    }
    const { handedOver, reply } = writer.write(data);
    const current = handedOver.finally(() => {
      if (handingOver === current) handingOver = null;
    });
    handingOver = current;
    return reply.then((answer) => {
      if (answer === null) return saveSnapshot(toSnapshot(data));
      if (answer.error !== undefined) throw new Error(answer.error);
    });
  };

  return {
    async load() {
      const handed = options.firstRead?.();
      const readAgain = () => readStoredSnapshot(readStored, startReader).value;
      const stored = handed ? await handed.value.catch(readAgain) : await readAgain();
      if (stored === undefined) return null;
      // A present key always holds a record; anything else (a damaged database page reads back
      // as null) is unreadable data, not the absence of data.
      if (stored === null || typeof stored !== 'object') throw new Error('the stored snapshot is not a record');
      return codec.read(stored);
    },
    save: saveSnapshot,
    saveState,
    storageWaitMs: () => storage.waited(),
    async loadFirstScreen() {
      try {
        const stored = await connection.run((db) => get(FIRST_SCREEN_KEY, db));
        if (stored === undefined || stored === null) return null;
        return await (codec.open ?? codec.read)(stored);
      } catch {
        // Only a head start: the snapshot follows all the same.
        return null;
      }
    },
    async saveFirstScreen(part) {
      const value = await codec.write(part as Snapshot);
      await connection.run((db) => set(FIRST_SCREEN_KEY, value, db));
    },
    async clear() {
      try {
        await connection.run((db) => del(FIRST_SCREEN_KEY, db));
        if (!(await writer.clear())) await connection.run((db) => del(SNAPSHOT_KEY, db));
      } catch {
        // Nothing to clear is as good as cleared.
      }
    },
    /** Copies the stored value aside and confirms the copy by reading it back. */
    async rescue() {
      const stored = await readStored();
      if (stored === undefined) return true;
      // Never over a copy kept aside before: the next free millisecond.
      let at = now();
      while ((await connection.run((db) => get(`${UNREADABLE_SNAPSHOT_KEY}.${at}`, db))) !== undefined) at++;
      const sideKey = `${UNREADABLE_SNAPSHOT_KEY}.${at}`;
      await connection.run((db) => set(sideKey, stored, db));
      const back = await connection.run((db) => get(sideKey, db));
      if (back === undefined) return false;
      console.error(`Quorvane: the stored data could not be loaded; it was kept under "${sideKey}"`);
      return true;
    },
  };
}

interface WorkerLink {
  /**
   * Brings the worker's copy up to `data` and has it stored. `handedOver` settles when every
   * change is posted, `reply` with the worker's answer, or null without a working worker.
   */
  write(data: VeskData): { handedOver: Promise<void>; reply: Promise<WriterReply | null> };
  /** Deletes the stored snapshot through the worker: false without a worker. */
  clear(): Promise<boolean>;
}

/**
 * The page's side of the writer worker, started on the first save. When the worker cannot be
 * started or fails, every answer it still owes comes back null, and from then on the snapshot
 * is stored on the page's thread again.
 */
function workerLink(start: () => SnapshotWorker | null, storage: WaitClock): WorkerLink {
  let worker: SnapshotWorker | null | undefined;
  let deltas = new SnapshotDeltas();
  const waiting = new Map<number, (reply: WriterReply | null) => void>();
  let seq = 0;
  // The worker's wait on the database under way.
  let storing: (() => void) | null = null;
  const stored = () => {
    storing?.();
    storing = null;
  };

  const broken = () => {
    worker?.terminate?.();
    worker = null;
    stored();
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
    deltas = new SnapshotDeltas(worker?.recordForm);
    worker?.addEventListener('message', ({ data }) => {
      if ('storing' in data) {
        stored();
        if (data.storing) storing = storage.begin();
        return;
      }
      waiting.get(data.seq)?.(data);
      waiting.delete(data.seq);
    });
    worker?.addEventListener('error', broken);
    return worker;
  };
  const answer = (id: number) => new Promise<WriterReply | null>((resolve) => waiting.set(id, resolve));

  return {
    write(data) {
      const w = started();
      if (!w) return { handedOver: Promise.resolve(), reply: Promise.resolve(null) };
      const id = ++seq;
      const reply = answer(id);
      const handedOver = (async () => {
        try {
          let sliceStart = performance.now();
          for (const message of deltas.messages(data, id)) {
            if (worker !== w) break;
            w.postMessage(message, writerTransfers(message));
            // A large first hand-over is spread over several turns, unless the page is going away.
            if (performance.now() - sliceStart > SLICE_MS && !pageHidden()) {
              await nextTimer();
              sliceStart = performance.now();
            }
          }
        } catch {
          // A record that cannot be sent leaves the worker's copy part-way: stop using it, so
          // the page's thread stores (or reports) this save and the ones after it.
          broken();
        }
      })();
      return { handedOver, reply };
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
