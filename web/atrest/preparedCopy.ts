import { get, set } from 'idb-keyval';
import { SNAPSHOT_KEY } from '../store';
import { toB64url } from '../model';
import { b64urlBytes } from './cipher';
import { rawLocalStorage } from './localValues';
import { ctBytes, isEncryptedSnapshot, openSnapshot, type EncryptedSnapshot } from './snapshot';

/** The copy parked in the data folder across the restart that clears the old storage. */
export interface PreparedCopy {
  readonly v: 1;
  readonly local: [string, string][];
  readonly snapshot: { iv: string; ct: string } | null;
}

/** Every local-storage value exactly as stored, with the sealed snapshot entry when there is one. */
export function preparedCopy(stored: unknown): PreparedCopy {
  const local = rawLocalStorage.keys().map((k): [string, string] => [k, rawLocalStorage.get(k) ?? '']);
  const snapshot = isEncryptedSnapshot(stored) ? { iv: toB64url(stored.iv), ct: toB64url(ctBytes(stored.ct)) } : null;
  return { v: 1, local, snapshot };
}

export function parsePreparedCopy(text: string): PreparedCopy | null {
  try {
    const value = JSON.parse(text) as Partial<PreparedCopy> | null;
    if (!value || value.v !== 1 || !Array.isArray(value.local)) return null;
    const pairsOk = value.local.every((p) => Array.isArray(p) && p.length === 2 && typeof p[0] === 'string' && typeof p[1] === 'string');
    const snap = value.snapshot;
    const snapOk = snap === null || snap === undefined || (typeof snap.iv === 'string' && typeof snap.ct === 'string');
    return pairsOk && snapOk ? { v: 1, local: value.local, snapshot: snap ?? null } : null;
  } catch {
    return null;
  }
}

export function encryptedFromParts(parts: { iv: string; ct: string }): EncryptedSnapshot | null {
  const iv = b64urlBytes(parts.iv);
  const ct = b64urlBytes(parts.ct);
  if (!iv || !ct || iv.length !== 12) return null;
  return { qvenc: 1, iv, ct: ct.buffer as ArrayBuffer };
}

/** Writes the copy back and checks that every part reads back; false when any does not. */
export async function putBackPreparedCopy(copy: PreparedCopy): Promise<boolean> {
  for (const [key, value] of copy.local) rawLocalStorage.set(key, value);
  if (copy.snapshot) {
    const sealed = encryptedFromParts(copy.snapshot);
    if (!sealed) return false;
    await set(SNAPSHOT_KEY, sealed);
    const back: unknown = await get(SNAPSHOT_KEY);
    if (!isEncryptedSnapshot(back)) return false;
    try {
      await openSnapshot(back);
    } catch {
      return false;
    }
  }
  return copy.local.every(([key, value]) => rawLocalStorage.get(key) === value);
}
