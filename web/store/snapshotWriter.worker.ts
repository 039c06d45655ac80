// The worker that stores the snapshot off the page's thread (see snapshotDelta.ts).
import { createStore } from 'idb-keyval';
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE } from './snapshotKeys';
import { serveSnapshotWriter, type WriterEndpoint } from './snapshotWriter';

serveSnapshotWriter(self as unknown as WriterEndpoint, () => createStore(SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE), SNAPSHOT_KEY);
