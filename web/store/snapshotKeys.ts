/** Where the snapshot is stored: database, object store and key. */
export const SNAPSHOT_DB = 'keyval-store';
export const SNAPSHOT_OBJECT_STORE = 'keyval';
export const SNAPSHOT_KEY = 'quorvane.snapshot.v1';
