import { clear as clearIdb, set } from 'idb-keyval';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FakeAtRestShell, leaveShell, unwrapStorage } from './fakeShell.testkit';

const SNAP = 'quorvane.snapshot.v1';
const snapshot = { version: 3, tasks: [{ id: 'tasktask0001', title: 'Buy milk' }], lists: [], tags: [], dirty: [] };

beforeEach(async () => {
  localStorage.clear();
  sessionStorage.clear();
  await clearIdb();
  unwrapStorage();
  vi.resetModules();
});

afterEach(() => {
  leaveShell();
  unwrapStorage();
  vi.restoreAllMocks();
});

describe('the snapshot the bootstrap read', () => {
  it.each<[string, (shell: FakeAtRestShell) => Promise<void>, string]>([
    [
      'without a keychain, stored plain',
      async (shell) => {
        shell.keychainError = 'Cannot unlock';
        localStorage.setItem('quorvane.theme', 'dark');
        await set(SNAP, snapshot);
      },
      'no-keychain',
    ],
    [
      'with its key, stored sealed',
      async (shell) => {
        const raw = crypto.getRandomValues(new Uint8Array(32));
        shell.secret = btoa(String.fromCharCode(...raw));
        const { importPlatformKey } = await import('./cipher');
        const { sealSnapshot } = await import('./snapshot');
        await set(SNAP, await sealSnapshot(snapshot, await importPlatformKey(raw)));
      },
      'on',
    ],
  ])('%s, is what the store loads, without reading it again', async (_name, arrange, mode) => {
    const shell = new FakeAtRestShell().enter();
    await arrange(shell);
    const atRest = await import('./index');
    await atRest.startAtRest();
    expect(atRest.atRestMode()).toBe(mode);

    const reads = vi.spyOn(IDBObjectStore.prototype, 'get');
    const { store, whenHydrated } = await import('../store');
    await whenHydrated();
    expect([...store.getState().tasks.values()].map((t) => t.title)).toEqual(['Buy milk']);
    expect(reads.mock.calls.filter(([key]) => key === SNAP)).toHaveLength(0);
  });
});
