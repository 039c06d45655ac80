// A stand-in for the file-sealing worker, for the tests of the page's side.
import { webcrypto } from 'node:crypto';
import { pickAesGcm, type AesGcm } from './fileSeal';
import { answerSealRequest, type SealRequest } from './sealRequests';
import type { SealPort } from './sealWorker';

type Listener = (event: { data?: unknown }) => void;

/** What the stand-in does with a request: answer it, fail as a worker that dies, or answer nonsense. */
export type FakeBehaviour = 'answer' | 'error' | 'garbled';

/**
 * Workers as the page sees them: messages cross by structured clone, so handed-over buffers leave
 * the sender as they do between real threads. `log` counts what the page did with them.
 */
export function fakeSealWorker(behave: FakeBehaviour = 'answer', cipher: AesGcm = pickAesGcm(webcrypto.subtle as unknown as SubtleCrypto)) {
  const log = { started: 0, handedBytes: [] as number[], terminated: 0 };
  const start = (): SealPort => {
    log.started += 1;
    const listeners = new Map<string, Listener[]>();
    const emit = (type: string, data?: unknown) => listeners.get(type)?.forEach((l) => l({ data }));
    return {
      postMessage(message, transfer) {
        log.handedBytes.push(...(transfer as ArrayBuffer[]).map((b) => b.byteLength));
        const request = structuredClone(message, { transfer }) as SealRequest;
        setTimeout(() => {
          if (behave === 'error') return emit('error');
          if (behave === 'garbled') return emit('message', { nothing: 'useful' });
          void answerSealRequest(request, cipher).then((reply) => emit('message', structuredClone(reply, { transfer: reply.ok ? [reply.bytes.buffer] : [] })));
        });
      },
      addEventListener(type, listener) {
        listeners.set(type, [...(listeners.get(type) ?? []), listener]);
      },
      terminate() {
        log.terminated += 1;
      },
    };
  };
  return { start, log };
}
