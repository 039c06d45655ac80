import { store } from '../store';

/** A member of a shared list as the sharing subsystem knows them. */
export interface Member {
  readonly name?: string | null;
  readonly email?: string | null;
}

/**
 * What start-up needs of the account: the sign-in and sharing subsystems install their own with
 * `setSessionHooks` when they start. Until then nobody is signed in and members are unknown.
 */
export interface SessionHooks {
  finishSignIn(code: string): Promise<unknown>;
  /** Marks the session signed out, with the failure text or without one. */
  signedOut(errorText: string | null): void;
  isSignedIn(): boolean;
  /** The signed-in user's id. */
  userId(): string | null;
  memberOf(shareId: string | null, userId: string): Member | null;
}

const defaults: SessionHooks = {
  finishSignIn: async () => undefined,
  signedOut: () => undefined,
  isSignedIn: () => false,
  userId: () => store.getState().currentUserId,
  memberOf: () => null,
};

let current: SessionHooks = defaults;

export function sessionHooks(): SessionHooks {
  return current;
}

export function setSessionHooks(patch: Partial<SessionHooks>): void {
  current = { ...current, ...patch };
}

export function resetSessionHooks(): void {
  current = defaults;
}
