import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';

export interface TaskMenuState {
  /** null while the menu is closed. */
  readonly taskId: string | null;
  readonly x: number;
  readonly y: number;
  readonly sessionId: string | null;
  readonly occurrence: string | null;
  readonly progressOnly: boolean;
}

const CLOSED: TaskMenuState = { taskId: null, x: 0, y: 0, sessionId: null, occurrence: null, progressOnly: false };

export const taskMenuStore = createStore<TaskMenuState>()(() => CLOSED);

export interface TaskMenuOptions {
  readonly sessionId?: string | null;
  readonly occurrence?: string | null;
  readonly progressOnly?: boolean;
}

/** Opens the menu of a task at a point of the window. */
export function openTaskMenu(taskId: string, x: number, y: number, options: TaskMenuOptions = {}): void {
  taskMenuStore.setState({ taskId, x, y, sessionId: options.sessionId ?? null, occurrence: options.occurrence ?? null, progressOnly: options.progressOnly ?? false });
}

export function closeTaskMenu(): void {
  taskMenuStore.setState(CLOSED);
}

export function useTaskMenu<T>(select: (s: TaskMenuState) => T): T {
  return useStore(taskMenuStore, select);
}
