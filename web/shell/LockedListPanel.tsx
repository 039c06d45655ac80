import { Lock } from 'lucide-react';
import { useState } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, isLockedList, listLock, validPasscodeHash, type List } from '../model';
import { LockResetPanel, PasscodeForm, unlockList, useOpenLists } from '../sharing';
import { store, useVesk } from '../store';
import { ask } from './ask';
import { uiStore, useUi } from './uiStore';
import { TODAY_VIEW } from './views';

/** The list the page shows when it is locked and not opened in this session, else null. */
export function useClosedList(): List | null {
  const listId = useUi((s) => (s.view.kind === 'list' ? s.view.id : null));
  const list = useVesk((s) => (listId ? s.lists.get(listId) : undefined));
  const open = useOpenLists();
  return isLockedList(list) && !open.has(list.id) ? list : null;
}

async function deleteLockedList(list: List): Promise<void> {
  const sure = await ask({ title: t('lock.deleteList'), message: t('lock.deleteListConfirm', { name: list.name }), confirmLabel: t('common.delete'), danger: true });
  if (sure === false) return;
  store.getState().deleteList(list.id, { moveTasksToInbox: false });
  uiStore.getState().setView(TODAY_VIEW);
}

/** Shown instead of a closed locked list's tasks: the way to open it, or to reset or delete it. */
export function LockedListPanel({ list }: { readonly list: List }) {
  const lock = listLock(list);
  const hasAppPasscode = useVesk((s) => validPasscodeHash(s.settings.get(SETTINGS_ID)?.lockPasscode));
  const [forgot, setForgot] = useState(false);
  const reset = { kind: 'openList', id: list.id } as const;
  const open = (passcode: string) => unlockList(list, passcode);

  let body;
  if (lock?.kind === 'passcode') {
    body = (
      <>
        <PasscodeForm label={t('lock.listPasscode')} onSubmit={open} autoFocus />
        <p className="locked-list__hint">{t('lock.forgotListNoWay')}</p>
        <button type="button" className="link-btn link-btn--danger" onClick={() => void deleteLockedList(list)}>
          {t('lock.deleteList')}
        </button>
      </>
    );
  } else if (!hasAppPasscode || forgot) {
    body = <LockResetPanel target={reset} onClose={() => setForgot(false)} />;
  } else {
    body = (
      <>
        <PasscodeForm label={t('lock.passcodeTitle')} onSubmit={open} autoFocus />
        <button type="button" className="link-btn" onClick={() => setForgot(true)}>
          {t('lock.forgot')}
        </button>
      </>
    );
  }
  return (
    <section className="locked-list" aria-label={t('lock.listLocked', { name: list.name })}>
      <Lock size={28} aria-hidden className="locked-list__icon" />
      <h2 className="locked-list__title">{t('lock.listLocked', { name: list.name })}</h2>
      <p className="locked-list__hint">{t('lock.listLockedHint')}</p>
      {body}
    </section>
  );
}
