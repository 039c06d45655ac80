// The application's engine: started with the session, locked without the data key, and reporting
// into `syncStore`.
import { forgetAtRestRecovery, recoverAtRestWithAccount } from '../atrest';
import { within } from '../framework';
import { inDesktopShell } from '../desktop';
import { rawStore as store } from '../store/raw';
import { api } from './api';
import { TRAY_MAX_INTERVAL_MS, SyncEngine } from './engine';
import type { ShareScope, SyncApi, SyncEngineOptions } from './engine';
import type { EntityCipher } from './entityCipher';
import { reportStatus, resetSyncStore } from './syncStore';
import type { VeskStore } from '../store';
import { currentCipher, currentDataKey, keyStore, loadKeys } from './keyStore';
import { authStore } from './session';

/** The signed-in session as sync needs it. */
export interface SyncSession {
  isSignedIn(): boolean;
  subscribe(listener: () => void): () => void;
}

export type SyncKeyStatus = 'none' | 'unlocking' | 'unlocked' | 'locked' | 'error';

/** The data key as sync needs it: its status, loading it, and the cipher once unlocked. */
export interface SyncKeys {
  status(): SyncKeyStatus;
  /** Loading under way, if any. */
  loading(): Promise<unknown> | null;
  load(): Promise<unknown>;
  currentCipher(): EntityCipher | null;
  subscribe(listener: () => void): () => void;
}

/** Hooks into neighbours that may not exist yet; each is optional. */
export interface SyncWiring {
  store: VeskStore;
  api: SyncApi;
  session: SyncSession;
  keys: SyncKeys;
  getShares?: () => ReadonlyMap<string, ShareScope>;
  initShares?: () => void;
  dropShareKeys?: (shareId: string) => void;
  refreshShares?: (version: number) => void;
  /** Fetches the list keys now, for a run the service refused over a replaced key. */
  refreshShareKeys?: () => Promise<void>;
  /** The session ended: the share keys it held go with it. */
  clearShares?: () => void;
  pickupInbox?: (count: number) => Promise<unknown>;
  drainFileOps?: () => void;
  /** At-rest recovery through the account; true when the page reloads. */
  recoverAtRest?: () => Promise<boolean>;
  trayOn?: () => boolean;
  inShell?: () => boolean;
}

const RECOVERY_WAIT_MS = 3_000;

let engine: SyncEngine | null = null;
let wiring: SyncWiring | null = null;
let running = false;

function pageVisible(): boolean {
  return typeof document === 'undefined' || document.visibilityState !== 'hidden';
}

function options(w: SyncWiring): SyncEngineOptions {
  const tray = (w.inShell?.() ?? false) && (w.trayOn?.() ?? false);
  return {
    backgroundPoll: true,
    minGapMs: 0,
    maxIntervalMs: tray ? TRAY_MAX_INTERVAL_MS : 900_000,
    shouldSync: () => pageVisible() || ((w.inShell?.() ?? false) && (w.trayOn?.() ?? false)),
    getCipher: () => w.keys.currentCipher(),
    ...(w.getShares ? { getShares: w.getShares } : {}),
    onShareRevoked: (id) => w.dropShareKeys?.(id),
    onSharesChanged: (version) => w.refreshShares?.(version),
    ...(w.refreshShareKeys ? { refreshShareKeys: w.refreshShareKeys } : {}),
    onInboxPending: (count) => {
      w.pickupInbox?.(count).catch((error: unknown) => console.warn('inbox: pickup failed', String(error)));
    },
    onStatus: (status, error, counts) => {
      reportStatus(status, error, counts, engine?.lastSyncedAt ?? null, Date.now());
      if (status !== 'idle') return;
      w.store.getState().sweepBin();
      w.drainFileOps?.();
    },
  };
}

/** The at-rest recovery's answer, or false once it has taken longer than sync may wait. */
async function recovered(w: SyncWiring): Promise<boolean> {
  if (!w.recoverAtRest) return false;
  return within(
    w.recoverAtRest().catch(() => false),
    RECOVERY_WAIT_MS,
    false,
  );
}

/**
 * Copies this computer set aside under an earlier key come back once the data key is here. The
 * recovery also deposits this computer's record for the account; when the session ended while it
 * ran, that record is taken away again, as the session's end did with the one before.
 */
function recoverAtRestWithSession(): Promise<boolean> {
  const key = currentDataKey();
  const { status, user } = authStore.getState();
  if (!key || status !== 'signed_in' || !user) return Promise.resolve(false);
  const stillThisSession = () => authStore.getState().status === 'signed_in' && authStore.getState().user?.id === user.id;
  return recoverAtRestWithAccount(key, user.id, () => store.getState().toSnapshot()).finally(() => {
    if (!stillThisSession()) void forgetAtRestRecovery();
  });
}

/** Starts sync with the session; answers a function that undoes the wiring. */
export function initSync(w: SyncWiring): () => void {
  wiring = w;
  engine = new SyncEngine(w.store, w.api, options(w));
  const e = engine;
  let startedOnce = false;
  let keyStatus = w.keys.status();
  // Counts session ends: a start whose keys arrive after the session it began for has ended
  // must not sync the next one.
  let sessions = 0;

  const onSession = async () => {
    if (w.session.isSignedIn()) {
      if (startedOnce) return;
      startedOnce = true;
      const session = sessions;
      const current = () => session === sessions && w.session.isSignedIn();
      e.configure(options(w));
      await w.keys.load().catch(() => undefined);
      if (!current() || (await recovered(w)) || !current()) return;
      running = true;
      e.start();
      w.initShares?.();
    } else {
      sessions++;
      startedOnce = false;
      running = false;
      e.stop();
      resetSyncStore();
      w.clearShares?.();
    }
  };
  const onKeys = async () => {
    const next = w.keys.status();
    const was = keyStatus;
    keyStatus = next;
    if (next === was) return;
    // The engine finds no cipher and reports "locked" itself, into the log like any run.
    if (next === 'locked' && running) void e.syncNow();
    if (next === 'unlocked' && running && !w.keys.loading()) {
      if (await recovered(w)) return;
      void e.syncNow();
      w.initShares?.();
    }
  };
  const wake = () => {
    if (running) void e.syncNow();
  };
  const onVisible = () => {
    if (pageVisible()) wake();
  };
  const offSession = w.session.subscribe(() => void onSession());
  const offKeys = w.keys.subscribe(() => void onKeys());
  globalThis.addEventListener?.('online', wake);
  globalThis.document?.addEventListener('visibilitychange', onVisible);
  void onSession();
  return () => {
    offSession();
    offKeys();
    globalThis.removeEventListener?.('online', wake);
    globalThis.document?.removeEventListener('visibilitychange', onVisible);
    e.stop();
    running = false;
    if (engine === e) engine = null;
  };
}

/** The application's manual sync: reloads keys in error first. */
export async function syncNow(): Promise<void> {
  const w = wiring;
  const e = engine;
  if (!w || !e || !running) return;
  await w.keys.loading()?.catch(() => undefined);
  if (w.keys.status() === 'error') {
    const ok = await w.keys.load().then(
      () => true,
      () => false,
    );
    if (ok) w.initShares?.();
  }
  await e.syncNow();
}

/** Re-applies the computed options, e.g. when the tray setting changes. */
export function replanSync(): void {
  if (engine && wiring) engine.configure(options(wiring));
}

export function syncEngine(): SyncEngine | null {
  return engine;
}

/** Resolves once no key loading is under way. */
function keysSettled(): Promise<void> {
  return new Promise((resolve) => {
    if (keyStore.getState().status !== 'unlocking') return resolve();
    const off = keyStore.subscribe((state) => {
      if (state.status === 'unlocking') return;
      off();
      resolve();
    });
  });
}

/** The program's own wiring: its store and service client, the session and the data key. */
export function appSyncWiring(): SyncWiring {
  const unlocking = () => keyStore.getState().status === 'unlocking';
  return {
    store,
    api,
    session: {
      isSignedIn: () => authStore.getState().status === 'signed_in',
      subscribe: (listener) => authStore.subscribe(listener),
    },
    keys: {
      status: () => keyStore.getState().status,
      loading: () => (unlocking() ? keysSettled() : null),
      // The session may already be loading them; one load at a time.
      load: () => (unlocking() ? keysSettled() : loadKeys()),
      currentCipher,
      subscribe: (listener) => keyStore.subscribe(listener),
    },
    recoverAtRest: recoverAtRestWithSession,
    inShell: inDesktopShell,
  };
}
