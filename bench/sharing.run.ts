// Shared lists, in process against the stand-in: the refresh of an account with 50 shares of 10
// list-key versions each (first on a new device, when every key is unsealed, then once all are
// held), and a sync pass of 10,000 tasks spread over 20 shares against the same tasks in private
// lists: sent by the device that made them, and received by a new device of the account.
import { it } from 'vitest';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { createDevApi } from '../devapi';
import type { DevApi } from '../devapi';
import { SHARE_KEYS_KEY, createSharing, generateListKey, wrapListKey } from '../web/sharing';
import type { Sharing } from '../web/sharing';
import { createVeskStore } from '../web/store';
import type { VeskStore } from '../web/store';
import { ApiClient, SyncEngine, createCipher, memoryTokenStore } from '../web/sync';
import { median, timed, unpaced } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const TASKS = 10_000;
const SHARES = 20;
const REFRESH_SHARES = 50;
const VERSIONS = 10;
const KEY = new Uint8Array(32).fill(9);

interface Device {
  store: VeskStore;
  client: ApiClient;
  engine: SyncEngine;
  sharing: Sharing;
  /** The device's local storage. */
  items: Map<string, string>;
}

/** A device of the account behind `email`; devices of one account share its share keys. */
async function device(devapi: DevApi, email: string, accountKeys: { value: unknown }, start = true): Promise<Device> {
  const store = createVeskStore();
  const client = new ApiClient({ baseUrl: 'http://devapi.bench/', tokens: memoryTokenStore(), xhr: null, onSignedOut: () => undefined, fetch: (url, init) => devapi.transport(url, init) });
  const { devCode } = await client.emailStart(email);
  const { user } = await client.emailVerify(email, devCode!);
  store.getState().setCurrentUserId(user.id);
  const items = new Map<string, string>();
  const holder: { sharing?: Sharing } = {};
  const cipher = createCipher(KEY);
  const engine = new SyncEngine(store, client, { getCipher: () => cipher, getShares: () => holder.sharing!.getShareScopes(), backgroundPoll: false }, unpaced);
  engine.stopped = false;
  holder.sharing = createSharing({
    api: client,
    store,
    storage: { getItem: (k) => items.get(k) ?? null, setItem: (k, v) => void items.set(k, v), removeItem: (k) => void items.delete(k) },
    dataKey: () => KEY,
    accountShareKeys: () => accountKeys.value,
    rememberShareKeys: (keys) => (accountKeys.value = keys),
    userId: () => user.id,
    syncNow: async () => undefined,
    flush: async () => undefined,
  });
  if (start) await holder.sharing.initShares();
  return { store, client, engine, sharing: holder.sharing, items };
}

function addTasks(store: VeskStore, listIds: readonly string[]): void {
  store.getState().addTasks(Array.from({ length: TASKS }, (_, i) => ({ title: `Task number ${i} with a fairly ordinary title`, listId: listIds[i % listIds.length]! })));
}

async function refreshFigures(): Promise<{ cold: number; warm: number }> {
  const devapi = createDevApi();
  const keys = { value: null as unknown };
  const a = await device(devapi, 'owner@example.com', keys);
  const publicKey = (keys.value as { publicKey: string }).publicKey;
  for (let s = 0; s < REFRESH_SHARES; s++) {
    const shareId = await a.sharing.shareList(a.store.getState().addList(`List ${s}`).id);
    for (let version = 2; version <= VERSIONS; version++) {
      await a.client.rotateShareKey(shareId, { version, wrappedKeys: { [a.store.getState().currentUserId!]: wrapListKey(generateListKey(), publicKey) } });
    }
  }
  const b = await device(devapi, 'owner@example.com', keys, false);
  // The start opens the account's private key, then refreshes with no list key held yet.
  const cold = await timed(() => b.sharing.initShares());
  const held = Object.values(JSON.parse(b.items.get(SHARE_KEYS_KEY) ?? '{}') as Record<string, object>).reduce((n, versions) => n + Object.keys(versions).length, 0);
  if (held !== REFRESH_SHARES * VERSIONS) throw new Error(`${held} keys held`);
  const warm = await timed(() => b.sharing.refreshShares());
  return { cold, warm };
}

/** Sends 10,000 tasks from one device and receives them on a new one; with `shared`, over 20 shares. */
async function syncFigures(shared: boolean): Promise<{ send: number; receive: number }> {
  const devapi = createDevApi();
  const keys = { value: null as unknown };
  const email = shared ? 'shared@example.com' : 'private@example.com';
  const a = await device(devapi, email, keys);
  const listIds: string[] = [];
  for (let s = 0; s < SHARES; s++) {
    const list = a.store.getState().addList(`List ${s}`);
    listIds.push(shared ? await a.sharing.shareList(list.id) : list.id);
  }
  await a.engine.syncNow();
  addTasks(a.store, listIds);
  const send = await timed(() => a.engine.syncNow());
  if (a.store.getState().dirty.size !== 0) throw new Error('upload incomplete');
  const b = await device(devapi, email, keys);
  const receive = await timed(() => b.engine.syncNow());
  if (b.store.getState().tasks.size < TASKS) throw new Error(`received ${b.store.getState().tasks.size}`);
  return { send, receive };
}

it('shares: refresh of 50 shares × 10 versions, and a sync pass over 20 shares against private lists', async () => {
  const rows = { refreshCold: [] as number[], refreshWarm: [] as number[], sendShared: [] as number[], sendPrivate: [] as number[], receiveShared: [] as number[], receivePrivate: [] as number[] };
  for (let run = 0; run < RUNS; run++) {
    const refresh = await refreshFigures();
    rows.refreshCold.push(refresh.cold);
    rows.refreshWarm.push(refresh.warm);
    const priv = await syncFigures(false);
    const shared = await syncFigures(true);
    rows.sendPrivate.push(priv.send);
    rows.receivePrivate.push(priv.receive);
    rows.sendShared.push(shared.send);
    rows.receiveShared.push(shared.receive);
  }
  const figures = Object.fromEntries(Object.entries(rows).map(([k, v]) => [k, Math.round(median(v))]));
  const ratios = {
    send: +(figures.sendShared! / figures.sendPrivate!).toFixed(2),
    receive: +(figures.receiveShared! / figures.receivePrivate!).toFixed(2),
  };
  const out = { tasks: TASKS, shares: SHARES, refreshShares: REFRESH_SHARES, versions: VERSIONS, runs: RUNS, medianMs: figures, sharedOverPrivate: ratios };
  console.log(JSON.stringify(out));
  mkdirSync(resolve('bench/results'), { recursive: true });
  writeFileSync(resolve('bench/results/sharing.json'), JSON.stringify(out, null, 2));
}, 600_000);
