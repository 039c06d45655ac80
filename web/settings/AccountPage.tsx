import { useRef } from 'react';
import { t } from '../i18n';
import { Avatar, ask, pageLinks } from '../shell';
import { SyncStatusLine, api, cancelReauth, deleteAccountAndData, removeAvatar, setAvatar, signOutAccount, useAuth, type User } from '../sync';
import { toast, useActions } from './actions';
import { SignInOptions } from './SignInOptions';

async function confirmSignOut(): Promise<void> {
  const answer = await ask({
    title: t('settings.signOut'),
    message: t('settings.yourTasksStayOnThisDevice'),
    confirmLabel: t('common.signOut'),
    alternative: { label: t('common.signOutAndRemoveLocalData'), value: 'remove' },
  });
  if (answer === false) return;
  await signOutAccount({ removeLocalData: answer === 'remove' });
}

async function confirmSignOutOthers(): Promise<void> {
  const answer = await ask({
    title: t('common.signOutOtherDevices'),
    message: t('common.otherDevicesSignInAgain'),
    confirmLabel: t('common.signOutOtherDevices2'),
  });
  if (answer === false) return;
  await api.signOutOtherDevices();
  toast(t('common.otherDevicesSignedOut'));
}

/** Three questions, the last one asking for a typed word, before anything is deleted. */
async function confirmDelete(): Promise<void> {
  if ((await ask({ title: t('settings.deleteYourAccount'), message: t('settings.deleteYourAccountBody'), danger: true })) === false) return;
  const sure = await ask({
    title: t('account.absolutelySure'),
    message: t('account.absolutelySureBody'),
    confirmLabel: t('settings.yesDeleteEverything'),
    danger: true,
  });
  if (sure === false) return;
  const word = t('account.deleteTypeWord');
  const typed = await ask({
    title: t('account.deleteTypeTitle'),
    message: t('account.deleteTypeBody', { word }),
    confirmLabel: t('account.deleteMyAccount'),
    danger: true,
    mustType: word,
  });
  if (typed === false) return;
  await deleteAccountAndData();
}

/** The level badge, drawn by the celebrations, which load with it. */
function AccountBadgesSlot() {
  const { AccountBadges } = pageLinks();
  return <AccountBadges />;
}

function Profile({ user }: { readonly user: User }) {
  const actions = useActions();
  const picker = useRef<HTMLInputElement>(null);
  const picture = typeof user.avatarUrl === 'string' && user.avatarUrl !== '' ? user.avatarUrl : null;
  const onFile = (file: File | undefined) => {
    if (file) void actions.run('avatar', () => setAvatar(file));
  };

  return (
    <section className="account__profile">
      <button type="button" className="account__avatar" aria-label={t('auth.changePhoto')} title={t('auth.changePhoto')} onClick={() => picker.current?.click()}>
        <Avatar name={user.name} email={user.email} picture={picture} size={56} />
      </button>
      <input
        ref={picker}
        type="file"
        accept="image/*"
        hidden
        onChange={(e) => {
          onFile(e.target.files?.[0]);
          e.target.value = '';
        }}
      />
      <div className="account__who">
        <div className="account__name">{user.name || user.email}</div>
        <div className="account__email">{user.email}</div>
        <AccountBadgesSlot />
        {picture && (
          <button type="button" className="link-btn" disabled={actions.isBusy('removeAvatar')} onClick={() => void actions.run('removeAvatar', removeAvatar)}>
            {t('countdownPhoto.remove')}
          </button>
        )}
      </div>
      <button type="button" className="btn" disabled={actions.isBusy('signOut')} onClick={() => void actions.run('signOut', confirmSignOut)}>
        {t('common.signOut')}
      </button>
    </section>
  );
}

/** The fresh sign-in itself: the session's error line and the sign-in options. */
export function ReauthForm() {
  const error = useAuth((s) => s.error);
  return (
    <>
      {error && (
        <p className="settings__error" role="alert">
          {error}
        </p>
      )}
      <SignInOptions />
    </>
  );
}

/** The account page: sign in when signed out; the profile, re-authentication, sign-out and deletion when signed in. */
export function AccountPage() {
  const status = useAuth((s) => s.status);
  const user = useAuth((s) => s.user);
  const reauth = useAuth((s) => s.reauth);
  const error = useAuth((s) => s.error);
  const actions = useActions();

  if (status !== 'signed_in') {
    return (
      <div className="account">
        <p className="settings__lead">{t('account.signInIntro')}</p>
        {error && (
          <p className="settings__error" role="alert">
            {error}
          </p>
        )}
        <SignInOptions />
      </div>
    );
  }

  return (
    <div className="account">
      {reauth && (
        <section className="account__reauth" aria-label={t('keys.confirmItsYou')}>
          <h3 className="account__reauth-title">{t('keys.confirmItsYou')}</h3>
          <p>{t('keys.confirmBanner')}</p>
          <ReauthForm />
          <button type="button" className="btn" onClick={cancelReauth}>
            {t('common.cancel')}
          </button>
        </section>
      )}
      {user && <Profile user={user} />}
      <SyncStatusLine />
      <div className="settings__row account__danger">
        <button type="button" className="btn" disabled={actions.isBusy('others')} onClick={() => void actions.run('others', confirmSignOutOthers)}>
          {t('common.signOutOtherDevices2')}
        </button>
        <button type="button" className="btn btn--danger" disabled={actions.isBusy('delete')} onClick={() => void actions.run('delete', confirmDelete)}>
          {t('account.deleteAccount')}
        </button>
      </div>
    </div>
  );
}
