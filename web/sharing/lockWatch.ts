// When everything locks again by itself: after the window was hidden for `relockAfter`, or after
// a stretch without any pointer, key, wheel or touch event.
import { setCollaborators, store } from '../store';
import { appLockOn, appLockStore, lastActivityAt, noteActivity, relock } from './appLock';
import { lockedView } from './lockedView';
import { isLockedList } from '../model';
import { lockSession } from './listLocks';

/** How often the idle rule is checked while the window is visible. */
export const IDLE_CHECK_MS = 15_000;
/** The idle rule never fires sooner than this, even with "Straight away". */
const MIN_IDLE_SECONDS = 60;

/** The page as the watch sees it; the default is the real window. */
export interface LockWatchHost {
  now(): number;
  hidden(): boolean;
  onActivity(callback: () => void): () => void;
  onVisibilityChange(callback: () => void): () => void;
  every(ms: number, callback: () => void): () => void;
}

const ACTIVITY_EVENTS = ['pointerdown', 'keydown', 'wheel', 'touchstart'] as const;

function pageHost(): LockWatchHost {
  return {
    now: () => Date.now(),
    hidden: () => document.visibilityState === 'hidden',
    onActivity(callback) {
      const options = { capture: true, passive: true };
      for (const name of ACTIVITY_EVENTS) window.addEventListener(name, callback, options);
      return () => ACTIVITY_EVENTS.forEach((name) => window.removeEventListener(name, callback, options));
    },
    onVisibilityChange(callback) {
      document.addEventListener('visibilitychange', callback);
      return () => document.removeEventListener('visibilitychange', callback);
    },
    every(ms, callback) {
      const timer = setInterval(callback, ms);
      return () => clearInterval(timer);
    },
  };
}

/** Whether the idle check should relock: something is open and nothing happened for long enough. */
export function idleRelockDue(idleMs: number, relockAfter: number, listsOpen: boolean, appOpen: boolean): boolean {
  return (listsOpen || appOpen) && idleMs >= Math.max(relockAfter, MIN_IDLE_SECONDS) * 1000;
}

let stopWatch: (() => void) | null = null;

/** Starts the watch once; answers the stop function (for tests). */
export function startLockWatch(host: LockWatchHost = pageHost()): () => void {
  if (stopWatch) return stopWatch;
  noteActivity(host.now());
  let hiddenAt: number | null = null;
  const relockAfter = () => appLockStore.getState().relockAfter;
  const stops = [
    host.onActivity(() => noteActivity(host.now())),
    host.onVisibilityChange(() => {
      if (host.hidden()) {
        hiddenAt = host.now();
        if (relockAfter() === 0) relock();
        return;
      }
      if (hiddenAt !== null && host.now() - hiddenAt >= relockAfter() * 1000) relock();
      hiddenAt = null;
      noteActivity(host.now());
    }),
    host.every(IDLE_CHECK_MS, () => {
      if (host.hidden()) return;
      const listsOpen = lockSession.getState().open.size > 0;
      const appOpen = appLockOn() && !appLockStore.getState().appLocked;
      if (!idleRelockDue(host.now() - lastActivityAt(), relockAfter(), listsOpen, appOpen)) return;
      relock();
      noteActivity(host.now());
    }),
  ];
  stopWatch = () => {
    stops.forEach((stop) => stop());
    stopWatch = null;
  };
  return stopWatch;
}

let installed = false;

/**
 * Lets the store's views hide closed locked lists. Opening or closing a list changes no record,
 * so the store is handed a new state object then, and every view reads again.
 */
export function installLockedViews(): void {
  if (installed) return;
  installed = true;
  setCollaborators({
    lockedView,
    isClosedLockedList: (id) => !!id && isLockedList(store.getState().lists.get(id)) && !lockSession.getState().open.has(id),
  });
  lockSession.subscribe(() => store.setState({}));
}
