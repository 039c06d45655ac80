import { CHANGE_KINDS } from '../model';
import type { ChangeKind, ChangeSet, EntityOfKind } from '../model';
import { KEY_BYTES, utf8 } from '../model';
import { decryptBytes, encryptBytes } from './sealed';
import type { SealedBlob } from './sealed';

/** A record as it travels: the fields the service may read in clear, the rest sealed in `enc`. */
export interface EncryptedEntity {
  id: string;
  updatedAt: number;
  deleted: boolean;
  /** The list-key version, for records of shared lists only. */
  kv?: number;
  enc: SealedBlob;
}

export type EncryptedChangeSet = { [K in ChangeKind]: EncryptedEntity[] };

interface SyncedRecord {
  id: string;
  updatedAt: number;
  deleted: boolean;
}

export interface EntityCipher {
  encryptEntity<K extends ChangeKind>(kind: K, entity: EntityOfKind[K]): EncryptedEntity;
  decryptEntity<K extends ChangeKind>(kind: K, record: EncryptedEntity): EntityOfKind[K];
}

const decoder = new TextDecoder();

/** The label binds a blob to its kind and id, so a record cannot be replayed under another one. */
function labelOf(kind: ChangeKind, id: string): string {
  return `${kind}:${id}`;
}

function seal(key: Uint8Array, kind: ChangeKind, entity: SyncedRecord): EncryptedEntity {
  return {
    id: entity.id,
    updatedAt: entity.updatedAt,
    deleted: entity.deleted,
    enc: encryptBytes(key, utf8(JSON.stringify(entity)), labelOf(kind, entity.id)),
  };
}

function open<K extends ChangeKind>(key: Uint8Array, kind: K, record: EncryptedEntity): EntityOfKind[K] {
  const inner = JSON.parse(decoder.decode(decryptBytes(key, record.enc, labelOf(kind, record.id)))) as EntityOfKind[K];
  if (typeof inner !== 'object' || inner === null || inner.id !== record.id) throw new Error('entity id mismatch');
  // The service may stamp the clear fields; its stamp wins.
  if (typeof record.updatedAt === 'number' && Number.isFinite(record.updatedAt)) inner.updatedAt = record.updatedAt;
  if (typeof record.deleted === 'boolean') inner.deleted = record.deleted;
  return inner;
}

export function createCipher(dataKey: Uint8Array): EntityCipher {
  if (dataKey.length !== KEY_BYTES) throw new Error('data key must be 32 bytes');
  const key = dataKey.slice();
  return {
    encryptEntity: (kind, entity) => seal(key, kind, entity),
    decryptEntity: (kind, record) => open(key, kind, record),
  };
}

/** Encrypts with the newest list key; opens each record with the version it names. */
export function createShareCipher(keys: ReadonlyMap<number, Uint8Array> | Record<number, Uint8Array>): EntityCipher {
  const entries: [number, Uint8Array][] = keys instanceof Map ? [...keys.entries()] : Object.entries(keys).map(([v, k]) => [Number(v), k]);
  const byVersion = new Map<number, Uint8Array>();
  for (const [version, key] of entries) {
    if (!Number.isInteger(version) || version <= 0) continue;
    if (key.length !== KEY_BYTES) throw new Error('list key must be 32 bytes');
    byVersion.set(version, key.slice());
  }
  if (byVersion.size === 0) throw new Error('a share cipher needs at least one key');
  const newest = Math.max(...byVersion.keys());
  const newestKey = byVersion.get(newest)!;
  return {
    encryptEntity: (kind, entity) => ({ ...seal(newestKey, kind, entity), kv: newest }),
    decryptEntity: (kind, record) => {
      const version = record.kv ?? 1;
      const key = byVersion.get(version);
      if (!key) throw new Error(`no key for version ${version}`);
      return open(key, kind, record);
    },
  };
}

export function encryptChanges(cipher: EntityCipher, changes: ChangeSet): EncryptedChangeSet {
  const out = {} as EncryptedChangeSet;
  for (const kind of CHANGE_KINDS) {
    const records = changes[kind] as EntityOfKind[typeof kind][] | undefined;
    if (!Array.isArray(records)) throw new Error(`change set lacks ${kind}`);
    out[kind] = records.map((entity) => cipher.encryptEntity(kind, entity));
  }
  return out;
}

export interface DecryptedChanges {
  changes: ChangeSet;
  failed: number;
}

/** One unreadable record never stops the others: it is dropped and counted. */
export function decryptChanges(cipher: EntityCipher, encrypted: Partial<Record<ChangeKind, unknown>>): DecryptedChanges {
  const changes = {} as Record<ChangeKind, unknown[]>;
  let failed = 0;
  for (const kind of CHANGE_KINDS) {
    const out: unknown[] = [];
    const entries = encrypted[kind];
    for (const entry of Array.isArray(entries) ? entries : []) {
      if (typeof entry !== 'object' || entry === null) continue;
      if (!('enc' in entry)) {
        failed++;
        continue;
      }
      try {
        out.push(cipher.decryptEntity(kind, entry as EncryptedEntity));
      } catch {
        failed++;
      }
    }
    changes[kind] = out;
  }
  return { changes: changes as ChangeSet, failed };
}
