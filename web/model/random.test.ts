// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { idRandomBytes, randomBytes } from './random';

describe('random bytes without a working platform source', () => {
  const saved = globalThis.crypto.getRandomValues;
  afterEach(() => {
    globalThis.crypto.getRandomValues = saved;
  });

  it('still make ids, but never secrets', () => {
    globalThis.crypto.getRandomValues = () => {
      throw new Error('no entropy');
    };
    expect(idRandomBytes(16)).toHaveLength(16);
    expect(() => randomBytes(16)).toThrow('no entropy');
  });

  it('come from the platform source when it works', () => {
    globalThis.crypto.getRandomValues = <T extends ArrayBufferView | null>(array: T) => {
      new Uint8Array(array!.buffer).fill(7);
      return array;
    };
    expect([...idRandomBytes(3)]).toEqual([7, 7, 7]);
    expect([...randomBytes(3)]).toEqual([7, 7, 7]);
  });
});
