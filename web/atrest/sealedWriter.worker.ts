// The snapshot writer, sealing each save with the page's at-rest key before it stores it. The key
// (non-extractable) comes in the first message; the writer's own messages follow.
import { createStore } from 'idb-keyval';
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE, serveSnapshotWriter, type WriterEndpoint } from '../store';
import { sealSnapshotJson } from './snapshot';

interface KeyMessage {
  readonly key: CryptoKey;
}

const scope = self as unknown as WriterEndpoint & {
  addEventListener(type: 'message', listener: (event: MessageEvent<KeyMessage>) => void): void;
  removeEventListener(type: 'message', listener: (event: MessageEvent<KeyMessage>) => void): void;
};

function first(event: MessageEvent<KeyMessage>): void {
  scope.removeEventListener('message', first);
  const { key } = event.data;
  serveSnapshotWriter(
    scope,
    () => createStore(SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE),
    SNAPSHOT_KEY,
    (json) => sealSnapshotJson(json, key),
  );
}

scope.addEventListener('message', first);
