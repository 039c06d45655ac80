// Simulated devices for the sync tests and the benchmark: each has its own store, client and
// engine, all on one in-process stand-in account, with one shared stepping clock.
import type { Task } from '../web/model';
import { createVeskStore } from '../web/store';
import type { VeskStore } from '../web/store';
import { ApiClient, SyncEngine, createCipher, memoryTokenStore } from '../web/sync';
import type { EngineClock, SyncEngineOptions, SyncRequest, User } from '../web/sync';
import { createDevApi } from './server';
import type { DevApi } from './server';

export const BASE = 'http://devapi.test';
export const DATA_KEY = new Uint8Array(32).fill(7);

export type Transport = (url: string, init: RequestInit) => Promise<Response>;

/** A clock that moves one millisecond per reading; sleeping moves it on; timers are only recorded. */
export interface TestClock extends EngineClock {
  timers: { ms: number; fn: () => void }[];
}

export function testClock(): TestClock {
  let tick = Date.UTC(2026, 2, 10, 12);
  const timers: TestClock['timers'] = [];
  return {
    timers,
    now: () => ++tick,
    sleep: async (ms) => {
      tick += ms;
    },
    setTimer: (fn, ms) => {
      const timer = { ms, fn };
      timers.push(timer);
      return timer;
    },
    clearTimer: (handle) => {
      const at = timers.indexOf(handle as TestClock['timers'][number]);
      if (at >= 0) timers.splice(at, 1);
    },
  };
}

export interface Device {
  store: VeskStore;
  client: ApiClient;
  engine: SyncEngine;
  /** The account the device signed in to. */
  user: User;
  /** Bodies of the /sync requests this device sent. */
  sent: SyncRequest[];
  statuses: { status: string; error?: string; sent?: number; received?: number; rejected?: string[] }[];
  /** While false the device's requests never leave it. */
  online: boolean;
}

export interface World {
  devapi: DevApi;
  clock: TestClock;
  devices: Device[];
  /** Put something between every device and the stand-in. */
  wrap: (next: Transport) => Transport;
}

export function world(wrap?: (next: Transport) => Transport): World {
  const clock = testClock();
  const devapi = createDevApi({ now: () => clock.now() });
  return { devapi, clock, devices: [], wrap: wrap ?? ((next) => next) };
}

export async function addDevice(w: World, options: SyncEngineOptions = {}, email = 'ada@example.com'): Promise<Device> {
  const store = createVeskStore({ now: () => w.clock.now() });
  const sent: SyncRequest[] = [];
  const statuses: Device['statuses'] = [];
  const device = { store, sent, statuses, online: true } as Device;
  const faulty = w.wrap((url, init) => w.devapi.transport(url, init));
  const client = new ApiClient({
    baseUrl: `${BASE}/`,
    tokens: memoryTokenStore(),
    onSignedOut: () => undefined,
    xhr: null,
    fetch: async (url, init) => {
      if (!device.online) throw new TypeError('offline');
      if (new URL(url).pathname !== '/sync') return w.devapi.transport(url, init);
      sent.push(JSON.parse(String(init.body)) as SyncRequest);
      return faulty(url, init);
    },
  });
  const { devCode } = await client.emailStart(email);
  device.user = (await client.emailVerify(email, devCode!)).user;
  const cipher = createCipher(DATA_KEY);
  device.client = client;
  device.engine = new SyncEngine(
    store,
    client,
    {
      getCipher: () => cipher,
      backgroundPoll: false,
      onStatus: (status, error, counts) => statuses.push({ status, ...(error ? { error } : {}), ...counts }),
      ...options,
    },
    w.clock,
  );
  // Runs are driven by the tests, one at a time, rather than by the schedule.
  device.engine.stopped = false;
  w.devices.push(device);
  return device;
}

/** One run; answers its final status. */
export async function syncOnce(d: Device): Promise<string> {
  await d.engine.syncNow();
  return d.engine.status;
}

/** What every device must agree on about a task. */
export function taskView(t: Task): unknown {
  return {
    title: t.title,
    notes: t.notes,
    status: t.status,
    deleted: t.deleted,
    due: t.due,
    priority: t.priority,
    seriesId: t.seriesId ?? null,
  };
}

export function viewOf(store: VeskStore): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  const tasks = [...store.getState().tasks.values()].sort((a, b) => a.id.localeCompare(b.id));
  for (const t of tasks) out[t.id] = taskView(t);
  return out;
}

/** Syncs every device in turn until all agree and nothing is dirty; answers the rounds taken. */
export async function settle(w: World, maxRounds = 6): Promise<number> {
  for (let round = 1; round <= maxRounds; round++) {
    for (const d of w.devices) await syncOnce(d);
    const views = w.devices.map((d) => JSON.stringify(viewOf(d.store)));
    const clean = w.devices.every((d) => d.store.getState().dirty.size === 0);
    if (clean && views.every((v) => v === views[0])) return round;
  }
  return -1;
}
