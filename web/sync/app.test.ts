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
    let sharesCleared = 0;
    undo = initSync({ store, api, session: s, keys: k, clearShares: () => void sharesCleared++ });
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    s.set(true);
    await vi.waitFor(() => expect(syncStore.getState().status).toBe('idle'));
    await syncEngine()!.flush();
    expect(k.loads).toBe(1);
    expect(api.requests.length).toBeGreaterThan(0);
    expect(syncStore.getState().log[0]).toMatchObject({ status: 'idle', error: null });
    k.set('locked');
    await vi.waitFor(() => expect(syncStore.getState().log[0]).toMatchObject({ status: 'locked' }));
    await syncNow();
    expect(syncStore.getState().log[0]).toMatchObject({ status: 'locked' });
    const clearedBefore = sharesCleared;
    s.set(false);
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    expect(syncStore.getState()).toMatchObject({ status: 'idle', log: [] });
    expect(sharesCleared).toBe(clearedBefore + 1);
  });

  // The recovery runs after the keys are loaded; only a false answer, or none within 3 s, starts sync.
  it.each<[string, () => Promise<boolean>, number | null]>([
    ['reloads the page', async () => true, null],
    ['finds nothing to bring back', async () => false, 0],
    ['fails', async () => Promise.reject(new Error('no shell')), 0],
    ['answers false after a second', () => new Promise<boolean>((resolve) => setTimeout(() => resolve(false), 1_000)), 1_000],
    ['never answers', () => new Promise<boolean>(() => undefined), 3_000],
    ['answers true, but too late', () => new Promise<boolean>((resolve) => setTimeout(() => resolve(true), 3_500)), 3_000],
  ])('when the at-rest recovery %s, sync starts after %s ms', async (_name, recover, startsAt) => {
    vi.useFakeTimers();
    try {
      const api = fakeApi();
      const k = keys('none');
      const order: string[] = [];
      const load = k.load;
      k.load = async () => (order.push('keys'), load());
      undo = initSync({
        store: createVeskStore(),
        api,
        session: session(true),
        keys: k,
        recoverAtRest: () => (order.push('recovery'), recover()),
        initShares: () => void order.push('shares'),
      });
      if (startsAt !== null && startsAt > 0) {
        await vi.advanceTimersByTimeAsync(startsAt - 50);
        expect(syncEngine()!.stopped).toBe(true);
      }
      await vi.advanceTimersByTimeAsync(startsAt === null ? 5_000 : 100);
      expect(syncEngine()!.stopped).toBe(startsAt === null);
      expect(order).toEqual(startsAt === null ? ['keys', 'recovery'] : ['keys', 'recovery', 'shares']);
      if (startsAt === null) expect(api.requests).toEqual([]);
    } finally {
      undo?.();
      undo = null;
      vi.useRealTimers();
    }
  });

  it.each([
    ['while the keys load', 'keys'],
    ['while the at-rest recovery runs', 'recovery'],
  ])('does not start when the person signs out %s', async (_name, step) => {
    const api = fakeApi();
    const s = session(false);
    const k = keys('none');
    let finish: () => void = () => undefined;
    const waiting = new Promise<void>((resolve) => (finish = resolve));
    const load = k.load;
    if (step === 'keys') k.load = async () => (await waiting, load());
    undo = initSync({
      store: createVeskStore(),
      api,
      session: s,
      keys: k,
      recoverAtRest: async () => (step === 'recovery' ? (await waiting, false) : false),
    });
    s.set(true);
    await settled();
    s.set(false);
    finish();
    await settled();
    await settled();
    expect(syncEngine()!.stopped).toBe(true);
    expect(api.requests).toEqual([]);
    // Signing in again starts it as usual.
    s.set(true);
    await vi.waitFor(() => expect(syncEngine()!.stopped).toBe(false));
  });

  it('tries the recovery again when the key is unlocked later, and syncs only when it answers false', async () => {
    const answers = [false, true, false];
    const asked: string[] = [];
    const k = keys('none', 'locked');
    let shares = 0;
    undo = initSync({
      store: createVeskStore(),
      api: fakeApi(),
      session: session(true),
      keys: k,
      recoverAtRest: async () => (asked.push(k.status()), answers.shift()!),
      initShares: () => void shares++,
    });
    await vi.waitFor(() => expect(syncEngine()!.stopped).toBe(false));
    expect([asked, shares]).toEqual([['locked'], 1]);
    k.set('unlocked');
    await vi.waitFor(() => expect(asked).toHaveLength(2));
    await settled();
    expect(shares).toBe(1);
    k.set('locked');
    k.set('unlocked');
    await vi.waitFor(() => expect(asked).toHaveLength(3));
    await vi.waitFor(() => expect(shares).toBe(2));
    expect(asked).toEqual(['locked', 'unlocked', 'unlocked']);
  });

  it('leaves the recovery alone while a key loading is under way', async () => {
    const k = keys('none', 'locked');
    let loading: Promise<unknown> | null = null;
    k.loading = () => loading;
    let asked = 0;
    undo = initSync({ store: createVeskStore(), api: fakeApi(), session: session(true), keys: k, recoverAtRest: async () => (asked++, false) });
    await vi.waitFor(() => expect(syncEngine()!.stopped).toBe(false));
    loading = new Promise(() => undefined);
    k.set('unlocked');
    await settled();
    expect(asked).toBe(1);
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
      { id: 3, at: Date.UTC(2026, 2, 10, 12), status: 'idle', error: null, sent: 1, received: 3 },
      { id: 2, at: Date.UTC(2026, 2, 10, 11), status: 'idle', error: null, sent: 0, received: 0 },
      { id: 1, at: Date.UTC(2026, 2, 10, 10), status: 'offline', error: 'Network error', sent: 0, received: 0 },
    ];
    expect(log.map(syncLogText)).toEqual(['Sent 1 item · Received 3 items', 'No changes', 'Offline']);
    expect(syncLogCopy(log).split('\n')[2]).toBe('2026-03-10T10:00:00.000Z Offline — Network error');
  });
});
