import { headTransfers, PIECE_ITEMS, readerMessages, type ReaderMessage } from './snapshotPieces';

/** The worker's end of the reader's channel. */
export interface ReaderEndpoint {
  postMessage(message: ReaderMessage, transfer?: Transferable[]): void;
  /** Each message from the page asks for one more piece. */
  addEventListener(type: 'message', listener: () => void): void;
}

/**
 * Pieces sent before the page asks for more. Messages that queue up while the page is busy can
 * be run one after another with nothing between them: with every piece sent at once a cold
 * start had a 155 ms stretch that ended as the last pieces arrived.
 */
const AHEAD = 2;

function describe(error: unknown): string {
  return error instanceof Error ? `${error.name}: ${error.message}` : String(error);
}

/**
 * Reads the stored value with `read` and sends it to the page: the head (its buffers moved, not
 * copied), then one piece for each one the page has taken, then the end; or the failure.
 */
export function serveSnapshotReader(endpoint: ReaderEndpoint, read: () => Promise<unknown>, size: number = PIECE_ITEMS): void {
  let messages: Iterator<ReaderMessage> | null = null;
  let credit = AHEAD;
  const send = (message: ReaderMessage, transfer: Transferable[] = []) => {
    try {
      endpoint.postMessage(message, transfer);
    } catch (error) {
      messages = null;
      endpoint.postMessage({ op: 'failed', error: describe(error) });
    }
  };
  const pump = () => {
    for (; messages && credit > 0; credit--) {
      const next = messages.next();
      if (next.done) messages = null;
      else send(next.value);
    }
  };
  endpoint.addEventListener('message', () => {
    credit++;
    pump();
  });
  read().then(
    (value) => {
      messages = readerMessages(value, size);
      const head = messages.next();
      if (head.done) return;
      send(head.value, head.value.op === 'head' && head.value.found ? headTransfers(head.value.value) : []);
      pump();
    },
    (error: unknown) => send({ op: 'failed', error: describe(error) }),
  );
}
