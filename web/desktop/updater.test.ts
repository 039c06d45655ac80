import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ShellBridge } from '../framework';
import { enterFakeShell, type FakeBridge } from './fakeBridge.testkit';

type Updater = typeof import('./updater');

const CHECK = 'plugin:updater|check';
const INSTALL = 'plugin:updater|download_and_install';
const RESTART = 'plugin:process|restart';
const MINUTE = 60_000;

let updater: Updater;
let shell: FakeBridge;
/** What the server offers next: a version, nothing, or a failure text. */
let offer: { version: string } | null | Error;
let toasts: { text: string; action?: string }[];
let toastShowing: boolean;
let stop: () => void = () => undefined;

function count(cmd: string): number {
  return shell.names().filter((n) => n === cmd).length;
}

function state() {
  const { status, version, error } = updater.updaterStore.getState();
  return { status, version, error };
}

function focusWindow(): void {
  window.dispatchEvent(new Event('focus'));
}

/** Lets the started checks and installs finish without moving the clock. */
async function settle(): Promise<void> {
  await vi.advanceTimersByTimeAsync(0);
}

async function start(): Promise<void> {
  stop = updater.initUpdater({
    show: (text, action) => {
      toasts.push(action ? { text, action: action.label } : { text });
      toastShowing = true;
    },
    showing: () => toastShowing,
  });
  await settle();
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'setInterval', 'Date'] });
  vi.setSystemTime(new Date('2026-12-14T09:00:00Z'));
  vi.resetModules();
  offer = null;
  toasts = [];
  toastShowing = false;
  shell = enterFakeShell()
    .on('plugin:app|version', () => '1.6.0')
    .on('managed_install', () => false)
    .on('microsoft_store', () => false)
    .on(CHECK, () => {
      if (offer instanceof Error) throw offer.message;
      return offer && { version: offer.version, date: '', body: '' };
    })
    .on(INSTALL, () => null)
    .on(RESTART, () => {
      throw 'restart failed: No such file or directory';
    });
  updater = await import('./updater');
});

afterEach(() => {
  stop();
  stop = () => undefined;
  vi.useRealTimers();
  delete (window as { __QUORVANE__?: ShellBridge }).__QUORVANE__;
});

describe('automatic checks', () => {
  it('checks 4 s after start and every 6 hours, reads the running version once, and offers a newer one in a sticky toast', async () => {
    offer = { version: '1.7.0' };
    await start();
    expect(updater.updaterStore.getState().installed).toBe('1.6.0');
    expect(count(CHECK)).toBe(0);
    await vi.advanceTimersByTimeAsync(3_999);
    expect(count(CHECK)).toBe(0);
    await vi.advanceTimersByTimeAsync(1);
    expect(count(CHECK)).toBe(1);
    expect(state()).toEqual({ status: 'available', version: '1.7.0', error: null });
    expect(toasts).toEqual([{ text: 'Quorvane 1.7.0 is available', action: 'Update and restart' }]);
    await vi.advanceTimersByTimeAsync(6 * 60 * MINUTE);
    expect(count(CHECK)).toBe(2);
    expect(count('plugin:app|version')).toBe(1);
  });

  it('checks at once on a focus within the first 4 s, since no check has run yet', async () => {
    await start();
    focusWindow();
    await settle();
    expect(count(CHECK)).toBe(1);
    expect(state().status).toBe('upToDate');
  });

  it('on a focus 10 minutes after a check only offers the waiting update again, when no toast shows', async () => {
    offer = { version: '1.7.0' };
    await start();
    await vi.advanceTimersByTimeAsync(4_000);
    toastShowing = false; // the user closed the toast
    await vi.advanceTimersByTimeAsync(10 * MINUTE);
    focusWindow();
    await settle();
    expect(count(CHECK)).toBe(1);
    expect(toasts).toHaveLength(2);

    focusWindow(); // the toast from just now is still showing
    await settle();
    expect(toasts).toHaveLength(2);

    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
    await vi.advanceTimersByTimeAsync(60 * MINUTE);
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(count(CHECK)).toBe(1);

    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('visible');
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(count(CHECK)).toBe(2);
  });

  it('stays silent when an automatic check fails, keeping what was known', async () => {
    for (const before of [null, { version: '1.7.0' }]) {
      vi.resetModules();
      updater = await import('./updater');
      offer = before;
      await updater.checkForUpdate(true);
      const known = state();
      offer = new Error('cannot reach the update server: Connection refused');
      await updater.checkForUpdate();
      expect(state()).toEqual(known);
    }
    expect(toasts).toEqual([]);
  });
});

describe('manual checks', () => {
  it('pass through "checking", show a found update only on the page, and show a failure with its message', async () => {
    await start();
    offer = { version: '1.7.0' };
    const seen: string[] = [];
    const unsubscribe = updater.updaterStore.subscribe((s) => seen.push(s.status));
    await updater.checkForUpdate(true);
    unsubscribe();
    expect(seen).toEqual(['checking', 'available']);
    expect(toasts).toEqual([]);

    offer = new Error('the update server answered 500 for http://127.0.0.1:8787/latest.json');
    await updater.checkForUpdate(true);
    expect(state()).toEqual({ status: 'failed', version: '1.7.0', error: 'the update server answered 500 for http://127.0.0.1:8787/latest.json' });
  });

  it('runs one check at a time', async () => {
    let answer: (value: null) => void = () => undefined;
    shell.on(CHECK, () => new Promise<null>((resolve) => (answer = resolve)));
    const first = updater.checkForUpdate(true);
    await settle();
    await updater.checkForUpdate(true);
    await updater.checkForUpdate();
    answer(null);
    await first;
    expect(count(CHECK)).toBe(1);
    expect(state().status).toBe('upToDate');
  });
});

describe('installing', () => {
  it('downloads, installs and relaunches; a failure leaves the update on offer and says why in a toast', async () => {
    offer = { version: '1.7.0' };
    await start();
    await updater.checkForUpdate(true);
    shell.on(INSTALL, () => {
      throw "the update's signature does not match the package";
    });
    await updater.installUpdate();
    expect(toasts.map((x) => x.text)).toEqual(['Downloading update…', "Update failed: the update's signature does not match the package"]);
    expect(state()).toEqual({ status: 'available', version: '1.7.0', error: "the update's signature does not match the package" });
    expect(count(RESTART)).toBe(0);

    shell.on(INSTALL, () => null).on(RESTART, () => null);
    await updater.installUpdate();
    expect([count(INSTALL), count(RESTART)]).toEqual([2, 1]);
    expect(state().status).toBe('downloading'); // the process ends here in the shell
  });

  it('skips the download on a retry after a failed relaunch, unless a newer version was offered meanwhile', async () => {
    offer = { version: '1.7.0' };
    await start();
    await updater.checkForUpdate(true);
    await updater.installUpdate();
    expect([count(INSTALL), count(RESTART)]).toEqual([1, 1]);
    expect(toasts.at(-1)?.text).toBe('Update failed: restart failed: No such file or directory');

    await updater.installUpdate();
    expect([count(INSTALL), count(RESTART)]).toEqual([1, 2]);

    await updater.checkForUpdate(true); // the same version keeps what was done
    await updater.installUpdate();
    expect([count(INSTALL), count(RESTART)]).toEqual([1, 3]);

    offer = { version: '1.7.1' };
    await updater.checkForUpdate(true);
    await updater.installUpdate();
    expect([count(INSTALL), count(RESTART)]).toEqual([2, 4]);
  });

  it('ignores a second install while one runs, and checks wait for it', async () => {
    offer = { version: '1.7.0' };
    await updater.checkForUpdate(true);
    let finish: (value: null) => void = () => undefined;
    shell.on(INSTALL, () => new Promise<null>((resolve) => (finish = resolve)));
    const first = updater.installUpdate();
    await settle();
    await updater.installUpdate();
    await updater.checkForUpdate(true);
    finish(null);
    await first;
    expect([count(INSTALL), count(CHECK)]).toEqual([1, 1]);
  });

  it('does nothing without an offered update', async () => {
    await updater.installUpdate();
    expect(shell.names()).toEqual([]);
  });
});

describe('a managed installation', () => {
  it('never asks the update server, at start, on focus or by hand, and says who keeps it current', async () => {
    shell.on('managed_install', () => true);
    offer = { version: '1.7.0' };
    await start();
    await vi.advanceTimersByTimeAsync(4_000);
    focusWindow();
    await settle();
    await updater.checkForUpdate(true);
    expect(count(CHECK)).toBe(0);
    expect(count('managed_install')).toBe(1);
    expect(updater.updaterStore.getState()).toMatchObject({ status: 'managed', version: null, error: null, store: false });
  });

  it('counts a failing question as not managed', async () => {
    shell.on('managed_install', () => {
      throw 'unknown command';
    });
    await updater.checkForUpdate(true);
    expect(count(CHECK)).toBe(1);
  });
});

it('does nothing outside the shell', async () => {
  delete (window as { __QUORVANE__?: ShellBridge }).__QUORVANE__;
  await start();
  await vi.advanceTimersByTimeAsync(7 * 60 * MINUTE);
  focusWindow();
  await updater.checkForUpdate(true);
  expect(shell.names()).toEqual([]);
  expect(state().status).toBe('idle');
});
