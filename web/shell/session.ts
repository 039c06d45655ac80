// The shell's side of the session: the window effects it asks for and the ways a sign-in comes back.
import { listenDeepLinks } from '../desktop';
import { t } from '../i18n';
import { whenHydrated } from '../store';
import { authStore, connectSessionUi, finishSignIn, finishSignInFromLink, keyStore, loadKeys, restoreSession, type AuthState } from '../sync';
import { completeSignInReturn } from './address';
import { uiStore } from './uiStore';

function followKeys(state: AuthState): void {
  if (state.status === 'signed_in' && keyStore.getState().status === 'none') void loadKeys();
}

/** Restores the session, and fetches the data key whenever a session begins. */
export async function startSession(): Promise<void> {
  connectSessionUi({
    toast: (text) => uiStore.getState().showToast(text),
    openSettings: (page) => uiStore.getState().setSettingsOpen(true, page),
  });
  await restoreSession();
  authStore.subscribe(followKeys);
  followKeys(authStore.getState());
}

export function signInReturn(): Promise<void> {
  return completeSignInReturn(new URL(window.location.href), {
    whenHydrated,
    finishSignIn,
    signedOut: (error) => authStore.setState({ status: 'signed_out', user: null, error }),
    isSignedIn: () => authStore.getState().status === 'signed_in',
    openSettings: (page) => uiStore.getState().setSettingsOpen(true, page),
    replaceAddress: (address) => window.history.replaceState(window.history.state, '', address),
    failureText: (authError) => t('main.signInFailed', { authError }),
  });
}

/** A link of the program's scheme that carries a code completes a browser sign-in. */
export function signInLinkCode(url: URL): string | null {
  if (`${url.host}${url.pathname}` === 'import/microsoft') return null;
  return url.searchParams.get('code');
}

export function listenForSignInLinks(): Promise<() => void> {
  return listenDeepLinks((url) => {
    const code = signInLinkCode(url);
    if (code !== null) void finishSignInFromLink(code);
  });
}
