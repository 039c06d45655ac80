import { shellBridge } from '../framework';
import { ApiClient } from './apiClient';
import { tokenStore } from './tokens';

const RELEASE_API = 'https://api.quorvane.app';

/** The service's origin: the shell's build setting (a test build points at the loopback stand-in). */
export const API_BASE_URL: string = shellBridge()?.serviceOrigin ?? RELEASE_API;

export const USER_KEY = 'quorvane.user.v1';

const signedOutListeners = new Set<() => void>();

/** The session's owner hears here when the service ends the session (a refused renewal). */
export function onSignedOut(listener: () => void): () => void {
  signedOutListeners.add(listener);
  return () => signedOutListeners.delete(listener);
}

export const api = new ApiClient({
  baseUrl: API_BASE_URL,
  tokens: tokenStore,
  onSignedOut: () => {
    localStorage.removeItem(USER_KEY);
    for (const listener of [...signedOutListeners]) listener();
  },
});
