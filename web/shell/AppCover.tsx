import { Lock } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { t } from '../i18n';
import { useReminderPermission } from '../reminders';
import { LockResetPanel, PasscodeForm, unlockApp, useAppLock } from '../sharing';
import { holdInputBehind } from './coverGate';

const APP_RESET = { kind: 'app' } as const;

/** The app lock's cover: it hides the whole window and cannot be dismissed, only unlocked. */
export function AppCover() {
  const locked = useAppLock((s) => s.appLocked);
  const rang = useReminderPermission((s) => s.whileLocked);
  const [forgot, setForgot] = useState(false);
  const ref = useRef<HTMLDialogElement>(null);

  useEffect(() => {
    const dialog = ref.current;
    if (!dialog) return;
    if (locked && !dialog.open) dialog.showModal();
    else if (!locked && dialog.open) dialog.close();
    if (!locked) setForgot(false);
  }, [locked]);

  useEffect(() => {
    const dialog = ref.current;
    return locked && dialog ? holdInputBehind(dialog) : undefined;
  }, [locked]);

  return (
    <dialog ref={ref} className="app-cover" aria-label={t('lock.appLocked')} onCancel={(e) => e.preventDefault()}>
      {locked && (
        <div className="app-cover__box">
          <Lock size={32} aria-hidden className="app-cover__icon" />
          <h1 className="app-cover__title">{t('lock.appLocked')}</h1>
          {rang > 0 && <p className="app-cover__rang">{t('lock.remindersWhileLocked', { count: rang })}</p>}
          {forgot ? (
            <LockResetPanel target={APP_RESET} onClose={() => setForgot(false)} />
          ) : (
            <>
              <PasscodeForm label={t('lock.enterPasscode')} onSubmit={unlockApp} autoFocus />
              <button type="button" className="link-btn" onClick={() => setForgot(true)}>
                {t('lock.forgot')}
              </button>
            </>
          )}
        </div>
      )}
    </dialog>
  );
}
