// What the agent server reads and calls outside itself. The app's own pieces by default; tests
// and the start-up wiring replace some of them.
import { inDesktopShell, invoke, listen, type Unlisten } from '../framework';
import { lockedListIds } from '../model';
import { appLockStore, copyPhoto, deletePhoto, photoDataUrl, uploadPhoto, type ImageRef } from '../sharing';
import { store, type VeskStore } from '../store';
import { api, authStore } from '../sync';

export interface AgentService {
  setAgentsOn(on: boolean): Promise<void>;
  takeAgentChanges(n: number): Promise<void>;
}

/** The photo functions the photo tools use. */
export interface AgentPhotos {
  uploadPhoto(file: Blob, options: { kind?: string; share?: string }): Promise<ImageRef>;
  deletePhoto(image: ImageRef): Promise<void>;
  /** The same picture sealed again under a new id and key, for a record made from another. */
  copyPhoto(image: ImageRef): Promise<ImageRef>;
  photoDataUrl(image: ImageRef): Promise<string | null>;
}

export interface AgentEnv {
  readonly store: VeskStore;
  readonly now: () => number;
  /** The signed-in account's id, or null. */
  readonly signedInUserId: () => string | null;
  /** Calls back with the new id whenever the signed-in account changes. */
  readonly onUserChange: (listener: (userId: string | null) => void) => () => void;
  readonly service: AgentService;
  /** Whether the whole app is behind its passcode. */
  readonly isAppLocked: () => boolean;
  /** The ids of lists with a passcode, whether or not they are open on screen. */
  readonly lockedListIds: () => ReadonlySet<string>;
  readonly inShell: () => boolean;
  readonly invoke: (cmd: string, args: Record<string, unknown>) => Promise<unknown>;
  readonly listen: <T>(event: string, handler: (payload: T) => void) => Unlisten;
  /** The program's version, as the endpoint introduces itself. */
  readonly appVersion: string;
  readonly photos: AgentPhotos;
}

function appEnv(): AgentEnv {
  return {
    store,
    now: () => Date.now(),
    signedInUserId: () => authStore.getState().user?.id ?? null,
    onUserChange: (listener) => {
      let last = authStore.getState().user?.id ?? null;
      return authStore.subscribe((s) => {
        const id = s.user?.id ?? null;
        if (id === last) return;
        last = id;
        listener(id);
      });
    },
    service: { setAgentsOn: (on) => api.setAgentsOn(on), takeAgentChanges: (n) => api.takeAgentChanges(n) },
    isAppLocked: () => appLockStore.getState().appLocked,
    lockedListIds: () => lockedListIds(store.getState().lists),
    inShell: inDesktopShell,
    invoke: (cmd, args) => invoke(cmd, args),
    listen: (event, handler) => listen(event, handler),
    appVersion: '',
    photos: { uploadPhoto, deletePhoto, copyPhoto: (image) => copyPhoto(image), photoDataUrl },
  };
}

let current: AgentEnv | null = null;

export function agentEnv(): AgentEnv {
  current ??= appEnv();
  return current;
}

/** Replaces parts of the environment (start-up wiring, tests). */
export function setAgentEnv(patch: Partial<AgentEnv>): void {
  current = { ...agentEnv(), ...patch };
}

export function resetAgentEnv(): void {
  current = null;
}
