import { del, get, keys, set } from 'idb-keyval';
import type { AtRestCodec, Snapshot, StoredSnapshotRead } from '../store';
import { FIRST_SCREEN_KEY, handOverStoredSnapshot, isUnreadableSnapshotKey, readStoredSnapshot, runStepsInTurns, SNAPSHOT_KEY, UNREADABLE_SNAPSHOT_KEY } from '../store';
import { parseJsonInSteps, utf8 } from '../model';
import { openWithPlatform, sealWithPlatform } from './cipher';
import { hasSealedLocalValues } from './localValues';
import { isRecovering, platformKey, whenWritesAllowed } from './state';

export const RECOVERED_PREFIX = `${SNAPSHOT_KEY}.recovered.`;
const AAD = utf8(`quorvane-at-rest:${SNAPSHOT_KEY}`);

/** The snapshot as it lies in IndexedDB when sealed. */
export interface EncryptedSnapshot {
  readonly qvenc: 1;
  readonly iv: Uint8Array;
  readonly ct: ArrayBuffer | Uint8Array;
}

export function isEncryptedSnapshot(value: unknown): value is EncryptedSnapshot {
  return typeof value === 'object' && value !== null && (value as { qvenc?: unknown }).qvenc === 1 && (value as { iv?: unknown }).iv instanceof Uint8Array;
}

export function ctBytes(ct: ArrayBuffer | Uint8Array): Uint8Array {
  return ct instanceof Uint8Array ? ct : new Uint8Array(ct);
}

/** Seals the snapshot's UTF-8 JSON text; a fresh IV for every seal. */
export async function sealSnapshotJson(json: Uint8Array, key: CryptoKey): Promise<EncryptedSnapshot> {
  const { iv, ct } = await sealWithPlatform(key, json, AAD);
  return { qvenc: 1, iv, ct: ct.buffer as ArrayBuffer };
}

export async function sealSnapshot(snapshot: unknown, key: CryptoKey | null = platformKey()): Promise<EncryptedSnapshot> {
  if (!key) throw new Error('no key');
  return sealSnapshotJson(utf8(JSON.stringify(snapshot)), key);
}

/** Rejects when the snapshot does not open under the key. */
export async function openSnapshot(sealed: EncryptedSnapshot, key: CryptoKey | null = platformKey()): Promise<unknown> {
  if (!key) throw new Error('no key');
  const plain = await openWithPlatform(key, { iv: sealed.iv, ct: ctBytes(sealed.ct) }, AAD);
  // A large snapshot's text is parsed a piece at a time, so the page keeps drawing meanwhile.
  return runStepsInTurns(parseJsonInSteps(plain));
}

/**
 * Keeps a snapshot the key cannot open under the unreadable key (or that key plus the time when
 * taken), and deletes the main entry only once the copy reads back.
 */
export async function setAsideUnreadableSnapshot(value: unknown, now: () => number = Date.now): Promise<void> {
  console.error("Quorvane: this computer's copy can't be opened with the key in the keychain; it is set aside and Quorvane starts empty");
  let target = UNREADABLE_SNAPSHOT_KEY;
  // Never over a copy kept aside before: the time, or the next free millisecond after it.
  for (let at = now(); (await get(target)) !== undefined; at++) target = `${UNREADABLE_SNAPSHOT_KEY}.${at}`;
  await set(target, value);
  if ((await get(target)) !== undefined) await del(SNAPSHOT_KEY);
}

/** The stored snapshot, opened; null when absent or when it cannot be opened (then set aside). */
export async function loadStoredSnapshot(): Promise<unknown> {
  const stored: unknown = await get(SNAPSHOT_KEY);
  if (stored === undefined || stored === null) return null;
  return openStoredSnapshot(stored);
}

let unopenable: (() => void) | null = null;

/** What the page does when the stored snapshot does not open with the key it holds. */
export function onUnopenableSnapshot(then: (() => void) | null): void {
  unopenable = then;
}

async function openStoredSnapshot(stored: unknown): Promise<unknown> {
  if (!isEncryptedSnapshot(stored)) return stored;
  try {
    return await openSnapshot(stored);
  } catch {
    // Said at once, and the application's saves wait until the person has chosen.
    if (platformKey()) unopenable?.();
    await setAsideUnreadableSnapshot(stored);
    return null;
  }
}

export async function saveStoredSnapshot(snapshot: unknown): Promise<void> {
  if (isRecovering()) return;
  await set(SNAPSHOT_KEY, platformKey() ? await sealSnapshot(snapshot) : snapshot);
}

/** The store's persistence goes through this: the sealed form in, the opened form out. */
export const snapshotCodec: AtRestCodec = {
  read: (stored) => openStoredSnapshot(stored),
  async write(snapshot: Snapshot) {
    // While writes are held the application's saves must not land, nor fail (a failing save would
    // carry the application's state over a reload): they wait, for good while a recovered copy is
    // written. Asked again once sealed: a recovery may have begun meanwhile.
    await whenWritesAllowed();
    const value = platformKey() ? await sealSnapshot(snapshot) : snapshot;
    await whenWritesAllowed();
    return value;
  },
  // The first screen beside the snapshot: a copy that cannot be opened is only not used (the
  // next save replaces it), and a plain one is not used while sealing is on.
  async open(stored) {
    if (isEncryptedSnapshot(stored)) return openSnapshot(stored);
    if (platformKey()) throw new Error('a plain first screen while sealing is on');
    return stored;
  },
};

/** The bootstrap's last read of the snapshot; null once something here wrote it. */
let lastRead: StoredSnapshotRead | null = null;

/** Starts a read of the stored snapshot, the same one the store makes (off the page's thread). */
function startRead(): StoredSnapshotRead {
  return readStoredSnapshot(() => get(SNAPSHOT_KEY));
}

/**
 * Gives the store the bootstrap's read of the snapshot (its records may still be arriving), so
 * that the whole value is not read twice. Only for the bootstrap, at a point where nothing has
 * written the snapshot since.
 */
export function handOverSnapshotRead(): void {
  if (lastRead) handOverStoredSnapshot(lastRead.value);
  lastRead = null;
}

/** 1 when the plain snapshot was sealed and read back, 0 when there was nothing to seal, -1 on failure. */
export async function encryptSnapshotInPlace(): Promise<1 | 0 | -1> {
  let plain: unknown;
  try {
    lastRead = null;
    const read = startRead();
    // The head tells the form: the whole value is awaited only when there is a plain one to seal.
    const head = await read.head;
    if (head === undefined || head === null || isEncryptedSnapshot(head)) {
      lastRead = read;
      return 0;
    }
    plain = await read.value;
    // The first screen beside it is plain too: gone, the next save writes it sealed.
    await del(FIRST_SCREEN_KEY);
    await set(SNAPSHOT_KEY, await sealSnapshot(plain));
    const back: unknown = await get(SNAPSHOT_KEY);
    if (isEncryptedSnapshot(back) && JSON.stringify(await openSnapshot(back)) === JSON.stringify(plain)) return 1;
  } catch {
    // put back below
  }
  try {
    if (plain !== undefined && plain !== null && !isEncryptedSnapshot(plain)) await set(SNAPSHOT_KEY, plain);
  } catch {
    // nothing more can be done
  }
  return -1;
}

/** Some program value or the snapshot is sealed. */
export async function hasSealedData(): Promise<boolean> {
  if (hasSealedLocalValues()) return true;
  const read = startRead();
  // The head is enough to tell a sealed snapshot; a plain one's records keep arriving meanwhile.
  const head = await read.head;
  lastRead = read;
  return isEncryptedSnapshot(head);
}

/**
 * The IndexedDB keys that hold snapshots set aside as unreadable, by this layer or by the store,
 * under today's names or earlier ones; sorted as text, descending.
 */
export async function unreadableSnapshotKeys(): Promise<string[]> {
  const all = await keys();
  return all.filter(isUnreadableSnapshotKey).sort().reverse();
}
