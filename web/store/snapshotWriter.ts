import { del, set, type UseStore } from 'idb-keyval';
import { IdbConnection } from './idbConnection';
import { SnapshotMirror, type RecordHold, type WriterMessage, type WriterNote } from './snapshotDelta';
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
  /** Lets go of what the value made by `stored` holds, once the database is done with it. */
  release(value: unknown): void;
}

function valueCopy(): Copy {
  const mirror = new SnapshotMirror();
  return { apply: (message) => mirror.apply(message), stored: async () => mirror.snapshot(), release: () => undefined };
}

/**
 * Gives a buffer's bytes back at once: a transfer to nothing detaches it and frees them, where
 * the collector of a worker that has gone quiet may not come for a long time. Engines without
 * `transfer` get the buffer detached all the same, its bytes left to the collector.
 */
function detachBuffer(buffer: ArrayBufferLike): void {
  if (!(buffer instanceof ArrayBuffer) || buffer.byteLength === 0) return;
  const transfer = (buffer as ArrayBuffer & { transfer?: (length: number) => ArrayBuffer }).transfer;
  if (typeof transfer === 'function') transfer.call(buffer, 0);
  else structuredClone(buffer, { transfer: [buffer] });
}

/**
 * Each record kept as its JSON text. A text that comes as it is kept is copied out of the buffer it
 * came in with its neighbours, so that buffer can go at once and no kept record holds on to others.
 */
export const keptAsText: RecordHold<Uint8Array> = { record: recordJson, text: (json) => json.slice() };

/**
 * Keeps every record as its JSON text, so a save makes text only of the records sent since. The
 * snapshot's text and the sealed value are each as large as the store and made afresh for every
 * save: both are let go as soon as they have been used (the text once sealed, the sealed value's
 * buffers once stored), so that a quiet worker does not hold the last save's copies.
 */
function jsonCopy(seal: (json: Uint8Array) => Promise<unknown>): Copy {
  const mirror = new SnapshotMirror(keptAsText);
  return {
    apply: (message) => mirror.apply(message),
    stored: async () => {
      const json = snapshotJson(mirror.source());
      const value = await seal(json);
      // Never the buffer the value itself stores, should the sealing have kept the text as it was.
      if (!buffersOf(value).includes(json.buffer)) detachBuffer(json.buffer);
      return value;
    },
    release: (value) => buffersOf(value).forEach(detachBuffer),
  };
}

/** The byte buffer a value is or views, if any. */
const bufferOf = (value: unknown): ArrayBufferLike[] => (value instanceof ArrayBuffer ? [value] : ArrayBuffer.isView(value) ? [value.buffer] : []);

/** The byte buffers a stored value is, or holds in its own fields. */
function buffersOf(value: unknown): ArrayBufferLike[] {
  if (typeof value !== 'object' || value === null) return [];
  const own = bufferOf(value);
  return own.length > 0 ? own : Object.values(value).flatMap(bufferOf);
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
      let value: unknown;
      try {
        // Encoded once per job, so a retry on a new connection stores the same value.
        if (job.op === 'write') value = await mirror.stored();
        // Only this wait can be a database that stopped answering; the encoding before it takes
        // as long as the store is large and the machine busy.
        endpoint.postMessage({ storing: true });
        try {
          await connection.run((db) => (job.op === 'write' ? set(key, value, db) : del(key, db)));
        } finally {
          endpoint.postMessage({ storing: false });
          // The database took its own copy when it was given the value.
          if (value !== undefined) mirror.release(value);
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
    if (message.op === 'putText') detachBuffer(message.texts.text.buffer);
    if (message.op !== 'write' && message.op !== 'clear') return;
    const last = jobs[jobs.length - 1];
    if (message.op === 'write' && last?.op === 'write') last.seqs.push(message.seq);
    else jobs.push({ op: message.op, seqs: [message.seq] });
    if (!busy) void run();
  });
}
