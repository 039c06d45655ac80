import { del, set, type UseStore } from 'idb-keyval';
import { IdbConnection } from './idbConnection';
import { SnapshotMirror, type WriterMessage, type WriterNote } from './snapshotDelta';
import { recordJson, snapshotJson } from './snapshotJson';

/** The two ends of a worker's channel that the writer needs. */
export interface WriterEndpoint {
  postMessage(message: WriterNote): void;
  addEventListener(type: 'message', listener: (event: { data: WriterMessage }) => void): void;
}

interface Job {
  readonly op: 'write' | 'clear';
  /** The requests this job answers. */
  readonly seqs: number[];
}

/** The writer's copy and the value it stores for it. */
interface Copy {
  apply(message: WriterMessage): void;
  stored(): Promise<unknown>;
}

function valueCopy(): Copy {
  const mirror = new SnapshotMirror();
  return { apply: (message) => mirror.apply(message), stored: async () => mirror.snapshot() };
}

/** Keeps every record as its JSON text, so a save makes text only of the records sent since. */
function jsonCopy(seal: (json: Uint8Array) => Promise<unknown>): Copy {
  const mirror = new SnapshotMirror(recordJson);
  return { apply: (message) => mirror.apply(message), stored: () => seal(snapshotJson(mirror.source())) };
}

/**
 * Keeps the snapshot copy for the messages arriving at `endpoint` and stores it under `key`: as
 * a structured value, or with `sealJson` the value it makes of the snapshot's UTF-8 JSON text.
 * Writes and clears run one after another in the order asked for. Writes asked for while one
 * is under way are made once, from the copy as it is then: each stores the whole snapshot, so
 * only the latest matters, and a long write is never followed by a queue of stale ones.
 */
export function serveSnapshotWriter(endpoint: WriterEndpoint, openDb: () => UseStore, key: string, sealJson?: (json: Uint8Array) => Promise<unknown>): void {
  const mirror = sealJson ? jsonCopy(sealJson) : valueCopy();
  const connection = new IdbConnection(openDb);
  const jobs: Job[] = [];
  let busy = false;

  const run = async () => {
    busy = true;
    for (let job = jobs.shift(); job; job = jobs.shift()) {
      let error: string | undefined;
      try {
        // Encoded once per job, so a retry on a new connection stores the same value.
        const value = job.op === 'write' ? await mirror.stored() : undefined;
        // Only this wait can be a database that stopped answering; the encoding before it takes
        // as long as the store is large and the machine busy.
        endpoint.postMessage({ storing: true });
        try {
          await connection.run((db) => (job.op === 'write' ? set(key, value, db) : del(key, db)));
        } finally {
          endpoint.postMessage({ storing: false });
        }
      } catch (e) {
        error = e instanceof Error ? `${e.name}: ${e.message}` : String(e);
      }
      for (const seq of job.seqs) endpoint.postMessage(error === undefined ? { seq } : { seq, error });
    }
    busy = false;
  };

  endpoint.addEventListener('message', ({ data: message }) => {
    mirror.apply(message);
    if (message.op !== 'write' && message.op !== 'clear') return;
    const last = jobs[jobs.length - 1];
    if (message.op === 'write' && last?.op === 'write') last.seqs.push(message.seq);
    else jobs.push({ op: message.op, seqs: [message.seq] });
    if (!busy) void run();
  });
}
