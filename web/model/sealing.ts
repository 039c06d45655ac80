import { gcm } from '@noble/ciphers/aes.js';
import { hkdf } from '@noble/hashes/hkdf.js';
import { hmac } from '@noble/hashes/hmac.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';
import { randomBytes } from './random';

// AES-256-GCM with 12-byte IVs and 16-byte tags, HKDF and HMAC, synchronous: the sync cipher and
// the sealed local storage both build on these (the storage wrappers cannot wait).

export const IV_BYTES = 12;
export const KEY_BYTES = 32;

const encoder = new TextEncoder();
const decoder = new TextDecoder('utf-8', { fatal: true });

export function utf8(text: string): Uint8Array {
  return encoder.encode(text);
}

/** Throws on bytes that are not UTF-8. */
export function utf8Text(bytes: Uint8Array): string {
  return decoder.decode(bytes);
}

/** Raw AES-GCM output (ciphertext and tag) and the IV it was made with. */
export interface SealedBytes {
  readonly iv: Uint8Array;
  readonly ct: Uint8Array;
}

/** Seals under a fresh random IV. */
export function gcmSeal(key: Uint8Array, plain: Uint8Array, aad?: Uint8Array): SealedBytes {
  const iv = randomBytes(IV_BYTES);
  return { iv, ct: gcm(key, iv, aad).encrypt(plain) };
}

/** Throws when the bytes do not open under this key and associated data. */
export function gcmOpen(key: Uint8Array, sealed: SealedBytes, aad?: Uint8Array): Uint8Array {
  return gcm(key, sealed.iv, aad).decrypt(sealed.ct);
}

/** HKDF-SHA256 without salt; a secret below 32 bytes is refused rather than stretched. */
export function deriveSubkey(secret: Uint8Array, label: string): Uint8Array {
  if (secret.length < KEY_BYTES) throw new Error('secret too short');
  return hkdf(sha256, secret, undefined, utf8(label), KEY_BYTES);
}

export function macHex(key: Uint8Array, text: string): string {
  return bytesToHex(hmac(sha256, key, utf8(text)));
}
