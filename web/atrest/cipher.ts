import { gcm } from '@noble/ciphers/aes.js';
import { hmac } from '@noble/hashes/hmac.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { expand, extract } from '@noble/hashes/hkdf.js';

// AES-256-GCM with 12-byte IVs and 16-byte tags, synchronous for local-storage values (the
// storage wrappers cannot wait) and through the platform for the snapshot.

const utf8 = new TextEncoder();
const fromUtf8 = new TextDecoder('utf-8', { fatal: true });

export function textBytes(text: string): Uint8Array {
  return utf8.encode(text);
}

export function bytesText(bytes: Uint8Array): string {
  return fromUtf8.decode(bytes);
}

export function randomIv(): Uint8Array {
  return crypto.getRandomValues(new Uint8Array(12));
}

export interface SealedBytes {
  readonly iv: Uint8Array;
  readonly ct: Uint8Array;
}

export function sealBytes(key: Uint8Array, plain: Uint8Array, aad: Uint8Array): SealedBytes {
  const iv = randomIv();
  return { iv, ct: gcm(key, iv, aad).encrypt(plain) };
}

/** Throws when the bytes do not open under this key and associated data. */
export function openBytes(key: Uint8Array, sealed: SealedBytes, aad: Uint8Array): Uint8Array {
  if (sealed.iv.length !== 12) throw new Error('bad iv');
  return gcm(key, sealed.iv, aad).decrypt(sealed.ct);
}

export function toB64url(bytes: Uint8Array): string {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

/** Null when the text is not unpadded base64url. */
export function fromB64url(text: string): Uint8Array | null {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const b64 = text.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - (text.length % 4)) % 4);
  try {
    return Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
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

export function macHex(key: Uint8Array, text: string): string {
  return Array.from(hmac(sha256, key, textBytes(text)), (b) => b.toString(16).padStart(2, '0')).join('');
}

/** HKDF-SHA256 without salt, 32 bytes. */
export function deriveSubkey(key: Uint8Array, label: string): Uint8Array {
  return expand(sha256, extract(sha256, key), textBytes(label), 32);
}

export function importPlatformKey(raw: Uint8Array): Promise<CryptoKey> {
  return crypto.subtle.importKey('raw', raw as BufferSource, { name: 'AES-GCM' }, false, ['encrypt', 'decrypt']);
}

export async function sealWithPlatform(key: CryptoKey, plain: Uint8Array, aad: Uint8Array): Promise<SealedBytes> {
  const iv = randomIv();
  const ct = await crypto.subtle.encrypt(
    { name: 'AES-GCM', iv: iv as BufferSource, additionalData: aad as BufferSource },
    key,
    plain as BufferSource,
  );
  return { iv, ct: new Uint8Array(ct) };
}

export async function openWithPlatform(key: CryptoKey, sealed: SealedBytes, aad: Uint8Array): Promise<Uint8Array> {
  const plain = await crypto.subtle.decrypt(
    { name: 'AES-GCM', iv: sealed.iv as BufferSource, additionalData: aad as BufferSource },
    key,
    sealed.ct as BufferSource,
  );
  return new Uint8Array(plain);
}
