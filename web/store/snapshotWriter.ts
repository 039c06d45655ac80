import { del, set, type UseStore } from 'idb-keyval';
import { SnapshotMirror, type WriterMessage, type WriterReply } from './snapshotDelta';

/** The two ends of a worker's channel that the writer needs. */
export interface WriterEndpoint {
  postMessage(message: WriterReply): void;
  addEventListener(type: 'message', listener: (event: { data: WriterMessage }) => void): void;
}

/**
 * Keeps the snapshot copy for the messages arriving at `endpoint` and stores it under `key` on
 * every write. Writes run one after another, in the order they were asked for.
 */
export function serveSnapshotWriter(endpoint: WriterEndpoint, db: UseStore, key: string): void {
  const mirror = new SnapshotMirror();
  let queue: Promise<void> = Promise.resolve();
  const answer = (seq: number, work: () => Promise<void>) => {
    queue = queue.then(work).then(
      () => endpoint.postMessage({ seq }),
      (error: unknown) => endpoint.postMessage({ seq, error: error instanceof Error ? `${error.name}: ${error.message}` : String(error) }),
    );
  };
  endpoint.addEventListener('message', ({ data: message }) => {
    try {
      const snapshot = mirror.apply(message);
      if (snapshot && message.op === 'write') answer(message.seq, () => set(key, snapshot, db));
      else if (message.op === 'clear') answer(message.seq, () => del(key, db));
    } catch (error) {
      if (message.op === 'write' || message.op === 'clear') answer(message.seq, () => Promise.reject(error));
    }
  });
}
