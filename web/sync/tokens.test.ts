import { afterEach, describe, expect, it } from 'vitest';
import { tokenStore, TOKENS_KEY } from './tokens';

describe('the token store', () => {
  afterEach(() => localStorage.clear());

  it.each([
    ['absent', null, null],
    ['not JSON', '{', null],
    ['of another shape', '{"accessToken":"a","refreshToken":""}', null],
    ['complete', '{"accessToken":"a","refreshToken":"r","accessExpiresAt":5}', { accessToken: 'a', refreshToken: 'r', accessExpiresAt: 5 }],
  ])('reads a stored value that is %s', (_name, stored, expected) => {
    if (stored !== null) localStorage.setItem(TOKENS_KEY, stored);
    expect(tokenStore.get()).toEqual(expected);
  });

  it('writes JSON text and removes the key for null', () => {
    tokenStore.set({ accessToken: 'a', refreshToken: 'r', accessExpiresAt: 1 });
    expect(JSON.parse(localStorage.getItem(TOKENS_KEY)!)).toEqual({ accessToken: 'a', refreshToken: 'r', accessExpiresAt: 1 });
    tokenStore.set(null);
    expect(localStorage.getItem(TOKENS_KEY)).toBeNull();
  });
});
