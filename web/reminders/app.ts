// The main window's one reminder runtime, over the application's store.
import { rawStore as store } from '../store/raw';
import { createReminderRuntime, type ReminderHost, type ReminderRuntime } from './runtime';

let runtime: ReminderRuntime | null = null;

/** Starts the runtime of this page once; a second call does nothing. */
export function startReminders(host: ReminderHost): void {
  runtime ??= createReminderRuntime({ store, host });
  runtime.start();
}

/** One poll; nothing before the runtime has started. */
export function checkReminders(): void {
  runtime?.checkReminders();
}

/** Shows one ring; nothing before the runtime has started. */
export function fireReminder(title: string, body: string, tag: string, open: () => void): void {
  runtime?.fireReminder(title, body, tag, open);
}
