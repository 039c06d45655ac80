// @vitest-environment node
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { INSTALL_KEY, PING_EVERY_MS, USAGE_PING_LAST_KEY, USAGE_PING_OFF_KEY, USAGE_PING_VERSION_KEY, initUsagePing, installId, setUsagePingOn, type PingDeps, type UsagePing } from './usagePing';

const UUID_V4 = /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/;

function memory(items: Record<string, string> = {}) {
  const map = new Map(Object.entries(items));
  return { map, getItem: (k: string) => map.get(k) ?? null, setItem: (k: string, v: string) => void map.set(k, v), removeItem: (k: string) => void map.delete(k) };
}

function setup(patch: Partial<PingDeps> = {}, items: Record<string, string> = {}) {
  const storage = memory(items);
  const sent: UsagePing[] = [];
  const kept: unknown[] = [];
  let fail = false;
  const deps: PingDeps = {
    storage,
    send: (body) => (sent.push(body), fail ? Promise.reject(new Error('offline')) : Promise.resolve({ campaigns: [{ id: 'c' }] })),
    keepCampaigns: (c) => void kept.push(c),
    version: '1.6.0',
    platform: 'linux',
    signedIn: () => false,
    now: () => Date.now(),
    random: { randomUUID: () => '0F8FAD5B-D9CB-469F-A165-70867728950E' },
    ...patch,
  };
  return { deps, storage, sent, kept, failing: (on: boolean) => (fail = on) };
}

describe('initUsagePing', () => {
  beforeEach(() => vi.useFakeTimers({ now: Date.UTC(2026, 11, 14, 9) }));
  afterEach(() => vi.useRealTimers());

  it('pings six seconds after the start, then keeps the answer and waits a day for the same version', async () => {
    const { deps, storage, sent, kept } = setup();
    const stop = initUsagePing(deps);
    await vi.advanceTimersByTimeAsync(5_999);
    expect(sent).toEqual([]);
    await vi.advanceTimersByTimeAsync(1);
    expect(sent).toEqual([{ install: '0f8fad5b-d9cb-469f-a165-70867728950e', platform: 'linux', version: '1.6.0', signedIn: false }]);
    expect([storage.map.get(USAGE_PING_LAST_KEY), storage.map.get(USAGE_PING_VERSION_KEY), kept]).toEqual([String(Date.now()), '1.6.0', [[{ id: 'c' }]]]);
    await vi.advanceTimersByTimeAsync(3 * PING_EVERY_MS);
    expect(sent).toHaveLength(1);
    await vi.advanceTimersByTimeAsync(PING_EVERY_MS);
    expect(sent).toHaveLength(2);
    stop();
  });

  it('retries a failed ping six hours later, not at once, and stores nothing for it', async () => {
    const { deps, storage, sent, failing } = setup();
    failing(true);
    const stop = initUsagePing(deps);
    await vi.advanceTimersByTimeAsync(6_000 + PING_EVERY_MS - 1);
    expect(sent).toHaveLength(1);
    expect(storage.map.has(USAGE_PING_LAST_KEY)).toBe(false);
    failing(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(sent).toHaveLength(2);
    expect(storage.map.has(USAGE_PING_LAST_KEY)).toBe(true);
    stop();
  });

  it.each([
    ['switched off', {}, { [USAGE_PING_OFF_KEY]: '1' }, 0],
    ['pinged an hour ago by this version', {}, { [USAGE_PING_LAST_KEY]: String(Date.UTC(2026, 11, 14, 8)), [USAGE_PING_VERSION_KEY]: '1.6.0' }, 0],
    ['pinged an hour ago by another version', {}, { [USAGE_PING_LAST_KEY]: String(Date.UTC(2026, 11, 14, 8)), [USAGE_PING_VERSION_KEY]: '1.5.2' }, 1],
    ['without any source of randomness', { random: undefined }, {}, 0],
  ])('%s: %i pings', async (_, patch, items, count) => {
    const { deps, sent } = setup(patch, items);
    const stop = initUsagePing(deps);
    await vi.advanceTimersByTimeAsync(6_000);
    expect(sent).toHaveLength(count);
    stop();
  });
});

describe('installId', () => {
  it('is made once and kept; without randomUUID it is built from random bytes', () => {
    const storage = memory();
    const id = installId(storage, { getRandomValues: (a) => a.fill(0xff) });
    expect(id).toMatch(UUID_V4);
    expect(id).toBe('ffffffff-ffff-4fff-bfff-ffffffffffff');
    expect(installId(storage, { randomUUID: () => 'other' })).toBe(id);
    expect(storage.map.get(INSTALL_KEY)).toBe(id);
  });

  it('the switch stores "1" when off and removes the key when on', () => {
    const storage = memory();
    setUsagePingOn(storage, false);
    expect(storage.map.get(USAGE_PING_OFF_KEY)).toBe('1');
    setUsagePingOn(storage, true);
    expect(storage.map.has(USAGE_PING_OFF_KEY)).toBe(false);
  });
});
