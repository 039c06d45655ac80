import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { collaborators } from './collaborators';
import { createVeskStore, whenStoreHydrated, type StorageEvent, type VeskState, type VeskStore } from './createVeskStore';
import { idbPersistence } from './idbPersistence';
import type { Persistence } from './types';

export interface StorageHealth {
  /** The last save failed; saving is retried until one works. */
  readonly saveFailing: boolean;
  /** What loading found: stored data kept aside, or stored data that blocks saving. */
  readonly loadProblem: 'keptAside' | 'saveOff' | null;
}

/** How keeping the application's data goes, for the page to tell the user. */
export const storageHealth = createStore<StorageHealth>()(() => ({ saveFailing: false, loadProblem: null }));

function noteStorage(event: StorageEvent): void {
  if (event === 'saveFailing' || event === 'saveWorking') storageHealth.setState({ saveFailing: event === 'saveFailing' });
  else storageHealth.setState({ loadProblem: event });
}

let instance: { store: VeskStore; persistence: Persistence } | null = null;

// Made on first use, so that importing the store loads nothing.
function app(): { store: VeskStore; persistence: Persistence } {
  if (!instance) {
    const persistence = idbPersistence();
    instance = { store: createVeskStore({ persistence, onStorage: noteStorage }), persistence };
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
