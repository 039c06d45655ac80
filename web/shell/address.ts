/** What a sign-in return left in the page's address. */
export interface SignInReturn {
  readonly code: string | null;
  readonly error: string | null;
}

/** A sign-in return: a `code` or `error` parameter, or the callback path; null otherwise. */
export function signInReturnIn(url: URL): SignInReturn | null {
  const code = url.searchParams.get('code');
  const error = url.searchParams.get('error');
  if (code === null && error === null && url.pathname !== '/auth/callback') return null;
  return { code, error };
}

/**
 * A settings page named in the address (lower-case letters only) and the address without that
 * parameter (path, other parameters and fragment kept); null when absent or malformed.
 */
export function settingsPageIn(url: URL): { readonly page: string; readonly address: string } | null {
  const page = url.searchParams.get('settings');
  if (page === null || !/^[a-z]+$/.test(page)) return null;
  const rest = new URLSearchParams(url.search);
  rest.delete('settings');
  const query = rest.toString();
  return { page, address: `${url.pathname}${query ? `?${query}` : ''}${url.hash}` };
}

export interface SignInReturnDeps {
  readonly whenHydrated: () => Promise<void>;
  readonly finishSignIn: (code: string) => Promise<unknown>;
  /** Signed out, with the failure text or without one. */
  readonly signedOut: (errorText: string | null) => void;
  readonly isSignedIn: () => boolean;
  readonly openSettings: (page?: string) => void;
  readonly replaceAddress: (address: string) => void;
  readonly failureText: (authError: string) => string;
}

/**
 * Completes a sign-in that came back through the address. Without a code, or when the session
 * is still signed out afterwards, the settings open: on "account" when a code was given.
 */
export async function completeSignInReturn(url: URL, deps: SignInReturnDeps): Promise<void> {
  const back = signInReturnIn(url);
  if (!back) return;
  deps.replaceAddress('/');
  if (back.code !== null) {
    await deps.whenHydrated();
    await deps.finishSignIn(back.code);
  } else {
    deps.signedOut(back.error !== null ? deps.failureText(back.error) : null);
  }
  if (back.code === null || !deps.isSignedIn()) deps.openSettings(back.code !== null ? 'account' : undefined);
}
