import { idRandomBytes } from './random';

const ID_ALPHABET = '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz';
const VALID_ID = /^[0-9A-Za-z_-]{8,64}$/;

export const SETTINGS_ID = 'settings';

// Ids are drawn from a pool of random bytes filled a few thousand at a time: an import makes
// thousands of records at once, and one call to the platform's source per id cost more than the rest
// of making the record. Ids need not be secret, so bytes fetched ahead are as good as fresh ones.
const POOL_BYTES = 4096;
let pool: Uint8Array = new Uint8Array(0);
let poolAt = 0;

function poolBytes(n: number): Uint8Array {
  if (n > POOL_BYTES) return idRandomBytes(n);
  if (poolAt + n > pool.length) {
    pool = idRandomBytes(POOL_BYTES);
    poolAt = 0;
  }
  poolAt += n;
  return pool.subarray(poolAt - n, poolAt);
}

const ALPHABET_CODES = Array.from(ID_ALPHABET, (c) => c.charCodeAt(0));
/** Characters made into a string in one call at most (a call's arguments are limited). */
const CHUNK = 4096;

/** n random characters from the 62 letters and digits (21 for entities). */
export function newId(length = 21): string {
  const n = Math.max(0, Math.floor(length));
  const bytes = poolBytes(n);
  const codes = new Array<number>(n);
  for (let i = 0; i < n; i++) codes[i] = ALPHABET_CODES[bytes[i]! % 62]!;
  // Made in one piece, the id is one flat string. Built a character at a time it was a chain of
  // joined pieces that every comparison, hash and lookup of it walked again: an import's
  // thousands of new tasks, ordered and found by id, paid that on every look.
  if (n <= CHUNK) return String.fromCharCode(...codes);
  let out = '';
  for (let at = 0; at < n; at += CHUNK) out += String.fromCharCode(...codes.slice(at, at + CHUNK));
  return out;
}

/** 8 to 64 characters of `0-9A-Za-z_-`. */
export function isValidId(value: unknown): value is string {
  return typeof value === 'string' && VALID_ID.test(value);
}

/** FNV-1a, 32 bits, over UTF-16 code units, as 8 lower-case hex digits. */
export function fnv1a(text: string, seed: number): string {
  let h = seed >>> 0;
  for (let i = 0; i < text.length; i++) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 16777619) >>> 0;
  }
  return h.toString(16).padStart(8, '0');
}

const HASH_SEEDS = [2166136261, 2166136261, 16777619, 668265263] as const;

function fourHashes(text: string): string {
  return HASH_SEEDS.map((seed) => fnv1a(text, seed)).join('');
}

/** Same on every device for the same name, so tags made offline converge. */
export function tagIdForName(name: string): string {
  return `tag${fourHashes(name)}`;
}

/** An activity id every device derives alike from the same parts. */
export function activityIdFor(...parts: string[]): string {
  return `act${fourHashes(parts.join('\u0000'))}`;
}

export function dayNoteId(date: string): string {
  return `day-${date}`;
}
