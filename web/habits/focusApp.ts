import { useStore } from 'zustand';
import { requestNotificationPermission, showSystemNotification } from '../desktop';
import { t } from '../i18n';
import { readPref, store, whenHydrated, writePref, type DevicePref } from '../store';
import { playFocusChime, setAmbientNoise } from './focusAudio';
import { formatClock } from './focusStats';
import { createFocusTimer, readFocusSnapshot, type AmbientSound, type FocusPhase, type FocusSessionRecord, type FocusTimerState, type SavedFocusTimer } from './focusTimer';

export const FOCUS_STORAGE_KEY = 'quorvane.focus.v1';
export const FOCUS_RING_EVERY_MS = 30_000;
export const FOCUS_RING_REPEATS = 5;
const TICK_MS = 1_000;

/** String-table keys of the phase names. */
export const FOCUS_KIND_LABEL: Readonly<Record<FocusPhase, string>> = {
  focus: 'common.focus',
  short_break: 'common.shortBreak',
  long_break: 'common.longBreak',
};
export const AMBIENT_LABEL: Readonly<Record<AmbientSound, string>> = {
  off: 'focus.ambientOff',
  white: 'focus.whiteNoise',
  pink: 'focus.pinkNoise',
  brown: 'focus.brownNoise',
};
export const AMBIENT_HINT: Readonly<Record<AmbientSound, string>> = {
  off: 'focus.ambientOffHint',
  white: 'focus.whiteNoiseHint',
  pink: 'focus.pinkNoiseHint',
  brown: 'focus.brownNoiseHint',
};

/** The timer saved on this device; an unreadable one counts as none (a fresh timer). */
export const FOCUS_PREF: DevicePref<SavedFocusTimer | null> = {
  key: FOCUS_STORAGE_KEY,
  read: (text) => {
    if (text === null) return null;
    try {
      return readFocusSnapshot(JSON.parse(text));
    } catch {
      return null;
    }
  },
  write: (snapshot) => (snapshot === null ? null : JSON.stringify(snapshot)),
};

/** Shows a focus notification; one that cannot be shown is skipped. */
export function notifyFocus(title: string, body: string): void {
  void showSystemNotification(title, body).catch(() => undefined);
}

let ringing: { stop: () => void } | null = null;

export function stopRinging(): void {
  ringing?.stop();
  ringing = null;
}

/** Rings again every 30 s, five times at most, until the user is back. */
export function ringUntilBack(title: string, body: string, target: Window = window): void {
  stopRinging();
  let rings = 0;
  const interval = setInterval(() => {
    rings++;
    if (focusTimer.getState().settings.sound) playFocusChime();
    notifyFocus(title, body);
    if (rings >= FOCUS_RING_REPEATS) stopRinging();
  }, FOCUS_RING_EVERY_MS);
  const back = () => stopRinging();
  const onVisible = () => {
    if (target.document.visibilityState === 'visible') stopRinging();
  };
  // Attached a moment later, so the press that may have started this does not end it at once.
  const attach = setTimeout(() => {
    target.addEventListener('pointerdown', back, true);
    target.addEventListener('keydown', back, true);
    target.addEventListener('focus', back);
  }, 0);
  target.document.addEventListener('visibilitychange', onVisible);
  ringing = {
    stop: () => {
      clearInterval(interval);
      clearTimeout(attach);
      target.removeEventListener('pointerdown', back, true);
      target.removeEventListener('keydown', back, true);
      target.removeEventListener('focus', back);
      target.document.removeEventListener('visibilitychange', onVisible);
    },
  };
}

function onPhaseEnd(session: FocusSessionRecord, completed: boolean): void {
  store.getState().addFocusSession(session);
  if (!completed) return;
  const { settings, phase } = focusTimer.getState();
  if (settings.sound) playFocusChime();
  const [title, body] =
    session.kind === 'focus' ? [t('focus.focusSessionComplete'), t('focus.niceWorkUpNext', { nextLabel: t(FOCUS_KIND_LABEL[phase]) })] : [t('focus.breakOver'), t('focus.backToItStartNextSession')];
  notifyFocus(title, body);
  if (settings.ringUntilBack) ringUntilBack(title, body);
}

/** The application's one focus timer, restored from the last save on this device. */
export const focusTimer = createFocusTimer({
  initial: readPref(FOCUS_PREF),
  // A failed save keeps the timer running; only its survival across a reload is lost.
  persist: (snapshot) => writePref(FOCUS_PREF, snapshot),
  onPhaseEnd,
});

export function useFocusTimer<T>(select: (state: FocusTimerState) => T): T {
  return useStore(focusTimer, select);
}

/** The window title while running: time left, phase and program name. */
export function focusTitle(state: Pick<FocusTimerState, 'status' | 'phase' | 'remaining'>, pageTitle: string): string {
  if (state.status !== 'running') return pageTitle;
  return `${formatClock(state.remaining())} · ${t(FOCUS_KIND_LABEL[state.phase])} · Quorvane`;
}

let started = false;

/**
 * Ticks the timer every second and on visibility changes, and keeps title, noise and ringing in
 * step. Waits for the stored data, so a phase that ended while the program was closed is recorded
 * into the loaded store rather than one that loading would replace.
 */
export async function startFocusTimer(): Promise<void> {
  if (started) return;
  started = true;
  await whenHydrated();
  const pageTitle = document.title;
  const follow = (state: FocusTimerState, before?: FocusTimerState) => {
    document.title = focusTitle(state, pageTitle);
    setAmbientNoise(state.status === 'running' && state.phase === 'focus' ? state.settings.ambient : 'off');
    if (before && state.status !== before.status && state.status !== 'idle') stopRinging();
  };
  focusTimer.subscribe(follow);
  follow(focusTimer.getState());
  setInterval(() => focusTimer.getState().tick(), TICK_MS);
  document.addEventListener('visibilitychange', () => focusTimer.getState().tick());
  focusTimer.getState().tick();
}

/** Asks for the desktop's notification right the first time the user starts the timer. */
export function askNotificationRight(): void {
  void requestNotificationPermission().catch(() => undefined);
}
