// The session: who is signed in, how a sign-in starts and comes back, and how it ends.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { forgetAtRestRecovery } from '../atrest';
import { authRedirectUri, inDesktopShell, openExternal } from '../desktop';
import { t } from '../i18n';
import { untouchedSamplesFor } from '../model';
import { clearLocalData } from '../store';
import { rawStore as store } from '../store/raw';
import { USER_KEY, api, onSignedOut } from './api';
import { ApiError } from './apiError';
import { resetKeys } from './keyStore';
import { createPkce } from './pkce';
import { tokenStore } from './tokens';
import type { AuthResult, User } from './types';

export type AuthStatus = 'loading' | 'signed_in' | 'signed_out';

export interface AuthState {
  readonly status: AuthStatus;
  readonly user: User | null;
  readonly reauth: boolean;
  readonly verifiedAt: number | null;
  readonly error: string | null;
}

export const PKCE_KEY = 'quorvane.pkce';
export const REAUTH_KEY = 'quorvane.reauth';
export const LOCK_RESET_KEY = 'quorvane.lockReset';
export const SIGN_IN_PROVIDERS = ['google', 'apple'] as const;
export type SignInProvider = (typeof SIGN_IN_PROVIDERS)[number];

const REFRESH_GAP_MS = 30_000;

export const authStore = createStore<AuthState>()(() => ({
  status: 'loading',
  user: null,
  reauth: false,
  verifiedAt: null,
  error: null,
}));

export function useAuth<T>(select: (state: AuthState) => T): T {
  return useStore(authStore, select);
}

/** What the session asks of the window around it; the shell connects it at start. */
export interface SessionUi {
  toast(text: string): void;
  openSettings(page: string): void;
  /** Runs a waiting forgotten-passcode reset after a fresh sign-in; answers whether there was one. */
  afterReauth?(): boolean;
}

let ui: SessionUi = { toast: () => {}, openSettings: () => {} };

export function connectSessionUi(next: SessionUi): void {
  ui = next;
}

function errorText(error: unknown): string {
  // The platform's own words for a failed request ("Load failed") tell nobody what to do.
  if (error instanceof ApiError && error.code === 'network') return t('auth.signInOffline');
  return error instanceof Error && error.message ? error.message : String(error);
}

/** A user record from the service, or null when it lacks what the program reads. */
export function validUser(value: unknown): User | null {
  if (typeof value !== 'object' || value === null) return null;
  const v = value as Record<string, unknown>;
  if (typeof v.id !== 'string' || v.id === '' || typeof v.email !== 'string') return null;
  return { ...v, createdAt: typeof v.createdAt === 'number' ? v.createdAt : 0 } as User;
}

export function rememberUser(user: User | null): void {
  if (user === null) localStorage.removeItem(USER_KEY);
  else localStorage.setItem(USER_KEY, JSON.stringify(user));
}

function rememberedUser(): User | null {
  try {
    const text = localStorage.getItem(USER_KEY);
    return text === null ? null : validUser(JSON.parse(text));
  } catch {
    return null;
  }
}

function signedOut(error: string | null = null): void {
  authStore.setState({ status: 'signed_out', user: null, reauth: false, error });
}

function take(key: string): string | null {
  const value = localStorage.getItem(key);
  localStorage.removeItem(key);
  return value;
}

let lastVisibleRefresh = 0;
let installed = false;
/** Counts sign-ins and session ends; an answer about an earlier session is not applied to this one. */
let sessionNumber = 0;

/**
 * Everything a session leaves on this computer goes with it, however it ended (sign-out, account
 * deletion, the service refusing it): the data key in memory and on the device, the at-rest
 * recovery record it could open, the remembered user and a started re-authentication.
 */
async function endSession(): Promise<void> {
  sessionNumber++;
  resetKeys();
  rememberUser(null);
  localStorage.removeItem(REAUTH_KEY);
  signedOut();
  await forgetAtRestRecovery();
}

function installWatches(): void {
  if (installed) return;
  installed = true;
  // The store's writes carry the signed-in user's id.
  const follow = (state: AuthState) => store.getState().setCurrentUserId(state.status === 'signed_in' ? (state.user?.id ?? null) : null);
  authStore.subscribe(follow);
  follow(authStore.getState());
  // The service ended the session: the data key goes too, or the next account to sign in here
  // would find another account's key in place and write with it.
  onSignedOut(() => void endSession());
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible' || authStore.getState().status !== 'signed_in') return;
    const now = Date.now();
    if (now - lastVisibleRefresh < REFRESH_GAP_MS) return;
    lastVisibleRefresh = now;
    void refreshUser();
  });
}

export async function restoreSession(): Promise<void> {
  installWatches();
  if (!tokenStore.get()) {
    signedOut();
    return;
  }
  authStore.setState({ status: 'signed_in', user: rememberedUser() });
  void refreshUser();
}

export async function refreshUser(): Promise<User | null> {
  const asked = sessionNumber;
  try {
    const user = validUser(await api.me());
    // An answer about a session that has ended since must not sign it back in.
    if (user && asked === sessionNumber && authStore.getState().status === 'signed_in') {
      rememberUser(user);
      authStore.setState({ status: 'signed_in', user, verifiedAt: Date.now(), error: null });
    }
  } catch (error) {
    if (error instanceof ApiError && error.status === 401 && asked === sessionNumber) {
      tokenStore.set(null);
      await endSession();
    }
  }
  return authStore.getState().user;
}

export async function startSignIn(provider: SignInProvider): Promise<void> {
  const { verifier, challenge } = createPkce();
  localStorage.setItem(PKCE_KEY, verifier);
  const { reauth, user } = authStore.getState();
  if (reauth && user) localStorage.setItem(REAUTH_KEY, user.id);
  else localStorage.removeItem(REAUTH_KEY);
  const url = api.authStartUrl(provider, authRedirectUri(), challenge);
  if (inDesktopShell()) await openExternal(url, 'url');
  else window.location.assign(url);
}

/** Completes a browser sign-in or re-authentication; true when it succeeded. */
export async function finishSignIn(code: string): Promise<boolean> {
  const verifier = take(PKCE_KEY);
  const reauthId = take(REAUTH_KEY);
  const { status, user } = authStore.getState();
  if (status === 'signed_in') {
    if (!verifier || !reauthId || reauthId !== user?.id) {
      ui.toast(t('auth.signInLinkNotForThisDevice'));
      return false;
    }
    try {
      return await completeReauth(() => api.exchangeCode(code, verifier));
    } catch (error) {
      ui.toast(errorText(error));
      return false;
    }
  }
  if (!verifier) {
    signedOut(t('auth.signInLinkNotForThisDevice'));
    return false;
  }
  try {
    completeSignIn(await api.exchangeCode(code, verifier));
    return true;
  } catch (error) {
    signedOut(errorText(error));
    return false;
  }
}

/** Finishes a return through the URL scheme; true when the session is signed in without a failure. */
export async function finishSignInFromLink(code: string): Promise<boolean> {
  const ok = (await finishSignIn(code)) && authStore.getState().status === 'signed_in';
  if (ok) ui.toast(t('main.signedIn'));
  return ok;
}

function completeSignIn(result: AuthResult): void {
  const user = validUser(result.user);
  if (!user) throw new Error(t('api.notSignedIn'));
  if (store.getState().cursor === 0) {
    // Samples made on this device after the account existed would only clutter the account.
    const samples = untouchedSamplesFor(store.getState().tasks.values(), user.createdAt);
    if (samples.length > 0) store.getState().forgetTasksLocally(samples.map((task) => task.id));
    const data = store.getState();
    const hasData = [...data.tasks.values()].some((r) => !r.deleted) || [...data.lists.values()].some((r) => !r.deleted);
    if (hasData) data.markAllDirty();
    else data.adoptRemoteSettings();
  }
  sessionNumber++;
  rememberUser(user);
  authStore.setState({ status: 'signed_in', user, verifiedAt: Date.now(), error: null });
  void refreshUser();
}

export async function startEmailSignIn(email: string): Promise<string | undefined> {
  try {
    const reply = await api.emailStart(email);
    authStore.setState({ error: null });
    return typeof reply?.devCode === 'string' ? reply.devCode : undefined;
  } catch (error) {
    authStore.setState({ error: errorText(error) });
    throw error;
  }
}

export async function verifyEmailSignIn(email: string, code: string): Promise<void> {
  try {
    const { status, reauth } = authStore.getState();
    if (status === 'signed_in') {
      if (!reauth) throw new Error(t('auth.signInLinkNotForThisDevice'));
      await completeReauth(() => api.emailVerify(email, code));
    } else {
      completeSignIn(await api.emailVerify(email, code));
    }
  } catch (error) {
    authStore.setState({ error: errorText(error) });
    throw error;
  }
}

/** Asks for a fresh sign-in; `inPlace` when the asking screen shows the sign-in itself. */
export function startReauth(options: { readonly inPlace?: boolean } = {}): void {
  localStorage.removeItem(LOCK_RESET_KEY);
  authStore.setState({ reauth: true, error: null });
  if (!options.inPlace) ui.openSettings('account');
}

export function cancelReauth(): void {
  authStore.setState({ reauth: false });
  localStorage.removeItem(REAUTH_KEY);
  localStorage.removeItem(LOCK_RESET_KEY);
}

/** Runs a fresh sign-in that must be the same account; another account leaves the session untouched. */
export async function completeReauth(exchange: () => Promise<AuthResult>): Promise<boolean> {
  const current = authStore.getState().user;
  const tokens = tokenStore.get();
  const result = await exchange();
  const user = validUser(result.user);
  if (!current || !user || user.id !== current.id) {
    tokenStore.set(tokens);
    authStore.setState({ reauth: false });
    ui.toast(t('keys.thatWasADifferentAccount'));
    return false;
  }
  rememberUser(user);
  authStore.setState({ user, reauth: false, error: null });
  if (ui.afterReauth?.()) return true;
  ui.toast(t('keys.confirmedNowChange'));
  ui.openSettings('encryption');
  return true;
}

function drawAvatar(image: ImageBitmap): Promise<Blob | null> {
  const canvas = document.createElement('canvas');
  canvas.width = 256;
  canvas.height = 256;
  const context = canvas.getContext('2d');
  if (!context) return Promise.resolve(null);
  const scale = Math.max(256 / image.width, 256 / image.height);
  const width = image.width * scale;
  const height = image.height * scale;
  context.drawImage(image, (256 - width) / 2, (256 - height) / 2, width, height);
  return new Promise((resolve) => canvas.toBlob(resolve, 'image/jpeg', 0.86));
}

export async function setAvatar(file: Blob): Promise<void> {
  let jpeg: Blob | null;
  try {
    jpeg = await drawAvatar(await createImageBitmap(file));
  } catch {
    jpeg = null;
  }
  if (!jpeg) throw new Error(t('auth.couldNotReadThatImage'));
  const user = validUser(await api.uploadAvatar(new Uint8Array(await jpeg.arrayBuffer()), 'image/jpeg'));
  if (user) {
    rememberUser(user);
    authStore.setState({ user, verifiedAt: Date.now() });
  }
}

export async function removeAvatar(): Promise<void> {
  const user = validUser(await api.deleteAvatar());
  if (user) {
    rememberUser(user);
    authStore.setState({ user });
  }
}

export async function signOutAccount({ removeLocalData }: { removeLocalData: boolean }): Promise<void> {
  await api.signOut();
  await endSession();
  if (removeLocalData) await clearLocalData();
  else store.getState().detachAccount();
}

/** Everything sign-out does, and the local data goes too. */
export async function deleteAccountAndData(): Promise<void> {
  await api.deleteAccount();
  await endSession();
  await clearLocalData();
}

/** Hands a service's demand for a fresh sign-in to the re-authentication; false for any other error. */
export function handleReauthRequired(error: unknown): boolean {
  if (!(error instanceof ApiError) || error.code !== 'reauth_required') return false;
  ui.toast(t('keys.confirmItsYouFirst'));
  startReauth();
  return true;
}
