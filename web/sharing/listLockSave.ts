// Saving the lock chosen in the list editor.
import { t } from '../i18n';
import { listLock, type List } from '../model';
import { store } from '../store';
import { appPasscode, lockUi } from './appLock';
import { openLockedList } from './listLocks';
import { hashPasscode } from './passcode';

export type LockChoice = 'off' | 'app' | 'own';

export interface LockDraft {
  readonly choice: LockChoice;
  /** A new passcode of the list's own, once both fields agree. */
  readonly ownPasscode: string | null;
  /** A new app passcode, asked for when the list should open with one and none exists. */
  readonly appPasscode: string | null;
  readonly showNames: boolean;
}

export function lockDraftOf(list: List | null): LockDraft {
  const lock = listLock(list);
  return { choice: lock === null ? 'off' : lock.kind === 'app' ? 'app' : 'own', ownPasscode: null, appPasscode: null, showNames: list?.lockShowsNames === true };
}

/** Whether the draft can be saved: every lock it names has a passcode to open it. */
export function lockDraftReady(draft: LockDraft, list: List | null, hasAppPasscode: boolean): boolean {
  if (draft.choice === 'app') return hasAppPasscode || draft.appPasscode !== null;
  if (draft.choice === 'own') return draft.ownPasscode !== null || listLock(list)?.kind === 'passcode';
  return true;
}

/** What saving the draft does to the list's lock. */
export function lockChange(list: List | null, draft: LockDraft): 'lock' | 'remove' | 'same' {
  const locked = listLock(list) !== null;
  if (!locked && draft.choice !== 'off') return 'lock';
  if (locked && draft.choice === 'off') return 'remove';
  return 'same';
}

/** Writes the draft: a new app passcode into the settings first, then the list's lock. */
export async function saveListLock(list: List, draft: LockDraft, isNew: boolean): Promise<void> {
  const change = lockChange(list, draft);
  // Hashing waits: every write reads the store again after it.
  const s = () => store.getState();
  if (draft.choice === 'app' && draft.appPasscode !== null && appPasscode() === null) {
    const lockPasscode = await hashPasscode(draft.appPasscode);
    s().updateSettings({ lockPasscode });
  }
  if (draft.choice === 'off') {
    if (change === 'remove') {
      s().updateList(list.id, { lock: undefined, lockShowsNames: undefined });
      lockUi().toast(t('lock.toastRemoved'));
    }
    return;
  }
  const current = listLock(list);
  const lock = draft.choice === 'app' ? { kind: 'app' as const } : draft.ownPasscode !== null ? { kind: 'passcode' as const, ...(await hashPasscode(draft.ownPasscode)) } : current;
  s().updateList(list.id, { lock, lockShowsNames: draft.showNames });
  if (isNew) openLockedList(list.id);
  else if (change === 'lock') lockUi().toast(t('lock.toastLocked'));
}
