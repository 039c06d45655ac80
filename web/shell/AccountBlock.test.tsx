import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { authStore, syncStore, type AuthState, type SyncState } from '../sync';
import { AccountBlock } from './AccountBlock';
import { setPageLinks } from './pageLinks';
import { uiStore } from './uiStore';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const MINUTE = 60_000;
const ada = { id: 'u1', email: 'ada@example.com', name: 'Ada Lovelace', createdAt: 1 };
const signedOut: Partial<AuthState> = { status: 'signed_out', user: null };
const signedIn = (user: typeof ada | Omit<typeof ada, 'name'>): Partial<AuthState> => ({ status: 'signed_in', user });

afterEach(() =>
  act(() => {
    authStore.setState({ status: 'loading', user: null });
    syncStore.setState({ status: 'idle', error: null, lastSyncedAt: null });
  }),
);

interface Shown {
  readonly name: string;
  readonly line: string;
  readonly bad: boolean;
  /** The sync-now button: absent, or whether it may be pressed. */
  readonly syncNow: 'absent' | 'enabled' | 'disabled';
}

function shown(): Shown {
  const main = host.querySelector('button')!;
  const line = main.lastElementChild!.lastElementChild!;
  const sync = host.querySelector<HTMLButtonElement>('button[aria-label$="click to sync now"]');
  return {
    name: main.lastElementChild!.firstElementChild!.textContent!,
    line: line.textContent!,
    bad: line.className.includes('--bad'),
    syncNow: sync === null ? 'absent' : sync.disabled ? 'disabled' : 'enabled',
  };
}

describe('the account block', () => {
  it.each<[string, Partial<AuthState>, Partial<SyncState>, Shown]>([
    ['signed out', signedOut, {}, { name: 'Settings', line: 'Sign in to sync', bad: false, syncNow: 'absent' }],
    ['signed out while a sync still runs', signedOut, { status: 'syncing' }, { name: 'Settings', line: 'Syncing…', bad: false, syncNow: 'absent' }],
    ['signed in, never synced', signedIn(ada), {}, { name: 'Ada Lovelace', line: 'Not synced yet', bad: false, syncNow: 'enabled' }],
    [
      'signed in, synced a while ago',
      signedIn(ada),
      { lastSyncedAt: Math.floor(Date.now() / MINUTE) * MINUTE - 5 * MINUTE },
      { name: 'Ada Lovelace', line: 'Synced 5 minutes ago', bad: false, syncNow: 'enabled' },
    ],
    [
      'signed in without a name, syncing',
      signedIn({ id: 'u2', email: 'bo@example.com', createdAt: 1 }),
      { status: 'syncing' },
      { name: 'bo@example.com', line: 'Syncing…', bad: false, syncNow: 'disabled' },
    ],
    ['signed in, offline', signedIn(ada), { status: 'offline', lastSyncedAt: 1 }, { name: 'Ada Lovelace', line: 'Offline', bad: true, syncNow: 'enabled' }],
    ['signed in, the data key locked', signedIn(ada), { status: 'locked' }, { name: 'Ada Lovelace', line: 'Locked', bad: true, syncNow: 'enabled' }],
    ['signed in, the session refused', signedIn(ada), { status: 'unauthorized' }, { name: 'Ada Lovelace', line: 'Sign in again', bad: true, syncNow: 'enabled' }],
    ['signed in, the last sync failed', signedIn(ada), { status: 'error', error: 'boom' }, { name: 'Ada Lovelace', line: 'Sync failed', bad: true, syncNow: 'enabled' }],
  ])('%s', (_name, auth, sync, expected) => {
    act(() => {
      authStore.setState(auth);
      syncStore.setState(sync);
    });
    act(() => root.render(<AccountBlock />));
    expect(shown()).toEqual(expected);
  });

  it('follows the sync state as it changes, and names sync now with the line', () => {
    act(() => authStore.setState(signedIn(ada)));
    act(() => root.render(<AccountBlock />));
    act(() => syncStore.setState({ status: 'syncing' }));
    expect(shown().line).toBe('Syncing…');
    act(() => syncStore.setState({ status: 'idle', lastSyncedAt: Date.now() }));
    expect(shown().line).toBe('Synced Just now');
    expect(host.querySelector('button[aria-label$="click to sync now"]')!.getAttribute('aria-label')).toBe('Synced Just now · click to sync now');
  });
});

describe('what waits in the settings', () => {
  afterEach(() => {
    setPageLinks({ useUnreadNews: () => 0 });
    act(() => uiStore.getState().setSettingsOpen(false));
  });

  const dots = () => [...host.querySelectorAll('[role=img]')].map((dot) => [dot.closest('button') === host.querySelector('button') ? 'account' : 'settings button', dot.getAttribute('aria-label')]);

  it('shows unread news on the account signed out, and opens the settings on the news', () => {
    setPageLinks({ useUnreadNews: () => 2 });
    act(() => authStore.setState(signedOut));
    act(() => root.render(<AccountBlock />));
    expect(dots()).toEqual([['account', '2 new']]);
    act(() => host.querySelector('button')!.click());
    expect([uiStore.getState().settingsOpen, uiStore.getState().settingsTab]).toEqual([true, 'news']);
  });

  it('puts the dot on the settings button when signed in, which opens on the news', () => {
    setPageLinks({ useUnreadNews: () => 1 });
    act(() => authStore.setState(signedIn(ada)));
    act(() => root.render(<AccountBlock />));
    expect(dots()).toEqual([['settings button', '1 new']]);
    act(() => host.querySelector<HTMLButtonElement>('button[aria-label="Settings"]')!.click());
    expect(uiStore.getState().settingsTab).toBe('news');
  });

  it('shows nothing when nothing waits', () => {
    act(() => authStore.setState(signedOut));
    act(() => root.render(<AccountBlock />));
    expect(dots()).toEqual([]);
  });
});
