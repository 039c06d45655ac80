import { joinPiece, type ReaderMessage } from './snapshotPieces';

/** What the page needs of the worker that reads the stored snapshot. */
export interface SnapshotReader {
  /** Asks for the next piece. */
  postMessage(message: null): void;
  addEventListener(type: 'message', listener: (event: { data: ReaderMessage }) => void): void;
  addEventListener(type: 'error' | 'messageerror', listener: (event: unknown) => void): void;
  terminate(): void;
}

/** One read of the stored snapshot, under way. */
export interface StoredSnapshotRead {
  /**
   * The stored value with its long record arrays still empty, as soon as the worker has read it:
   * enough to tell its form (a sealed value comes whole). Undefined when nothing is stored.
   */
  readonly head: Promise<unknown>;
  /** The whole stored value; undefined when nothing is stored. */
  readonly value: Promise<unknown>;
}

const ignore = () => undefined;

function startedReader(start: () => SnapshotReader | null): SnapshotReader | null {
  try {
    return start();
  } catch {
    return null;
  }
}

/**
 * Reads the stored snapshot. Reading it on the page's thread costs one structured copy of the
 * whole value, one long task (about 300 ms at 100,000 tasks in WebKit), so a worker reads it and
 * hands it over in pieces, each one task of its own. Without a worker, or when it fails, `direct`
 * reads it as before, and its failures are the read's.
 */
export function readStoredSnapshot(direct: () => Promise<unknown>, start: () => SnapshotReader | null = defaultReader): StoredSnapshotRead {
  const worker = startedReader(start);
  let read: StoredSnapshotRead;
  if (worker) {
    read = throughWorker(worker, direct);
  } else {
    const value = direct();
    read = { head: value, value };
  }
  // One who looks only at the head leaves the value's failure to whoever awaits the value.
  read.head.catch(ignore);
  read.value.catch(ignore);
  return read;
}

function throughWorker(worker: SnapshotReader, direct: () => Promise<unknown>): StoredSnapshotRead {
  let headDone: (value: unknown) => void = ignore;
  let valueDone: (value: unknown) => void = ignore;
  const head = new Promise<unknown>((resolve) => (headDone = resolve));
  const value = new Promise<unknown>((resolve) => (valueDone = resolve));
  let joined: { readonly value: unknown } | null = null;
  let over = false;

  const finish = (result: unknown) => {
    if (over) return;
    over = true;
    // Its copy of the snapshot goes with it; the page's copy stays only with whoever awaits it.
    worker.terminate();
    joined = null;
    headDone(result);
    valueDone(result);
  };
  const fallBack = () => {
    if (!over) finish(direct());
  };

  worker.addEventListener('message', ({ data }) => {
    if (over) return;
    if (data.op === 'head' && joined === null) {
      if (!data.found) return finish(undefined);
      joined = { value: data.value };
      return headDone(data.value);
    }
    if (joined !== null && data.op === 'end') return finish(joined.value);
    if (joined !== null && joinPiece(joined.value, data)) return worker.postMessage(null);
    // A failure, or a message that does not fit.
    fallBack();
  });
  worker.addEventListener('error', fallBack);
  worker.addEventListener('messageerror', fallBack);
  return { head, value };
}

function defaultReader(): SnapshotReader | null {
  if (typeof Worker !== 'function') return null;
  return new Worker(new URL('./snapshotReader.worker.ts', import.meta.url), { type: 'module', name: 'snapshot-reader' });
}
