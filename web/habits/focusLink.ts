import { uiStore } from '../shell';
import { focusTimer } from './focusApp';

/**
 * The focus timer takes a task and the focus page opens. With `start`, the timer also switches to
 * focus when idle and starts; without it the user starts it there.
 */
export function focusOnTask(taskId: string, start: boolean): void {
  const timer = focusTimer.getState();
  timer.setTask(taskId);
  if (start && timer.status === 'idle') timer.setPhase('focus');
  uiStore.getState().setPage('pomodoro');
  if (start && focusTimer.getState().status !== 'running') focusTimer.getState().start(taskId);
}
