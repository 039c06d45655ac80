// The device's cache of sealed files in IndexedDB. It holds only sealed bytes, so nothing in it is
// readable without the record that refers to the file; losing it only costs a download.
import { del, get, keys, set } from 'idb-keyval';
import { ATTACHMENT_CACHE_MAX_BYTES } from './files';

const ATTACHMENT_PREFIX = 'att:';
const INDEX_KEY = 'att:index';
const PHOTO_PREFIX = 'photo:';

export interface CacheEntry {
  id: string;
  size: number;
  at: number;
}

/** The key-value store the cache lives in; the page's own IndexedDB store unless a test gives another. */
export interface CacheStore {
  get(key: string): Promise<unknown>;
  set(key: string, value: unknown): Promise<void>;
  del(key: string): Promise<void>;
  keys(): Promise<IDBValidKey[]>;
}

export const idbCacheStore: CacheStore = { get: (k) => get(k), set: (k, v) => set(k, v), del: (k) => del(k), keys: () => keys() };

function validEntries(value: unknown): CacheEntry[] {
  if (!Array.isArray(value)) return [];
  return value.filter((e): e is CacheEntry => typeof e === 'object' && e !== null && typeof e.id === 'string' && typeof e.size === 'number' && typeof e.at === 'number');
}

function asBytes(value: unknown): Uint8Array | null {
  if (value instanceof Uint8Array) return value;
  if (value instanceof ArrayBuffer) return new Uint8Array(value);
  return null;
}

// Index updates of several writes in one page must not interleave, or an entry would be lost.
let indexTurn: Promise<unknown> = Promise.resolve();

function inTurn<T>(step: () => Promise<T>): Promise<T> {
  const next = indexTurn.then(step, step);
  indexTurn = next.catch(() => undefined);
  return next;
}

/** The cached sealed bytes of an attachment, or null. */
export async function cachedAttachment(id: string, store: CacheStore = idbCacheStore): Promise<Uint8Array | null> {
  try {
    return asBytes(await store.get(ATTACHMENT_PREFIX + id));
  } catch {
    return null;
  }
}

/**
 * Keeps the sealed bytes and drops the oldest entries while the cache is over its bound; the newest
 * entry always stays, however large. Failures only cost the cached copy.
 */
export function cacheAttachment(id: string, sealed: Uint8Array, now: number, store: CacheStore = idbCacheStore, bound = ATTACHMENT_CACHE_MAX_BYTES): Promise<void> {
  return inTurn(async () => {
    await store.set(ATTACHMENT_PREFIX + id, sealed);
    const entries = validEntries(await store.get(INDEX_KEY)).filter((e) => e.id !== id);
    entries.push({ id, size: sealed.byteLength, at: now });
    let total = entries.reduce((sum, e) => sum + e.size, 0);
    while (total > bound && entries.length > 1) {
      const oldest = entries.shift()!;
      total -= oldest.size;
      await store.del(ATTACHMENT_PREFIX + oldest.id);
    }
    await store.set(INDEX_KEY, entries);
  }).catch(() => undefined);
}

export function uncacheAttachment(id: string, store: CacheStore = idbCacheStore): Promise<void> {
  return inTurn(async () => {
    await store.del(ATTACHMENT_PREFIX + id);
    const entries = validEntries(await store.get(INDEX_KEY));
    const kept = entries.filter((e) => e.id !== id);
    if (kept.length !== entries.length) await store.set(INDEX_KEY, kept);
  }).catch(() => undefined);
}

/** Removes every cached attachment (signing out). */
export function clearCachedAttachments(store: CacheStore = idbCacheStore): Promise<void> {
  return inTurn(async () => {
    for (const key of await store.keys()) if (typeof key === 'string' && key.startsWith(ATTACHMENT_PREFIX)) await store.del(key);
  }).catch(() => undefined);
}

export async function cachedPhoto(id: string, store: CacheStore = idbCacheStore): Promise<Uint8Array | null> {
  try {
    return asBytes(await store.get(PHOTO_PREFIX + id));
  } catch {
    return null;
  }
}

export async function cachePhoto(id: string, sealed: Uint8Array, store: CacheStore = idbCacheStore): Promise<void> {
  await store.set(PHOTO_PREFIX + id, sealed).catch(() => undefined);
}

export async function uncachePhoto(id: string, store: CacheStore = idbCacheStore): Promise<void> {
  await store.del(PHOTO_PREFIX + id).catch(() => undefined);
}
