/** Where the snapshot is stored: database, object store and key. */
export const SNAPSHOT_DB = 'keyval-store';
export const SNAPSHOT_OBJECT_STORE = 'keyval';
export const SNAPSHOT_KEY = 'quorvane.snapshot.v1';
/** The first screen saved beside the snapshot (see firstScreen.ts). */
export const FIRST_SCREEN_KEY = 'quorvane.firstScreen.v1';
