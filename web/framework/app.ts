import { invoke } from './invoke';

/** The program's version from its manifest, e.g. "1.6.0". */
export function appVersion(): Promise<string> {
  return invoke<string>('plugin:app|version');
}

/** Whether the calling window is shown. */
export function isWindowVisible(): Promise<boolean> {
  return invoke<boolean>('plugin:window|is_visible');
}

/** Whether the calling window has the keyboard focus. */
export function isWindowFocused(): Promise<boolean> {
  return invoke<boolean>('plugin:window|is_focused');
}

/** Brings the calling window to the front and gives it the focus. */
export function setWindowFocus(): Promise<void> {
  return invoke<void>('plugin:window|set_focus');
}
