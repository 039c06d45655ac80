// Passcodes of the app lock and of locked lists. The locks are doors, not encryption: the hash only
// has to make guessing from a copied settings record slow, while unlocking stays instant.
import { pbkdf2Async } from '@noble/hashes/pbkdf2.js';
import { scryptAsync } from '@noble/hashes/scrypt.js';
import { sha256 } from '@noble/hashes/sha2.js';
import { fromB64url, toB64url, validPasscodeHash, type PasscodeHash } from '../model';

/** The shortest passcode the fields accept. */
export const PASSCODE_MIN = 4;

const PBKDF2_ROUNDS = 1_000;
const KEY_BYTES = 32;
const SALT_BYTES = 16;
// Hashes without `kdf` were made with these; they are replaced at the first unlock.
const OLDER_SCRYPT = { N: 16_384, r: 8, p: 1, dkLen: KEY_BYTES } as const;

/** The same passcode typed with full-width digits or decomposed letters gives the same bytes. */
function passcodeBytes(passcode: string): Uint8Array {
  return new TextEncoder().encode(passcode.normalize('NFKC'));
}

function derive(passcode: string, salt: Uint8Array, stored: PasscodeHash): Promise<Uint8Array> {
  const bytes = passcodeBytes(passcode);
  if (stored.kdf === undefined) return scryptAsync(bytes, salt, OLDER_SCRYPT);
  return pbkdf2Async(sha256, bytes, salt, { c: stored.c ?? PBKDF2_ROUNDS, dkLen: KEY_BYTES });
}

function sameBytes(a: Uint8Array, b: Uint8Array): boolean {
  if (a.length !== b.length) return false;
  let diff = 0;
  for (let i = 0; i < a.length; i++) diff |= a[i]! ^ b[i]!;
  return diff === 0;
}

/** A new salted PBKDF2 hash of the passcode. */
export async function hashPasscode(passcode: string): Promise<PasscodeHash> {
  const salt = crypto.getRandomValues(new Uint8Array(SALT_BYTES));
  const key = await pbkdf2Async(sha256, passcodeBytes(passcode), salt, { c: PBKDF2_ROUNDS, dkLen: KEY_BYTES });
  return { hash: toB64url(key), salt: toB64url(salt), kdf: 'pbkdf2', c: PBKDF2_ROUNDS };
}

/** Whether the passcode matches the hash, recomputed with the hash's own parameters. */
export async function checkPasscode(passcode: string, stored: PasscodeHash | null | undefined): Promise<boolean> {
  if (passcode === '' || !validPasscodeHash(stored)) return false;
  let salt: Uint8Array;
  let expected: Uint8Array;
  try {
    salt = fromB64url(stored.salt);
    expected = fromB64url(stored.hash);
  } catch {
    return false;
  }
  if (expected.length === 0) return false;
  return sameBytes(await derive(passcode, salt, stored), expected);
}

/** A PBKDF2 hash to replace an older-kind one the passcode just opened; null when nothing is to replace. */
export async function refreshedPasscodeHash(passcode: string, stored: PasscodeHash | null | undefined): Promise<PasscodeHash | null> {
  if (!validPasscodeHash(stored) || stored.kdf !== undefined) return null;
  return hashPasscode(passcode);
}
