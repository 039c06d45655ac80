import { inDesktopShell } from '../desktop';
import { t } from '../i18n';
import { CARRY_ON_FLAG, SIGN_IN_FLAG } from './missingKey';
import { showBootNotice, systemDark } from './notices';
import { atRestKeyId } from './recovery';
import { pairsOrEmpty } from './shellCalls';
import { unreadableSnapshotKeys } from './snapshot';
import { atRestMode, rawKey } from './state';

export const CARRY_ON_EMPTY_KEY = 'quorvane.atRest.carryOnEmpty';

/** The start-up opens the account page after the missing-key screen's sign-in choice. */
export function takeAtRestSignInRequest(): boolean {
  try {
    const asked = sessionStorage.getItem(SIGN_IN_FLAG) === '1';
    sessionStorage.removeItem(SIGN_IN_FLAG);
    return asked;
  } catch {
    return false;
  }
}

/** Copies set aside wait, and another key's record could open them once signed in. */
export async function shouldOfferAtRestSignIn(): Promise<boolean> {
  const key = rawKey();
  if (!inDesktopShell() || !key || atRestMode() !== 'on') return false;
  try {
    if (sessionStorage.getItem(CARRY_ON_FLAG) === '1') {
      sessionStorage.removeItem(CARRY_ON_FLAG);
      localStorage.setItem(CARRY_ON_EMPTY_KEY, '1');
    }
    if (localStorage.getItem(CARRY_ON_EMPTY_KEY) === '1') return false;
  } catch {
    return false;
  }
  const id = atRestKeyId(key);
  if (!(await pairsOrEmpty('at_rest_recovery_list')).some(([rid]) => rid !== id)) return false;
  if ((await pairsOrEmpty('at_rest_unreadable_list')).length > 0) return true;
  try {
    return (await unreadableSnapshotKeys()).length > 0;
  } catch {
    return false;
  }
}

let offer: HTMLElement | null = null;

export function showAtRestSignInOffer(signIn: () => void): void {
  if (offer) return;
  offer = showBootNotice({
    dark: systemDark(),
    title: t('atRest.signInTitle'),
    body: t('atRest.missingBodyAccount'),
    buttons: [
      {
        label: t('atRest.signIn'),
        kind: 'primary',
        run: () => {
          hideAtRestSignInOffer();
          signIn();
        },
      },
      {
        label: t('atRest.startFresh'),
        kind: 'link',
        run: () => {
          localStorage.setItem(CARRY_ON_EMPTY_KEY, '1');
          hideAtRestSignInOffer();
        },
      },
    ],
  });
}

export function hideAtRestSignInOffer(): void {
  offer?.remove();
  offer = null;
}
