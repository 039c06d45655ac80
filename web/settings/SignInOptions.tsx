import { useState, type FormEvent } from 'react';
import { t } from '../i18n';
import { SIGN_IN_PROVIDERS, startEmailSignIn, startSignIn, useAuth, verifyEmailSignIn, type SignInProvider } from '../sync';
import { useActions } from './actions';
import { codeDigits, looksLikeEmail } from './forms';
import { TextField } from './TextField';

const PROVIDER_LABEL: Readonly<Record<SignInProvider, string>> = {
  google: 'common.continueWithGoogle',
  apple: 'common.continueWithApple',
};

/** The provider buttons and the e-mail code form: a first sign-in or a re-authentication. */
export function SignInOptions() {
  const loading = useAuth((s) => s.status === 'loading');
  const actions = useActions();
  const [email, setEmail] = useState('');
  const [sentTo, setSentTo] = useState<string | null>(null);
  const [devCode, setDevCode] = useState<string | undefined>(undefined);
  const [code, setCode] = useState('');

  const sendCode = async (to: string) => {
    // startEmailSignIn records its own failure in the session's error line.
    try {
      const dev = await startEmailSignIn(to);
      setDevCode(dev);
      setSentTo(to);
      setCode('');
    } catch {
      // shown above the form
    }
  };
  const onAddress = (event: FormEvent) => {
    event.preventDefault();
    if (looksLikeEmail(email)) void actions.run('emailStart', () => sendCode(email.trim()));
  };
  const onCode = (event: FormEvent) => {
    event.preventDefault();
    if (sentTo === null || code.length !== 6) return;
    void actions.run('emailVerify', async () => {
      try {
        await verifyEmailSignIn(sentTo, code);
      } catch {
        // shown above the form
      }
    });
  };

  return (
    <div className="signin">
      <div className="signin__providers">
        {SIGN_IN_PROVIDERS.map((provider) => (
          <button key={provider} type="button" className="btn signin__provider" disabled={loading || actions.isBusy(provider)} onClick={() => void actions.run(provider, () => startSignIn(provider))}>
            {t(PROVIDER_LABEL[provider])}
          </button>
        ))}
      </div>
      <p className="signin__or">{t('account.orEmail')}</p>
      {sentTo === null ? (
        <form className="signin__form" onSubmit={onAddress}>
          <TextField type="email" autoComplete="email" label={t('emailSignIn.emailAddress')} value={email} onText={setEmail} />
          <button type="submit" className="btn btn--primary" disabled={!looksLikeEmail(email) || actions.isBusy('emailStart')}>
            {t('common.continueWithEMail')}
          </button>
        </form>
      ) : (
        <form className="signin__form signin__form--code" onSubmit={onCode}>
          <p className="signin__note">
            {t('settings.codeSent', { email: sentTo })}
            {devCode !== undefined && <> {t('emailSignIn.devServerTheCodeIs', { code: devCode })}</>}
          </p>
          <TextField
            className="signin__code"
            inputMode="numeric"
            autoComplete="one-time-code"
            label={t('emailSignIn.sixDigitCode')}
            placeholder="000000"
            value={code}
            onText={(typed) => setCode(codeDigits(typed))}
          />
          <button type="submit" className="btn btn--primary" disabled={code.length !== 6 || actions.isBusy('emailVerify')}>
            {t('common.signIn')}
          </button>
          <div className="signin__links">
            <button type="button" className="link-btn" onClick={() => void actions.run('emailStart', () => sendCode(sentTo))}>
              {t('common.sendANewCode')}
            </button>
            <button type="button" className="link-btn" onClick={() => setSentTo(null)}>
              {t('common.useADifferentAddress')}
            </button>
          </div>
        </form>
      )}
    </div>
  );
}
