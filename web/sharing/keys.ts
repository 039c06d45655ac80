// The account's share key pair and the list keys sealed to it. Every function here is pure.
import { x25519 } from '@noble/curves/ed25519.js';
import { sha256 } from '@noble/hashes/sha2.js';
import {
  KEY_BLOB_PLAINTEXT_MAX,
  KEY_BYTES,
  LABEL_SHARE_LIST,
  LABEL_SHARE_PRIV,
  codeLetters,
  decryptBytes,
  encryptBytes,
  escrowUnwrap,
  escrowWrap,
  fromB64url,
  randomBytes,
  toB64url,
  validSealedBlob,
} from '../sync';
import type { SealedBlob, WrappedKey } from '../sync';
import { isB64url } from '../model';

/** The account's public share key and its private half, sealed under the data key. */
export interface ShareKeys {
  v: 1;
  publicKey: string;
  privateKeyWrapped: SealedBlob;
  createdAt: number;
}

const PUBLIC_KEY_CHARS = 43;

export function isPublicShareKey(value: unknown): value is string {
  return typeof value === 'string' && value.length === PUBLIC_KEY_CHARS && isB64url(value);
}

export function createShareKeys(dataKey: Uint8Array, now: number = Date.now()): { record: ShareKeys; privateKey: string } {
  const secret = x25519.utils.randomSecretKey();
  const record: ShareKeys = {
    v: 1,
    publicKey: toB64url(x25519.getPublicKey(secret)),
    privateKeyWrapped: encryptBytes(dataKey, secret, LABEL_SHARE_PRIV),
    createdAt: now,
  };
  return { record, privateKey: toB64url(secret) };
}

/** Opens the private key and checks it is the record's: a swapped public key would send lists to someone else. */
export function unwrapSharePrivateKey(record: ShareKeys, dataKey: Uint8Array): string {
  const secret = decryptBytes(dataKey, record.privateKeyWrapped, LABEL_SHARE_PRIV);
  if (secret.length !== KEY_BYTES || toB64url(x25519.getPublicKey(secret)) !== record.publicKey) {
    throw new Error("share keys: the public key is not this private key's");
  }
  return toB64url(secret);
}

/** A clean copy of a share key record from outside, or null. */
export function validateShareKeys(value: unknown): ShareKeys | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const v = value as Record<string, unknown>;
  if (v.v !== 1 || !isPublicShareKey(v.publicKey)) return null;
  if (!validSealedBlob(v.privateKeyWrapped, KEY_BLOB_PLAINTEXT_MAX)) return null;
  if (typeof v.createdAt !== 'number' || !Number.isFinite(v.createdAt)) return null;
  const blob = v.privateKeyWrapped;
  return { v: 1, publicKey: v.publicKey, privateKeyWrapped: { v: 1, iv: blob.iv, ct: blob.ct }, createdAt: v.createdAt };
}

export function generateListKey(): Uint8Array {
  return randomBytes(KEY_BYTES);
}

export function wrapListKey(listKey: Uint8Array, memberPublicKey: string): WrappedKey {
  return escrowWrap(listKey, memberPublicKey, LABEL_SHARE_LIST);
}

export function unwrapListKey(wrapped: WrappedKey, privateKey: string): Uint8Array {
  let key: Uint8Array;
  try {
    key = escrowUnwrap(wrapped, privateKey, LABEL_SHARE_LIST);
  } catch {
    throw new Error('bad list key');
  }
  if (key.length !== KEY_BYTES) throw new Error('bad list key');
  return key;
}

/** Sixteen letters of the key's SHA-256, for two people to compare by eye. */
export function shareKeyFingerprint(publicKey: string): string {
  return codeLetters(sha256(fromB64url(publicKey)))
    .slice(0, 16)
    .match(/.{4}/g)!
    .join('-');
}
