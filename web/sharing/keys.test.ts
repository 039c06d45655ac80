import { describe, expect, it } from 'vitest';
import { encryptBytes, LABEL_SHARE_PRIV, toB64url } from '../sync';
import { createShareKeys, generateListKey, shareKeyFingerprint, unwrapListKey, unwrapSharePrivateKey, validateShareKeys, wrapListKey } from './keys';

const dataKey = new Uint8Array(32).fill(3);

describe('share keys', () => {
  it('open with the data key that sealed them and refuse a record whose public key is another', () => {
    const { record, privateKey } = createShareKeys(dataKey, 1000);
    expect(validateShareKeys(JSON.parse(JSON.stringify(record)))).toEqual(record);
    expect(unwrapSharePrivateKey(record, dataKey)).toBe(privateKey);
    expect(() => unwrapSharePrivateKey(record, new Uint8Array(32).fill(4))).toThrow();
    const other = createShareKeys(dataKey).record;
    expect(() => unwrapSharePrivateKey({ ...record, publicKey: other.publicKey }, dataKey)).toThrow("share keys: the public key is not this private key's");
  });

  it.each([
    ['another version', { v: 2 }],
    ['a short public key', { publicKey: 'A'.repeat(42) }],
    ['a public key outside base64url', { publicKey: '+'.repeat(43) }],
    ['a blob over 1,024 bytes', { privateKeyWrapped: encryptBytes(dataKey, new Uint8Array(1100), LABEL_SHARE_PRIV) }],
    ['no blob', { privateKeyWrapped: null }],
    ['an endless time', { createdAt: Infinity }],
  ])('are refused with %s', (_, change) => {
    expect(validateShareKeys({ ...createShareKeys(dataKey).record, ...change })).toBeNull();
  });
});

describe('list keys', () => {
  it('open only with the private key they were sealed to', () => {
    const ada = createShareKeys(dataKey);
    const bob = createShareKeys(dataKey);
    const listKey = generateListKey();
    const wrapped = wrapListKey(listKey, ada.record.publicKey);
    expect(unwrapListKey(wrapped, ada.privateKey)).toEqual(listKey);
    expect(() => unwrapListKey(wrapped, bob.privateKey)).toThrow('bad list key');
  });

  it('refuse a sealed key that is not 32 bytes', () => {
    const ada = createShareKeys(dataKey);
    expect(() => unwrapListKey(wrapListKey(new Uint8Array(16), ada.record.publicKey), ada.privateKey)).toThrow('bad list key');
  });
});

describe('shareKeyFingerprint', () => {
  it('writes the hash of the key in four groups of four letters', () => {
    expect(shareKeyFingerprint(toB64url(new Uint8Array(32)))).toBe('N3WH-XMR2-NL8Z-Q5ER');
  });
});
