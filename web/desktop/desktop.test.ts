import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ShellBridge } from '../framework';
import { enterFakeShell, type FakeBridge, type Handler } from './fakeBridge.testkit';

type Desktop = typeof import('./desktop');
function fail(text: string): Handler {
  return () => {
    throw text;
  };
}

let desktop: Desktop;
let bridge: FakeBridge;

function enterShell(): FakeBridge {
  bridge = enterFakeShell();
  return bridge;
}

function setPlatform(platform: string, userAgent = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/605.1.15'): void {
  vi.spyOn(navigator, 'platform', 'get').mockReturnValue(platform);
  vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(userAgent);
}

/** A shell where notifications are allowed and nothing is the store build. */
function grantingShell(): FakeBridge {
  return enterShell()
    .on('plugin:notification|is_permission_granted', () => true)
    .on('microsoft_store', () => false)
    .on('plugin:notification|notify', () => 7)
    .on('reminder_sound', () => null);
}

beforeEach(async () => {
  vi.resetModules();
  desktop = await import('./desktop');
  setPlatform('Linux x86_64');
});

afterEach(() => {
  delete (window as { __QUORVANE__?: ShellBridge }).__QUORVANE__;
  vi.restoreAllMocks();
});

describe('outside the shell', () => {
  it('answers the neutral values and uses the browser', async () => {
    const open = vi.spyOn(window, 'open').mockReturnValue(null);
    expect(desktop.inDesktopShell()).toBe(false);
    expect(desktop.isLinuxShell()).toBe(false);
    expect(desktop.authRedirectUri()).toBe(`${window.location.origin}/auth/callback`);
    expect(await desktop.showSystemNotification('t', 'b')).toBe(false);
    expect(await desktop.notificationPermission()).toBeNull();
    expect(await desktop.requestNotificationPermission()).toBeNull();
    expect(await desktop.isStoreBuild()).toBe(false);
    const stop = await desktop.listenDeepLinks(() => {
      throw new Error('never called');
    });
    expect(stop()).toBeUndefined();
    await desktop.openLink('https://example.com/x');
    expect(open).toHaveBeenCalledWith('https://example.com/x', '_blank', 'noopener,noreferrer');
  });

  it('installs no listeners and sends no ready signal', () => {
    const add = vi.spyOn(document, 'addEventListener');
    const frame = vi.spyOn(window, 'requestAnimationFrame');
    desktop.disableBrowserDefaults();
    desktop.signalPageReady();
    expect(add).not.toHaveBeenCalled();
    expect(frame).not.toHaveBeenCalled();
  });
});

describe('platform checks', () => {
  it.each<[string, string, boolean, boolean, boolean]>([
    // platform, user agent, in the shell, isMac, isLinuxShell
    ['Linux x86_64', 'Mozilla/5.0 (X11; Linux x86_64)', true, false, true],
    ['Linux x86_64', 'Mozilla/5.0 (X11; Linux x86_64)', false, false, false],
    ['Linux armv8l', 'Mozilla/5.0 (Linux; Android 14)', true, false, false],
    ['MacIntel', 'Mozilla/5.0 (Macintosh)', true, true, false],
    ['iPhone', 'Mozilla/5.0 (iPhone)', false, true, false],
    ['iPad', 'Mozilla/5.0 (iPad)', false, true, false],
    ['Win32', 'Mozilla/5.0 (Windows NT 10.0)', true, false, false],
  ])('%s / %s (shell %s)', (platform, agent, shell, mac, linuxShell) => {
    setPlatform(platform, agent);
    if (shell) enterShell();
    expect(desktop.inDesktopShell()).toBe(shell);
    expect(desktop.isMac()).toBe(mac);
    expect(desktop.isLinuxShell()).toBe(linuxShell);
  });
});

describe('openExternal', () => {
  it('on Linux goes through open_outside whatever the kind, and passes its failure text on', async () => {
    enterShell().on('open_outside', (args) => (args.target === '/etc' ? fail('not allowed')(args) : null));
    await desktop.openExternal('https://example.com', 'url');
    await desktop.openExternal('/home/u/.cache/x/exports/a.html', 'path');
    expect(bridge.calls).toEqual([
      ['open_outside', { target: 'https://example.com' }],
      ['open_outside', { target: '/home/u/.cache/x/exports/a.html' }],
    ]);
    await expect(desktop.openExternal('/etc', 'path')).rejects.toThrow('not allowed');
  });

  it('elsewhere uses the opener plug-in by kind', async () => {
    setPlatform('MacIntel', 'Mozilla/5.0 (Macintosh)');
    enterShell()
      .on('plugin:opener|open_url', () => null)
      .on('plugin:opener|open_path', fail('path not allowed'));
    await desktop.openExternal('mailto:a@b.c', 'url');
    await expect(desktop.openExternal('/tmp/x', 'path')).rejects.toThrow('path not allowed');
    expect(bridge.calls).toEqual([
      ['plugin:opener|open_url', { url: 'mailto:a@b.c' }],
      ['plugin:opener|open_path', { path: '/tmp/x' }],
    ]);
  });

  it('openLink in the shell swallows the failure', async () => {
    enterShell().on('open_outside', fail('No such file or directory'));
    await expect(desktop.openLink('HTTPS://example.com')).resolves.toBeUndefined();
    expect(desktop.authRedirectUri()).toBe('quorvane://auth');
  });
});

describe('listenDeepLinks', () => {
  it('delivers the starting links first, skipping bad ones, then every announced link until stopped', async () => {
    enterShell().on('plugin:deep-link|get_current', () => ['quorvane://import/microsoft?code=1', 'not a url', 'quorvane://auth?x=2']);
    const seen: string[] = [];
    const stop = await desktop.listenDeepLinks((url) => {
      seen.push(url.href);
      if (url.search === '?x=2') throw new Error('a failing callback');
    });
    expect(seen).toEqual(['quorvane://import/microsoft?code=1', 'quorvane://auth?x=2']);

    bridge.deliver('deep-link://new-url', ['quorvane://auth?x=2', '::', 'quorvane://auth?y=3']);
    expect(seen.slice(2)).toEqual(['quorvane://auth?x=2', 'quorvane://auth?y=3']);
    bridge.deliver('deep-link://new-url', 'not a list');
    stop();
    bridge.deliver('deep-link://new-url', ['quorvane://auth?z=4']);
    expect(seen).toHaveLength(4);
  });

  it.each<[string, Handler]>([
    ['no starting link', () => null],
    ['a failing question', fail('plugin:deep-link|get_current not allowed')],
  ])('still listens with %s', async (_, current) => {
    enterShell().on('plugin:deep-link|get_current', current);
    const seen: string[] = [];
    await desktop.listenDeepLinks((url) => seen.push(url.href));
    bridge.deliver('deep-link://new-url', ['quorvane://auth?code=9']);
    expect(seen).toEqual(['quorvane://auth?code=9']);
  });
});

describe('notification permission', () => {
  it.each<[string, Handler, Handler | undefined, string | null, string | null]>([
    // granted answer, request answer, notificationPermission, requestNotificationPermission
    ['exactly true', () => true, undefined, 'granted', 'granted'],
    ['a truthy non-boolean', () => 'true', () => 'granted', 'default', 'granted'],
    ['false, request refused', () => false, () => 'denied', 'default', 'denied'],
    ['false, request odd', () => false, () => 'prompt', 'default', 'denied'],
    ['false, request fails', () => false, fail('no'), 'default', null],
    ['a failing question', fail('not allowed'), () => 'granted', null, null],
  ])('%s', async (_, granted, request, permission, requested) => {
    const b = enterShell().on('plugin:notification|is_permission_granted', granted);
    if (request) b.on('plugin:notification|request_permission', request);
    expect(await desktop.notificationPermission()).toBe(permission);
    expect(await desktop.requestNotificationPermission()).toBe(requested);
  });
});

describe('showSystemNotification', () => {
  it('sends title, body and sound, then asks for the sound without waiting', async () => {
    grantingShell();
    let finishSound: (v: unknown) => void = () => {};
    bridge.on('reminder_sound', () => new Promise((resolve) => (finishSound = resolve)));
    expect(await desktop.showSystemNotification('Call Ada', 'at 10:00')).toBe(true);
    expect(bridge.calls).toContainEqual(['plugin:notification|notify', { options: { title: 'Call Ada', body: 'at 10:00', sound: 'Glass' } }]);
    expect(bridge.names().at(-1)).toBe('reminder_sound');
    finishSound(null);
  });

  it('answers true even when the sound fails, and false when the send fails', async () => {
    grantingShell().on('reminder_sound', fail('no sound'));
    expect(await desktop.showSystemNotification('a', 'b')).toBe(true);
    bridge.on('plugin:notification|notify', fail('no notification server'));
    expect(await desktop.showSystemNotification('a', 'b')).toBe(false);
  });

  it('sends nothing without permission', async () => {
    grantingShell().on('plugin:notification|is_permission_granted', () => false);
    expect(await desktop.showSystemNotification('a', 'b')).toBe(false);
    expect(bridge.names()).not.toContain('plugin:notification|notify');
  });

  it('uses the Windows sound name under Windows and store_notify in a store build', async () => {
    setPlatform('Win32', 'Mozilla/5.0 (Windows NT 10.0; Win64; x64)');
    grantingShell()
      .on('microsoft_store', () => true)
      .on('store_notify', () => null);
    expect(await desktop.showSystemNotification('a', 'b')).toBe(true);
    expect(bridge.calls).toContainEqual(['store_notify', { title: 'a', body: 'b' }]);
    expect(bridge.names()).not.toContain('plugin:notification|notify');
  });

  it('a huge body goes through as it is', async () => {
    grantingShell();
    const body = 'x'.repeat(1_000_000);
    expect(await desktop.showSystemNotification('t', body)).toBe(true);
    const sent = bridge.calls.find(([cmd]) => cmd === 'plugin:notification|notify');
    expect((sent?.[1].options as { body: string }).body).toHaveLength(1_000_000);
  });
});

describe('isStoreBuild', () => {
  it('asks once for all callers, and a failure counts as false', async () => {
    enterShell().on('microsoft_store', fail('gone'));
    const answers = await Promise.all([desktop.isStoreBuild(), desktop.isStoreBuild()]);
    expect(answers).toEqual([false, false]);
    expect(await desktop.isStoreBuild()).toBe(false);
    expect(bridge.names()).toEqual(['microsoft_store']);
  });
});

describe('signalPageReady', () => {
  it('calls page_ready after the next frame and ignores its failure', async () => {
    enterShell().on('page_ready', fail('late'));
    let frame: FrameRequestCallback = () => {};
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation((cb) => {
      frame = cb;
      return 1;
    });
    desktop.signalPageReady();
    expect(bridge.calls).toEqual([]);
    frame(0);
    await Promise.resolve();
    expect(bridge.names()).toEqual(['page_ready']);
  });
});

describe('isAppInFront', () => {
  function setDocument(visible: boolean, focused: boolean): void {
    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue(visible ? 'visible' : 'hidden');
    vi.spyOn(document, 'hasFocus').mockReturnValue(focused);
  }

  it.each<[string, boolean, boolean, boolean]>([
    ['hidden document', false, true, false],
    ['unfocused document', true, false, false],
    ['visible and focused', true, true, true],
  ])('in a browser: %s', async (_, visible, focused, expected) => {
    setDocument(visible, focused);
    expect(await desktop.isAppInFront()).toBe(expected);
  });

  it.each<[string, Handler, Handler, boolean]>([
    ['visible and focused window', () => true, () => true, true],
    ['hidden window (tray on)', () => false, () => true, false],
    ['unfocused window', () => true, () => false, false],
    ['a failing question', fail('gone'), () => true, false],
  ])('in the shell: %s', async (_, visible, focused, expected) => {
    setDocument(true, true);
    enterShell().on('plugin:window|is_visible', visible).on('plugin:window|is_focused', focused);
    expect(await desktop.isAppInFront()).toBe(expected);
  });
});

describe('disableBrowserDefaults', () => {
  let stop: AbortController;
  beforeEach(() => {
    enterShell();
    // Listeners are installed for the page's life; collect them so each test starts clean.
    stop = new AbortController();
    const addDoc = document.addEventListener.bind(document);
    const addWin = window.addEventListener.bind(window);
    vi.spyOn(document, 'addEventListener').mockImplementation((type, l) => addDoc(type, l, { signal: stop.signal }));
    vi.spyOn(window, 'addEventListener').mockImplementation((type, l) => addWin(type, l, { signal: stop.signal }));
    desktop.disableBrowserDefaults();
    document.body.innerHTML =
      '<p id="plain">plain text</p><input id="input"><textarea id="area"></textarea>' +
      '<div contenteditable="true"><span id="editable">edit</span></div><div contenteditable="false" id="frozen">x</div>';
  });
  afterEach(() => {
    stop.abort();
    document.getSelection()?.removeAllRanges();
  });

  function contextMenu(target: EventTarget): boolean {
    const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
    target.dispatchEvent(event);
    return event.defaultPrevented;
  }

  it.each<[string, string, boolean]>([
    ['plain text without a selection', '#plain', true],
    ['an input', '#input', false],
    ['a text area', '#area', false],
    ['inside an editable element', '#editable', false],
    ['a non-editable element', '#frozen', true],
  ])('a right click on %s: menu cancelled %s', (_, selector, cancelled) => {
    expect(contextMenu(document.querySelector(selector)!)).toBe(cancelled);
  });

  it('lets the menu open over selected text, not over a blank selection', () => {
    const plain = document.querySelector('#plain')!;
    const range = document.createRange();
    range.selectNodeContents(plain);
    document.getSelection()!.addRange(range);
    expect(contextMenu(plain.firstChild!)).toBe(false);

    plain.textContent = '   ';
    range.selectNodeContents(plain);
    document.getSelection()!.removeAllRanges();
    document.getSelection()!.addRange(range);
    expect(contextMenu(plain)).toBe(true);
  });

  it.each<[string, KeyboardEventInit, boolean]>([
    ['F5', { key: 'F5' }, true],
    ['Ctrl+R', { key: 'r', ctrlKey: true }, true],
    ['Ctrl+Shift+R', { key: 'R', ctrlKey: true, shiftKey: true }, true],
    ['Meta+R', { key: 'r', metaKey: true }, true],
    ['Ctrl+Alt+R', { key: 'r', ctrlKey: true, altKey: true }, false],
    ['plain r', { key: 'r' }, false],
    ['Ctrl+T', { key: 't', ctrlKey: true }, false],
    ['F6', { key: 'F6' }, false],
  ])('%s: browser action cancelled %s', (_, init, cancelled) => {
    const event = new KeyboardEvent('keydown', { ...init, bubbles: true, cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(cancelled);
  });
});
