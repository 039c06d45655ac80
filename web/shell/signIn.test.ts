import { describe, expect, it } from 'vitest';
import { signInFromLink, signInLinkCode } from './signIn';

describe('links handed to the program', () => {
  it.each([
    ['quorvane://auth?code=abc', 'abc'],
    ['quorvane://auth?code=abc&state=1', 'abc'],
    ['quorvane://auth', null],
    ['quorvane://import/microsoft?code=ms', null],
  ])('%s gives the sign-in code %j', (link, code) => {
    expect(signInLinkCode(new URL(link))).toBe(code);
  });

  it('finishes a sign-in only once the stored data is read', async () => {
    let read: () => void = () => undefined;
    const hydrated = new Promise<void>((resolve) => (read = resolve));
    const finished: string[] = [];
    const done = signInFromLink(new URL('quorvane://auth?code=abc'), {
      whenHydrated: () => hydrated,
      finish: async (code) => void finished.push(code),
    });
    await new Promise((resolve) => setTimeout(resolve, 10));
    expect(finished).toEqual([]);
    read();
    await done;
    expect(finished).toEqual(['abc']);
  });
});
