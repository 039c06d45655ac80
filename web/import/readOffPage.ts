// Reading a chosen export in a worker of its own, so that the page keeps drawing and answering
// while a file of tens of thousands of rows is parsed. Where the page has no worker, or the worker
// cannot start or dies, the page reads the file itself: slower to answer, the same result.
import { getLocale, getLocaleTable } from '../i18n';
import type { ReadImport } from './chosenFiles';
import { joinReplies, readMerged, type ReadRequest } from './readRequests';
import type { ImportOptions, ImportSourceId } from './types';

/** The operations of a started worker this module uses (a real Worker, or a stand-in in tests). */
export interface ReadPort {
  postMessage(message: ReadRequest): void;
  addEventListener(type: 'message' | 'error' | 'messageerror', listener: (event: { data?: unknown }) => void): void;
  terminate(): void;
}

/** Starts a worker, or gives null where the page has none. */
export type StartReadWorker = () => ReadPort | null;

export const startReadWorker: StartReadWorker = () => (typeof Worker === 'function' ? new Worker(new URL('./read.worker.ts', import.meta.url), { type: 'module', name: 'import-reader' }) : null);

/**
 * The chosen files read by the source, with copies of repeating tasks merged (what is already in
 * the store is still to be left out). Fails as the reading on the page fails: with an error; and
 * when `signal` aborts, with an "AbortError".
 */
export function readFilesOffPage(source: ImportSourceId, files: readonly File[], options: ImportOptions, start: StartReadWorker = startReadWorker, signal?: AbortSignal): Promise<ReadImport> {
  let port: ReadPort | null;
  try {
    port = start();
  } catch {
    port = null;
  }
  if (port === null) return readMerged(source, files, options);
  const worker = port;
  return new Promise((resolve, reject) => {
    const join = joinReplies();
    let over = false;
    const finish = (then: () => void) => {
      if (over) return;
      over = true;
      worker.terminate();
      then();
    };
    const fallBack = () => finish(() => void readMerged(source, files, options).then(resolve, reject));
    // A cancelled reading stops its worker at once: a large file may take it seconds more.
    signal?.addEventListener('abort', () => finish(() => reject(new DOMException('the reading was cancelled', 'AbortError'))), { once: true });
    worker.addEventListener('message', ({ data }) => {
      const joined = join(data);
      if (joined === 'failed') finish(() => reject(new Error('the file could not be read')));
      else if (joined !== null) finish(() => resolve(joined));
    });
    worker.addEventListener('error', fallBack);
    worker.addEventListener('messageerror', fallBack);
    try {
      worker.postMessage({ source, files, options, language: getLocale(), table: getLocaleTable() });
    } catch {
      fallBack();
    }
  });
}
