import { get } from 'idb-keyval';
import { unreadableSnapshotSuffix } from '../store';
import { toB64url, utf8 } from '../model';
import { pairsOrEmpty } from './shellCalls';
import { ctBytes, isEncryptedSnapshot, unreadableSnapshotKeys } from './snapshot';
import type { UnreadableCopy } from './unreadable';

/** A copy of the data kept aside because no key at hand opens it. */
export interface KeptCopy {
  /** When it was set aside, in milliseconds since the epoch; null when not known. */
  readonly at: number | null;
  readonly bytes: number;
}

/** A set-aside entry's time, from the milliseconds after its name's prefix. */
function entryTime(name: string): number | null {
  const suffix = unreadableSnapshotSuffix(name);
  return /^\d{1,15}$/.test(suffix) ? Number(suffix) : null;
}

/**
 * The copies kept in files of the data folder and in IndexedDB, newest first. An entry that a
 * file also holds (the same IV) is one copy, listed once as the file.
 */
export async function keptCopies(): Promise<KeptCopy[]> {
  const out: KeptCopy[] = [];
  const inFiles = new Set<string>();
  for (const [name, text] of await pairsOrEmpty('at_rest_unreadable_list')) {
    let at: number | null = Number(/^unreadable-(\d+)\.json$/.exec(name)?.[1] ?? NaN);
    try {
      const copy = JSON.parse(text) as Partial<UnreadableCopy>;
      if (typeof copy.at === 'number') at = copy.at;
      for (const s of Array.isArray(copy.snapshots) ? copy.snapshots : []) if (typeof s?.iv === 'string') inFiles.add(s.iv);
    } catch {
      // listed all the same: it is kept
    }
    out.push({ at: Number.isFinite(at) ? at : null, bytes: utf8(text).length });
  }
  for (const name of await unreadableSnapshotKeys()) {
    const value: unknown = await get(name);
    if (!isEncryptedSnapshot(value) || inFiles.has(toB64url(value.iv))) continue;
    out.push({ at: entryTime(name), bytes: value.iv.length + ctBytes(value.ct).length });
  }
  return out.sort((a, b) => (b.at ?? 0) - (a.at ?? 0));
}
