// Whether desktop notifications may be shown, and the banner that asks for them.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { inDesktopShell, notificationPermission, requestNotificationPermission } from '../desktop';

export type ReminderPermission = 'granted' | 'default' | 'denied';

export interface ReminderPermissionState {
  readonly permission: ReminderPermission;
  readonly bannerDismissed: boolean;
  /** Rings that arrived while the app lock was closed. */
  readonly whileLocked: number;
}

const BANNER_KEY = 'quorvane.remBanner';

// The banner's dismissal lasts this window's life; storage that cannot be used keeps it in memory only.
function bannerWasDismissed(): boolean {
  try {
    return globalThis.sessionStorage?.getItem(BANNER_KEY) === '1';
  } catch {
    return false;
  }
}

function keepBannerDismissed(): void {
  try {
    globalThis.sessionStorage?.setItem(BANNER_KEY, '1');
  } catch {
    // Shown again only after a reload.
  }
}

export const reminderPermissionStore = createStore<ReminderPermissionState>()(() => ({
  // The shell may always notify unless the desktop says otherwise.
  permission: inDesktopShell() ? 'granted' : 'default',
  bannerDismissed: bannerWasDismissed(),
  whileLocked: 0,
}));

export function useReminderPermission<T>(select: (state: ReminderPermissionState) => T): T {
  return useStore(reminderPermissionStore, select);
}

/** Asks the shell for the current permission; a failed question changes nothing. */
export async function recheckReminderPermission(): Promise<void> {
  const answer = await notificationPermission();
  if (answer !== null && answer !== reminderPermissionStore.getState().permission) {
    reminderPermissionStore.setState({ permission: answer });
  }
}

/** Asks the user for permission; answers the permission now held. */
export async function requestReminderPermission(): Promise<ReminderPermission> {
  const answer = await requestNotificationPermission();
  if (answer !== null) reminderPermissionStore.setState({ permission: answer });
  return reminderPermissionStore.getState().permission;
}

export function dismissReminderBanner(): void {
  keepBannerDismissed();
  reminderPermissionStore.setState({ bannerDismissed: true });
}
