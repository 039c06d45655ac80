// The worker that reads a chosen export off the page's thread: a file of tens of thousands of rows
// takes seconds to parse, and on the page that would hold every frame until it was done.
import { answerReadRequest, type ReadReply, type ReadRequest } from './readRequests';

const scope = self as unknown as {
  addEventListener(type: 'message', listener: (event: MessageEvent<ReadRequest>) => void): void;
  postMessage(message: ReadReply): void;
};

scope.addEventListener('message', (event) => {
  void answerReadRequest(event.data, (reply) => scope.postMessage(reply));
});
