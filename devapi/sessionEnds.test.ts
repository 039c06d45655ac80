// A session that ends while a sync pass waits for its answer (the stand-in holds it back):
// however it ends, the late answer lands nowhere, and the key and this computer's at-rest
// recovery record go with the session.
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { atRestMode, startAtRest } from '../web/atrest';
import type { ShellBridge } from '../web/framework';
import { emptyChanges } from '../web/model';
import { createVeskStore, store } from '../web/store';
import {
  api,
  appSyncWiring,
  authStore,
  createCipher,
  currentDataKey,
  deleteAccountAndData,
  DEK_KEY,
  encryptChanges,
  initSync,
  keyStore,
  refreshUser,
  restoreSession,
  signOutAccount,
  startEmailSignIn,
  syncEngine,
  syncStore,
  toB64url,
  verifyEmailSignIn,
} from '../web/sync';
import { createDevApi, type DevApi } from '.';
import { OWN_SCOPE } from './state';

/** The shell's at-rest side as far as a signed-in session touches it: the key and the recovery records. */
const shell = {
  secret: null as string | null,
  records: new Map<string, string>(),
};

const bridge: ShellBridge = {
  label: 'main',
  invoke: async (cmd, args) => {
    switch (cmd) {
      case 'at_rest_key':
        if (!shell.secret && args.create) shell.secret = btoa(String.fromCharCode(...crypto.getRandomValues(new Uint8Array(32))));
        return shell.secret;
      case 'at_rest_recovery_save':
        shell.records.set(String(args.id), String(args.data));
        return null;
      case 'at_rest_recovery_list':
        return [...shell.records];
      case 'at_rest_recovery_forget':
        shell.records.delete(String(args.id));
        return null;
      case 'at_rest_unreadable_list':
        return [];
      default:
        return null;
    }
  },
  listen: () => () => undefined,
};

let devapi: DevApi;
let undoSync: () => void;
const syncCalls: string[] = [];

beforeAll(async () => {
  Object.defineProperty(window, '__QUORVANE__', { value: bridge, configurable: true });
  localStorage.clear();
  await startAtRest(0);
  expect(atRestMode()).toBe('on');
  await restoreSession();
  undoSync = initSync(appSyncWiring());
});

afterAll(() => {
  undoSync();
  delete (window as { __QUORVANE__?: ShellBridge }).__QUORVANE__;
});

beforeEach(() => {
  devapi = createDevApi();
  syncCalls.length = 0;
  vi.stubGlobal('fetch', (url: string, init?: RequestInit) => {
    if (new URL(url).pathname === '/sync') syncCalls.push(url);
    return devapi.transport(url, init);
  });
});

afterEach(async () => {
  devapi.release();
  if (authStore.getState().status === 'signed_in') await signOutAccount({ removeLocalData: true });
  else store.getState().reset();
  vi.unstubAllGlobals();
});

async function signIn(email: string): Promise<string> {
  const code = await startEmailSignIn(email);
  await verifyEmailSignIn(email, code!);
  // Sync starts once the keys are in and the at-rest recovery has answered.
  await vi.waitFor(() => expect(syncStore.getState().log[0]?.status).toBe('idle'));
  return authStore.getState().user!.id;
}

const titles = () =>
  [...store.getState().tasks.values()]
    .filter((t) => !t.deleted)
    .map((t) => t.title)
    .sort();

const recordUsers = () => [...shell.records.values()].map((text) => (JSON.parse(text) as { user: string }).user);

interface After {
  readonly signedIn: boolean;
  readonly titles: string[];
  readonly cursor: 'zero' | 'as before' | 'the new account';
}

const ENDS: [string, () => Promise<void>, After][] = [
  ['sign-out', () => signOutAccount({ removeLocalData: false }), { signedIn: false, titles: ["ada's"], cursor: 'zero' }],
  ['sign-out removing local data', () => signOutAccount({ removeLocalData: true }), { signedIn: false, titles: [], cursor: 'zero' }],
  ['account deletion', deleteAccountAndData, { signedIn: false, titles: [], cursor: 'zero' }],
  [
    'a 401 on GET /me',
    async () => {
      devapi.inject({ path: '/me', method: 'GET', status: 401, error: 'unauthorized', times: 2 });
      await refreshUser();
    },
    { signedIn: false, titles: ["ada's"], cursor: 'as before' },
  ],
  [
    'an account switch',
    async () => {
      await signOutAccount({ removeLocalData: false });
      await signIn('eve@example.com');
    },
    { signedIn: true, titles: ["ada's"], cursor: 'the new account' },
  ],
];

describe('a session that ends while a sync pass is in flight', () => {
  it.each(ENDS)('%s: the late answer lands nowhere', async (_name, end, after) => {
    const ada = await signIn('ada@example.com');
    store.getState().addTask({ title: "ada's" });
    await syncEngine()!.flush();
    expect(store.getState().dirty.size).toBe(0);
    expect(recordUsers()).toEqual([ada]);

    // Another device of ada's adds a task, so the held answer carries a record and a new cursor.
    const phone = createVeskStore().getState().addTask({ title: 'from the phone' })!;
    const sealed = encryptChanges(createCipher(currentDataKey()!), { ...emptyChanges(), tasks: [phone] });
    await api.sync({ cursor: store.getState().cursor, changes: sealed });
    const cursorBefore = store.getState().cursor;

    devapi.inject({ path: '/sync', hold: true });
    const calls = syncCalls.length;
    const pass = syncEngine()!.syncNow();
    await vi.waitFor(() => expect(syncCalls.length).toBe(calls + 1));
    await end();
    devapi.release();
    await pass;
    if (after.signedIn) await syncEngine()!.flush();

    const me = authStore.getState().user?.id ?? null;
    expect(authStore.getState().status).toBe(after.signedIn ? 'signed_in' : 'signed_out');
    expect(titles()).toEqual(after.titles);
    const cursor = { zero: 0, 'as before': cursorBefore, 'the new account': devapi.state.scopes[OWN_SCOPE(me!)]?.seq }[after.cursor];
    expect(store.getState().cursor).toBe(cursor);
    if (after.signedIn) {
      expect(me).not.toBe(ada);
      const offered = (await api.unlockKeys()).dataKey;
      expect(toB64url(currentDataKey()!)).toBe(offered);
      expect(recordUsers()).toEqual([me]);
    } else {
      expect(keyStore.getState().status).toBe('none');
      expect(currentDataKey()).toBeNull();
      expect(localStorage.getItem(DEK_KEY)).toBeNull();
      expect(recordUsers()).toEqual([]);
      expect(syncStore.getState()).toMatchObject({ status: 'idle', log: [] });
    }
  });
});
