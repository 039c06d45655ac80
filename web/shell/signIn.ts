// The shell's side of the session: the window effects it asks for, the hooks start-up reads, and
// the program's links that bring a browser sign-in back.
import { listenDeepLinks } from '../desktop';
import { whenHydrated } from '../store';
import { authStore, connectSessionUi, finishSignIn, finishSignInFromLink, keyStore, loadKeys, restoreSession, type AuthState } from '../sync';
import { applyLockReset } from '../sharing';
import { setSessionHooks } from './session';
import { uiStore } from './uiStore';

function followKeys(state: AuthState): void {
  if (state.status === 'signed_in' && keyStore.getState().status === 'none') void loadKeys();
}

/** Restores the session, hands start-up its hooks, and fetches the data key whenever a session begins. */
export async function startSession(): Promise<void> {
  connectSessionUi({
    toast: (text) => uiStore.getState().showToast(text),
    openSettings: (page) => uiStore.getState().setSettingsOpen(true, page),
    afterReauth: applyLockReset,
  });
  setSessionHooks({
    finishSignIn,
    signedOut: (error) => authStore.setState({ status: 'signed_out', user: null, error }),
    isSignedIn: () => authStore.getState().status === 'signed_in',
    userId: () => {
      const { status, user } = authStore.getState();
      return status === 'signed_in' ? (user?.id ?? null) : null;
    },
  });
  await restoreSession();
  authStore.subscribe(followKeys);
  followKeys(authStore.getState());
}

/** A link of the program's scheme that carries a code completes a browser sign-in. */
export function signInLinkCode(url: URL): string | null {
  if (`${url.host}${url.pathname}` === 'import/microsoft') return null;
  return url.searchParams.get('code');
}

/**
 * A link can start the program before the stored data is read; the sign-in waits for it, since
 * what is stored decides whether the local tasks are marked for upload.
 */
export async function signInFromLink(
  url: URL,
  deps: { whenHydrated: () => Promise<void>; finish: (code: string) => Promise<unknown> } = { whenHydrated, finish: finishSignInFromLink },
): Promise<void> {
  const code = signInLinkCode(url);
  if (code === null) return;
  await deps.whenHydrated();
  await deps.finish(code);
}

export function listenForSignInLinks(): Promise<() => void> {
  return listenDeepLinks((url) => void signInFromLink(url));
}
