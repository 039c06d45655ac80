// Keeping the desktop program current: checks shortly after start, every few hours and when the
// window comes back after a while; offers a newer signed version in a toast and on the page
// "updates"; installs it and relaunches. Nothing of this runs outside the shell.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { appVersion, checkUpdate, inDesktopShell, invoke, relaunch, type Update } from '../framework';
import { t } from '../i18n';
import appManifest from '../../manifest/app.json';
import { isStoreBuild } from './desktop';

/** The page's own version, shown until the shell has said which version runs. */
export const APP_VERSION: string = appManifest.identity.version;

export type UpdaterStatus = 'idle' | 'managed' | 'checking' | 'upToDate' | 'available' | 'downloading' | 'failed';

export interface UpdaterState {
  readonly status: UpdaterStatus;
  /** The version the last successful check offered. */
  readonly version: string | null;
  /** The last failure's message. */
  readonly error: string | null;
  /** The running program's version, read once at start. */
  readonly installed: string | null;
  /** The program came from the Microsoft Store (never on this platform). */
  readonly store: boolean;
}

/** Where the updater shows its sticky toasts; the frame's toast lives above this floor. */
export interface UpdaterToasts {
  show(text: string, action?: { readonly label: string; readonly run: () => void }): void;
  /** Whether any toast is on screen now. */
  showing(): boolean;
}

export const FIRST_CHECK_MS = 4_000;
export const CHECK_EVERY_MS = 6 * 60 * 60 * 1000;
/** A return to the window after this long since the last check checks again. */
export const RECHECK_AFTER_MS = 60 * 60 * 1000;

export const updaterStore = createStore<UpdaterState>()(() => ({
  status: 'idle',
  version: null,
  error: null,
  installed: null,
  store: false,
}));

export function useUpdater<T>(select: (s: UpdaterState) => T): T {
  return useStore(updaterStore, select);
}

// One set per page.
let offered: Update | null = null;
let checking = false;
let lastCheckAt = 0;
let installing = false;
/** The offered version has been downloaded and installed already; only the relaunch is left. */
let installedOffered = false;
let toasts: UpdaterToasts | null = null;
let started = false;
let managed: Promise<boolean> | undefined;

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/** Whether a distribution package manages this installation; asked of the shell once per page. */
export function isManagedInstall(): Promise<boolean> {
  managed ??= invoke<unknown>('managed_install').then(
    (answer) => answer === true,
    () => false,
  );
  return managed;
}

function offerUpdate(): void {
  const version = updaterStore.getState().version;
  if (!offered || installing || version === null) return;
  toasts?.show(t('updater.quorvaneIsAvailable', { version }), { label: t('updater.updateAndRestart'), run: () => void installUpdate() });
}

/** One check; `manual` when the user asked for it, which shows progress and failures. */
export async function checkForUpdate(manual = false): Promise<void> {
  if (!inDesktopShell() || checking || installing) return;
  if (await isManagedInstall()) {
    const store = await isStoreBuild();
    updaterStore.setState({ status: 'managed', version: null, error: null, store });
    return;
  }
  // Asked again after the wait above, which another call may have passed too.
  if (checking || installing) return;
  checking = true;
  lastCheckAt = Date.now();
  if (manual) updaterStore.setState({ status: 'checking', error: null });
  try {
    const update = await checkUpdate();
    if (!update) {
      offered = null;
      updaterStore.setState({ status: 'upToDate', version: null, error: null });
    } else {
      if (update.version !== offered?.version) installedOffered = false;
      offered = update;
      updaterStore.setState({ status: 'available', version: update.version, error: null });
      if (!manual) offerUpdate();
    }
  } catch (error) {
    // Without network or with the server down, an automatic check stays silent.
    if (manual) updaterStore.setState({ status: 'failed', error: messageOf(error) });
  } finally {
    checking = false;
  }
}

/** Downloads and installs the offered update, then relaunches the program. */
export async function installUpdate(): Promise<void> {
  if (!offered || installing) return;
  installing = true;
  updaterStore.setState({ status: 'downloading', error: null });
  try {
    if (!installedOffered) {
      toasts?.show(t('updater.downloadingUpdate'));
      await offered.downloadAndInstall();
      installedOffered = true;
    }
    await relaunch();
  } catch (error) {
    installing = false;
    const message = messageOf(error);
    updaterStore.setState({ status: 'available', error: message });
    toasts?.show(t('updater.updateFailed', { message }));
  }
}

function onWindowBack(): void {
  if (document.visibilityState !== 'visible') return;
  if (Date.now() - lastCheckAt > RECHECK_AFTER_MS) void checkForUpdate();
  else if (updaterStore.getState().status === 'available' && !toasts?.showing()) offerUpdate();
}

/**
 * Starts the checks for the page's life; called once by the main page's start-up. Answers the
 * function that stops them, for tests that start it more than once in one document.
 */
export function initUpdater(toastSink: UpdaterToasts): () => void {
  if (!inDesktopShell() || started) return () => undefined;
  started = true;
  toasts = toastSink;
  appVersion().then(
    (installed) => updaterStore.setState({ installed }),
    () => undefined,
  );
  const first = setTimeout(() => void checkForUpdate(), FIRST_CHECK_MS);
  const every = setInterval(() => void checkForUpdate(), CHECK_EVERY_MS);
  document.addEventListener('visibilitychange', onWindowBack);
  window.addEventListener('focus', onWindowBack);
  return () => {
    clearTimeout(first);
    clearInterval(every);
    document.removeEventListener('visibilitychange', onWindowBack);
    window.removeEventListener('focus', onWindowBack);
  };
}
