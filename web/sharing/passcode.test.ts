// @vitest-environment node
import { scryptAsync } from '@noble/hashes/scrypt.js';
import { describe, expect, it } from 'vitest';
import { listLock, toB64url, type List, type PasscodeHash } from '../model';
import { PASSCODE_MIN, checkPasscode, hashPasscode, refreshedPasscodeHash } from './passcode';

const hex = (text: string) => Uint8Array.from(text.match(/../g)!.map((b) => parseInt(b, 16)));
const utf8 = (text: string) => new TextEncoder().encode(text);

// PBKDF2-HMAC-SHA256 test vectors of RFC 7914, section 11. The stored keys are 32 bytes, the
// first block of each 64-byte answer.
const RFC_7914 = [
  ['passwd', 'salt', 1, '55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc'],
  ['Password', 'NaCl', 80_000, '4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56'],
] as const;

describe('passcode hashes', () => {
  it.each(RFC_7914)('recomputes the RFC 7914 vector for %s', async (passcode, salt, c, key) => {
    const stored: PasscodeHash = { hash: toB64url(hex(key)), salt: toB64url(utf8(salt)), kdf: 'pbkdf2', c };
    expect(await checkPasscode(passcode, stored)).toBe(true);
    expect(await checkPasscode(passcode + 'x', stored)).toBe(false);
  });

  it('hashes with a fresh salt and 1,000 rounds, and opens with the same passcode only', async () => {
    const a = await hashPasscode('1234');
    const b = await hashPasscode('1234');
    expect(a).toMatchObject({ kdf: 'pbkdf2', c: 1_000 });
    expect(a.salt).not.toBe(b.salt);
    expect(a.hash).not.toBe(b.hash);
    expect(await checkPasscode('1234', a)).toBe(true);
    expect(await checkPasscode('1235', a)).toBe(false);
    expect(PASSCODE_MIN).toBe(4);
  });

  it.each([
    ['full-width digits', '1234', '\uFF11\uFF12\uFF13\uFF14'],
    ['a composed and a decomposed letter', 'caf\u00E9', 'cafe\u0301'],
    ['a ligature', 'office', 'o\uFB03ce'],
  ])('treats %s as the same passcode', async (_case, typed, again) => {
    expect(await checkPasscode(again, await hashPasscode(typed))).toBe(true);
  });

  it.each<[string, string, PasscodeHash | null]>([
    ['an empty passcode', '', { hash: 'AAAA', salt: 'AAAA', kdf: 'pbkdf2', c: 1 }],
    ['no hash', '1234', null],
    ['a hash that is not base64url', '1234', { hash: 'a+b/', salt: 'AAAA', kdf: 'pbkdf2', c: 1 }],
    ['a salt that is not base64url', '1234', { hash: 'AAAA', salt: '==', kdf: 'pbkdf2', c: 1 }],
    ['a round count out of range', '1234', { hash: 'AAAA', salt: 'AAAA', kdf: 'pbkdf2', c: 0 }],
  ])('says no for %s', async (_case, passcode, stored) => {
    expect(await checkPasscode(passcode, stored)).toBe(false);
  });

  it('opens an older scrypt hash and replaces it by a PBKDF2 one', async () => {
    const salt = utf8('older-salt');
    const key = await scryptAsync(utf8('2468'), salt, { N: 16_384, r: 8, p: 1, dkLen: 32 });
    const older: PasscodeHash = { hash: toB64url(key), salt: toB64url(salt) };
    expect(await checkPasscode('2468', older)).toBe(true);
    expect(await checkPasscode('2469', older)).toBe(false);
    const fresh = await refreshedPasscodeHash('2468', older);
    expect(fresh).toMatchObject({ kdf: 'pbkdf2', c: 1_000 });
    expect(await checkPasscode('2468', fresh)).toBe(true);
    expect(await refreshedPasscodeHash('2468', fresh)).toBeNull();
  });
});

describe('listLock', () => {
  const list = (extra: Partial<List>): List => ({ id: 'l1', name: 'Diary', color: '', icon: null, sortOrder: 1, archived: false, createdAt: 0, updatedAt: 0, deleted: false, ...extra });
  const hash: PasscodeHash = { hash: 'AAAA', salt: 'AAAA', kdf: 'pbkdf2', c: 1_000 };

  it.each<[string, Partial<List>, ReturnType<typeof listLock>]>([
    ['no lock', {}, null],
    ['the app passcode', { lock: { kind: 'app' } }, { kind: 'app' }],
    ['an own passcode', { lock: { kind: 'passcode', ...hash } }, { kind: 'passcode', ...hash }],
    ['an older-kind own passcode', { lock: { kind: 'passcode', hash: 'AAAA', salt: 'AAAA' } }, { kind: 'passcode', hash: 'AAAA', salt: 'AAAA' }],
    ['a passcode lock without a valid hash', { lock: { kind: 'passcode', hash: '', salt: 'AAAA' } }, null],
    ['a lock of an unknown kind', { lock: { kind: 'face' } }, null],
    ['a lock that is no object', { lock: 'app' }, null],
    ['a shared list', { lock: { kind: 'app' }, shareId: 's1' }, null],
    ['a deleted list', { lock: { kind: 'app' }, deleted: true }, null],
  ])('reads %s', (_case, extra, expected) => {
    expect(listLock(list(extra))).toEqual(expected);
  });
});
