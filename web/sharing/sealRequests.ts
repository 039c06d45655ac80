// What the page and the file-sealing worker say to each other, and the worker's side of it. The
// worker seals and opens with the page's own sealing code, so a file comes out the same wherever
// it was sealed.
import { openAttachment, pickAesGcm, sealAttachment, type AesGcm } from './fileSeal';

export type SealRequest = { readonly op: 'seal'; readonly id: string; readonly bytes: Uint8Array } | { readonly op: 'open'; readonly id: string; readonly key: string; readonly sealed: Uint8Array };

/** The result bytes (and, for a seal, the new key), or the error the cipher threw, by name and message. */
export type SealReply = { readonly ok: true; readonly bytes: Uint8Array; readonly key?: string } | { readonly ok: false; readonly name: string; readonly message: string; readonly dom: boolean };

/** Seals or opens what the request holds; never throws, a failure is a reply of its own. */
export async function answerSealRequest(request: SealRequest, cipher: AesGcm = pickAesGcm()): Promise<SealReply> {
  try {
    if (request.op === 'seal') {
      const { sealed, key } = await sealAttachment(request.bytes, request.id, cipher);
      return { ok: true, bytes: sealed, key };
    }
    return { ok: true, bytes: await openAttachment(request.sealed, { id: request.id, key: request.key }, cipher) };
  } catch (error) {
    // Told by its tag rather than by class, which may belong to another realm than the page's.
    const dom = Object.prototype.toString.call(error) === '[object DOMException]';
    const { name, message } = error instanceof Error || dom ? (error as Error) : { name: 'Error', message: String(error) };
    return { ok: false, name, message, dom };
  }
}

/** The error of a failed reply, of the same kind and wording as the page's own cipher would throw. */
export function replyError(reply: Extract<SealReply, { ok: false }>): Error {
  if (reply.dom) return new DOMException(reply.message, reply.name);
  const error = new Error(reply.message);
  error.name = reply.name;
  return error;
}

/**
 * The buffer to hand over for `view`: its own when the view spans it whole, else a copy of just
 * the view, so handing it over never takes bytes the view does not show.
 */
export function handOver(view: Uint8Array): Uint8Array<ArrayBuffer> {
  const whole = view.buffer instanceof ArrayBuffer && view.byteOffset === 0 && view.byteLength === view.buffer.byteLength;
  return whole ? (view as Uint8Array<ArrayBuffer>) : view.slice();
}
