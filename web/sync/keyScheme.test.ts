// @vitest-environment node
import { x25519 } from '@noble/curves/ed25519.js';
import { createHash, createPrivateKey, createPublicKey, diffieHellman, scryptSync } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { fromB64url, randomBytes, toB64url, utf8 } from '../model';
import {
  DEFAULT_KDF,
  createManagedRecord,
  deriveKeyFromPassphrase,
  deriveKeyProof,
  enableStrictMode,
  escrowKeyId,
  escrowUnwrap,
  escrowWrap,
  generateDataKey,
  generateEscrowKeyPair,
  normalizeRecoveryCode,
  recoveryCodeOf,
  rewrapWithPassphrase,
  serverUnwrap,
  signKeyRecord,
  unlockWithPassphrase,
  unlockWithRecoveryCode,
  validateKeyRecord,
  verifyKeyRecordProof,
  WrongPassphraseError,
  type KdfParams,
  type KeyRecord,
} from './keyScheme';

const hex = (bytes: Uint8Array) => Buffer.from(bytes).toString('hex');
const fromHex = (text: string) => new Uint8Array(Buffer.from(text, 'hex'));
const FAST: KdfParams = { name: 'scrypt', N: 4096, r: 8, p: 1 };

describe('scrypt of a passphrase', () => {
  // Test vectors of RFC 7914 section 12; the key is the first 32 bytes of the 64 listed.
  it.each([
    ['', '', { N: 16, r: 1, p: 1 }, '77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442'],
    ['password', 'NaCl', { N: 1024, r: 8, p: 16 }, 'fdbabe1c9d3472007856e7190d01e9fe7c6ad7cbc8237830e77376634b373162'],
  ])('matches RFC 7914 for %j / %j', async (passphrase, salt, cost, expected) => {
    const key = await deriveKeyFromPassphrase(passphrase, toB64url(utf8(salt)), { name: 'scrypt', ...cost });
    expect(hex(key)).toBe(expected);
  });

  it('uses the NFKC form of the passphrase and agrees with the platform scrypt', async () => {
    const salt = randomBytes(16);
    const composed = await deriveKeyFromPassphrase('ﬁancé', toB64url(salt), FAST);
    const decomposed = await deriveKeyFromPassphrase('fiance\u0301', toB64url(salt), FAST);
    expect(hex(decomposed)).toBe(hex(composed));
    expect(hex(composed)).toBe(scryptSync('fiancé'.normalize('NFKC'), salt, 32, { N: 4096, r: 8, p: 1 }).toString('hex'));
  });
});

describe('X25519', () => {
  // RFC 7748 section 6.1.
  const alice = '77076d0a7318a57d3c16c17251b26645df4c2f87ebc0992ab177fba51db92c2a';
  const alicePublic = '8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a';
  const bob = '5dab087e624a8a4b79e17f8b83800ee66f3bb1292618b6fd1c2f8b27ff88e0eb';
  const bobPublic = 'de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f';
  const shared = '4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742';

  it('matches RFC 7748 for public keys and the shared secret', () => {
    expect(hex(x25519.getPublicKey(fromHex(alice)))).toBe(alicePublic);
    expect(hex(x25519.getPublicKey(fromHex(bob)))).toBe(bobPublic);
    expect(hex(x25519.getSharedSecret(fromHex(alice), fromHex(bobPublic)))).toBe(shared);
    expect(hex(x25519.getSharedSecret(fromHex(bob), fromHex(alicePublic)))).toBe(shared);
  });

  it('makes pairs the platform agrees with', () => {
    const pkcs8 = (secret: Uint8Array) => createPrivateKey({ key: Buffer.concat([Buffer.from('302e020100300506032b656e04220420', 'hex'), secret]), format: 'der', type: 'pkcs8' });
    const mine = generateEscrowKeyPair();
    const theirs = generateEscrowKeyPair();
    const platformPublic = createPublicKey(pkcs8(fromB64url(mine.privateKey)))
      .export({ format: 'der', type: 'spki' })
      .subarray(-32);
    expect(toB64url(platformPublic)).toBe(mine.publicKey);
    const platformShared = diffieHellman({ privateKey: pkcs8(fromB64url(mine.privateKey)), publicKey: createPublicKey(pkcs8(fromB64url(theirs.privateKey))) });
    expect(hex(platformShared)).toBe(hex(x25519.getSharedSecret(fromB64url(theirs.privateKey), fromB64url(mine.publicKey))));
  });

  it('names a public key by the first 8 bytes of its SHA-256', () => {
    const { publicKey } = generateEscrowKeyPair();
    const expected = createHash('sha256').update(fromB64url(publicKey)).digest().subarray(0, 8).toString('base64url');
    expect(escrowKeyId(publicKey)).toBe(expected);
    expect(expected).toHaveLength(11);
  });
});

describe('recovery codes', () => {
  it('writes 16 bytes as five groups of five letters and one padded letter', () => {
    expect(recoveryCodeOf(new Uint8Array(16))).toBe('AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-A');
    // All ones: 25 letters of 31, then the last 3 bits padded with two zeros (11100 = 28).
    expect(recoveryCodeOf(new Uint8Array(16).fill(255))).toBe('99999-99999-99999-99999-99999-6');
    expect(recoveryCodeOf(fromHex('80000000000000000000000000000001'))).toBe('SAAAA-AAAAA-AAAAA-AAAAA-AAAAA-E');
  });

  it('normalises case, spaces and dashes', () => {
    expect(normalizeRecoveryCode(' abcde fghjk-2345 ')).toBe('ABCDEFGHJK2345');
  });
});

interface Fixture {
  dataKey: Uint8Array;
  serverKey: Uint8Array;
  escrow: { publicKey: string; privateKey: string };
  managed: KeyRecord;
  strict: KeyRecord;
  recoveryCode: string;
}

async function fixture(): Promise<Fixture> {
  const dataKey = generateDataKey();
  const serverKey = randomBytes(32);
  const escrow = generateEscrowKeyPair();
  const managed = createManagedRecord(dataKey, serverKey, escrow.publicKey, 1);
  const { record: strict, recoveryCode } = await enableStrictMode(managed, dataKey, 'correct horse', { kdf: FAST, escrowPublicKey: escrow.publicKey, now: 2 });
  return { dataKey, serverKey, escrow, managed, strict, recoveryCode };
}

describe('wrappings', async () => {
  const f = await fixture();
  const otherEscrow = generateEscrowKeyPair();

  // Each wrapping opens with its own secret and label, and with nothing else.
  const openers: [string, () => Promise<Uint8Array> | Uint8Array, boolean][] = [
    ['server key', () => serverUnwrap(f.managed.server!, f.serverKey), true],
    ['another server key', () => serverUnwrap(f.managed.server!, randomBytes(32)), false],
    ['passphrase', () => unlockWithPassphrase(f.strict, 'correct horse'), true],
    ['passphrase in another case', () => unlockWithPassphrase(f.strict, 'Correct horse'), false],
    ['recovery code', () => unlockWithRecoveryCode(f.strict, f.recoveryCode), true],
    ['recovery code typed loosely', () => unlockWithRecoveryCode(f.strict, f.recoveryCode.toLowerCase().replaceAll('-', ' ')), true],
    ['another recovery code', () => unlockWithRecoveryCode(f.strict, 'AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-A'), false],
    ['recovery code as passphrase', () => unlockWithPassphrase(f.strict, f.recoveryCode), false],
    ['escrow private key', () => escrowUnwrap(f.strict.escrow!, f.escrow.privateKey, 'vesk-escrow'), true],
    ['escrow key with another label', () => escrowUnwrap(f.strict.escrow!, f.escrow.privateKey, 'vesk-share-list'), false],
    ['another private key', () => escrowUnwrap(f.strict.escrow!, otherEscrow.privateKey, 'vesk-escrow'), false],
    ['passphrase blob under the recovery label', () => unlockWithRecoveryCode({ ...f.strict, recovery: f.strict.wrapped }, f.recoveryCode), false],
  ];

  it.each(openers)('%s', async (_name, open, opens) => {
    if (opens) expect(hex(await open())).toBe(hex(f.dataKey));
    else await expect(async () => open()).rejects.toThrow();
  });

  it('reports a wrong secret as a wrong passphrase', async () => {
    await expect(unlockWithPassphrase(f.strict, 'nope')).rejects.toBeInstanceOf(WrongPassphraseError);
    expect(() => unlockWithRecoveryCode(f.strict, 'nope')).toThrow(WrongPassphraseError);
  });

  it('makes strict records without the server copy, and keeps, drops or renews the escrow copy', async () => {
    expect(f.strict).toMatchObject({ mode: 'strict', server: null, kdf: FAST, updatedAt: 2, createdAt: 1 });
    const dropped = await enableStrictMode(f.managed, f.dataKey, 'pass phrase', { kdf: FAST, escrowPublicKey: null, now: 3 });
    expect(dropped.record.escrow).toBeNull();
    const kept = await enableStrictMode(f.managed, f.dataKey, 'pass phrase', { kdf: FAST, now: 3 });
    expect(kept.record.escrow).toEqual(f.managed.escrow);
  });

  it("a new passphrase brings a new recovery code, retires the old one, and takes this program's own cost", async () => {
    // The record came with a cheaper derivation than this program uses; the new wrapping does not keep it.
    const next = await rewrapWithPassphrase(f.strict, f.dataKey, 'new passphrase', 5);
    expect(next.record.kdf).toEqual(DEFAULT_KDF);
    expect(next.recoveryCode).not.toBe(f.recoveryCode);
    expect(next.record.salt).not.toBe(f.strict.salt);
    expect(next.record.escrow).toEqual(f.strict.escrow);
    expect(() => unlockWithRecoveryCode(next.record, f.recoveryCode)).toThrow(WrongPassphraseError);
    expect(hex(unlockWithRecoveryCode(next.record, next.recoveryCode))).toBe(hex(f.dataKey));
    await expect(unlockWithPassphrase(next.record, 'correct horse')).rejects.toBeInstanceOf(WrongPassphraseError);
  });

  it('asks for strict mode or a recovery copy before opening', async () => {
    await expect(unlockWithPassphrase(f.managed, 'x')).rejects.toThrow('Strict mode is not on');
    expect(() => unlockWithRecoveryCode({ ...f.strict, recovery: null }, f.recoveryCode)).toThrow();
  });

  it('seals a copy to a public key that only its private key opens', () => {
    const bytes = randomBytes(32);
    const wrapped = escrowWrap(bytes, f.escrow.publicKey, 'vesk-share-list');
    expect(wrapped.epk).toHaveLength(43);
    expect(wrapped.kid).toBe(escrowKeyId(f.escrow.publicKey));
    expect(hex(escrowUnwrap(wrapped, f.escrow.privateKey, 'vesk-share-list'))).toBe(hex(bytes));
  });
});

describe('key record proof', () => {
  const proofKey = deriveKeyProof(generateDataKey());
  const text = JSON.stringify({ v: 1, mode: 'strict' });
  const now = 1_700_000_000_000;

  it.each([
    ['fresh', 0, text, true],
    ['four minutes old', 4 * 60_000, text, true],
    ['six minutes old', 6 * 60_000, text, false],
    ['six minutes ahead', -6 * 60_000, text, false],
    ['another record text', 0, `${text} `, false],
  ])('%s', (_name, age, checked, valid) => {
    const proof = signKeyRecord(proofKey, text, now - age);
    expect(verifyKeyRecordProof(proofKey, checked, proof, now)).toBe(valid);
  });

  it('refuses another key, a damaged mac and a missing time', () => {
    const proof = signKeyRecord(proofKey, text, now);
    expect(verifyKeyRecordProof(deriveKeyProof(generateDataKey()), text, proof, now)).toBe(false);
    expect(verifyKeyRecordProof(proofKey, text, { ...proof, mac: '!!' }, now)).toBe(false);
    expect(verifyKeyRecordProof(proofKey, text, { ...proof, ts: Number.NaN }, now)).toBe(false);
  });

  it('needs a 32-byte data key', () => {
    expect(() => deriveKeyProof(new Uint8Array(16))).toThrow('bad data key');
  });
});

describe('validateKeyRecord', async () => {
  const f = await fixture();

  it('keeps good records and drops unknown fields', () => {
    const written = { ...f.strict, kdf: DEFAULT_KDF };
    expect(validateKeyRecord({ ...f.managed, extra: 1 })).toEqual(f.managed);
    expect(validateKeyRecord(JSON.parse(JSON.stringify(written)))).toEqual(written);
    expect(validateKeyRecord({ ...written, kdf: { name: 'scrypt', N: 65536, r: 16, p: 2 } })).not.toBeNull();
  });

  it.each([
    ['version 2', { v: 2 }],
    ['an unknown mode', { mode: 'open' }],
    ['N 2,048', { kdf: { name: 'scrypt', N: 2048, r: 8, p: 1 } }],
    // Cheaper than anything this program writes: only a service could have put it there.
    ['N 16,384', { kdf: { name: 'scrypt', N: 16384, r: 8, p: 1 } }],
    ['r 4', { kdf: { name: 'scrypt', N: 32768, r: 4, p: 1 } }],
    ['p 0', { kdf: { name: 'scrypt', N: 32768, r: 8, p: 0 } }],
    ['r 33', { kdf: { name: 'scrypt', N: 32768, r: 33, p: 1 } }],
    ['another KDF', { kdf: { name: 'argon2', N: 32768, r: 8, p: 1 } }],
    ['a salt of 10 characters', { salt: 'AAAAAAAAAA' }],
    ['strict without its passphrase copy', { wrapped: null }],
    ['an escrow copy with a short epk', { escrow: { ...f.strict.escrow!, epk: 'abc' } }],
    ['an escrow copy with a long key id', { escrow: { ...f.strict.escrow!, kid: 'x'.repeat(17) } }],
    ['a blob past the bound', { wrapped: { v: 1, iv: f.strict.wrapped!.iv, ct: 'A'.repeat(2000) } }],
    ['no update time', { updatedAt: '1' }],
  ])('refuses %s', (_name, change) => {
    expect(validateKeyRecord({ ...f.strict, kdf: DEFAULT_KDF, ...change })).toBeNull();
  });

  it('refuses a managed record without its server copy', () => {
    expect(validateKeyRecord({ ...f.managed, server: null })).toBeNull();
  });
});
