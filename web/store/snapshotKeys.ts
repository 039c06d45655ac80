/** Where the snapshot is stored: database, object store and key. */
export const SNAPSHOT_DB = 'keyval-store';
export const SNAPSHOT_OBJECT_STORE = 'keyval';
export const SNAPSHOT_KEY = 'quorvane.snapshot.v1';
/** The first screen saved beside the snapshot (see firstScreen.ts). */
export const FIRST_SCREEN_KEY = 'quorvane.firstScreen.v1';

/**
 * A stored snapshot that could not be used is kept aside under this key, or under it followed by
 * "." and a time in milliseconds, where a later recovery looks for it.
 */
export const UNREADABLE_SNAPSHOT_KEY = `${SNAPSHOT_KEY}.unreadable`;
/** Where earlier versions kept such snapshots, followed by a time: still read, no longer written. */
export const OLD_UNREADABLE_SNAPSHOT_PREFIX = 'quorvane.snapshot.unreadable.';

export function isUnreadableSnapshotKey(key: IDBValidKey): key is string {
  return typeof key === 'string' && (key.startsWith(UNREADABLE_SNAPSHOT_KEY) || key.startsWith(OLD_UNREADABLE_SNAPSHOT_PREFIX));
}

/** What follows the set-aside prefix of such a key: the time, or "" for the bare key. */
export function unreadableSnapshotSuffix(key: string): string {
  const prefix = key.startsWith(OLD_UNREADABLE_SNAPSHOT_PREFIX) ? OLD_UNREADABLE_SNAPSHOT_PREFIX : UNREADABLE_SNAPSHOT_KEY;
  return key.slice(prefix.length).replace(/^\./, '');
}
