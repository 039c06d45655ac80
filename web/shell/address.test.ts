// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { completeSignInReturn, settingsPageIn, signInReturnIn, type SignInReturnDeps } from './address';

const at = (path: string) => new URL(path, 'quorvane-app://localhost');

describe('settingsPageIn', () => {
  it.each<[string, { page: string; address: string } | null]>([
    ['/index.html?settings=theme', { page: 'theme', address: '/index.html' }],
    ['/?a=1&settings=data&b=2#x', { page: 'data', address: '/?a=1&b=2#x' }],
    ['/?settings=Theme', null],
    ['/?settings=theme2', null],
    ['/?settings=', null],
    ['/?other=1', null],
  ])('%s', (path, expected) => {
    expect(settingsPageIn(at(path))).toEqual(expected);
  });
});

describe('signInReturnIn', () => {
  it.each<[string, { code: string | null; error: string | null } | null]>([
    ['/?code=abc', { code: 'abc', error: null }],
    ['/?error=access_denied', { code: null, error: 'access_denied' }],
    ['/auth/callback', { code: null, error: null }],
    ['/?settings=theme', null],
  ])('%s', (path, expected) => {
    expect(signInReturnIn(at(path))).toEqual(expected);
  });
});

describe('completeSignInReturn', () => {
  function fakes(signedInAfter: boolean) {
    const calls: string[] = [];
    let hydrate!: () => void;
    const hydrated = new Promise<void>((r) => (hydrate = r));
    const deps: SignInReturnDeps = {
      whenHydrated: () => (calls.push('wait'), hydrated),
      finishSignIn: async (code) => void calls.push(`finish:${code}`),
      signedOut: (text) => void calls.push(`out:${text}`),
      isSignedIn: () => signedInAfter,
      openSettings: (page) => void calls.push(`settings:${page ?? 'last'}`),
      replaceAddress: (a) => void calls.push(`address:${a}`),
      failureText: (e) => `Sign-in failed (${e})`,
    };
    return { calls, deps, hydrate };
  }

  it('a code is completed only after hydration, and the address is "/"', async () => {
    const { calls, deps, hydrate } = fakes(true);
    const done = completeSignInReturn(at('/?code=abc'), deps);
    await Promise.resolve();
    expect(calls).toEqual(['address:/', 'wait']);
    hydrate();
    await done;
    expect(calls).toEqual(['address:/', 'wait', 'finish:abc']);
  });

  it('a code that does not sign in opens the account page', async () => {
    const { calls, deps, hydrate } = fakes(false);
    hydrate();
    await completeSignInReturn(at('/?code=abc'), deps);
    expect(calls.at(-1)).toBe('settings:account');
  });

  it('an error alone signs out with its text and opens the last settings page', async () => {
    const { calls, deps } = fakes(false);
    await completeSignInReturn(at('/?error=denied'), deps);
    expect(calls).toEqual(['address:/', 'out:Sign-in failed (denied)', 'settings:last']);
  });

  it('an ordinary address does nothing', async () => {
    const { calls, deps } = fakes(false);
    const spy = vi.fn();
    await completeSignInReturn(at('/index.html'), { ...deps, replaceAddress: spy });
    expect(calls).toEqual([]);
    expect(spy).not.toHaveBeenCalled();
  });
});
