import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { collaborators } from './collaborators';
import { createVeskStore, whenStoreHydrated, type StorageEvent, type VeskState, type VeskStore } from './createVeskStore';
import { idbPersistence, type AtRestCodec, type SnapshotWorker } from './idbPersistence';
import type { OpeningView } from './firstScreen';
import type { Persistence } from './types';
import { dropStash, stashUnsaved, stashedUnsaved, type Stash } from './unsavedStash';

export interface StorageHealth {
  /** The last save failed; saving is retried until one works. */
  readonly saveFailing: boolean;
  /** What loading found: stored data kept aside, or stored data that blocks saving. */
  readonly loadProblem: 'keptAside' | 'saveOff' | null;
}

/** How keeping the application's data goes, for the page to tell the user. */
export const storageHealth = createStore<StorageHealth>()(() => ({ saveFailing: false, loadProblem: null }));

/** A page loaded again for its storage does not reload again within this time. */
const RELOAD_AGAIN_AFTER_MS = 5 * 60_000;

function pageWindow(): Window | null {
  return typeof window !== 'undefined' && typeof window.location?.reload === 'function' ? window : null;
}

function noteStorage(event: StorageEvent, data: VeskStore, restored: Stash | null): void {
  if (event === 'saveFailing' || event === 'saveWorking') storageHealth.setState({ saveFailing: event === 'saveFailing' });
  else storageHealth.setState({ loadProblem: event });
  const page = pageWindow();
  if (event !== 'saveFailing' || !page) return;
  // Saves fail on fresh connections too: this page has lost its database for good. A page loaded
  // again reaches it; the state goes along (see unsavedStash.ts). Once only, or a full disk would
  // reload the page over and over.
  if (restored && Date.now() - restored.at < RELOAD_AGAIN_AFTER_MS) return;
  stashUnsaved(page, data.getState().toSnapshot(), Date.now());
  page.location.reload();
}

let instance: { store: VeskStore; persistence: Persistence } | null = null;
let openingView: ((data: VeskState) => OpeningView | null) | undefined;
let handed: { readonly value: Promise<unknown> } | null = null;

/**
 * The read of the stored snapshot the page's bootstrap has just made, with nothing written since:
 * the store loads it instead of reading the whole value a second time.
 */
export function handOverStoredSnapshot(value: Promise<unknown>): void {
  handed = { value };
}

function takeHanded(): { readonly value: Promise<unknown> } | null {
  const value = handed;
  handed = null;
  return value;
}

/** Tells the store which view the next start opens, for the first screen saved beside the data. */
export function setOpeningView(pick: (data: VeskState) => OpeningView | null): void {
  openingView = pick;
}
let codec: AtRestCodec | undefined;
let sealingWorker: (() => SnapshotWorker | null) | undefined;

/**
 * How the snapshot is sealed at rest, and the writer worker that seals it off the page's thread;
 * set by the page's bootstrap before the store is first used.
 */
export function setSnapshotCodec(c: AtRestCodec, worker?: () => SnapshotWorker | null): void {
  codec = c;
  sealingWorker = worker;
}

// Made on first use, so that importing the store loads nothing.
function app(): { store: VeskStore; persistence: Persistence } {
  if (!instance) {
    const stored = idbPersistence({ ...(codec ? { codec, ...(sealingWorker ? { worker: sealingWorker } : {}) } : {}), firstRead: takeHanded });
    const page = pageWindow();
    const restored = page ? stashedUnsaved(page) : null;
    // A state brought along by a reload is newer than the stored one: it is loaded and saved.
    const persistence: Persistence = restored ? { ...stored, load: async () => restored.snapshot, loadFirstScreen: undefined } : stored;
    const data: VeskStore = createVeskStore({
      persistence,
      onStorage: (event) => noteStorage(event, data, restored),
      openingView: (state) => openingView?.(state) ?? null,
    });
    if (restored && page) {
      void whenStoreHydrated(data)
        .then(() => stored.save(data.getState().toSnapshot()))
        .then(() => dropStash(page))
        .catch((error: unknown) => console.error('persist failed', error));
    }
    instance = { store: data, persistence: stored };
  }
  return instance;
}

/** The application's one store, saved in IndexedDB. */
export const store: VeskStore = {
  getState: () => app().store.getState(),
  getInitialState: () => app().store.getInitialState(),
  setState: ((...args: Parameters<VeskStore['setState']>) => app().store.setState(...args)) as VeskStore['setState'],
  subscribe: (listener) => app().store.subscribe(listener),
};

const viewCache = new WeakMap<VeskState, VeskState>();

function lockedView(state: VeskState): VeskState {
  let view = viewCache.get(state);
  if (!view) {
    view = collaborators().lockedView(state);
    viewCache.set(state, view);
  }
  return view;
}

/** Selects from the state with the tasks and tags of closed locked lists hidden. */
export function useVesk<T>(select: (state: VeskState) => T): T {
  return useStore(store, (s) => select(lockedView(s)));
}

/** Selects from the whole state. */
export function useVeskAll<T>(select: (state: VeskState) => T): T {
  return useStore(store, select);
}

export function whenHydrated(): Promise<void> {
  return whenStoreHydrated(store);
}

/** Empties the store and deletes the stored snapshot. */
export async function clearLocalData(): Promise<void> {
  const { store: s, persistence } = app();
  s.getState().reset();
  await persistence.clear();
}
