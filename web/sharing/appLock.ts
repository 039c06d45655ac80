// The app lock: the cover over the whole window, the device's lock preferences, unlocking,
// relocking after idle or hidden time, and the forgotten-passcode path through a fresh sign-in.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { t } from '../i18n';
import { SETTINGS_ID, listLock, validPasscodeHash, type List, type PasscodeHash } from '../model';
import { store } from '../store';
import { LOCK_RESET_KEY, startReauth } from '../sync';
import { closeAllLockedLists, lockSession, openLockedList } from './listLocks';
import { checkPasscode, hashPasscode, refreshedPasscodeHash } from './passcode';

export const LOCK_PREFS_KEY = 'quorvane.lock';
export const RELOCK_AFTER = [0, 60, 300, 900, 3_600] as const;
export const DEFAULT_RELOCK_AFTER = 60;

export interface AppLockPrefs {
  /** The app lock is on. */
  readonly app: boolean;
  /** Seconds of idle or hidden time before everything locks again; one of `RELOCK_AFTER`. */
  readonly relockAfter: number;
  readonly hideNames: boolean;
}

export interface AppLockState extends AppLockPrefs {
  /** The cover is up. */
  readonly appLocked: boolean;
}

/** A forgotten passcode waiting for the next completed sign-in. */
export type LockReset = { readonly kind: 'app' } | { readonly kind: 'openList'; readonly id: string };

/** What the locks ask of the window around them; the shell connects it at start. */
export interface LockUi {
  toast(text: string): void;
  closeSettings(): void;
}

let ui: LockUi = { toast: () => undefined, closeSettings: () => undefined };

export function connectLockUi(next: LockUi): void {
  ui = next;
}

export function lockUi(): LockUi {
  return ui;
}

export function validRelockAfter(value: unknown): number {
  return (RELOCK_AFTER as readonly unknown[]).includes(value) ? (value as number) : DEFAULT_RELOCK_AFTER;
}

const DEFAULT_PREFS: AppLockPrefs = { app: false, relockAfter: DEFAULT_RELOCK_AFTER, hideNames: false };

function storage(): Storage | null {
  try {
    return typeof localStorage === 'undefined' ? null : localStorage;
  } catch {
    return null;
  }
}

/** The stored preferences; anything unreadable gives the defaults. */
export function readAppLockPrefs(): AppLockPrefs {
  try {
    const raw: unknown = JSON.parse(storage()?.getItem(LOCK_PREFS_KEY) ?? 'null');
    if (typeof raw !== 'object' || raw === null) return DEFAULT_PREFS;
    const { app, relockAfter, hideNames } = raw as Record<string, unknown>;
    return { app: app === true, relockAfter: validRelockAfter(relockAfter), hideNames: hideNames === true };
  } catch {
    return DEFAULT_PREFS;
  }
}

export const appLockStore = createStore<AppLockState>()(() => ({ ...DEFAULT_PREFS, appLocked: false }));

/**
 * Reads this device's preferences into the store; the page calls it before it first draws. Not at
 * import: local storage may still be sealed then, and would read as the defaults.
 */
export function loadAppLock(): void {
  const prefs = readAppLockPrefs();
  // A program with the app lock on opens covered.
  appLockStore.setState({ ...prefs, appLocked: prefs.app });
}

export function useAppLock<T>(select: (state: AppLockState) => T): T {
  return useStore(appLockStore, select);
}

export function setAppLockPrefs(patch: Partial<AppLockPrefs>): void {
  const { app, relockAfter, hideNames } = { ...appLockStore.getState(), ...patch };
  const prefs: AppLockPrefs = { app, relockAfter: validRelockAfter(relockAfter), hideNames };
  storage()?.setItem(LOCK_PREFS_KEY, JSON.stringify(prefs));
  appLockStore.setState(prefs);
}

/** The synced app passcode, or null. */
export function appPasscode(): PasscodeHash | null {
  const passcode = store.getState().settings.get(SETTINGS_ID)?.lockPasscode;
  return validPasscodeHash(passcode) ? passcode : null;
}

export function appLockOn(): boolean {
  return appLockStore.getState().app && appPasscode() !== null;
}

export function hideNamesWhileLocked(): boolean {
  return appLockOn() && appLockStore.getState().hideNames;
}

// The activity clock: the last pointer, key, wheel or touch event, or the last unlock.
let lastActivity = Date.now();

export function noteActivity(at: number = Date.now()): void {
  lastActivity = at;
}

export function lastActivityAt(): number {
  return lastActivity;
}

function refreshAppPasscode(passcode: string, hash: PasscodeHash): void {
  void refreshedPasscodeHash(passcode, hash).then((fresh) => {
    if (fresh) store.getState().updateSettings({ lockPasscode: fresh });
  });
}

export async function unlockApp(passcode: string): Promise<boolean> {
  const hash = appPasscode();
  if (!(await checkPasscode(passcode, hash))) return false;
  appLockStore.setState({ appLocked: false });
  noteActivity();
  refreshAppPasscode(passcode, hash!);
  return true;
}

export async function unlockList(list: List, passcode: string): Promise<boolean> {
  const lock = listLock(list);
  if (!lock) return true;
  const hash = lock.kind === 'passcode' ? lock : appPasscode();
  if (!(await checkPasscode(passcode, hash))) return false;
  openLockedList(list.id);
  noteActivity();
  if (lock.kind === 'app') refreshAppPasscode(passcode, hash!);
  else {
    void refreshedPasscodeHash(passcode, lock).then((fresh) => {
      if (fresh) store.getState().updateList(list.id, { lock: { kind: 'passcode', ...fresh } });
    });
  }
  return true;
}

export function lockAppNow(): void {
  ui.closeSettings();
  appLockStore.setState({ appLocked: true });
}

/** Closes every opened list and, with the app lock on, covers the window. Running it twice is harmless. */
export function relock(): void {
  const hadOpen = lockSession.getState().open.size > 0;
  closeAllLockedLists();
  if (appLockOn()) lockAppNow();
  else if (hadOpen) ui.toast(t('lock.toastRelocked'));
}

/** The settings' "Lock now": like a relock, without the toast. */
export function lockNow(): void {
  closeAllLockedLists();
  if (appLockOn()) lockAppNow();
}

function readLockReset(): LockReset | null {
  try {
    const raw: unknown = JSON.parse(storage()?.getItem(LOCK_RESET_KEY) ?? 'null');
    if (typeof raw !== 'object' || raw === null) return null;
    const { kind, id } = raw as Record<string, unknown>;
    if (kind === 'app') return { kind };
    if (kind === 'openList' && typeof id === 'string' && id !== '') return { kind, id };
    return null;
  } catch {
    return null;
  }
}

/** Asks for a fresh sign-in that will undo a forgotten passcode. */
export function requestLockReset(target: LockReset): void {
  startReauth({ inPlace: true });
  storage()?.setItem(LOCK_RESET_KEY, JSON.stringify(target));
}

/** Called once a fresh sign-in completed: carries out the waiting reset. Answers whether there was one. */
export function applyLockReset(): boolean {
  const reset = readLockReset();
  storage()?.removeItem(LOCK_RESET_KEY);
  if (!reset) return false;
  if (reset.kind === 'openList') {
    openLockedList(reset.id);
    return true;
  }
  removeAppPasscode();
  return true;
}

/** Whether the passcode opens the app passcode, for asking it before a change. */
export function isAppPasscode(passcode: string): Promise<boolean> {
  return checkPasscode(passcode, appPasscode());
}

export async function setAppPasscode(passcode: string): Promise<void> {
  store.getState().updateSettings({ lockPasscode: await hashPasscode(passcode) });
  ui.toast(t('lock.toastPasscodeSet'));
}

/** Clears the app passcode; the app lock goes off with it, and the cover comes down. */
export function removeAppPasscode(): void {
  store.getState().updateSettings({ lockPasscode: null });
  setAppLockPrefs({ app: false });
  appLockStore.setState({ appLocked: false });
  ui.toast(t('lock.toastPasscodeRemoved'));
}

export function relockLabel(seconds: number): string {
  if (seconds === 0) return t('lock.relock.now');
  if (seconds < 3_600) return t('lock.relock.minutes', { count: Math.round(seconds / 60) });
  return t('lock.relock.hour');
}
