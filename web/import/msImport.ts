// The sign-in with the task service in the system browser, its way back into the program, and the
// small store the import dialog follows while the lists are read.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { inDesktopShell, openExternal } from '../desktop';
import { shellBridge, type ShellBridge } from '../framework';
import { t } from '../i18n';
import { randomBytes } from '../model';
import { uiStore } from '../shell';
import { whenHydrated } from '../store';
import { JSON_LIMITS, boundedTransport, createPkce } from '../sync';
import { fetchMicrosoftToDo, importMicrosoftToDoGraph, microsoftAuthorizeUrl, redeemMicrosoftCode, type Fetch } from './msGraph';
import type { ImportResult } from './types';

export const MICROSOFT_WEB_RETURN_PATH = '/import/microsoft';
export const MICROSOFT_NATIVE_REDIRECT = 'quorvane://import/microsoft';
/** Where the pending sign-in waits while the browser is away. */
export const MS_IMPORT_KEY = 'quorvane.msImport';
/** The state of a sign-in started by the desktop program: the web page hands it on. */
const DESKTOP_STATE_PREFIX = 'd.';

/** Where this build signs in, reads lists, and is sent back to; set by the build. */
export type MicrosoftEndpoints = NonNullable<ShellBridge['microsoft']>;

export function microsoftEndpoints(): MicrosoftEndpoints {
  return (
    shellBridge()?.microsoft ?? {
      clientId: '',
      authBase: 'https://login.microsoftonline.com/common/oauth2/v2.0',
      graphBase: 'https://graph.microsoft.com/v1.0',
      redirectUri: `${window.location.origin}${MICROSOFT_WEB_RETURN_PATH}`,
    }
  );
}

export type MicrosoftImportState =
  | { readonly status: 'idle' }
  | { readonly status: 'waiting' }
  | { readonly status: 'reading'; readonly count: number }
  | { readonly status: 'ready'; readonly result: ImportResult }
  | { readonly status: 'error'; readonly message: string };

export const microsoftImportStore = createStore<MicrosoftImportState & { clear(): void }>()((set) => ({
  status: 'idle',
  clear: () => set({ status: 'idle' } as MicrosoftImportState, false),
}));

function setStatus(next: MicrosoftImportState): void {
  microsoftImportStore.setState(next as Partial<MicrosoftImportState & { clear(): void }>);
}

export function useMicrosoftImport<T>(select: (s: MicrosoftImportState) => T): T {
  return useStore(microsoftImportStore, select);
}

interface Pending {
  verifier: string;
  state: string;
}

function pendingStorage(): Storage {
  return inDesktopShell() ? localStorage : sessionStorage;
}

/** Reads and removes the pending sign-in; anything unreadable counts as none. */
function takePending(storage: Storage): Pending | null {
  try {
    const text = storage.getItem(MS_IMPORT_KEY);
    storage.removeItem(MS_IMPORT_KEY);
    const value: unknown = text === null ? null : JSON.parse(text);
    if (typeof value !== 'object' || value === null) return null;
    const { verifier, state } = value as Record<string, unknown>;
    return typeof verifier === 'string' && typeof state === 'string' ? { verifier, state } : null;
  } catch {
    return null;
  }
}

function hex(bytes: Uint8Array): string {
  return [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
}

/** Sixteen random bytes as hex; "d." first when the desktop program waits for the return. */
export function newSignInState(desktop: boolean): string {
  return `${desktop ? DESKTOP_STATE_PREFIX : ''}${hex(randomBytes(16))}`;
}

export interface StartDeps {
  readonly desktop: boolean;
  readonly storage: Storage;
  readonly endpoints: MicrosoftEndpoints;
  readonly open: (url: string) => Promise<void>;
}

function startDeps(): StartDeps {
  const desktop = inDesktopShell();
  return {
    desktop,
    storage: pendingStorage(),
    endpoints: microsoftEndpoints(),
    open: (url) => (desktop ? openExternal(url, 'url') : Promise.resolve(window.location.assign(url))),
  };
}

/** Begins a sign-in: the pending pair stored, then the sign-in page opened in the browser. */
export async function startMicrosoftImport(deps: StartDeps = startDeps()): Promise<void> {
  const { verifier, challenge } = createPkce();
  const state = newSignInState(deps.desktop);
  deps.storage.setItem(MS_IMPORT_KEY, JSON.stringify({ verifier, state }));
  const url = microsoftAuthorizeUrl(deps.endpoints.authBase, deps.endpoints.clientId, deps.endpoints.redirectUri, challenge, state);
  if (deps.desktop) setStatus({ status: 'waiting' });
  try {
    await deps.open(url);
  } catch (error) {
    deps.storage.removeItem(MS_IMPORT_KEY);
    setStatus({ status: 'error', message: t('import.msFailed', { reason: error instanceof Error ? error.message : String(error) }) });
  }
}

export interface MicrosoftReturn {
  readonly code: string | null;
  readonly state: string | null;
  readonly error: string | null;
}

function returnOf(params: URLSearchParams): MicrosoftReturn {
  return { code: params.get('code'), state: params.get('state'), error: params.get('error') };
}

/** The triple a "quorvane://import/microsoft?…" link carries; null for any other link. */
export function microsoftReturnFromDeepLink(url: URL): MicrosoftReturn | null {
  if (url.protocol !== 'quorvane:' || `${url.host}${url.pathname}`.replace(/\/$/, '') !== 'import/microsoft') return null;
  return returnOf(url.searchParams);
}

/** The triple in the page's own address when the browser came back to it; null otherwise. */
export function microsoftReturnFromUrl(url: URL): MicrosoftReturn | null {
  if (url.pathname.replace(/\/$/, '') !== MICROSOFT_WEB_RETURN_PATH) return null;
  return returnOf(url.searchParams);
}

export interface FinishDeps {
  readonly storage: Storage;
  readonly endpoints: MicrosoftEndpoints;
  readonly openDataPage: () => void;
  readonly fetch?: Fetch;
  readonly timeZone?: string;
  readonly now?: () => number;
}

function finishDeps(): FinishDeps {
  return {
    storage: pendingStorage(),
    endpoints: microsoftEndpoints(),
    openDataPage: () => uiStore.getState().setSettingsOpen(true, 'data'),
    timeZone: Intl.DateTimeFormat().resolvedOptions().timeZone,
    // Each page of lists and the token are read within the service calls' limits: a server that
    // stalls ends the import with a reason, not a reading that never ends.
    fetch: boundedTransport((url, init) => globalThis.fetch(url, init), JSON_LIMITS),
  };
}

/** Completes a sign-in that came back: the code redeemed and every list read, or the reason it failed. */
export async function finishMicrosoftImport(back: MicrosoftReturn, deps: FinishDeps = finishDeps()): Promise<void> {
  deps.openDataPage();
  const pending = takePending(deps.storage);
  if (back.error) {
    setStatus({ status: 'error', message: back.error === 'access_denied' ? t('import.msCancelled') : t('import.msFailed', { reason: back.error }) });
    return;
  }
  // A link this device did not ask for (or a second return) changes nothing.
  if (!back.code || !pending || back.state !== pending.state) {
    setStatus({ status: 'idle' });
    return;
  }
  setStatus({ status: 'reading', count: 0 });
  try {
    const { endpoints } = deps;
    const token = await redeemMicrosoftCode(endpoints.authBase, endpoints.clientId, back.code, endpoints.redirectUri, pending.verifier, deps.fetch);
    const lists = await fetchMicrosoftToDo(token, { graphBase: endpoints.graphBase, timeZone: deps.timeZone, fetch: deps.fetch, onProgress: (count) => setStatus({ status: 'reading', count }) });
    setStatus({ status: 'ready', result: importMicrosoftToDoGraph(lists, { now: deps.now?.() ?? Date.now() }) });
  } catch (error) {
    setStatus({ status: 'error', message: t('import.msFailed', { reason: error instanceof Error ? error.message : String(error) }) });
  }
}

/** A program link that returns from the sign-in, once the stored data is read. */
export async function finishFromDeepLink(url: URL): Promise<void> {
  const back = microsoftReturnFromDeepLink(url);
  if (!back) return;
  await whenHydrated();
  await finishMicrosoftImport(back);
}

/**
 * The page's own address after the browser came back: a desktop sign-in is handed on to the
 * program by its link (the page then only says so); a browser sign-in finishes here.
 */
export async function finishFromPageAddress(location: Location = window.location, history: History = window.history): Promise<'handedOn' | 'finished' | null> {
  const url = new URL(location.href);
  const back = microsoftReturnFromUrl(url);
  if (!back) return null;
  history.replaceState(null, '', '/');
  if (back.state?.startsWith(DESKTOP_STATE_PREFIX) && !inDesktopShell()) {
    location.assign(`${MICROSOFT_NATIVE_REDIRECT}${url.search}`);
    uiStore.getState().showToast(t('import.msBackToApp'), undefined, true);
    return 'handedOn';
  }
  await whenHydrated();
  await finishMicrosoftImport(back);
  return 'finished';
}
