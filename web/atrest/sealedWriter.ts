import type { SnapshotWorker } from '../store';

/** Starts the writer worker that seals with `key`, or null where there are no workers. */
export function sealingWriter(key: CryptoKey): SnapshotWorker | null {
  if (typeof Worker !== 'function') return null;
  const worker = new Worker(new URL('./sealedWriter.worker.ts', import.meta.url), { type: 'module', name: 'sealed-snapshot-writer' });
  worker.postMessage({ key });
  return worker as unknown as SnapshotWorker;
}
