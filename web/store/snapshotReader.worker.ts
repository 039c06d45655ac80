// The worker that reads the stored snapshot off the page's thread and hands it over in pieces
// (see snapshotPieces.ts). The page ends it once all is over, so its copy does not stay.
import { createStore, get } from 'idb-keyval';
import { IdbConnection } from './idbConnection';
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE } from './snapshotKeys';
import { serveSnapshotReader, type ReaderEndpoint } from './snapshotReader';

const connection = new IdbConnection(() => createStore(SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE));
serveSnapshotReader(self as unknown as ReaderEndpoint, () => connection.run((db) => get(SNAPSHOT_KEY, db)));
