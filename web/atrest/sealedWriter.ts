import type { SnapshotWorker } from '../store';
import { whenWritesAllowed, writesHeld } from './state';

type WriterMessage = Parameters<SnapshotWorker['postMessage']>[0];

/** The worker's own operations the sealing writer uses (a real Worker, or a stand-in in tests). */
export interface WorkerPort {
  postMessage(message: unknown, transfer?: Transferable[]): void;
  addEventListener(type: 'message' | 'error', listener: (event: { data?: unknown }) => void): void;
  terminate(): void;
}

/** Saves handed to some writer worker and not answered yet, across the page's writers. */
let unanswered = 0;
let onSettled: (() => void)[] = [];

function answered(count: number): void {
  if (count === 0) return;
  unanswered -= count;
  if (unanswered > 0) return;
  const waiting = onSettled;
  onSettled = [];
  for (const go of waiting) go();
}

/**
 * Resolves once every save already handed to a writer worker has been answered (stored, failed,
 * or the worker gone). Nothing new reaches a worker while writes are held, so after this no save
 * of the application can land over what is written next.
 */
export function sealedSavesSettled(): Promise<void> {
  return unanswered === 0 ? Promise.resolve() : new Promise((resolve) => onSettled.push(resolve));
}

function startWorker(): WorkerPort {
  return new Worker(new URL('./sealedWriter.worker.ts', import.meta.url), { type: 'module', name: 'sealed-snapshot-writer' });
}

/**
 * Starts the writer worker that seals with `key`, or null where there are no workers. While
 * writes are held nothing reaches the worker: the messages wait, in order, and go once writes may
 * land again (never while a recovered copy is written: the page reloads once it is in place).
 */
export function sealingWriter(key: CryptoKey, start: () => WorkerPort | null = () => (typeof Worker === 'function' ? startWorker() : null)): SnapshotWorker | null {
  const worker = start();
  if (!worker) return null;
  worker.postMessage({ key });
  const mine = new Set<number>();
  const forget = () => {
    const count = mine.size;
    mine.clear();
    answered(count);
  };
  worker.addEventListener('message', ({ data }) => {
    const seq = (data as { seq?: unknown } | undefined)?.seq;
    if (typeof seq === 'number' && mine.delete(seq)) answered(1);
  });
  worker.addEventListener('error', forget);

  const held: [WriterMessage, Transferable[] | undefined][] = [];
  const send = (message: WriterMessage, transfer?: Transferable[]) => {
    if (message.op === 'write' || message.op === 'clear') {
      mine.add(message.seq);
      unanswered += 1;
    }
    worker.postMessage(message, transfer);
  };
  return {
    // The worker keeps each record as its JSON text, and seals the snapshot's text made of them.
    recordForm: 'text',
    postMessage: (message, transfer) => {
      if (!writesHeld() && held.length === 0) return send(message, transfer);
      // The worker's copy is built from every message in turn: none may be skipped.
      if (held.length === 0) void whenWritesAllowed().then(() => held.splice(0).forEach(([m, t]) => send(m, t)));
      held.push([message, transfer]);
    },
    addEventListener: ((type: 'message' | 'error', listener: (event: Event) => void) => worker.addEventListener(type, listener as never)) as SnapshotWorker['addEventListener'],
    terminate: () => {
      worker.terminate();
      forget();
    },
  };
}
