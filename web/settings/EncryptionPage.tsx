import { useState } from 'react';
import { AtRestSettingsBlock } from '../atrest';
import { t } from '../i18n';
import { ask } from '../shell';
import { changePassphrase, lockThisDevice, setSupportRecovery, turnOffStrictMode, turnOnStrictMode, useAuth, useKeys, useSync } from '../sync';
import { useActions } from './actions';
import { PassphraseDialog, RecoveryCodeDialog } from './keyDialogs';

async function confirmTurnOff(): Promise<void> {
  const answer = await ask({
    title: t('encryption.turnOffStrictMode'),
    message: t('encryption.theServerWillKeepASealed'),
    confirmLabel: t('encryption.turnOff'),
  });
  if (answer !== false) await turnOffStrictMode();
}

/** This computer's local copy (in the desktop shell), then the account's encryption. */
export function EncryptionPage() {
  return (
    <>
      <AtRestSettingsBlock />
      <AccountEncryption />
    </>
  );
}

/** How this account's data is encrypted, and the switches between standard and strict mode. */
function AccountEncryption() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const status = useKeys((s) => s.status);
  const record = useKeys((s) => s.record);
  const escrowKey = useKeys((s) => s.escrowPublicKey);
  const mismatch = useKeys((s) => s.keyMismatch);
  const undecryptable = useSync((s) => s.undecryptable);
  const keptAside = useSync((s) => s.keptAside);
  const actions = useActions();
  const [form, setForm] = useState<'on' | 'change' | null>(null);
  const [code, setCode] = useState<string | null>(null);

  if (!signedIn) return <p className="settings__lead">{t('settings.signInToSeeEncryption')}</p>;
  if (status === 'none' || status === 'unlocking') return <p className="settings__lead">{t('encryption.checkingEncryption')}</p>;
  if (status === 'error') return <p className="settings__error">{t('encryption.couldNotReachTheKeyService')}</p>;

  const strict = record?.mode === 'strict';
  const enabled = status === 'unlocked' && !actions.anyBusy && record !== null;
  const submit = async (passphrase: string, keep: boolean) => {
    const next = await actions.run('passphrase', () => (form === 'change' ? changePassphrase(passphrase) : turnOnStrictMode(passphrase, keep)));
    if (next !== undefined) {
      setForm(null);
      setCode(next);
    }
  };

  return (
    <div className="encryption">
      {mismatch && (
        <p className="settings__warning" role="alert">
          {t('keys.serverKeyDiffers')}
        </p>
      )}
      {undecryptable > 0 && (
        <p className="settings__warning" role="status">
          {t('keys.itemsCouldNotBeDecrypted', { count: undecryptable })}
        </p>
      )}
      {keptAside > 0 && (
        <p className="settings__warning" role="status">
          {t('keys.itemsKeptAside', { count: keptAside })}
        </p>
      )}
      <p>
        {t('encryption.encryptedOnThisDevice')} {strict ? <strong>{t('encryption.strictModeUnlockWithSecret')}</strong> : t('encryption.keySealedWithServerSecret')}
      </p>
      <div className="settings__row">
        {strict ? (
          <>
            <button type="button" className="btn" disabled={!enabled} onClick={() => setForm('change')}>
              {t('encryption.changePassphrase')}
            </button>
            <button type="button" className="btn" disabled={!enabled} onClick={lockThisDevice}>
              {t('encryption.lockThisDevice')}
            </button>
            <button type="button" className="btn" disabled={!enabled} onClick={() => void actions.run('off', confirmTurnOff)}>
              {t('encryption.turnOffStrictMode2')}
            </button>
          </>
        ) : (
          <button type="button" className="btn btn--primary" disabled={!enabled} onClick={() => setForm('on')}>
            {t('encryption.turnOnStrictMode')}
          </button>
        )}
      </div>
      {escrowKey && (
        <div className="settings__block">
          <label className="settings__switch">
            <input
              type="checkbox"
              role="switch"
              checked={record?.escrow != null}
              disabled={!enabled}
              onChange={(e) => {
                const on = e.target.checked;
                void actions.run('escrow', () => setSupportRecovery(on));
              }}
            />
            {t('encryption.allowSupportRecovery')}
          </label>
          <p className="settings__hint">
            {t('encryption.founderCanRestore')} {t(strict ? 'encryption.turnOffForTrueZeroKnowledge' : 'encryption.standardModeSecondCopy')}
          </p>
        </div>
      )}
      <div className="settings__block">
        <h3 className="settings__subhead">{t('encryption.reminderTimes')}</h3>
        <p className="settings__hint">{t(strict ? 'encryption.reminderTimesStrict' : 'encryption.reminderTimesStandard')}</p>
      </div>
      {form && <PassphraseDialog change={form === 'change'} offerRecovery={escrowKey !== null} recoveryOn={record?.escrow != null} onSubmit={submit} onClose={() => setForm(null)} />}
      {code && <RecoveryCodeDialog code={code} onDone={() => setCode(null)} />}
    </div>
  );
}
