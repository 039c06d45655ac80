// The one place where page code asks whether it runs inside the desktop shell and reaches the
// shell for links, files, notifications, the program's own links and the ready signal. Outside the
// shell, or when the shell fails, each function answers its neutral value instead of throwing;
// only openExternal passes a failure on, because its callers show it.
import {
  currentDeepLinks,
  disableBrowserDefaults,
  inDesktopShell,
  invoke,
  isPermissionGranted,
  isWindowFocused,
  isWindowVisible,
  onDeepLinks,
  openPath,
  openUrl,
  requestPermission,
  sendNotification,
} from '../framework';

export type ExternalKind = 'url' | 'path';

export { disableBrowserDefaults, inDesktopShell };

function platformText(): string {
  return typeof navigator === 'undefined' ? '' : (navigator.platform ?? '');
}

function userAgent(): string {
  return typeof navigator === 'undefined' ? '' : (navigator.userAgent ?? '');
}

export function isMac(): boolean {
  return /Mac|iPhone|iPad/.test(platformText());
}

export function isLinuxShell(): boolean {
  return inDesktopShell() && platformText().includes('Linux') && !userAgent().includes('Android');
}

/** Opens a link or file with the desktop; rejects with the shell's failure text. */
export async function openExternal(target: string, kind: ExternalKind): Promise<void> {
  if (isLinuxShell()) {
    await invoke('open_outside', { target });
    return;
  }
  await (kind === 'url' ? openUrl(target) : openPath(target));
}

/** Opens a web link: with the desktop in the shell, in a new browsing context in a browser. */
export async function openLink(url: string): Promise<void> {
  if (!inDesktopShell()) {
    window.open(url, '_blank', 'noopener,noreferrer');
    return;
  }
  try {
    await openExternal(url, 'url');
  } catch {
    // Nothing to fall back to inside the shell.
  }
}

/** Where a sign-in in the system browser comes back to. */
export function authRedirectUri(): string {
  return inDesktopShell() ? 'quorvane://auth' : `${window.location.origin}/auth/callback`;
}

function deliver(urls: readonly string[], callback: (url: URL) => void): void {
  for (const text of urls) {
    let url: URL;
    try {
      url = new URL(text);
    } catch {
      continue;
    }
    try {
      callback(url);
    } catch {
      // A failing callback must not keep the later links from arriving.
    }
  }
}

/** Delivers the links that started the program, then every new one; answers the stop function. */
export async function listenDeepLinks(callback: (url: URL) => void): Promise<() => void> {
  if (!inDesktopShell()) return () => {};
  let current: string[] | null;
  try {
    current = await currentDeepLinks();
  } catch {
    current = null;
  }
  deliver(current ?? [], callback);
  return onDeepLinks((urls) => deliver(urls, callback));
}

export async function notificationPermission(): Promise<'granted' | 'default' | null> {
  if (!inDesktopShell()) return null;
  try {
    return (await isPermissionGranted()) === true ? 'granted' : 'default';
  } catch {
    return null;
  }
}

export async function requestNotificationPermission(): Promise<'granted' | 'denied' | null> {
  if (!inDesktopShell()) return null;
  try {
    if ((await isPermissionGranted()) === true) return 'granted';
    return (await requestPermission()) === 'granted' ? 'granted' : 'denied';
  } catch {
    return null;
  }
}

function notificationSound(): string {
  return userAgent().includes('Windows') ? 'Default' : 'Glass';
}

let storeBuild: Promise<boolean> | undefined;

/** Whether this is the store's build of the program; asked of the shell once per page. */
export function isStoreBuild(): Promise<boolean> {
  storeBuild ??= invoke<unknown>('microsoft_store').then(
    (answer) => answer === true,
    () => false,
  );
  return storeBuild;
}

/** Shows a desktop notification; true when it was handed to the desktop. */
export async function showSystemNotification(title: string, body: string): Promise<boolean> {
  if (!inDesktopShell()) return false;
  try {
    if ((await notificationPermission()) !== 'granted') return false;
    if (await isStoreBuild()) {
      await invoke('store_notify', { title, body });
      return true;
    }
    await sendNotification({ title, body, sound: notificationSound() });
    void invoke('reminder_sound').catch(() => undefined);
    return true;
  } catch {
    return false;
  }
}

/** Tells the shell, after the next frame, that the page has drawn itself. */
export function signalPageReady(): void {
  if (!inDesktopShell()) return;
  requestAnimationFrame(() => {
    void invoke('page_ready').catch(() => undefined);
  });
}

/** Whether the user has this page in front of them: visible and focused. */
export async function isAppInFront(): Promise<boolean> {
  if (document.visibilityState !== 'visible' || !document.hasFocus()) return false;
  if (!inDesktopShell()) return true;
  try {
    const [visible, focused] = await Promise.all([isWindowVisible(), isWindowFocused()]);
    return visible === true && focused === true;
  } catch {
    return false;
  }
}
