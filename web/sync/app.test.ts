import { afterEach, describe, expect, it, vi } from 'vitest';
import { emptyChanges } from '../model';
import { createVeskStore } from '../store';
import { initSync, syncEngine, syncNow } from './app';
import { createCipher } from './entityCipher';
import { SyncEngine } from './engine';
import type { EntityCipher } from './entityCipher';
import type { SyncKeyStatus, SyncKeys, SyncSession } from './app';
import { syncLogCopy, syncLogText, syncStatusText } from './statusText';
import { syncStore } from './syncStore';
import type { SyncLogEntry } from './syncStore';
import type { SyncRequest, SyncResponse } from './types';

function session(signedIn: boolean) {
  const listeners = new Set<() => void>();
  const s: SyncSession & { set(v: boolean): void } = {
    isSignedIn: () => signedIn,
    subscribe: (l) => (listeners.add(l), () => listeners.delete(l)),
    set: (v) => {
      signedIn = v;
      for (const l of listeners) l();
    },
  };
  return s;
}

function keys(initial: SyncKeyStatus, loadTo: SyncKeyStatus = 'unlocked') {
  let status = initial;
  const cipher: EntityCipher = createCipher(new Uint8Array(32).fill(1));
  const listeners = new Set<() => void>();
  const k: SyncKeys & { set(s: SyncKeyStatus): void; loads: number } = {
    loads: 0,
    status: () => status,
    loading: () => null,
    load: async () => {
      k.loads++;
      k.set(loadTo);
    },
    currentCipher: () => (status === 'unlocked' ? cipher : null),
    subscribe: (l) => (listeners.add(l), () => listeners.delete(l)),
    set: (s) => {
      status = s;
      for (const l of listeners) l();
    },
  };
  return k;
}

function fakeApi() {
  const requests: SyncRequest[] = [];
  return {
    requests,
    isSignedIn: () => true,
    sync: async (req: SyncRequest): Promise<SyncResponse> => {
      requests.push(req);
      return { changes: emptyChanges() as never, cursor: requests.length, hasMore: false, now: Date.now() };
    },
  };
}

const settled = () => new Promise((resolve) => setTimeout(resolve, 0));

let undo: (() => void) | null = null;
afterEach(() => {
  undo?.();
  undo = null;
});

describe('the application engine', () => {
  it('starts on sign-in after loading the keys, reports runs in the log, and resets on sign-out', async () => {
    const store = createVeskStore();
    const api = fakeApi();
    const s = session(false);
    const k = keys('none');
    undo = initSync({ store, api, session: s, keys: k });
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    s.set(true);
    await vi.waitFor(() => expect(syncStore.getState().status).toBe('idle'));
    await syncEngine()!.flush();
    expect(k.loads).toBe(1);
    expect(api.requests.length).toBeGreaterThan(0);
    expect(syncStore.getState().log[0]).toMatchObject({ status: 'idle', error: null });
    k.set('locked');
    expect(syncStore.getState().status).toBe('locked');
    await syncNow();
    expect(syncStore.getState().log[0]).toMatchObject({ status: 'locked' });
    s.set(false);
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    expect(syncStore.getState()).toMatchObject({ status: 'idle', log: [] });
  });

  it('does not start when the at-rest recovery reloads the page', async () => {
    const api = fakeApi();
    undo = initSync({ store: createVeskStore(), api, session: session(true), keys: keys('none'), recoverAtRest: async () => true });
    await settled();
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    expect(api.requests).toEqual([]);
  });
});

describe('a reply that cannot be read', () => {
  it.each([
    ['no cursor', { changes: {}, hasMore: false }],
    ['a negative cursor', { changes: {}, cursor: -1, hasMore: false }],
    ['changes that are no lists', { changes: { tasks: 'x' }, cursor: 3, hasMore: false }],
    ['a broken share page', { changes: {}, cursor: 3, hasMore: false, shares: { s1: { cursor: 'x' } } }],
  ])('with %s is refused whole: nothing applied, nothing cleared', async (_, reply) => {
    const store = createVeskStore();
    store.getState().addTask({ title: 'kept' });
    const api = { isSignedIn: () => true, sync: async () => reply as unknown as SyncResponse };
    const cipher = createCipher(new Uint8Array(32).fill(1));
    const engine = new SyncEngine(store, api, { getCipher: () => cipher, backgroundPoll: false });
    engine.stopped = false;
    await engine.syncNow();
    engine.stop();
    expect(engine.status).toBe('error');
    expect(store.getState().cursor).toBe(0);
    expect(store.getState().dirty.size).toBe(1);
  });
});

describe('runs', () => {
  it('never overlap: callers during a run share it, and at most one more follows', async () => {
    const store = createVeskStore();
    let inFlight = 0;
    let most = 0;
    let calls = 0;
    const api = {
      isSignedIn: () => true,
      sync: async (): Promise<SyncResponse> => {
        calls++;
        most = Math.max(most, ++inFlight);
        await new Promise((resolve) => setTimeout(resolve, 5));
        inFlight--;
        return { changes: {}, cursor: calls, hasMore: false } as SyncResponse;
      },
    };
    const cipher = createCipher(new Uint8Array(32).fill(1));
    const engine = new SyncEngine(store, api, { getCipher: () => cipher, backgroundPoll: false });
    engine.stopped = false;
    const first = engine.syncNow();
    const others = [engine.syncNow(), engine.syncNow(), engine.syncNow()];
    expect(others.every((p) => p === first)).toBe(true);
    await first;
    await vi.waitFor(() => expect(calls).toBe(2));
    await new Promise((resolve) => setTimeout(resolve, 20));
    engine.stop();
    expect([calls, most]).toEqual([2, 1]);
  });
});

describe('status texts', () => {
  it.each([
    [{ status: 'syncing', error: null, lastSyncedAt: null }, 'Syncing…'],
    [{ status: 'idle', error: null, lastSyncedAt: null }, 'Up to date'],
    [{ status: 'idle', error: null, lastSyncedAt: 5 }, 'Last synced 12:00'],
    [{ status: 'error', error: 'Bad gateway', lastSyncedAt: 5 }, 'Sync error: Bad gateway'],
    [{ status: 'throttled', error: null, lastSyncedAt: 5 }, 'Syncing again in a moment.'],
  ] as const)('%o reads %s', (state, text) => {
    expect(syncStatusText(state, () => '12:00')).toBe(text);
  });

  it('describes log entries and copies one line each', () => {
    const log: SyncLogEntry[] = [
      { at: Date.UTC(2026, 2, 10, 12), status: 'idle', error: null, sent: 1, received: 3 },
      { at: Date.UTC(2026, 2, 10, 11), status: 'idle', error: null, sent: 0, received: 0 },
      { at: Date.UTC(2026, 2, 10, 10), status: 'offline', error: 'Network error', sent: 0, received: 0 },
    ];
    expect(log.map(syncLogText)).toEqual(['Sent 1 item · Received 3 items', 'No changes', 'Offline']);
    expect(syncLogCopy(log).split('\n')[2]).toBe('2026-03-10T10:00:00.000Z Offline — Network error');
  });
});
