import { pageLinks } from '../shell';

// The chime and the focus timer live with the focus page; the page table links them in, so the
// task pages do not import that page.

/** The tick-off chime (when the settings have it on). */
export function playCompletionSound(): void {
  pageLinks().playCompletionSound();
}

/** The focus timer takes the task and the focus page opens; the user starts it there. */
export function handToFocus(taskId: string): void {
  pageLinks().focusOn(taskId, false);
}

/** The focus timer takes the task, switches to focus when idle, and starts on the focus page. */
export function startFocusOn(taskId: string): void {
  pageLinks().focusOn(taskId, true);
}
