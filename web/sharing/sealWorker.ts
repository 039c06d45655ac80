// Sealing and opening large files in a worker of their own: the cipher runs over megabytes, and on
// the page's thread that holds every frame until it is done. The bytes are handed over, not copied.
import type { Attachment } from '../model';
import { openAttachment, sealAttachment } from './fileSeal';
import { handOver, replyError, type SealReply, type SealRequest } from './sealRequests';

/**
 * From this size on a file is sealed and opened in the worker. Below it the page's own stall is
 * shorter than a frame, while starting a worker would make the file wait a tenth of a second or more.
 */
export const OFF_PAGE_MIN_BYTES = 256 * 1024;

/** The operations of a started worker this module uses (a real Worker, or a stand-in in tests). */
export interface SealPort {
  postMessage(message: SealRequest, transfer: Transferable[]): void;
  addEventListener(type: 'message' | 'error' | 'messageerror', listener: (event: { data?: unknown }) => void): void;
  terminate(): void;
}

/** Starts a worker, or gives null where the page has none (then the page seals on its own thread). */
export type StartSealWorker = () => SealPort | null;

export const startSealWorker: StartSealWorker = () => (typeof Worker === 'function' ? new Worker(new URL('./fileSeal.worker.ts', import.meta.url), { type: 'module', name: 'file-seal' }) : null);

function isReply(data: unknown): data is SealReply {
  if (typeof data !== 'object' || data === null) return false;
  const reply = data as { ok?: unknown; bytes?: unknown; message?: unknown };
  return reply.ok === true ? reply.bytes instanceof Uint8Array : reply.ok === false && typeof reply.message === 'string';
}

/**
 * Runs `request` in a worker of its own and ends the worker once it has answered. A worker that
 * cannot start, fails or dies fails the call as a failed cipher would; what it was handed stays
 * where the caller got it from (the chosen file, the cache, the service).
 */
function inWorker(port: SealPort, request: SealRequest, bytes: Uint8Array<ArrayBuffer>): Promise<Extract<SealReply, { ok: true }>> {
  return new Promise((resolve, reject) => {
    let over = false;
    const settle = (reply: SealReply | null) => {
      if (over) return;
      over = true;
      port.terminate();
      if (reply === null) reject(workerFailed());
      else if (reply.ok) resolve(reply);
      else reject(replyError(reply));
    };
    port.addEventListener('message', ({ data }) => settle(isReply(data) ? data : null));
    port.addEventListener('error', () => settle(null));
    port.addEventListener('messageerror', () => settle(null));
    try {
      port.postMessage(request, [bytes.buffer]);
    } catch {
      settle(null);
    }
  });
}

function started(start: StartSealWorker, size: number): SealPort | null | 'failed' {
  if (size < OFF_PAGE_MIN_BYTES) return null;
  try {
    return start();
  } catch {
    return 'failed';
  }
}

function workerFailed(): Error {
  return new Error('the file could not be sealed or opened');
}

/**
 * `sealAttachment`, in a worker for a large file. `bytes` are handed to the worker: the caller's
 * view is empty afterwards.
 */
export async function sealFile(bytes: Uint8Array, fileId: string, start: StartSealWorker = startSealWorker): Promise<{ sealed: Uint8Array; key: string }> {
  const port = started(start, bytes.byteLength);
  if (port === 'failed') throw workerFailed();
  if (port === null) return sealAttachment(bytes, fileId);
  const given = handOver(bytes);
  const reply = await inWorker(port, { op: 'seal', id: fileId, bytes: given }, given);
  if (reply.key === undefined) throw workerFailed();
  return { sealed: reply.bytes, key: reply.key };
}

/**
 * `openAttachment`, in a worker for a large file. `sealed` is handed to the worker: the caller's
 * view is empty afterwards.
 */
export async function openFile(sealed: Uint8Array, attachment: Pick<Attachment, 'id' | 'key'>, start: StartSealWorker = startSealWorker): Promise<Uint8Array> {
  const port = started(start, sealed.byteLength);
  if (port === 'failed') throw workerFailed();
  if (port === null) return openAttachment(sealed, attachment);
  const given = handOver(sealed);
  return (await inWorker(port, { op: 'open', id: attachment.id, key: attachment.key, sealed: given }, given)).bytes;
}
