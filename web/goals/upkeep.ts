// The milestone upkeep: makes the milestone tasks the plans ask for once the data is in and, when
// signed in, once the first sync has brought what other devices made; then whenever the window
// shows again and every hour.
import { store } from '../store';
import { authStore, syncStore } from '../sync';

export const UPKEEP_EVERY_MS = 3_600_000;

export interface GoalUpkeepWiring {
  /** Whether the upkeep may run now. */
  ready(): boolean;
  /** Calls back whenever what `ready` reads may have changed; answers the stop function. */
  onChange(listener: () => void): () => void;
  /** One run of the upkeep. */
  ensure(): void;
  /** Calls back whenever the window becomes visible; answers the stop function. */
  onVisible(listener: () => void): () => void;
  every(ms: number, fn: () => void): () => void;
}

/** The page's own wiring: the data store, the session and the sync state. */
export function pageUpkeepWiring(): GoalUpkeepWiring {
  return {
    ready() {
      const auth = authStore.getState().status;
      if (!store.getState().hydrated || auth === 'loading') return false;
      return auth === 'signed_out' || syncStore.getState().lastSyncedAt !== null;
    },
    onChange(listener) {
      const stops = [store.subscribe(listener), authStore.subscribe(listener), syncStore.subscribe(listener)];
      return () => stops.forEach((stop) => stop());
    },
    ensure: () => void store.getState().ensureGoalTasks(),
    onVisible(listener) {
      const onChange = () => document.visibilityState === 'visible' && listener();
      document.addEventListener('visibilitychange', onChange);
      return () => document.removeEventListener('visibilitychange', onChange);
    },
    every(ms, fn) {
      const timer = setInterval(fn, ms);
      return () => clearInterval(timer);
    },
  };
}

/** Starts the upkeep; answers the stop function. */
export function keepGoalTasks(wiring: GoalUpkeepWiring = pageUpkeepWiring()): () => void {
  const runWhenReady = () => {
    if (wiring.ready()) wiring.ensure();
  };
  const stops = [wiring.onVisible(runWhenReady), wiring.every(UPKEEP_EVERY_MS, runWhenReady)];
  if (wiring.ready()) wiring.ensure();
  else {
    const stop = wiring.onChange(() => {
      if (!wiring.ready()) return;
      stop();
      wiring.ensure();
    });
    stops.push(stop);
  }
  return () => stops.forEach((stop) => stop());
}
