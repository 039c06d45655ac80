// @vitest-environment node
import { createCipheriv, createDecipheriv, createHash, createHmac, hkdfSync } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { CHANGE_KINDS, emptyChanges } from '../model';
import type { Task } from '../model';
import { deriveSubkey, fromB64url, macHex, toB64url, utf8 } from '../model';
import { createCipher, createShareCipher, decryptChanges, encryptChanges } from './entityCipher';
import type { EncryptedEntity } from './entityCipher';
import vectors from './fixtures/aesGcm.json';
import { createPkce } from './pkce';
import { decryptBytes, encryptBytes } from './sealed';
import { validSealedBlob, validateEncryptedChanges, validateEncryptedEntity } from './validate';

const hex = (text: string) => Uint8Array.from(Buffer.from(text, 'hex'));
const key = (fill: number) => new Uint8Array(32).fill(fill);

function task(id: string, updatedAt = 1000): Task {
  return { id, title: 'Buy milk', createdAt: 1, updatedAt, deleted: false } as unknown as Task;
}

describe('base64url', () => {
  it.each([
    ['', ''],
    ['fb', '-w'],
    ['fbff', '-_8'],
    ['fbffbf', '-_-_'],
    ['00010203', 'AAECAw'],
  ])('%s ⇄ %s', (bytes, text) => {
    expect(toB64url(hex(bytes))).toBe(text);
    expect(Buffer.from(fromB64url(text)).toString('hex')).toBe(bytes);
  });

  it('agrees with the platform coder on every length and byte value', () => {
    for (let n = 0; n < 70; n++) {
      const bytes = Uint8Array.from({ length: n }, (_, i) => (i * 37 + n * 11) & 0xff);
      const text = toB64url(bytes);
      expect(text).toBe(Buffer.from(bytes).toString('base64url'));
      expect(fromB64url(text)).toEqual(bytes);
    }
  });

  it.each(['AA==', 'A=', 'AB+C', 'AB/C', 'A B', 'é'])('refuses %j', (text) => {
    expect(() => fromB64url(text)).toThrow('bad base64url');
  });
});

describe('AES-GCM test vectors', () => {
  const cases = vectors.testGroups.flatMap((g) => g.tests);

  it.each(cases.map((c) => [c.tcId, c.comment, c] as const))('%i %s', (_id, _comment, c) => {
    const blob = { v: 1 as const, iv: toB64url(hex(c.iv)), ct: toB64url(hex(c.ct + c.tag)) };
    const label = c.aad === '' ? undefined : Buffer.from(c.aad, 'hex').toString('utf8');
    const open = () => decryptBytes(hex(c.key), blob, label);
    if (c.result === 'valid') expect(Buffer.from(open()).toString('hex')).toBe(c.msg);
    else expect(open).toThrow();
    // The fixture itself is re-checked against an independent implementation on every run.
    expect(nodeOpens(c)).toBe(c.result === 'valid');
  });
});

function nodeOpens(c: { key: string; iv: string; aad: string; ct: string; tag: string }): boolean {
  try {
    const d = createDecipheriv('aes-256-gcm', hex(c.key), hex(c.iv));
    if (c.tag.length !== 32) return false;
    d.setAuthTag(hex(c.tag));
    d.setAAD(hex(c.aad));
    d.update(hex(c.ct));
    d.final();
    return true;
  } catch {
    return false;
  }
}

describe('sealed blobs', () => {
  it('round-trips, with a fresh IV every time, and opens with the platform cipher', () => {
    const k = key(7);
    const a = encryptBytes(k, utf8('hello'), 'tasks:abcdefgh');
    const b = encryptBytes(k, utf8('hello'), 'tasks:abcdefgh');
    expect(a.iv).toHaveLength(16);
    expect(a.iv).not.toBe(b.iv);
    expect(new TextDecoder().decode(decryptBytes(k, a, 'tasks:abcdefgh'))).toBe('hello');
    const raw = fromB64url(a.ct);
    const d = createDecipheriv('aes-256-gcm', k, fromB64url(a.iv));
    d.setAAD(Buffer.from('tasks:abcdefgh'));
    d.setAuthTag(raw.subarray(raw.length - 16));
    expect(Buffer.concat([d.update(raw.subarray(0, raw.length - 16)), d.final()]).toString()).toBe('hello');
  });

  it('opens a blob sealed by the platform cipher', () => {
    const k = key(9);
    const iv = new Uint8Array(12).fill(3);
    const c = createCipheriv('aes-256-gcm', k, iv);
    c.setAAD(Buffer.from('vesk-wrap'));
    const ct = Buffer.concat([c.update('secret'), c.final(), c.getAuthTag()]);
    const blob = { v: 1 as const, iv: toB64url(iv), ct: toB64url(ct) };
    expect(new TextDecoder().decode(decryptBytes(k, blob, 'vesk-wrap'))).toBe('secret');
  });

  it('refuses a wrong key, a wrong or missing label, a flipped bit and another version', () => {
    const k = key(1);
    const blob = encryptBytes(k, utf8('data'), 'vesk-server');
    const flipped = fromB64url(blob.ct);
    flipped[0]! ^= 1;
    expect(() => decryptBytes(key(2), blob, 'vesk-server')).toThrow();
    expect(() => decryptBytes(k, blob, 'vesk-wrap')).toThrow();
    expect(() => decryptBytes(k, blob)).toThrow();
    expect(() => decryptBytes(k, { ...blob, ct: toB64url(flipped) }, 'vesk-server')).toThrow();
    expect(() => decryptBytes(k, { ...blob, v: 2 as unknown as 1 }, 'vesk-server')).toThrow('unsupported blob version');
  });

  it('derives sub-keys and MACs like the platform does', () => {
    const secret = key(5);
    expect(Buffer.from(deriveSubkey(secret, 'vesk-key-proof-v1')).toString('hex')).toBe(Buffer.from(hkdfSync('sha256', secret, new Uint8Array(0), 'vesk-key-proof-v1', 32)).toString('hex'));
    expect(() => deriveSubkey(new Uint8Array(31), 'x')).toThrow('secret too short');
    expect(macHex(secret, 'ts:digest')).toBe(createHmac('sha256', secret).update('ts:digest').digest('hex'));
  });

  it('makes a PKCE pair whose challenge is the SHA-256 of the verifier', () => {
    const { verifier, challenge } = createPkce();
    expect(verifier).toMatch(/^[A-Za-z0-9_-]{43}$/);
    expect(challenge).toBe(createHash('sha256').update(verifier).digest('base64url'));
    expect(createPkce().verifier).not.toBe(verifier);
  });

  it('fails plainly without a random source', () => {
    const saved = globalThis.crypto;
    Object.defineProperty(globalThis, 'crypto', { value: undefined, configurable: true });
    try {
      expect(() => encryptBytes(key(1), utf8('x'))).toThrow('crypto.getRandomValues must be defined');
    } finally {
      Object.defineProperty(globalThis, 'crypto', { value: saved, configurable: true });
    }
  });
});

describe('entity cipher', () => {
  const id = 'task_0001';

  it('round-trips a record and binds it to its kind and id', () => {
    const cipher = createCipher(key(3));
    const sealed = cipher.encryptEntity('tasks', task(id));
    expect(sealed).toMatchObject({ id, updatedAt: 1000, deleted: false });
    expect(sealed.kv).toBeUndefined();
    expect(cipher.decryptEntity('tasks', sealed)).toEqual(task(id));
    expect(() => cipher.decryptEntity('lists', sealed)).toThrow();
    expect(() => cipher.decryptEntity('tasks', { ...sealed, id: 'task_0002' })).toThrow();
    expect(() => createCipher(key(4)).decryptEntity('tasks', sealed)).toThrow();
  });

  it('takes the outer stamps and refuses an inner id that differs', () => {
    const k = key(3);
    const cipher = createCipher(k);
    const sealed = cipher.encryptEntity('tasks', task(id, 1000));
    const opened = cipher.decryptEntity('tasks', { ...sealed, updatedAt: 5000, deleted: true });
    expect(opened.updatedAt).toBe(5000);
    expect(opened.deleted).toBe(true);
    const forged: EncryptedEntity = {
      ...sealed,
      enc: encryptBytes(k, utf8(JSON.stringify(task('task_9999'))), `tasks:${id}`),
    };
    expect(() => cipher.decryptEntity('tasks', forged)).toThrow('entity id mismatch');
  });

  it('refuses data keys of the wrong size', () => {
    expect(() => createCipher(new Uint8Array(16))).toThrow('data key must be 32 bytes');
  });

  it('seals shared records with the newest list key and opens each with its own version', () => {
    const v1 = createShareCipher(new Map([[1, key(1)]]));
    const both = createShareCipher({ 1: key(1), 3: key(3) });
    const old = v1.encryptEntity('tasks', task(id));
    expect(old.kv).toBe(1);
    const fresh = both.encryptEntity('tasks', task(id));
    expect(fresh.kv).toBe(3);
    expect(both.decryptEntity('tasks', fresh).id).toBe(id);
    const { kv: _dropped, ...withoutKv } = old;
    expect(both.decryptEntity('tasks', withoutKv).id).toBe(id);
    expect(() => both.decryptEntity('tasks', { ...fresh, kv: 2 })).toThrow('no key for version 2');
    expect(() => v1.decryptEntity('tasks', fresh)).toThrow('no key for version 3');
  });

  it.each([
    ['no usable version', new Map([[0, key(1)]]), 'a share cipher needs at least one key'],
    ['an empty map', new Map(), 'a share cipher needs at least one key'],
    ['a short key', new Map([[1, new Uint8Array(31)]]), 'list key must be 32 bytes'],
  ])('refuses a share cipher with %s', (_name, keys, message) => {
    expect(() => createShareCipher(keys)).toThrow(message);
  });

  it('encrypts every kind in order and counts what cannot be opened', () => {
    const mine = createCipher(key(1));
    const changes = emptyChanges();
    changes.tasks.push(task('task_0001'));
    const encrypted = encryptChanges(mine, changes);
    expect(Object.keys(encrypted)).toEqual([...CHANGE_KINDS]);
    const foreign = createCipher(key(2)).encryptEntity('tasks', task('task_0002'));
    encrypted.tasks.push(foreign);
    const withJunk = { ...encrypted, lists: [{ id: 'list_0001' }, 42, null] };
    const { changes: opened, failed } = decryptChanges(mine, withJunk);
    expect(opened.tasks.map((t) => t.id)).toEqual(['task_0001']);
    expect(opened.lists).toEqual([]);
    expect(Object.keys(opened)).toEqual([...CHANGE_KINDS]);
    expect(failed).toBe(2);
  });
});

describe('validators', () => {
  const good = encryptBytes(key(1), utf8('x'));

  it.each([
    ['a real blob', good, true],
    ['iv of 15 characters', { ...good, iv: good.iv.slice(1) }, false],
    ['ct of 21 characters', { ...good, ct: 'A'.repeat(21) }, false],
    ['ct of 22 characters', { ...good, ct: 'A'.repeat(22) }, true],
    ['ct with padding', { ...good, ct: `${'A'.repeat(22)}==` }, false],
    ['version 2', { ...good, v: 2 }, false],
    ['not an object', 'blob', false],
  ])('blob with %s → %s', (_name, value, ok) => {
    expect(validSealedBlob(value)).toBe(ok);
  });

  it('bounds the ciphertext text by the plaintext bound × 4/3 plus 4 characters', () => {
    const ct = (n: number) => ({ ...good, ct: 'A'.repeat(n) });
    expect(validSealedBlob(ct(1370), 1024)).toBe(true);
    expect(validSealedBlob(ct(1371), 1024)).toBe(false);
    expect(validSealedBlob(ct(349_530))).toBe(true);
    expect(validSealedBlob(ct(349_531))).toBe(false);
  });

  const entity = { id: 'task_0001', updatedAt: 5, deleted: false, enc: good };

  it.each([
    ['a clean record', entity, entity],
    ['extra fields', { ...entity, title: 'leak', enc: { ...good, extra: 1 } }, entity],
    ['kv 1', { ...entity, kv: 1 }, { ...entity, kv: 1 }],
    ['kv 1,000,000', { ...entity, kv: 1_000_000 }, { ...entity, kv: 1_000_000 }],
    ['kv 0', { ...entity, kv: 0 }, null],
    ['kv 1.5', { ...entity, kv: 1.5 }, null],
    ['kv 1,000,001', { ...entity, kv: 1_000_001 }, null],
    ['a 7-character id', { ...entity, id: 'abcdefg' }, null],
    ['a 65-character id', { ...entity, id: 'a'.repeat(65) }, null],
    ['an id with a dot', { ...entity, id: 'task.0001' }, null],
    ['updatedAt NaN', { ...entity, updatedAt: Number.NaN }, null],
    ['deleted as text', { ...entity, deleted: 'false' }, null],
    ['no enc', { ...entity, enc: undefined }, null],
  ])('entity with %s', (_name, value, expected) => {
    expect(validateEncryptedEntity(value)).toEqual(expected);
  });

  it('cleans a change set, counting rejected records and kinds not allowed', () => {
    const result = validateEncryptedChanges({ tasks: [entity, { ...entity, id: 'bad' }], comments: [entity], lists: undefined }, 500, ['tasks', 'lists']);
    expect(result?.rejected).toBe(2);
    expect(result?.changes.tasks).toEqual([entity]);
    expect(Object.keys(result!.changes)).toEqual([...CHANGE_KINDS]);
    expect(result?.changes.comments).toEqual([]);
  });

  it.each([
    ['not an object', []],
    ['a kind that is not a list', { tasks: {} }],
    ['too many records of a kind', { tasks: Array(3).fill(entity) }],
  ])('voids a change set with %s', (_name, value) => {
    expect(validateEncryptedChanges(value, 2)).toBeNull();
  });
});
