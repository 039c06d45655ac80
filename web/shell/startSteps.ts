import { startReminders } from '../reminders';
import { store } from '../store';
import { settingsPageIn } from './address';
import { reminderHost } from './reminderHost';
import { watchDeadlineNotices } from './deadlineNotices';
import { applySettingsToUi } from './settingsToUi';
import type { StartStep } from './startApp';
import { applyTheme } from './theme';
import { uiStore } from './uiStore';

async function askPersistentStorage(): Promise<void> {
  try {
    await navigator.storage?.persist?.();
  } catch {
    // A refusal leaves the storage as the browser keeps it.
  }
}

function openSettingsFromAddress(): void {
  const found = settingsPageIn(new URL(window.location.href));
  if (!found) return;
  window.history.replaceState(window.history.state, '', found.address);
  uiStore.getState().setSettingsOpen(true, found.page);
}

/**
 * The main page's start-up steps that exist so far, in start order. A subsystem adds its own
 * step here, in its place, when it is built.
 */
export const START_STEPS: readonly StartStep[] = [
  { name: 'theme', run: () => applyTheme(uiStore.getState().theme) },
  { name: 'reminders', run: () => startReminders(reminderHost(uiStore)) },
  { name: 'deadlineNotices', run: () => watchDeadlineNotices(store, uiStore) },
  { name: 'persistentStorage', run: askPersistentStorage },
  { name: 'settingsToUi', run: () => applySettingsToUi(store, uiStore) },
  { name: 'settingsInAddress', run: openSettingsFromAddress },
];
