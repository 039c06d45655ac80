import { get, keys } from 'idb-keyval';
import { isUnreadableSnapshotKey, SNAPSHOT_KEY } from '../store';
import { toB64url } from '../model';
import { isOwnKey, rawLocalStorage } from './localValues';
import { keepUnreadable, takeRestore } from './shellCalls';
import { ctBytes, isEncryptedSnapshot } from './snapshot';

/** What a copy that could not be opened holds, as kept in a file of the data folder. */
export interface UnreadableCopy {
  readonly v: 1;
  readonly at: number;
  readonly snapshots: { name: string; iv: string; ct: string }[];
  readonly local: [string, string][];
  readonly waiting: string | null;
}

export async function buildUnreadableCopy(now: () => number = Date.now): Promise<UnreadableCopy> {
  const snapshots: UnreadableCopy['snapshots'] = [];
  const names = (await keys())
    .filter((k): k is string => typeof k === 'string' && (k === SNAPSHOT_KEY || isUnreadableSnapshotKey(k)))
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

/** Stores the data that no longer opens aside as a file; never fails. */
export async function keepUnreadableCopy(): Promise<void> {
  try {
    await keepUnreadable(JSON.stringify(await buildUnreadableCopy()));
  } catch (error) {
    console.error("Quorvane: couldn't write the old copy to a file before starting fresh", error);
  }
}
