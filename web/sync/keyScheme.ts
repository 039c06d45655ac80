// The data key's wrappings. Every function here is pure; the page's key store decides when to call them.
import { x25519 } from '@noble/curves/ed25519.js';
import { hkdf } from '@noble/hashes/hkdf.js';
import { hmac } from '@noble/hashes/hmac.js';
import { scryptAsync } from '@noble/hashes/scrypt.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { t } from '../i18n';
import { KEY_BYTES, fromB64url, isB64url, randomBytes, toB64url, utf8 } from '../model';
import { decryptBytes, encryptBytes, type SealedBlob } from './sealed';
import { KEY_BLOB_PLAINTEXT_MAX, validSealedBlob } from './validate';

export const LABEL_SERVER = 'vesk-server';
export const LABEL_WRAP = 'vesk-wrap';
export const LABEL_RECOVERY = 'vesk-recovery';
export const LABEL_RECOVERY_INFO = 'vesk-recovery-v1';
export const LABEL_ESCROW_INFO = 'vesk-escrow-v1';
export const LABEL_ESCROW = 'vesk-escrow';
export const LABEL_KEY_PROOF_INFO = 'vesk-key-proof-v1';
export const LABEL_SHARE_PRIV = 'vesk-share-priv';
export const LABEL_SHARE_LIST = 'vesk-share-list';
export const LABEL_INBOX_MAIL = 'vesk-inbox-mail';
export const INBOX_BODY_AAD = 'vesk-inbox-body';

export interface KdfParams {
  name: 'scrypt';
  N: number;
  r: number;
  p: number;
}

export const DEFAULT_KDF: KdfParams = Object.freeze({ name: 'scrypt', N: 32_768, r: 8, p: 1 });
export const SALT_BYTES = 16;
export const KEY_PROOF_WINDOW_MS = 5 * 60_000;

/** A sealing to a public key: the blob, the sender's ephemeral key and the recipient's key id. */
export interface WrappedKey extends SealedBlob {
  epk: string;
  kid: string;
}

export interface KeyRecord {
  v: 1;
  mode: 'managed' | 'strict';
  server: SealedBlob | null;
  kdf: KdfParams | null;
  salt: string | null;
  wrapped: SealedBlob | null;
  recovery: SealedBlob | null;
  escrow: WrappedKey | null;
  createdAt: number;
  updatedAt: number;
}

export interface KeyRecordProof {
  ts: number;
  mac: string;
}

/** Opening with a passphrase or recovery code failed: the secret was wrong (or the record damaged). */
export class WrongPassphraseError extends Error {
  constructor() {
    super('Wrong passphrase');
    this.name = 'WrongPassphraseError';
  }
}

export function generateDataKey(): Uint8Array {
  return randomBytes(KEY_BYTES);
}

export function generateSalt(): string {
  return toB64url(randomBytes(SALT_BYTES));
}

/** scrypt over the NFKC form of the passphrase; hands the thread back to the page every few ms. */
export function deriveKeyFromPassphrase(passphrase: string, salt: string, kdf: KdfParams = DEFAULT_KDF): Promise<Uint8Array> {
  return scryptAsync(utf8(passphrase.normalize('NFKC')), fromB64url(salt), {
    N: kdf.N,
    r: kdf.r,
    p: kdf.p,
    dkLen: KEY_BYTES,
    asyncTick: 10,
  });
}

const CODE_ALPHABET = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';

/** Bytes as letters of base 32 over CODE_ALPHABET (high bits first), the last letter padded with zero bits. */
export function codeLetters(bytes: Uint8Array): string {
  let letters = '';
  let buffer = 0;
  let bits = 0;
  for (const byte of bytes) {
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      letters += CODE_ALPHABET[(buffer >> bits) & 31];
    }
    buffer &= (1 << bits) - 1;
  }
  if (bits > 0) letters += CODE_ALPHABET[(buffer << (5 - bits)) & 31];
  return letters;
}

/** The letters of 16 bytes in groups of five. */
export function recoveryCodeOf(bytes: Uint8Array): string {
  return codeLetters(bytes)
    .match(/.{1,5}/g)!
    .join('-');
}

export function generateRecoveryCode(): string {
  return recoveryCodeOf(randomBytes(16));
}

export function normalizeRecoveryCode(code: string): string {
  return code.toUpperCase().replace(/[^A-Z2-9]/g, '');
}

export function recoveryKeyFromCode(code: string, salt: string): Uint8Array {
  return hkdf(sha256, utf8(normalizeRecoveryCode(code)), fromB64url(salt), utf8(LABEL_RECOVERY_INFO), KEY_BYTES);
}

export function escrowKeyId(publicKey: string): string {
  return toB64url(sha256(fromB64url(publicKey)).slice(0, 8));
}

export function generateEscrowKeyPair(): { publicKey: string; privateKey: string } {
  const privateKey = x25519.utils.randomSecretKey();
  return { publicKey: toB64url(x25519.getPublicKey(privateKey)), privateKey: toB64url(privateKey) };
}

function escrowWrappingKey(shared: Uint8Array, epk: Uint8Array, recipient: Uint8Array): Uint8Array {
  const salt = new Uint8Array(epk.length + recipient.length);
  salt.set(epk, 0);
  salt.set(recipient, epk.length);
  return hkdf(sha256, shared, salt, utf8(LABEL_ESCROW_INFO), KEY_BYTES);
}

export function escrowWrap(bytes: Uint8Array, recipientPublicKey: string, label: string): WrappedKey {
  const recipient = fromB64url(recipientPublicKey);
  const ephemeral = x25519.utils.randomSecretKey();
  const epk = x25519.getPublicKey(ephemeral);
  const key = escrowWrappingKey(x25519.getSharedSecret(ephemeral, recipient), epk, recipient);
  return { ...encryptBytes(key, bytes, label), epk: toB64url(epk), kid: escrowKeyId(recipientPublicKey) };
}

export function escrowUnwrap(wrapped: WrappedKey, privateKey: string, label: string): Uint8Array {
  const secret = fromB64url(privateKey);
  const epk = fromB64url(wrapped.epk);
  const key = escrowWrappingKey(x25519.getSharedSecret(secret, epk), epk, x25519.getPublicKey(secret));
  return decryptBytes(key, { v: wrapped.v, iv: wrapped.iv, ct: wrapped.ct }, label);
}

export function serverWrap(dataKey: Uint8Array, serverKey: Uint8Array): SealedBlob {
  return encryptBytes(serverKey, dataKey, LABEL_SERVER);
}

export function serverUnwrap(blob: SealedBlob, serverKey: Uint8Array): Uint8Array {
  return decryptBytes(serverKey, blob, LABEL_SERVER);
}

export function createManagedRecord(dataKey: Uint8Array, serverKey: Uint8Array, escrowPublicKey: string | null, now: number): KeyRecord {
  return {
    v: 1,
    mode: 'managed',
    server: serverWrap(dataKey, serverKey),
    kdf: null,
    salt: null,
    wrapped: null,
    recovery: null,
    escrow: escrowPublicKey ? escrowWrap(dataKey, escrowPublicKey, LABEL_ESCROW) : null,
    createdAt: now,
    updatedAt: now,
  };
}

export interface StrictOptions {
  kdf?: KdfParams;
  /** A key makes a fresh escrow copy, null removes it, absent keeps the record's. */
  escrowPublicKey?: string | null;
  now: number;
}

export async function enableStrictMode(record: KeyRecord, dataKey: Uint8Array, passphrase: string, options: StrictOptions): Promise<{ record: KeyRecord; recoveryCode: string }> {
  const kdf = options.kdf ?? DEFAULT_KDF;
  const salt = generateSalt();
  const passphraseKey = await deriveKeyFromPassphrase(passphrase, salt, kdf);
  const recoveryCode = generateRecoveryCode();
  let escrow = record.escrow;
  if (options.escrowPublicKey === null) escrow = null;
  else if (options.escrowPublicKey !== undefined) escrow = escrowWrap(dataKey, options.escrowPublicKey, LABEL_ESCROW);
  return {
    record: {
      ...record,
      mode: 'strict',
      server: null,
      kdf: { ...kdf },
      salt,
      wrapped: encryptBytes(passphraseKey, dataKey, LABEL_WRAP),
      recovery: encryptBytes(recoveryKeyFromCode(recoveryCode, salt), dataKey, LABEL_RECOVERY),
      escrow,
      updatedAt: options.now,
    },
    recoveryCode,
  };
}

/** A new passphrase is always derived with this program's own cost, whatever the record held. */
export function rewrapWithPassphrase(record: KeyRecord, dataKey: Uint8Array, passphrase: string, now: number): Promise<{ record: KeyRecord; recoveryCode: string }> {
  return enableStrictMode(record, dataKey, passphrase, { now });
}

function opened(open: () => Uint8Array): Uint8Array {
  try {
    return open();
  } catch {
    throw new WrongPassphraseError();
  }
}

export async function unlockWithPassphrase(record: KeyRecord, passphrase: string): Promise<Uint8Array> {
  const { wrapped, salt, kdf } = record;
  if (!wrapped || !salt || !kdf) throw new Error(t('keys.strictModeIsNotOn'));
  const key = await deriveKeyFromPassphrase(passphrase, salt, kdf);
  return opened(() => decryptBytes(key, wrapped, LABEL_WRAP));
}

export function unlockWithRecoveryCode(record: KeyRecord, code: string): Uint8Array {
  const { recovery, salt } = record;
  if (!recovery || !salt) throw new Error(t('keys.noRecoveryCode'));
  return opened(() => decryptBytes(recoveryKeyFromCode(code, salt), recovery, LABEL_RECOVERY));
}

export function setEscrow(record: KeyRecord, dataKey: Uint8Array, escrowPublicKey: string | null, now: number): KeyRecord {
  return { ...record, escrow: escrowPublicKey ? escrowWrap(dataKey, escrowPublicKey, LABEL_ESCROW) : null, updatedAt: now };
}

export function deriveKeyProof(dataKey: Uint8Array): Uint8Array {
  if (dataKey.length !== KEY_BYTES) throw new Error('bad data key');
  return hkdf(sha256, dataKey, undefined, utf8(LABEL_KEY_PROOF_INFO), KEY_BYTES);
}

export function keyRecordDigest(text: string): string {
  return toB64url(sha256(utf8(text)));
}

function proofMac(proofKey: Uint8Array, recordText: string, ts: number): Uint8Array {
  return hmac(sha256, proofKey, utf8(`${ts}:${keyRecordDigest(recordText)}`));
}

export function signKeyRecord(proofKey: Uint8Array, recordText: string, now: number): KeyRecordProof {
  return { ts: now, mac: toB64url(proofMac(proofKey, recordText, now)) };
}

function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  if (a.length !== b.length) return false;
  let diff = 0;
  for (let i = 0; i < a.length; i++) diff |= a[i]! ^ b[i]!;
  return diff === 0;
}

export function verifyKeyRecordProof(proofKey: Uint8Array, recordText: string, proof: KeyRecordProof, now: number): boolean {
  if (typeof proof.ts !== 'number' || !Number.isFinite(proof.ts)) return false;
  if (Math.abs(now - proof.ts) > KEY_PROOF_WINDOW_MS) return false;
  if (typeof proof.mac !== 'string' || !isB64url(proof.mac)) return false;
  let mac: Uint8Array;
  try {
    mac = fromB64url(proof.mac);
  } catch {
    return false;
  }
  return sameBytes(mac, proofMac(proofKey, recordText, proof.ts));
}

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isInt(value: unknown, min: number, max: number): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value >= min && value <= max;
}

function keyBlob(value: unknown): SealedBlob | null | undefined {
  if (value === null) return null;
  return validSealedBlob(value, KEY_BLOB_PLAINTEXT_MAX) ? { v: 1, iv: value.iv, ct: value.ct } : undefined;
}

export function validateWrappedKey(value: unknown): WrappedKey | null {
  if (!isObject(value) || !validSealedBlob(value, KEY_BLOB_PLAINTEXT_MAX)) return null;
  const { epk, kid } = value;
  if (typeof epk !== 'string' || epk.length !== 43 || !isB64url(epk)) return null;
  if (typeof kid !== 'string' || kid.length > 16) return null;
  return { v: 1, iv: value.iv, ct: value.ct, epk, kid };
}

function validKdf(value: unknown): KdfParams | null | undefined {
  if (value === null) return null;
  if (!isObject(value) || value.name !== 'scrypt') return undefined;
  const { N, r, p } = value;
  // Nothing cheaper than this program has ever written: a weaker record is the service's doing.
  if (!isInt(N, DEFAULT_KDF.N, 1_048_576) || !isInt(r, DEFAULT_KDF.r, 32) || !isInt(p, DEFAULT_KDF.p, 16)) return undefined;
  return { name: 'scrypt', N, r, p };
}

/** A clean copy of a key record from outside, or null when any field is out of shape or bounds. */
export function validateKeyRecord(value: unknown): KeyRecord | null {
  if (!isObject(value) || value.v !== 1) return null;
  const { mode, salt, createdAt, updatedAt } = value;
  if (mode !== 'managed' && mode !== 'strict') return null;
  const server = keyBlob(value.server);
  const wrapped = keyBlob(value.wrapped);
  const recovery = keyBlob(value.recovery);
  const kdf = validKdf(value.kdf);
  if (server === undefined || wrapped === undefined || recovery === undefined || kdf === undefined) return null;
  if (salt !== null && (typeof salt !== 'string' || salt.length < 20 || salt.length > 44)) return null;
  if (mode === 'strict' && (!wrapped || !kdf || salt === null)) return null;
  if (mode === 'managed' && !server) return null;
  let escrow: WrappedKey | null = null;
  if (value.escrow !== null) {
    escrow = validateWrappedKey(value.escrow);
    if (!escrow) return null;
  }
  if (typeof createdAt !== 'number' || typeof updatedAt !== 'number') return null;
  return { v: 1, mode, server, kdf, salt, wrapped, recovery, escrow, createdAt, updatedAt };
}
