import { useState } from 'react';
import { t } from '../i18n';
import { SETTINGS_ID, validPasscodeHash } from '../model';
import { ask } from '../shell';
import { LockResetPanel, PasscodeFields, PasscodeForm, RELOCK_AFTER, isAppPasscode, lockNow, relockLabel, removeAppPasscode, setAppLockPrefs, setAppPasscode, useAppLock } from '../sharing';
import { useVesk } from '../store';
import { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';

const APP_RESET = { kind: 'app' } as const;

/** What the passcode row is doing: nothing, asking for a new one, or asking the current one first. */
type Step = { readonly kind: 'idle' } | { readonly kind: 'new'; readonly turnOn: boolean } | { readonly kind: 'verify'; readonly then: 'change' | 'remove' } | { readonly kind: 'forgot' };

const IDLE: Step = { kind: 'idle' };

async function removeAsking(): Promise<void> {
  const sure = await ask({ title: t('lock.passcodeRemove'), message: t('lock.passcodeRemoveConfirm'), confirmLabel: t('lock.passcodeRemove'), danger: true });
  if (sure !== false) removeAppPasscode();
}

function NewPasscode({ turnOn, onDone }: { readonly turnOn: boolean; readonly onDone: () => void }) {
  const [passcode, setPasscode] = useState<string | null>(null);
  const save = async () => {
    if (passcode === null) return;
    await setAppPasscode(passcode);
    if (turnOn) setAppLockPrefs({ app: true });
    onDone();
  };
  return (
    <SettingBlock more>
      <PasscodeFields onChange={setPasscode} />
      <div className="settings__row">
        <button type="button" className="btn btn--primary" disabled={passcode === null} onClick={() => void save()}>
          {t('lock.save')}
        </button>
        <button type="button" className="btn" onClick={onDone}>
          {t('common.cancel')}
        </button>
      </div>
    </SettingBlock>
  );
}

function PasscodeStep({ step, setStep }: { readonly step: Step; readonly setStep: (step: Step) => void }) {
  const done = () => setStep(IDLE);
  if (step.kind === 'new') return <NewPasscode turnOn={step.turnOn} onDone={done} />;
  if (step.kind === 'forgot') {
    return (
      <SettingBlock more>
        <LockResetPanel target={APP_RESET} onClose={done} />
      </SettingBlock>
    );
  }
  if (step.kind !== 'verify') return null;
  const verified = async (passcode: string) => {
    if (!(await isAppPasscode(passcode))) return false;
    if (step.then === 'change') setStep({ kind: 'new', turnOn: false });
    else {
      done();
      await removeAsking();
    }
    return true;
  };
  return (
    <SettingBlock more>
      <PasscodeForm label={t('lock.currentPasscode')} submitLabel={t('lock.continue')} onSubmit={verified} autoFocus />
      <div className="settings__row">
        <button type="button" className="link-btn" onClick={() => setStep({ kind: 'forgot' })}>
          {t('lock.forgot')}
        </button>
        <button type="button" className="btn" onClick={done}>
          {t('common.cancel')}
        </button>
      </div>
    </SettingBlock>
  );
}

/** The app lock on this computer, when it locks again, and the synced app passcode. */
export function LockPage() {
  const app = useAppLock((s) => s.app);
  const hideNames = useAppLock((s) => s.hideNames);
  const relockAfter = useAppLock((s) => s.relockAfter);
  const hasPasscode = useVesk((s) => validPasscodeHash(s.settings.get(SETTINGS_ID)?.lockPasscode));
  const [step, setStep] = useState<Step>(IDLE);
  const on = app && hasPasscode;

  const toggle = (next: boolean) => {
    if (next && !hasPasscode) return setStep({ kind: 'new', turnOn: true });
    setAppLockPrefs({ app: next });
  };

  return (
    <div className="lock-page">
      <p className="settings__lead">{t('lock.honest')}</p>
      <SettingGroup>
        <SettingRow
          toggle
          label={t('lock.appToggleComputer')}
          hint={
            <>
              {t('lock.appHintComputer')}
              {!hasPasscode && ` ${t('lock.appChoosePasscode')}`}
            </>
          }
        >
          <Switch label={t('lock.appToggleComputer')} checked={on} onChange={toggle} />
        </SettingRow>
        {on && (
          <SettingRow toggle label={t('lock.showNames')}>
            <Switch label={t('lock.showNames')} checked={!hideNames} onChange={(show) => setAppLockPrefs({ hideNames: !show })} />
          </SettingRow>
        )}
        <SettingRow label={t('lock.relockTitle')}>
          <select className="field field--small" aria-label={t('lock.relockTitle')} value={relockAfter} onChange={(e) => setAppLockPrefs({ relockAfter: Number(e.target.value) })}>
            {RELOCK_AFTER.map((seconds) => (
              <option key={seconds} value={seconds}>
                {relockLabel(seconds)}
              </option>
            ))}
          </select>
        </SettingRow>
        <SettingBlock>
          <button type="button" className="btn" onClick={lockNow}>
            {t('lock.lockNow')}
          </button>
        </SettingBlock>
      </SettingGroup>
      <SettingGroup title={t('lock.passcodeTitle')} note={t('lock.passcodeHint')}>
        <SettingRow label={t(hasPasscode ? 'lock.passcodeIsSet' : 'lock.passcodeNotSet')}>
          {hasPasscode ? (
            <>
              <button type="button" className="btn" onClick={() => setStep({ kind: 'verify', then: 'change' })}>
                {t('lock.passcodeChange')}
              </button>
              <button type="button" className="btn btn--danger" onClick={() => setStep({ kind: 'verify', then: 'remove' })}>
                {t('lock.passcodeRemove')}
              </button>
            </>
          ) : (
            <button type="button" className="btn" onClick={() => setStep({ kind: 'new', turnOn: false })}>
              {t('lock.passcodeSet')}
            </button>
          )}
        </SettingRow>
        <PasscodeStep step={step} setStep={setStep} />
      </SettingGroup>
    </div>
  );
}
