import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { SETTINGS_ID } from '../model';
import { store } from '../store';
import { LOCK_RESET_KEY, authStore } from '../sync';
import { LOCK_PREFS_KEY, appLockStore, applyLockReset, connectLockUi, readAppLockPrefs, relockLabel, requestLockReset, setAppLockPrefs, unlockApp, unlockList, validRelockAfter } from './appLock';
import { closeAllLockedLists, lockSession, openLockedList } from './listLocks';
import { startLockWatch, type LockWatchHost } from './lockWatch';
import { hashPasscode } from './passcode';

const toasts: string[] = [];
connectLockUi({ toast: (text) => toasts.push(text), closeSettings: () => undefined });

/** A page whose clock, visibility and timers the test moves by hand. */
function fakePage() {
  let now = 1_000_000;
  let hidden = false;
  const on = { activity: () => {}, visibility: () => {}, tick: () => {} };
  const host: LockWatchHost = {
    now: () => now,
    hidden: () => hidden,
    onActivity: (cb) => ((on.activity = cb), () => undefined),
    onVisibilityChange: (cb) => ((on.visibility = cb), () => undefined),
    every: (_ms, cb) => ((on.tick = cb), () => undefined),
  };
  return {
    host,
    wait: (seconds: number) => void (now += seconds * 1000),
    setHidden(next: boolean) {
      hidden = next;
      on.visibility();
    },
    tick: () => on.tick(),
    touch: () => on.activity(),
  };
}

const lockedEverything = () => ({ app: appLockStore.getState().appLocked, listOpen: lockSession.getState().open.has('diary') });

let stop: () => void = () => undefined;
beforeEach(async () => {
  localStorage.clear();
  toasts.length = 0;
  store.getState().updateSettings({ lockPasscode: await hashPasscode('1234') });
  setAppLockPrefs({ app: true, relockAfter: 60, hideNames: false });
  appLockStore.setState({ appLocked: false });
  closeAllLockedLists();
});
afterEach(() => stop());

describe('relocking', () => {
  type Step = ['hide', number] | ['idle', number];
  it.each<[number, Step, boolean]>([
    [0, ['hide', 0], true],
    [0, ['idle', 59], false],
    [0, ['idle', 60], true],
    [60, ['hide', 59], false],
    [60, ['hide', 60], true],
    [60, ['idle', 59], false],
    [60, ['idle', 60], true],
    [300, ['hide', 4 * 60], false],
    [300, ['hide', 5 * 60], true],
    [300, ['idle', 299], false],
    [300, ['idle', 300], true],
  ])('after %i s: %j relocks: %s', (relockAfter, [kind, seconds], relocks) => {
    setAppLockPrefs({ relockAfter });
    const page = fakePage();
    stop = startLockWatch(page.host);
    openLockedList('diary');
    if (kind === 'hide') {
      page.setHidden(true);
      page.wait(seconds);
      page.setHidden(false);
    } else {
      page.wait(seconds);
      page.tick();
    }
    expect(lockedEverything()).toEqual(relocks ? { app: true, listOpen: false } : { app: false, listOpen: true });
  });

  it('counts idle time from the last pointer or key, and not while hidden', () => {
    const page = fakePage();
    stop = startLockWatch(page.host);
    openLockedList('diary');
    page.wait(50);
    page.touch();
    page.wait(50);
    page.tick();
    expect(lockedEverything()).toEqual({ app: false, listOpen: true });
    page.setHidden(true);
    page.wait(59);
    page.tick();
    expect(lockedEverything()).toEqual({ app: false, listOpen: true });
  });

  it('without the app lock closes the open lists and says so', () => {
    setAppLockPrefs({ app: false });
    const page = fakePage();
    stop = startLockWatch(page.host);
    openLockedList('diary');
    page.wait(60);
    page.tick();
    expect(lockedEverything()).toEqual({ app: false, listOpen: false });
    expect(toasts).toEqual(['Locked']);
  });
});

describe('unlocking', () => {
  it('keeps the cover after a wrong passcode and lifts it with the right one', async () => {
    appLockStore.setState({ appLocked: true });
    expect(await unlockApp('4321')).toBe(false);
    expect(appLockStore.getState().appLocked).toBe(true);
    expect(await unlockApp('1234')).toBe(true);
    expect(appLockStore.getState().appLocked).toBe(false);
  });

  it('opens a list with its own passcode or with the app passcode', async () => {
    const own = store.getState().addList('Own');
    store.getState().updateList(own.id, { lock: { kind: 'passcode', ...(await hashPasscode('9999')) } });
    const byApp = store.getState().addList('By app');
    store.getState().updateList(byApp.id, { lock: { kind: 'app' } });
    const lists = store.getState().lists;
    expect(await unlockList(lists.get(own.id)!, '1234')).toBe(false);
    expect(await unlockList(lists.get(own.id)!, '9999')).toBe(true);
    expect(await unlockList(lists.get(byApp.id)!, '9999')).toBe(false);
    expect(await unlockList(lists.get(byApp.id)!, '1234')).toBe(true);
    expect(lockSession.getState().open).toEqual(new Set([own.id, byApp.id]));
  });
});

describe('the stored preferences', () => {
  it.each([
    ['nothing stored', null],
    ['broken JSON', '{app'],
    ['a number', '7'],
    ['wrong types and a relock time not offered', '{"app":"yes","relockAfter":61,"hideNames":1}'],
  ])('read the defaults from %s', (_case, stored) => {
    if (stored !== null) localStorage.setItem(LOCK_PREFS_KEY, stored);
    else localStorage.removeItem(LOCK_PREFS_KEY);
    expect(readAppLockPrefs()).toEqual({ app: false, relockAfter: 60, hideNames: false });
  });

  it('labels the relock times and keeps only offered ones', () => {
    expect([0, 60, 300, 900, 3_600].map(relockLabel)).toEqual(['Straight away', 'After 1 minute', 'After 5 minutes', 'After 15 minutes', 'After an hour']);
    expect([0, 300, 45, -1, '60', null].map(validRelockAfter)).toEqual([0, 300, 60, 60, 60, 60]);
  });
});

describe('a forgotten passcode', () => {
  it('asks for a fresh sign-in, then removes the app passcode and the cover', () => {
    appLockStore.setState({ appLocked: true });
    requestLockReset({ kind: 'app' });
    expect(authStore.getState().reauth).toBe(true);
    expect(JSON.parse(localStorage.getItem(LOCK_RESET_KEY)!)).toEqual({ kind: 'app' });
    expect(applyLockReset()).toBe(true);
    expect(store.getState().settings.get(SETTINGS_ID)?.lockPasscode).toBeNull();
    expect(appLockStore.getState()).toMatchObject({ app: false, appLocked: false });
    expect(readAppLockPrefs().app).toBe(false);
    expect(localStorage.getItem(LOCK_RESET_KEY)).toBeNull();
    expect(toasts).toEqual(['Passcode removed']);
  });

  it('opens the list it was asked for, and does nothing without a waiting reset', () => {
    requestLockReset({ kind: 'openList', id: 'diary' });
    expect(applyLockReset()).toBe(true);
    expect(lockSession.getState().open.has('diary')).toBe(true);
    expect(applyLockReset()).toBe(false);
  });
});
