import { fromB64url, IV_BYTES, isB64url, randomBytes, type SealedBytes } from '../model';

// The snapshot is sealed through the platform's AES-GCM (asynchronous, with a non-extractable
// key); local-storage values use the synchronous sealing the page shares with sync.

/** Null when the text is not unpadded base64url, instead of throwing: stored text may be anything. */
export function b64urlBytes(text: string): Uint8Array | null {
  return isB64url(text) && text.length % 4 !== 1 ? fromB64url(text) : null;
}

/** Standard padded base64 of exactly the bytes; null for anything else. */
export function fromStandardBase64(text: string): Uint8Array | null {
  if (!/^[A-Za-z0-9+/]*={0,2}$/.test(text) || text.length % 4 !== 0) return null;
  try {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

/** Standard padded base64, as the keychain holds keys. */
export function toStandardBase64(bytes: Uint8Array): string {
  return btoa(String.fromCharCode(...bytes));
}

export function importPlatformKey(raw: Uint8Array): Promise<CryptoKey> {
  return crypto.subtle.importKey('raw', raw as BufferSource, { name: 'AES-GCM' }, false, ['encrypt', 'decrypt']);
}

export async function sealWithPlatform(key: CryptoKey, plain: Uint8Array, aad: Uint8Array): Promise<SealedBytes> {
  const iv = randomBytes(IV_BYTES);
  const ct = await crypto.subtle.encrypt({ name: 'AES-GCM', iv: iv as BufferSource, additionalData: aad as BufferSource }, key, plain as BufferSource);
  return { iv, ct: new Uint8Array(ct) };
}

export async function openWithPlatform(key: CryptoKey, sealed: SealedBytes, aad: Uint8Array): Promise<Uint8Array> {
  const plain = await crypto.subtle.decrypt({ name: 'AES-GCM', iv: sealed.iv as BufferSource, additionalData: aad as BufferSource }, key, sealed.ct as BufferSource);
  return new Uint8Array(plain);
}
