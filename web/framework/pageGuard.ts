// The page guard every page of the shell installs: the shell is an application, not a browser tab.
import { inDesktopShell } from './bridge';

const EDITABLE = "input, textarea, [contenteditable='true']";

function targetElement(target: EventTarget | null): Element | null {
  if (target instanceof Element) return target;
  return target instanceof Node ? target.parentElement : null;
}

function onContextMenu(event: MouseEvent): void {
  if (event.defaultPrevented) return;
  if (targetElement(event.target)?.closest(EDITABLE)) return;
  const selection = document.getSelection();
  if (selection && !selection.isCollapsed && selection.toString().trim() !== '') return;
  event.preventDefault();
}

function onKeyDown(event: KeyboardEvent): void {
  const reload = (event.key === 'r' || event.key === 'R') && (event.ctrlKey || event.metaKey) && !event.altKey;
  if (event.key === 'F5' || reload) event.preventDefault();
}

/** In the shell: no browser context menu except over text fields and selected text, and no reload keys. */
export function disableBrowserDefaults(): void {
  if (!inDesktopShell()) return;
  document.addEventListener('contextmenu', onContextMenu);
  window.addEventListener('keydown', onKeyDown);
}
