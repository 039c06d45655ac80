import type { StoreApi } from 'zustand/vanilla';
import { turnAfterFrame } from './steps';

type Listener<S> = (state: S, prev: S) => void;

/** What the page's hooks read a store through: its state, and its changes as the views hear of them. */
export interface ViewFeed<S> {
  readonly getState: () => S;
  readonly getInitialState: () => S;
  readonly subscribe: (listener: Listener<S>) => () => void;
  /**
   * Runs `write` and tells the views of what it changed in a task after the next frame, so that a
   * large write and the drawing of it hold the page in two turns instead of one. A change made
   * meanwhile is told at once, the held one with it.
   */
  readonly drawnAfter: <T>(write: () => T) => T;
  /** Resolves in a task after the frame that follows the views' hearing of every held change. */
  readonly drawn: () => Promise<void>;
}

/**
 * A feed over `store`, which it subscribes to from its first listener on, so that making the feed
 * loads nothing. `later` resolves in a later task, after the next frame where the page draws: a page
 * out of sight still lets others run between an import's batches.
 */
export function viewFeed<S>(store: StoreApi<S>, later: () => Promise<void> = turnAfterFrame): ViewFeed<S> {
  const listeners = new Set<Listener<S>>();
  let subscribed = false;
  let holding = false;
  // The state before the change the views have not heard of yet, and the turn that will tell them.
  let heldFrom: { prev: S } | null = null;
  let telling: Promise<void> | null = null;
  const tell = (prev: S) => {
    heldFrom = null;
    const state = store.getState();
    for (const listener of listeners) listener(state, prev);
  };
  const onChange = (_state: S, prev: S) => {
    if (holding) heldFrom ??= { prev };
    else tell(heldFrom?.prev ?? prev);
  };
  return {
    getState: () => store.getState(),
    getInitialState: () => store.getInitialState(),
    subscribe(listener) {
      if (!subscribed) {
        subscribed = true;
        store.subscribe(onChange);
      }
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    drawnAfter(write) {
      if (holding) return write();
      holding = true;
      try {
        return write();
      } finally {
        holding = false;
        telling ??= heldFrom
          ? later().then(() => {
              telling = null;
              if (heldFrom) tell(heldFrom.prev);
            })
          : null;
      }
    },
    async drawn() {
      if (telling) await telling;
      await later();
    },
  };
}
