import { get, keys } from 'idb-keyval';
import { isUnreadableSnapshotKey, SNAPSHOT_KEY } from '../store';
import { toB64url } from '../model';
import { isOwnKey, rawLocalStorage } from './localValues';
import { keepUnreadable, pairsOrEmpty, takeRestore } from './shellCalls';
import { ctBytes, isEncryptedSnapshot } from './snapshot';

/** What a copy that could not be opened holds, as kept in a file of the data folder. */
export interface UnreadableCopy {
  readonly v: 1;
  readonly at: number;
  readonly snapshots: { name: string; iv: string; ct: string }[];
  readonly local: [string, string][];
  readonly waiting: string | null;
}

/** `only`, when given, names the snapshot entries the copy takes; by default every set-aside one. */
export async function buildUnreadableCopy(now: () => number = Date.now, only?: readonly string[]): Promise<UnreadableCopy> {
  const snapshots: UnreadableCopy['snapshots'] = [];
  const names = (await keys())
    .filter((k): k is string => typeof k === 'string' && (k === SNAPSHOT_KEY || isUnreadableSnapshotKey(k)))
    .filter((k) => !only || only.includes(k))
    .sort();
  for (const name of names) {
    const value: unknown = await get(name);
    if (isEncryptedSnapshot(value)) snapshots.push({ name, iv: toB64url(value.iv), ct: toB64url(ctBytes(value.ct)) });
  }
  const local = rawLocalStorage
    .keys()
    .filter(isOwnKey)
    .map((k): [string, string] => [k, rawLocalStorage.get(k) ?? '']);
  const waiting = await takeRestore().catch(() => null);
  return { v: 1, at: now(), snapshots, local, waiting };
}

/**
 * Stores the data that no longer opens aside as a file of the data folder and reads it back.
 * True only when the file holds the copy; never rejects (a failure is logged), so that what
 * follows a keep, a deletion above all, is left undone when it gives false.
 */
export async function keepUnreadableCopy(only?: readonly string[]): Promise<boolean> {
  try {
    const text = JSON.stringify(await buildUnreadableCopy(Date.now, only));
    const path = await keepUnreadable(text);
    const name = typeof path === 'string' ? path.slice(path.lastIndexOf('/') + 1) : '';
    const kept = (await pairsOrEmpty('at_rest_unreadable_list')).some(([n, content]) => n === name && content === text);
    if (!kept) throw new Error("the file didn't read back");
    return true;
  } catch (error) {
    console.error("Quorvane: couldn't write the old copy to a file before starting fresh", error);
    return false;
  }
}
