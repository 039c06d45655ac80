import { describe, expect, it } from 'vitest';
import { signInLinkCode } from './signIn';

describe('links handed to the program', () => {
  it.each([
    ['quorvane://auth?code=abc', 'abc'],
    ['quorvane://auth?code=abc&state=1', 'abc'],
    ['quorvane://auth', null],
    ['quorvane://import/microsoft?code=ms', null],
  ])('%s gives the sign-in code %j', (link, code) => {
    expect(signInLinkCode(new URL(link))).toBe(code);
  });
});
