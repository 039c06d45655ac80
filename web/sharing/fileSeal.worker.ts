// The worker that seals or opens one large file off the page's thread. The page starts one per
// file, hands it the bytes and ends it once it has answered.
import { answerSealRequest, type SealRequest } from './sealRequests';

const scope = self as unknown as {
  addEventListener(type: 'message', listener: (event: MessageEvent<SealRequest>) => void): void;
  postMessage(message: unknown, transfer: Transferable[]): void;
};

scope.addEventListener('message', (event) => {
  void answerSealRequest(event.data).then((reply) => scope.postMessage(reply, reply.ok ? [reply.bytes.buffer] : []));
});
