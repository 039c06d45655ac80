// After the keychain lost this computer's key, the old copy waits to be opened through the account:
// start-up opens the account page when the missing-key screen's sign-in choice asked for it, and
// offers the sign-in while nobody is signed in and the settings are closed.

/** What the two start-up steps need of the session, the settings dialog and the at-rest side. */
export interface AtRestSignInHooks {
  /** Reads and clears the request left by the missing-key screen's sign-in choice. */
  takeRequest(): boolean;
  /** Whether copies set aside can be brought back through an account now. */
  shouldOffer(): Promise<boolean>;
  showOffer(signIn: () => void): void;
  hideOffer(): void;
  sessionStatus(): 'loading' | 'signed_in' | 'signed_out';
  settingsOpen(): boolean;
  openAccount(): void;
  /** Calls the listener whenever the session status or the settings dialog's openness changes. */
  subscribe(listener: () => void): () => void;
}

export function openAccountOnAtRestRequest(hooks: AtRestSignInHooks): void {
  if (hooks.takeRequest() && hooks.sessionStatus() !== 'signed_in') hooks.openAccount();
}

/**
 * Shows the sign-in offer whenever the session is signed out and the settings are closed, and
 * removes it otherwise. The test runs again before each showing, since the offer's own
 * "Start fresh" asks never to be offered again. Answers a function that stops following.
 */
export async function offerAtRestSignIn(hooks: AtRestSignInHooks): Promise<() => void> {
  if (!(await hooks.shouldOffer())) return () => undefined;
  let turn = 0;
  let first = true;
  const evaluate = async () => {
    const mine = ++turn;
    if (hooks.sessionStatus() !== 'signed_out' || hooks.settingsOpen()) return hooks.hideOffer();
    const offer = first || (await hooks.shouldOffer().catch(() => false));
    first = false;
    if (mine !== turn) return;
    if (offer) hooks.showOffer(() => hooks.openAccount());
    else hooks.hideOffer();
  };
  const off = hooks.subscribe(() => void evaluate());
  await evaluate();
  return () => {
    turn++;
    off();
    hooks.hideOffer();
  };
}
