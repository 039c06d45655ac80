// The list keys and pins this device keeps. Local storage is sealed at rest on the desktop.
import { isValidId, KEY_BYTES, fromB64url, toB64url } from '../model';
import { isPublicShareKey } from './keys';

export const SHARE_KEYS_KEY = 'quorvane.shareKeys.v1';
export const SHARE_PINS_KEY = 'quorvane.sharePins.v1';
/** share id → the key version in force when a member was removed: a rotation past it is owed. */
export const SHARE_ROTATIONS_KEY = 'quorvane.shareRotations.v1';

export type KeyStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>;

/** share id → version → list key */
export type ListKeys = Map<string, Map<number, Uint8Array>>;

function parsed(text: string): Record<string, unknown> | null {
  try {
    const value: unknown = JSON.parse(text);
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Record<string, unknown>) : null;
  } catch {
    return null;
  }
}

/** A stored text that does not read is kept aside under ".unreadable" before the next save replaces it. */
function readJson(storage: KeyStorage, key: string): Record<string, unknown> {
  const text = storage.getItem(key);
  if (text === null) return {};
  const value = parsed(text);
  if (value) return value;
  const aside = `${key}.unreadable`;
  if (storage.getItem(aside) === null) storage.setItem(aside, text);
  return {};
}

function listKeyOf(text: unknown): Uint8Array | null {
  if (typeof text !== 'string') return null;
  try {
    const key = fromB64url(text);
    return key.length === KEY_BYTES ? key : null;
  } catch {
    return null;
  }
}

/** What cannot be read is skipped: the key comes again from the service at the next refresh. */
export function loadListKeys(storage: KeyStorage): ListKeys {
  const out: ListKeys = new Map();
  for (const [shareId, versions] of Object.entries(readJson(storage, SHARE_KEYS_KEY))) {
    if (!isValidId(shareId) || typeof versions !== 'object' || versions === null) continue;
    const held = new Map<number, Uint8Array>();
    for (const [version, text] of Object.entries(versions as Record<string, unknown>)) {
      const key = listKeyOf(text);
      if (key && Number.isInteger(Number(version)) && Number(version) >= 1) held.set(Number(version), key);
    }
    if (held.size > 0) out.set(shareId, held);
  }
  return out;
}

export function saveListKeys(storage: KeyStorage, keys: ListKeys): void {
  const out: Record<string, Record<string, string>> = {};
  for (const [shareId, versions] of keys) {
    out[shareId] = Object.fromEntries([...versions].map(([v, key]) => [String(v), toB64url(key)]));
  }
  storage.setItem(SHARE_KEYS_KEY, JSON.stringify(out));
}

/** user id → the public key last used to hand that user a list key */
export function loadPins(storage: KeyStorage): Map<string, string> {
  const out = new Map<string, string>();
  for (const [userId, key] of Object.entries(readJson(storage, SHARE_PINS_KEY))) if (isPublicShareKey(key)) out.set(userId, key);
  return out;
}

export function savePins(storage: KeyStorage, pins: ReadonlyMap<string, string>): void {
  storage.setItem(SHARE_PINS_KEY, JSON.stringify(Object.fromEntries(pins)));
}

export function loadOwedRotations(storage: KeyStorage): Map<string, number> {
  const out = new Map<string, number>();
  for (const [shareId, version] of Object.entries(readJson(storage, SHARE_ROTATIONS_KEY))) {
    if (isValidId(shareId) && typeof version === 'number' && Number.isInteger(version) && version >= 1) out.set(shareId, version);
  }
  return out;
}

export function saveOwedRotations(storage: KeyStorage, owed: ReadonlyMap<string, number>): void {
  storage.setItem(SHARE_ROTATIONS_KEY, JSON.stringify(Object.fromEntries(owed)));
}
