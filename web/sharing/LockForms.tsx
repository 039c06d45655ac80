// The passcode fields and forms shared by the cover, the locked-list panel, the list editor and
// the settings page, and the panel that undoes a forgotten passcode through a fresh sign-in.
import { useEffect, useId, useRef, useState, type ComponentType, type FormEvent, type SyntheticEvent } from 'react';
import { t } from '../i18n';
import { cancelReauth, useAuth } from '../sync';
import { requestLockReset, type LockReset } from './appLock';
import { PASSCODE_MIN } from './passcode';
import './locks.css';

/** What the two fields say about a new passcode; the value counts only when it is null. */
export function passcodeProblem(first: string, second: string): string | null {
  if (first.length < PASSCODE_MIN) return t('lock.tooShort', { n: PASSCODE_MIN });
  if (first !== second) return t('lock.mismatch');
  return null;
}

/** Two password fields for a new passcode; reports the passcode once both agree, else null. */
export function PasscodeFields({ label, onChange }: { readonly label?: string; readonly onChange: (passcode: string | null) => void }) {
  const [first, setFirst] = useState('');
  const [second, setSecond] = useState('');
  const id = useId();
  const problem = passcodeProblem(first, second);
  const report = (a: string, b: string) => onChange(passcodeProblem(a, b) === null ? a : null);
  return (
    <div className="passcode-fields">
      <label className="passcode-fields__field">
        <span>{label ?? t('lock.newPasscode')}</span>
        <input
          type="password"
          autoComplete="new-password"
          aria-describedby={`${id}-problem`}
          value={first}
          onChange={(e) => {
            setFirst(e.target.value);
            report(e.target.value, second);
          }}
        />
      </label>
      <label className="passcode-fields__field">
        <span>{t('lock.confirmPasscode')}</span>
        <input
          type="password"
          autoComplete="new-password"
          aria-describedby={`${id}-problem`}
          value={second}
          onChange={(e) => {
            setSecond(e.target.value);
            report(first, e.target.value);
          }}
        />
      </label>
      <p id={`${id}-problem`} className="passcode-fields__problem" aria-live="polite">
        {(first !== '' || second !== '') && problem}
      </p>
    </div>
  );
}

export interface PasscodeFormProps {
  readonly label: string;
  readonly submitLabel?: string;
  /** Answers whether the passcode was right; a wrong one clears the field and says so. */
  readonly onSubmit: (passcode: string) => Promise<boolean>;
  readonly autoFocus?: boolean;
  /** Inside another form (an editor): a group whose Enter and button answer here, never the outer form. */
  readonly nested?: boolean;
}

/** One password field and its button. */
export function PasscodeForm({ label, submitLabel, onSubmit, autoFocus, nested }: PasscodeFormProps) {
  const [value, setValue] = useState('');
  const [wrong, setWrong] = useState(false);
  const [busy, setBusy] = useState(false);
  const field = useRef<HTMLInputElement>(null);
  const submit = async (event: SyntheticEvent) => {
    event.preventDefault();
    if (busy || value === '') return;
    setBusy(true);
    const right = await onSubmit(value).catch(() => false);
    setBusy(false);
    if (right) return;
    setValue('');
    setWrong(true);
    field.current?.focus();
  };
  const Frame = nested ? 'div' : 'form';
  return (
    <Frame className="passcode-form" role={nested ? 'group' : undefined} onSubmit={nested ? undefined : (e: FormEvent) => void submit(e)}>
      <label className="passcode-form__field">
        <span>{label}</span>
        <input
          ref={field}
          type="password"
          autoComplete="current-password"
          autoFocus={autoFocus}
          value={value}
          onChange={(e) => {
            setValue(e.target.value);
            setWrong(false);
          }}
          onKeyDown={nested ? (e) => e.key === 'Enter' && void submit(e) : undefined}
        />
      </label>
      <button type={nested ? 'button' : 'submit'} className="btn btn--primary" disabled={busy || value === ''} onClick={nested ? (e) => void submit(e) : undefined}>
        {submitLabel ?? t('lock.unlock')}
      </button>
      <p className="passcode-form__wrong" role="alert">
        {wrong && t('lock.wrong')}
      </p>
    </Frame>
  );
}

let ReauthPanel: ComponentType | null = null;

/** The account's sign-in form, shown in place by the reset panel; set by the page at start. */
export function setLockReauthPanel(panel: ComponentType): void {
  ReauthPanel = panel;
}

/** Undoes a forgotten passcode: a fresh sign-in opens the list, or removes the app passcode. */
export function LockResetPanel({ target, onClose }: { readonly target: LockReset; readonly onClose: () => void }) {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const reauth = useAuth((s) => s.reauth);
  const [asked, setAsked] = useState(false);
  useEffect(() => {
    if (asked && !reauth) onClose();
  }, [asked, reauth, onClose]);

  if (!signedIn) {
    return (
      <div className="lock-reset">
        <p>{t('lock.forgotNoWay')}</p>
        <button type="button" className="btn" onClick={onClose}>
          {t('common.cancel')}
        </button>
      </div>
    );
  }
  if (asked && reauth) {
    return (
      <div className="lock-reset">
        {ReauthPanel && <ReauthPanel />}
        <button type="button" className="btn" onClick={cancelReauth}>
          {t('common.cancel')}
        </button>
      </div>
    );
  }
  return (
    <div className="lock-reset">
      <p>{t(target.kind === 'openList' ? 'lock.forgotSignInOpen' : 'lock.forgotSignIn')}</p>
      <div className="lock-reset__buttons">
        <button
          type="button"
          className="btn btn--primary"
          onClick={() => {
            requestLockReset(target);
            setAsked(true);
          }}
        >
          {t('lock.signInAgain')}
        </button>
        <button type="button" className="btn" onClick={onClose}>
          {t('common.cancel')}
        </button>
      </div>
    </div>
  );
}
