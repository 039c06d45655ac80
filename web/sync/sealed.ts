import { gcm } from '@noble/ciphers/aes.js';
import { hkdf } from '@noble/hashes/hkdf.js';
import { hmac } from '@noble/hashes/hmac.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';
import { fromB64url, toB64url } from './b64url';

/** AES-256-GCM output under a random IV; the label it was sealed with is not stored in it. */
export interface SealedBlob {
  v: 1;
  iv: string;
  ct: string;
}

export const IV_BYTES = 12;
export const KEY_BYTES = 32;

const encoder = new TextEncoder();

export function utf8(text: string): Uint8Array {
  return encoder.encode(text);
}

/** Bytes from the platform's cryptographic source; there is deliberately no weaker fallback. */
export function randomBytes(length: number): Uint8Array {
  const source = globalThis.crypto;
  if (!source || typeof source.getRandomValues !== 'function') {
    throw new Error('crypto.getRandomValues must be defined');
  }
  return source.getRandomValues(new Uint8Array(length));
}

function aad(label: string | undefined): Uint8Array | undefined {
  return label === undefined ? undefined : utf8(label);
}

export function encryptBytes(key: Uint8Array, bytes: Uint8Array, label?: string): SealedBlob {
  const iv = randomBytes(IV_BYTES);
  const ct = gcm(key, iv, aad(label)).encrypt(bytes);
  return { v: 1, iv: toB64url(iv), ct: toB64url(ct) };
}

/** Fails alike for a wrong key, a wrong label and altered data: callers treat all as unreadable. */
export function decryptBytes(key: Uint8Array, blob: SealedBlob, label?: string): Uint8Array {
  if (blob.v !== 1) throw new Error('unsupported blob version');
  return gcm(key, fromB64url(blob.iv), aad(label)).decrypt(fromB64url(blob.ct));
}

/** HKDF-SHA256 without salt; a secret below 32 bytes is refused rather than stretched. */
export function deriveSubkey(secret: Uint8Array, label: string): Uint8Array {
  if (secret.length < KEY_BYTES) throw new Error('secret too short');
  return hkdf(sha256, secret, undefined, utf8(label), KEY_BYTES);
}

export function macHex(key: Uint8Array, text: string): string {
  return bytesToHex(hmac(sha256, key, utf8(text)));
}
