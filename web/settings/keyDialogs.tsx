import { useState, type FormEvent } from 'react';
import { t } from '../i18n';
import { ModalDialog } from '../shell';
import { unlockDataKey, useKeys } from '../sync';
import { passphraseReady, unlockReady } from './forms';
import { TextField } from './TextField';

export interface PassphraseDialogProps {
  /** Turning strict mode on, or changing the passphrase of a strict record. */
  readonly change: boolean;
  /** Whether the support-recovery switch is offered (turning on with a known escrow key). */
  readonly offerRecovery: boolean;
  /** Whether the record holds a support-recovery copy now; a changed passphrase keeps it as it is. */
  readonly recoveryOn: boolean;
  readonly onSubmit: (passphrase: string, keepRecovery: boolean) => Promise<void>;
  readonly onClose: () => void;
}

export function PassphraseDialog({ change, offerRecovery, recoveryOn, onSubmit, onClose }: PassphraseDialogProps) {
  const [passphrase, setPassphrase] = useState('');
  const [repeat, setRepeat] = useState('');
  const [keep, setKeep] = useState(true);
  const [working, setWorking] = useState(false);
  const ready = passphraseReady(passphrase, repeat) && !working;
  const recoveryStays = change ? recoveryOn : offerRecovery && keep;
  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!ready) return;
    setWorking(true);
    try {
      await onSubmit(passphrase, keep);
    } finally {
      setWorking(false);
    }
  };

  return (
    <ModalDialog open width={460} staysOpen title={t(change ? 'encryption.changePassphrase2' : 'encryption.turnOnStrictMode2')} onClose={onClose}>
      <form className="keyform" onSubmit={(e) => void submit(e)}>
        <div className="keyform__warning" role="note">
          <strong>{t('common.writePassphraseDown')}</strong>
          <p>{t('encryption.keepPassphraseSafe')}</p>
          <p>{t(recoveryStays ? 'common.recoveryCodeSupportStays' : 'common.recoveryCodeOnlyWayBack')}</p>
          <p>{t('common.sharedListsKeepWorking')}</p>
          {!change && <p>{t('encryption.reminderTimesStrict')}</p>}
        </div>
        <TextField type="password" autoComplete="new-password" label={t('common.passphrase8Characters')} value={passphrase} onText={setPassphrase} />
        <TextField type="password" autoComplete="new-password" label={t('common.repeatPassphrase')} value={repeat} onText={setRepeat} />
        {repeat !== '' && repeat !== passphrase && (
          <p className="settings__error" role="alert">
            {t('common.passphrasesDontMatch')}
          </p>
        )}
        {!change && offerRecovery && (
          <label className="settings__switch">
            <input type="checkbox" role="switch" checked={keep} onChange={(e) => setKeep(e.target.checked)} />
            {t('encryption.allowSupportRecovery')}
          </label>
        )}
        <div className="confirm__buttons">
          <button type="button" className="btn" onClick={onClose}>
            {t('common.cancel')}
          </button>
          <button type="submit" className="btn btn--primary" disabled={!ready} aria-busy={working}>
            {t(change ? 'encryption.changeButton' : 'encryption.turnOnButton')}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}

export const RECOVERY_FILE_NAME = 'quorvane-recovery-code.txt';

function download(code: string): void {
  const url = URL.createObjectURL(new Blob([t('encryption.recoveryFile', { code })], { type: 'text/plain' }));
  const anchor = document.createElement('a');
  anchor.href = url;
  anchor.download = RECOVERY_FILE_NAME;
  anchor.click();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

/** Shows a new recovery code; it closes only once the user says the code is kept. */
export function RecoveryCodeDialog({ code, onDone }: { readonly code: string; readonly onDone: () => void }) {
  const [saved, setSaved] = useState(false);
  const [copied, setCopied] = useState(false);
  const close = () => {
    if (saved) onDone();
  };
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(code);
      setCopied(true);
    } catch {
      setCopied(false);
    }
  };

  return (
    <ModalDialog open width={460} staysOpen onClose={close}>
      <div className="keyform">
        <h2 className="confirm__title">{t('common.yourRecoveryCode')}</h2>
        <p className="confirm__message">{t('common.recoveryCodeShownOnce')}</p>
        <output className="recovery__code" aria-label={t('common.yourRecoveryCode')}>
          {code}
        </output>
        <div className="settings__row">
          <button type="button" className="btn" onClick={() => void copy()}>
            {t(copied ? 'encryption.copied' : 'encryption.copy')}
          </button>
          <button type="button" className="btn" onClick={() => download(code)}>
            {t('encryption.download')}
          </button>
        </div>
        <label className="settings__check">
          <input type="checkbox" checked={saved} onChange={(e) => setSaved(e.target.checked)} />
          {t('common.iSavedThisCodeSafely')}
        </label>
        <div className="confirm__buttons">
          <button type="button" className="btn btn--primary" disabled={!saved} onClick={close}>
            {t('common.done')}
          </button>
        </div>
      </div>
    </ModalDialog>
  );
}

/** Open while this device lacks the data key of a strict account; it cannot be dismissed. */
export function UnlockDialog() {
  const locked = useKeys((s) => s.status === 'locked');
  const [useCode, setUseCode] = useState(false);
  const [text, setText] = useState('');
  const [remember, setRemember] = useState(true);
  const [working, setWorking] = useState(false);
  const [error, setError] = useState<string | null>(null);
  if (!locked) return <ModalDialog open={false} onClose={() => undefined} />;

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (!unlockReady(useCode, text) || working) return;
    setWorking(true);
    setError(null);
    try {
      await unlockDataKey(useCode ? { recoveryCode: text, remember } : { passphrase: text, remember });
      setText('');
    } catch (failure) {
      setError(failure instanceof Error ? failure.message : String(failure));
    } finally {
      setWorking(false);
    }
  };
  const switchField = () => {
    setUseCode(!useCode);
    setText('');
    setError(null);
  };
  const label = t(useCode ? 'common.recoveryCodeXxxxxXxxxx' : 'common.passphrase');

  return (
    <ModalDialog open width={440} staysOpen className="dialog--unlock" onClose={() => undefined}>
      <form className="keyform" onSubmit={(e) => void submit(e)}>
        <h2 className="confirm__title">{t('common.unlockYourTasks')}</h2>
        <p className="confirm__message">{t('common.strictAccountEnterPassphrase')}</p>
        <TextField key={useCode ? 'code' : 'passphrase'} type={useCode ? 'text' : 'password'} autoComplete={useCode ? 'off' : 'current-password'} label={label} value={text} onText={setText} />
        {error && (
          <p className="settings__error" role="alert">
            {error}
          </p>
        )}
        <button type="button" className="link-btn" onClick={switchField}>
          {t(useCode ? 'common.usePassphraseInstead' : 'common.useRecoveryCodeInstead')}
        </button>
        <label className="settings__check">
          <input type="checkbox" checked={remember} onChange={(e) => setRemember(e.target.checked)} />
          {t('common.stayUnlockedOnThisDevice')}
        </label>
        <div className="confirm__buttons">
          <button type="submit" className="btn btn--primary" disabled={!unlockReady(useCode, text) || working} aria-busy={working}>
            {working ? t('encryption.unlocking') : t('unlock.unlock')}
          </button>
        </div>
      </form>
    </ModalDialog>
  );
}
