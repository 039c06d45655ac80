import type { SnapshotWorker } from '../store';
import { isRecovering } from './state';

/**
 * Starts the writer worker that seals with `key`, or null where there are no workers. While a
 * recovered copy is written nothing reaches the worker, so no save of the application lands over
 * it; the page reloads once the copy is in place.
 */
export function sealingWriter(key: CryptoKey): SnapshotWorker | null {
  if (typeof Worker !== 'function') return null;
  const worker = new Worker(new URL('./sealedWriter.worker.ts', import.meta.url), { type: 'module', name: 'sealed-snapshot-writer' });
  worker.postMessage({ key });
  return {
    postMessage: (message) => {
      if (!isRecovering()) worker.postMessage(message);
    },
    addEventListener: ((type: 'message' | 'error', listener: (event: Event) => void) => worker.addEventListener(type, listener)) as SnapshotWorker['addEventListener'],
    terminate: () => worker.terminate(),
  };
}
