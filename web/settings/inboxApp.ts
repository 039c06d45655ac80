// The page's own pickup: on its service client, store and share key, telling the user in a toast.
import { getLocale, t } from '../i18n';
import type { Task } from '../model';
import { uiStore } from '../shell';
import { formatBytes, getSharePrivateKey, initShares } from '../sharing';
import { store } from '../store';
import { rawStore, savedTasks } from '../store/raw';
import { api, keyStore } from '../sync';
import { INBOX_TTL_DAYS } from './inboxMail';
import { keptWithFiles, pickupInbox } from './inboxPickup';
import type { PickupCounts } from './inboxPickup';

const SAVE_WAIT_MS = 10_000;

export function toastAdded(task: Task): void {
  // The pickup writes through the whole store; a task that went into a closed locked list is not
  // told of, since its title would show what the lock keeps closed.
  if (!store.getState().tasks.has(task.id)) return;
  const ui = uiStore.getState();
  ui.showToast(t('inbox.taskAddedFromEmail', { title: task.title }), { label: t('inbox.open'), run: () => uiStore.getState().selectTask(task.id) });
}

// Mails already told of as too large: every sync that finds them waiting would tell again.
const toldTooLarge = new Set<string>();

function toastTooLarge(id: string, bytes: number): void {
  if (toldTooLarge.has(id)) return;
  toldTooLarge.add(id);
  uiStore.getState().showToast(t('inbox.tooLarge', { size: formatBytes(bytes, getLocale()), days: INBOX_TTL_DAYS }));
}

async function kept(ids: readonly string[]): Promise<boolean> {
  const stored = await savedTasks(ids, SAVE_WAIT_MS);
  return stored !== null && keptWithFiles(ids, rawStore.getState().tasks, stored);
}

/** The share private key, loading the key pair when it is not in memory yet; null without one. */
async function sharePrivateKey(): Promise<string | null> {
  if (!getSharePrivateKey()) await initShares();
  return getSharePrivateKey();
}

/** Picks up the waiting mail when the account's keys are open; null when they are not. */
export async function pickupInboxNow(): Promise<PickupCounts | null> {
  if (keyStore.getState().status !== 'unlocked') return null;
  const privateKey = await sharePrivateKey();
  if (!privateKey) return null;
  return pickupInbox({ api, store: rawStore, privateKey, now: Date.now, onAdded: toastAdded, onTooLarge: toastTooLarge, kept });
}
