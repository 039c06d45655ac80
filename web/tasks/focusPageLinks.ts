import { uiStore } from '../shell';

// The chime and the focus timer live with the focus page; they are loaded when first used, so the
// list page does not carry that page's code.

/** The tick-off chime (when the settings have it on). */
export function playCompletionSound(): void {
  void import('../habits').then((m) => m.playCompletionSound());
}

/** The focus timer takes the task and the focus page opens; the user starts it there. */
export function handToFocus(taskId: string): void {
  void import('../habits').then(({ focusTimer }) => {
    focusTimer.getState().setTask(taskId);
    uiStore.getState().setPage('pomodoro');
  });
}

/** The focus timer takes the task, switches to focus when idle, and starts on the focus page. */
export function startFocusOn(taskId: string): void {
  void import('../habits').then(({ focusTimer }) => {
    const timer = focusTimer.getState();
    timer.setTask(taskId);
    if (timer.status === 'idle') timer.setPhase('focus');
    uiStore.getState().setPage('pomodoro');
    if (focusTimer.getState().status !== 'running') focusTimer.getState().start(taskId);
  });
}
