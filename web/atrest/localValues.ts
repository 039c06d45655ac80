import { gcmOpen, gcmSeal, toB64url, utf8, utf8Text } from '../model';
import { b64urlBytes } from './cipher';
import { isRecovering, rawKey, whenWritesAllowed, writesHeld } from './state';

export const SEALED_PREFIX = 'qvenc1:';
const KEY_PREFIX = 'quorvane.';
const AAD_PREFIX = 'quorvane-at-rest:';

export function isOwnKey(key: string): boolean {
  return key.startsWith(KEY_PREFIX);
}

/** The sealed form of a local-storage value under its key; unchanged without a key. */
export function sealStoredValue(key: string, value: string, with_: Uint8Array | null = rawKey()): string {
  if (!with_) return value;
  const { iv, ct } = gcmSeal(with_, utf8(value), utf8(AAD_PREFIX + key));
  return `${SEALED_PREFIX}${toB64url(iv)}.${toB64url(ct)}`;
}

/** A plain value unchanged; a sealed one opened, or null when it cannot be. */
export function openStoredValue(key: string, stored: string, with_: Uint8Array | null = rawKey()): string | null {
  if (!stored.startsWith(SEALED_PREFIX)) return stored;
  if (!with_) return null;
  const body = stored.slice(SEALED_PREFIX.length);
  const dot = body.indexOf('.');
  if (dot < 0) return null;
  const iv = b64urlBytes(body.slice(0, dot));
  const ct = b64urlBytes(body.slice(dot + 1));
  if (!iv || !ct || iv.length !== 12 || ct.length < 16) return null;
  try {
    return utf8Text(gcmOpen(with_, { iv, ct }, utf8(AAD_PREFIX + key)));
  } catch {
    return null;
  }
}

type Get = (this: Storage, key: string) => string | null;
type Set = (this: Storage, key: string, value: string) => void;
type Remove = (this: Storage, key: string) => void;

// The unwrapped operations, captured when the module loads.
const proto = typeof Storage === 'function' ? Storage.prototype : null;
const originalGet: Get | null = proto ? proto.getItem : null;
const originalSet: Set | null = proto ? proto.setItem : null;
const originalRemove: Remove | null = proto ? proto.removeItem : null;

function local(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/** Get, set and remove on local storage that bypass the wrappers. */
export const rawLocalStorage = {
  get(key: string): string | null {
    const s = local();
    return s && originalGet ? originalGet.call(s, key) : null;
  },
  set(key: string, value: string): void {
    const s = local();
    if (s && originalSet) originalSet.call(s, key, value);
  },
  remove(key: string): void {
    const s = local();
    if (s && originalRemove) originalRemove.call(s, key);
  },
  keys(): string[] {
    const s = local();
    if (!s) return [];
    const out: string[] = [];
    for (let i = 0; i < s.length; i++) {
      const k = s.key(i);
      if (k !== null) out.push(k);
    }
    return out;
  },
};

let wrapped = false;

/** Program values the application wrote while writes were held: written once they may land. */
const heldValues = new Map<string, string | null>();

function holdValue(key: string, value: string | null): void {
  if (heldValues.size === 0) void whenWritesAllowed().then(writeHeldValues);
  heldValues.set(key, value);
}

function writeHeldValues(): void {
  const pairs = [...heldValues];
  heldValues.clear();
  for (const [key, value] of pairs) {
    if (value === null) rawLocalStorage.remove(key);
    else rawLocalStorage.set(key, sealStoredValue(key, value));
  }
}

/** Seals and opens the program's own local-storage values transparently, for the page's life. */
export function wrapLocalStorage(): void {
  if (wrapped || !proto || !originalGet || !originalSet || !originalRemove) return;
  wrapped = true;
  const get = originalGet,
    set = originalSet,
    remove = originalRemove;
  const ours = (storage: Storage, key: string) => storage === local() && isOwnKey(String(key));
  proto.getItem = function (this: Storage, key: string) {
    if (ours(this, key) && heldValues.has(String(key))) return heldValues.get(String(key)) ?? null;
    const text = get.call(this, key);
    return text !== null && ours(this, key) ? openStoredValue(String(key), text) : text;
  };
  proto.setItem = function (this: Storage, key: string, value: string) {
    if (!ours(this, key)) return set.call(this, key, value);
    if (isRecovering()) return;
    const text = String(value);
    if (writesHeld()) return holdValue(String(key), text);
    set.call(this, key, rawKey() ? sealStoredValue(String(key), text) : text);
  };
  proto.removeItem = function (this: Storage, key: string) {
    if (ours(this, key) && isRecovering()) return;
    if (ours(this, key) && writesHeld()) return holdValue(String(key), null);
    remove.call(this, key);
  };
}

export type RawGet = (key: string) => string | null;
export type RawSet = (key: string, value: string) => void;

/** Writes each pair back through the setter, as it was. */
export function restoreValues(pairs: readonly (readonly [string, string])[], setValue: RawSet): void {
  for (const [key, value] of pairs) setValue(key, value);
}

/**
 * Seals every plain program value in place and checks each by reading it back; on any fault the
 * values sealed so far are put back plain and it throws. Gives the [key, plain value] pairs sealed.
 */
export function encryptLocalStorage(getValue: RawGet, setValue: RawSet, keys: readonly string[] = rawLocalStorage.keys()): [string, string][] {
  const done: [string, string][] = [];
  try {
    for (const key of keys.filter(isOwnKey)) {
      const value = getValue(key);
      if (value === null || value.startsWith(SEALED_PREFIX)) continue;
      done.push([key, value]);
      setValue(key, sealStoredValue(key, value));
      const back = getValue(key);
      if (back === null || openStoredValue(key, back) !== value) throw new Error(`${key} did not read back`);
    }
  } catch (error) {
    restoreValues(done, setValue);
    throw error;
  }
  return done;
}

export function hasSealedLocalValues(): boolean {
  return rawLocalStorage.keys().some((k) => isOwnKey(k) && (rawLocalStorage.get(k) ?? '').startsWith(SEALED_PREFIX));
}

/** Some program value is stored plain. */
export function hasPlainValues(): boolean {
  return rawLocalStorage.keys().some((k) => {
    if (!isOwnKey(k)) return false;
    const v = rawLocalStorage.get(k);
    return v !== null && !v.startsWith(SEALED_PREFIX);
  });
}
