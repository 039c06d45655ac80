// The chosen app icon on this device: where it is kept, and putting it on the page and the window.
import { createStore, useStore } from 'zustand';
import { inDesktopShell, invoke } from '../framework';
import { authStore } from '../sync';
import { knownLevel, knownResolutionsFinished } from './achievementFacts';
import { APP_ICONS, DEFAULT_APP_ICON, appIcon, appIconUrl, appIconWindowUrl, canUseAppIcon, effectiveAppIcon } from './appIcons';

export const APP_ICON_KEY = 'quorvane.appIcon';

/** The icon in use, as the page shows it. */
export const appIconStore = createStore<{ appIcon: string }>()(() => ({ appIcon: DEFAULT_APP_ICON }));

export function useAppIcon(): string {
  return useStore(appIconStore, (s) => s.appIcon);
}

/** The colours of the icon in use, which the product mark of exports and the sidebar take. */
export function appIconColours(): { top: string; bottom: string; fg: string } {
  const icon = appIcon(appIconStore.getState().appIcon);
  return { top: icon.bg[0], bottom: icon.bg[1], fg: icon.fg };
}

/** The stored choice; the default when none is stored or storage cannot be read. */
export function storedAppIcon(): string {
  try {
    return localStorage.getItem(APP_ICON_KEY) ?? DEFAULT_APP_ICON;
  } catch {
    return DEFAULT_APP_ICON;
  }
}

const signedInUser = () => authStore.getState().user ?? null;

/** Whether the signed-in account (or none) may use the icon now. */
export function appIconAllowed(id: string, now: number = Date.now()): boolean {
  return canUseAppIcon(id, signedInUser(), knownLevel(), knownResolutionsFinished(), storedAppIcon(), now);
}

function setLink(rel: string, href: string): void {
  let link = document.head.querySelector<HTMLLinkElement>(`link[rel="${rel}"]`);
  if (!link) {
    link = document.createElement('link');
    link.rel = rel;
    document.head.appendChild(link);
  }
  link.type = 'image/png';
  link.href = href;
}

/** Sends the window picture to the shell; a failure leaves the window's icon as it was. */
async function sendWindowIcon(id: string): Promise<void> {
  try {
    const answer = await fetch(appIconWindowUrl(id));
    if (!answer.ok) return;
    const png = Array.from(new Uint8Array(await answer.arrayBuffer()));
    await invoke('set_app_icon', { png, isDefault: id === DEFAULT_APP_ICON, ico: null });
  } catch {
    // The page icons are set; the window keeps its icon.
  }
}

/** The sidebar's product mark takes the icon's colours from the page's root. */
function tintMark(id: string): void {
  const icon = appIcon(id);
  const root = document.documentElement.style;
  root.setProperty('--mark-top', icon.bg[0]);
  root.setProperty('--mark-bottom', icon.bg[1]);
  root.setProperty('--mark-fg', icon.fg);
}

/** Puts the icon on the page (its icons and the sidebar's mark) and, inside the shell, on the main window. */
export function applyAppIcon(id: string): Promise<void> {
  const known = APP_ICONS.some((i) => i.id === id) ? id : DEFAULT_APP_ICON;
  setLink('icon', appIconUrl(known, 64));
  setLink('apple-touch-icon', appIconUrl(known, 512));
  tintMark(known);
  return inDesktopShell() ? sendWindowIcon(known) : Promise.resolve();
}

/** Keeps the choice on this device and puts it in use. */
export function chooseAppIcon(id: string): Promise<void> {
  try {
    localStorage.setItem(APP_ICON_KEY, id);
  } catch {
    // Not kept: it still applies until the program closes.
  }
  appIconStore.setState({ appIcon: id });
  return applyAppIcon(id);
}

/** At start-up: the stored choice while it may still be used, else the default. */
export function restoreAppIcon(now: number = Date.now()): Promise<void> {
  const id = effectiveAppIcon(storedAppIcon(), signedInUser(), now);
  appIconStore.setState({ appIcon: id });
  return applyAppIcon(id);
}
