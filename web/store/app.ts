import { useStore } from 'zustand';
import { collaborators } from './collaborators';
import { createVeskStore, whenStoreHydrated, type VeskState, type VeskStore } from './createVeskStore';
import { idbPersistence, type AtRestCodec, type SnapshotWorker } from './idbPersistence';
import type { Persistence } from './types';

let instance: { store: VeskStore; persistence: Persistence } | null = null;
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
    const persistence = idbPersistence(codec ? { codec, ...(sealingWorker ? { worker: sealingWorker } : {}) } : {});
    instance = { store: createVeskStore({ persistence }), persistence };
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
