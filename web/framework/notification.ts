import { invoke } from './invoke';

export interface NotificationOptions {
  readonly title: string;
  readonly body?: string;
  /** A sound name for the desktop's notification server. */
  readonly sound?: string;
}

/** Whether the shell may show notifications (exactly true when it may). */
export function isPermissionGranted(): Promise<unknown> {
  return invoke<unknown>('plugin:notification|is_permission_granted');
}

/** Asks for permission; the shell answers "granted" or another state. */
export function requestPermission(): Promise<unknown> {
  return invoke<unknown>('plugin:notification|request_permission');
}

/** Shows a desktop notification; resolves once the desktop has taken it. */
export function sendNotification(options: NotificationOptions): Promise<void> {
  return invoke<void>('plugin:notification|notify', { options });
}
