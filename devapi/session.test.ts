import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  api,
  authStore,
  changePassphrase,
  DEFAULT_KDF,
  fromB64url,
  setDataKey,
  refreshUser,
  type KeyRecord,
  checkEscrowKey,
  connectSessionUi,
  currentDataKey,
  DEK_KEY,
  escrowKeyId,
  escrowUnwrap,
  finishSignIn,
  finishSignInFromLink,
  handleReauthRequired,
  generateEscrowKeyPair,
  keyStore,
  loadKeys,
  lockThisDevice,
  PKCE_KEY,
  REAUTH_KEY,
  resetKeys,
  restoreSession,
  signOutAccount,
  startEmailSignIn,
  startReauth,
  toB64url,
  tokenStore,
  turnOffStrictMode,
  turnOnStrictMode,
  unlockDataKey,
  verifyEmailSignIn,
} from '../web/sync';
import { store } from '../web/store';
import { createDevApi, type DevApi } from '.';
import { STAND_IN_ESCROW_PRIVATE_KEY } from './server';

let devapi: DevApi;
const toasts: string[] = [];
const settingsOpened: string[] = [];

beforeEach(async () => {
  devapi = createDevApi();
  vi.stubGlobal('fetch', (url: string, init?: RequestInit) => devapi.transport(url, init));
  localStorage.clear();
  toasts.length = 0;
  settingsOpened.length = 0;
  connectSessionUi({ toast: (text) => toasts.push(text), openSettings: (page) => settingsOpened.push(page) });
  resetKeys();
  authStore.setState({ status: 'signed_out', user: null, reauth: false, verifiedAt: null, error: null });
  // Without tokens this only installs the session's watches.
  await restoreSession();
});

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
});

async function signInByEmail(email = 'ada@example.com'): Promise<void> {
  const code = await startEmailSignIn(email);
  await verifyEmailSignIn(email, code!);
}

describe('sign-in', () => {
  it('refuses a returning code without a verifier stored on this device', async () => {
    const exchange = vi.spyOn(api, 'exchangeCode');
    expect(await finishSignIn('some-code')).toBe(false);
    expect(exchange).not.toHaveBeenCalled();
    expect(authStore.getState()).toMatchObject({
      status: 'signed_out',
      error: 'That sign-in link was not started on this device. Start again from here.',
    });
    expect(tokenStore.get()).toBeNull();
  });

  it('consumes the verifier once, so a second delivery of the link is refused', async () => {
    localStorage.setItem(PKCE_KEY, 'verifier');
    const exchange = vi.spyOn(api, 'exchangeCode').mockRejectedValue(new Error('code already used'));
    await finishSignIn('c');
    expect(authStore.getState().error).toBe('code already used');
    expect(localStorage.getItem(PKCE_KEY)).toBeNull();
    await finishSignIn('c');
    expect(exchange).toHaveBeenCalledTimes(1);
  });

  it('signs in with an e-mail code, remembers the user and restores the session on the next start', async () => {
    await signInByEmail();
    expect(authStore.getState()).toMatchObject({ status: 'signed_in', error: null, user: { email: 'ada@example.com' } });
    authStore.setState({ status: 'loading', user: null });
    await restoreSession();
    expect(authStore.getState()).toMatchObject({ status: 'signed_in', user: { email: 'ada@example.com' } });
  });

  it('keeps the session when a re-authentication comes back as another account', async () => {
    await signInByEmail('ada@example.com');
    const tokens = tokenStore.get();
    startReauth();
    expect(settingsOpened).toEqual(['account']);
    await signInByEmail('eve@example.com');
    expect(tokenStore.get()).toEqual(tokens);
    expect(authStore.getState()).toMatchObject({ status: 'signed_in', reauth: false, user: { email: 'ada@example.com' } });
    expect(toasts.at(-1)).toBe('That sign-in was for a different account, so nothing changed.');
  });

  it('refuses a browser re-authentication started for another user', async () => {
    await signInByEmail();
    localStorage.setItem(PKCE_KEY, 'v');
    localStorage.setItem(REAUTH_KEY, 'someone-else');
    expect(await finishSignInFromLink('c')).toBe(false);
    expect(toasts).toEqual(['That sign-in link was not started on this device. Start again from here.']);
  });

  it('uploads local tasks of a never-synced store, and lets the account settings win over an empty one', async () => {
    store.getState().reset();
    await signInByEmail();
    expect(store.getState()).toMatchObject({ adoptingSettings: true });
    expect(store.getState().dirty.size).toBe(0);
    expect(store.getState().currentUserId).toBe(authStore.getState().user!.id);
    await signOutAccount({ removeLocalData: false });

    store.getState().reset();
    const task = store.getState().addTask({ title: 'kept from before the account' })!;
    store.setState({ dirty: new Map() });
    await signInByEmail();
    expect([...store.getState().dirty.keys()].some((key) => key.includes(task.id))).toBe(true);
  });

  it('signs out with "remove local data" to an empty store, or keeps the tasks without it', async () => {
    store.getState().reset();
    await signInByEmail();
    store.getState().addTask({ title: 'mine' });
    await signOutAccount({ removeLocalData: false });
    expect(store.getState().tasks.size).toBe(1);
    expect(store.getState().currentUserId).toBeNull();
    await signInByEmail();
    await signOutAccount({ removeLocalData: true });
    expect(store.getState().tasks.size).toBe(0);
  });

  it('forgets the data key when the service refuses to renew the session', async () => {
    await signInByEmail();
    await loadKeys();
    const tokens = tokenStore.get()!;
    tokenStore.set({ ...tokens, accessToken: 'expired', accessExpiresAt: 0, refreshToken: 'revoked' });
    await api.me().catch(() => undefined);
    expect(authStore.getState()).toMatchObject({ status: 'signed_out', user: null });
    expect(keyStore.getState().status).toBe('none');
    expect(currentDataKey()).toBeNull();
  });

  it('signs out: no tokens, no user, no key', async () => {
    await signInByEmail();
    await loadKeys();
    expect(currentDataKey()).not.toBeNull();
    await signOutAccount({ removeLocalData: false });
    expect(tokenStore.get()).toBeNull();
    expect(authStore.getState()).toMatchObject({ status: 'signed_out', user: null });
    expect(keyStore.getState().status).toBe('none');
    expect(localStorage.getItem(DEK_KEY)).toBeNull();
  });
});

describe('the data key', () => {
  it('goes strict, then unlocks a new device with the passphrase or the recovery code only', async () => {
    await signInByEmail();
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'unlocked', keyMismatch: false });
    const key = toB64url(currentDataKey()!);
    // A test run has no build fingerprint; the switch is on as in the test build.
    keyStore.setState({ escrowPublicKey: devapi.state.escrow.publicKey });
    const code = await turnOnStrictMode('correct horse battery', true);
    expect(keyStore.getState().record).toMatchObject({ mode: 'strict', server: null });
    // Support recovery was kept: the stand-in's escrow key opens a copy.
    const escrowed = escrowUnwrap(keyStore.getState().record!.escrow!, STAND_IN_ESCROW_PRIVATE_KEY, 'vesk-escrow');
    expect(toB64url(escrowed)).toBe(key);

    // A second device: same account, nothing remembered.
    resetKeys();
    await loadKeys();
    expect(keyStore.getState().status).toBe('locked');
    await expect(unlockDataKey({ passphrase: 'wrong horse', remember: true })).rejects.toThrow('That passphrase is not right.');
    expect(keyStore.getState().status).toBe('locked');
    expect(currentDataKey()).toBeNull();
    await unlockDataKey({ passphrase: 'correct horse battery', remember: true });
    expect(toB64url(currentDataKey()!)).toBe(key);
    expect(localStorage.getItem(DEK_KEY)).toBe(key);

    lockThisDevice();
    await expect(unlockDataKey({ recoveryCode: 'AAAAA-AAAAA-AAAAA-AAAAA-AAAAA-A', remember: false })).rejects.toThrow('That recovery code is not right.');
    await unlockDataKey({ recoveryCode: code.toLowerCase().replaceAll('-', ' '), remember: false });
    expect(toB64url(currentDataKey()!)).toBe(key);
    expect(localStorage.getItem(DEK_KEY)).toBeNull();

    await turnOffStrictMode();
    resetKeys();
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'unlocked', record: { mode: 'managed' } });
    expect(toB64url(currentDataKey()!)).toBe(key);
  });

  it('asks to confirm it is you when the service wants a fresh sign-in, then lets the change through', async () => {
    await signInByEmail();
    await loadKeys();
    devapi.settings.reauthWindowMs = -1;
    const refused = await turnOnStrictMode('correct horse battery', false).catch((error: unknown) => error);
    expect(handleReauthRequired(refused)).toBe(true);
    expect(handleReauthRequired(new Error('other'))).toBe(false);
    expect(authStore.getState().reauth).toBe(true);
    expect(toasts).toEqual(["To change this, confirm it's you first: sign in again, then try once more."]);
    expect(keyStore.getState().record?.mode).toBe('managed');
    devapi.settings.reauthWindowMs = 60_000;
    await signInByEmail();
    expect(authStore.getState().reauth).toBe(false);
    expect(settingsOpened).toEqual(['account', 'encryption']);
    await turnOnStrictMode('correct horse battery', false);
    expect(keyStore.getState().record).toMatchObject({ mode: 'strict', escrow: null });
  });

  it('keeps the remembered key when the service offers another, and shows the mismatch', async () => {
    await signInByEmail();
    const other = toB64url(new Uint8Array(32).fill(7));
    localStorage.setItem(DEK_KEY, other);
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'unlocked', keyMismatch: true });
    expect(toB64url(currentDataKey()!)).toBe(other);
    expect(localStorage.getItem(DEK_KEY)).toBe(other);
  });

  it('works from the remembered key when the service cannot be reached, and reports an error without one', async () => {
    await signInByEmail();
    const remembered = toB64url(new Uint8Array(32).fill(9));
    localStorage.setItem(DEK_KEY, remembered);
    vi.stubGlobal('fetch', () => Promise.reject(new TypeError('offline')));
    await loadKeys();
    expect(keyStore.getState().status).toBe('unlocked');
    expect(keyStore.getState().error).not.toBeNull();
    localStorage.removeItem(DEK_KEY);
    await loadKeys();
    expect(keyStore.getState().status).toBe('error');
  });
});

describe('key replies', () => {
  async function strictRecord(): Promise<{ record: unknown; key: string }> {
    await signInByEmail();
    await loadKeys();
    const key = toB64url(currentDataKey()!);
    await turnOnStrictMode('correct horse battery', false);
    return { record: keyStore.getState().record, key };
  }

  it("never takes a strict account's key from the service on a device that does not remember it", async () => {
    const { record, key } = await strictRecord();
    resetKeys();
    vi.spyOn(api, 'unlockKeys').mockResolvedValue({ keys: record, dataKey: key } as never);
    await loadKeys();
    expect(keyStore.getState().status).toBe('locked');
    expect(currentDataKey()).toBeNull();
    expect(localStorage.getItem(DEK_KEY)).toBeNull();
  });

  // Each of these once left the status at "unlocking" for good.
  it.each<[string, (managed: Record<string, unknown>) => unknown]>([
    ['an empty reply', () => null],
    ['a reply without a record', () => ({})],
    ['a record that is not one', (m) => ({ ...m, keys: { v: 1, mode: 'managed' } })],
    ['a managed key of 16 bytes', (m) => ({ ...m, dataKey: toB64url(new Uint8Array(16)) })],
    ['a managed key that is not base64url', (m) => ({ ...m, dataKey: 'not=base64' })],
    ['a managed record without its key', (m) => ({ ...m, dataKey: undefined })],
  ])('%s ends in the error status, and a later good reply unlocks', async (_name, bend) => {
    await signInByEmail();
    const good = await api.unlockKeys();
    resetKeys();
    const unlock = vi.spyOn(api, 'unlockKeys').mockResolvedValueOnce(bend(good as never) as never);
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'error', error: 'The key service sent a reply that could not be read.' });
    expect(currentDataKey()).toBeNull();
    unlock.mockRestore();
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'unlocked', error: null });
  });

  it('a reply that cannot be used leaves a remembered key working, with the error shown', async () => {
    await signInByEmail();
    const remembered = toB64url(new Uint8Array(32).fill(3));
    localStorage.setItem(DEK_KEY, remembered);
    vi.spyOn(api, 'unlockKeys').mockResolvedValue(null as never);
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'unlocked', error: 'The key service sent a reply that could not be read.' });
    expect(toB64url(currentDataKey()!)).toBe(remembered);
  });

  it('a key record cheaper to guess than this program writes is refused, and a changed passphrase uses its own cost', async () => {
    const { record, key } = await strictRecord();
    const weak = { ...(record as KeyRecord), kdf: { name: 'scrypt' as const, N: 4096, r: 8, p: 1 } };
    resetKeys();
    const unlock = vi.spyOn(api, 'unlockKeys').mockResolvedValueOnce({ keys: weak } as never);
    await loadKeys();
    expect(keyStore.getState()).toMatchObject({ status: 'error', record: null });
    unlock.mockRestore();
    // Unlocked on this device, the record in hand still carries the service's cheaper cost.
    setDataKey(fromB64url(key), false);
    keyStore.setState({ status: 'unlocked', record: weak });
    await changePassphrase('another horse battery');
    expect(devapi.state.keys[authStore.getState().user!.id]!.record).toMatchObject({ kdf: DEFAULT_KDF });
  });

  it('a key loading answered after the session ended does not bring the key back', async () => {
    await signInByEmail();
    let answer: (value: unknown) => void = () => undefined;
    const good = await api.unlockKeys();
    vi.spyOn(api, 'unlockKeys').mockReturnValue(new Promise((resolve) => (answer = resolve)) as never);
    const loading = loadKeys();
    await signOutAccount({ removeLocalData: false });
    answer(good);
    await loading;
    expect(keyStore.getState().status).toBe('none');
    expect(currentDataKey()).toBeNull();
    expect(localStorage.getItem(DEK_KEY)).toBeNull();
  });

  it('a 401 on GET /me ends the session as a refused renewal does: the key goes', async () => {
    await signInByEmail();
    await loadKeys();
    devapi.inject({ path: '/me', method: 'GET', status: 401, error: 'unauthorized', times: 2 });
    await refreshUser();
    expect(authStore.getState()).toMatchObject({ status: 'signed_out', user: null });
    expect(tokenStore.get()).toBeNull();
    expect(keyStore.getState().status).toBe('none');
    expect(currentDataKey()).toBeNull();
    expect(localStorage.getItem(DEK_KEY)).toBeNull();
  });
});

describe('checkEscrowKey', () => {
  const standIn = createDevApi().state.escrow.publicKey;
  const foreign = generateEscrowKeyPair().publicKey;

  it.each([
    ['the built-for key', standIn, escrowKeyId(standIn), standIn],
    ['another key', foreign, escrowKeyId(standIn), null],
    ['any key in a build without a fingerprint', standIn, null, null],
    ['no key', null, escrowKeyId(standIn), null],
    ['a malformed key', '***', escrowKeyId(standIn), null],
  ])('%s', (_name, key, fingerprint, expected) => {
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(checkEscrowKey(key, fingerprint)).toBe(expected);
  });
});
