// The page's own pickup: on its service client, store and share key, telling the user in a toast.
import { t } from '../i18n';
import type { Task } from '../model';
import { uiStore } from '../shell';
import { getSharePrivateKey, initShares } from '../sharing';
import { saveBeforeLeaving, store } from '../store';
import { api, keyStore } from '../sync';
import { pickupInbox } from './inboxPickup';
import type { PickupCounts } from './inboxPickup';

const SAVE_WAIT_MS = 10_000;

function toastAdded(task: Task): void {
  const ui = uiStore.getState();
  ui.showToast(t('inbox.taskAddedFromEmail', { title: task.title }), { label: t('inbox.open'), run: () => uiStore.getState().selectTask(task.id) });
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
  return pickupInbox({ api, store, privateKey, now: Date.now, onAdded: toastAdded, saved: () => saveBeforeLeaving(SAVE_WAIT_MS) });
}
