// The worker that reads a chosen backup file off the page's thread.
import { answerRestoreRead, type RestoreReadReply, type RestoreReadRequest } from './restoreReading';

const scope = self as unknown as {
  addEventListener(type: 'message', listener: (event: MessageEvent<RestoreReadRequest>) => void): void;
  postMessage(message: RestoreReadReply): void;
};

scope.addEventListener('message', (event) => {
  void answerRestoreRead(event.data, (reply) => scope.postMessage(reply));
});
