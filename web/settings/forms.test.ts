// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { codeDigits, looksLikeEmail, passphraseReady, unlockReady } from './forms';

describe('sign-in and passphrase forms', () => {
  it.each([
    ['ada@example.com', true],
    ['  ada@mail.example.org ', true],
    ['ada@localhost', false],
    ['ada example@x.com', false],
    ['a@b@c.com', false],
    ['@example.com', false],
    ['ada@exa mple.com', false],
  ])('address %j → %s', (text, ok) => {
    expect(looksLikeEmail(text)).toBe(ok);
  });

  it.each([
    ['12a34b5', '12345'],
    ['1234567', '123456'],
    ['abc', ''],
    [' 98 76 54 ', '987654'],
  ])('code field %j keeps %j', (typed, kept) => {
    expect(codeDigits(typed)).toBe(kept);
  });

  it('asks for 8 matching characters, and for a code of 20 or any passphrase to unlock', () => {
    expect(passphraseReady('1234567', '1234567')).toBe(false);
    expect(passphraseReady('12345678', '12345679')).toBe(false);
    expect(passphraseReady('12345678', '12345678')).toBe(true);
    expect(unlockReady(true, 'ABCDE-FGHJK-LMNPQ-R')).toBe(false);
    expect(unlockReady(true, 'ABCDE-FGHJK-LMNPQ-RS')).toBe(true);
    expect(unlockReady(false, 'x')).toBe(true);
    expect(unlockReady(false, '')).toBe(false);
  });
});
