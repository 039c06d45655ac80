import { CHANGE_KINDS, isValidId } from '../model';
import type { ChangeKind } from '../model';
import { isB64url } from '../model';
import type { EncryptedChangeSet, EncryptedEntity } from './entityCipher';
import type { SealedBlob } from './sealed';

export const BLOB_PLAINTEXT_MAX = 262_144;
export const KEY_BLOB_PLAINTEXT_MAX = 1_024;
export const CHANGES_PER_KIND_MAX = 500;
export const KEY_VERSION_MAX = 1_000_000;

const IV_CHARS = 16;
// 12 bytes of IV aside, the shortest output is the 16-byte tag of an empty plaintext.
const CT_CHARS_MIN = 22;

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

export function validSealedBlob(value: unknown, bound: number = BLOB_PLAINTEXT_MAX): value is SealedBlob {
  if (!isObject(value) || value.v !== 1) return false;
  const { iv, ct } = value;
  if (typeof iv !== 'string' || iv.length !== IV_CHARS || !isB64url(iv)) return false;
  if (typeof ct !== 'string' || !isB64url(ct)) return false;
  return ct.length >= CT_CHARS_MIN && ct.length <= Math.ceil((bound * 4) / 3) + 4;
}

/** A clean copy holding only the known fields, or null. */
export function validateEncryptedEntity(value: unknown): EncryptedEntity | null {
  if (!isObject(value)) return null;
  const { id, updatedAt, deleted, kv, enc } = value;
  if (!isValidId(id)) return null;
  if (typeof updatedAt !== 'number' || !Number.isFinite(updatedAt)) return null;
  if (typeof deleted !== 'boolean') return null;
  if (!validSealedBlob(enc)) return null;
  const out: EncryptedEntity = { id, updatedAt, deleted, enc: { v: 1, iv: enc.iv, ct: enc.ct } };
  if (kv !== undefined) {
    if (typeof kv !== 'number' || !Number.isInteger(kv) || kv < 1 || kv > KEY_VERSION_MAX) return null;
    out.kv = kv;
  }
  return out;
}

export interface ValidatedChanges {
  changes: EncryptedChangeSet;
  rejected: number;
}

/** Bad entries are dropped and counted; a kind that is not a list or too long voids the whole set. */
export function validateEncryptedChanges(value: unknown, maxPerKind: number = CHANGES_PER_KIND_MAX, allowed: readonly ChangeKind[] = CHANGE_KINDS): ValidatedChanges | null {
  if (!isObject(value)) return null;
  const changes = {} as EncryptedChangeSet;
  let rejected = 0;
  for (const kind of CHANGE_KINDS) {
    const entries = value[kind];
    changes[kind] = [];
    if (entries === undefined) continue;
    if (!allowed.includes(kind)) {
      if (Array.isArray(entries)) rejected += entries.length;
      continue;
    }
    if (!Array.isArray(entries) || entries.length > maxPerKind) return null;
    for (const entry of entries) {
      const clean = validateEncryptedEntity(entry);
      if (clean) changes[kind].push(clean);
      else rejected++;
    }
  }
  return { changes, rejected };
}
