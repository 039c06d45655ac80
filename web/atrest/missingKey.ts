import { get } from 'idb-keyval';
import { t } from '../i18n';
import { SNAPSHOT_KEY } from '../store';
import { noticeLanguage, showBootNotice, systemDark, withKeyringHint } from './notices';
import { keyFromKeychain, restoreDone } from './shellCalls';
import { isEncryptedSnapshot, setAsideUnreadableSnapshot } from './snapshot';
import { keepWhatDoesNotOpen, showKeepFailed } from './wrongKey';

export type MissingKeyChoice = 'sign-in' | 'start-fresh';

export const SIGN_IN_FLAG = 'quorvane-at-rest-sign-in';
export const CARRY_ON_FLAG = 'quorvane-at-rest-carry-on';

/**
 * Keeps the data that no longer opens in a file, makes a new key and reloads; the application
 * then starts empty, with the old data set aside for a later recovery through the account. When
 * the file could not be kept nothing else happens (the parked copy stays, no key is made) and
 * the screen says so.
 */
export async function carryOutMissingKeyChoice(choice: MissingKeyChoice, reload: () => void = () => location.reload()): Promise<void> {
  try {
    if (!(await keepWhatDoesNotOpen())) {
      showKeepFailed(reload);
      return;
    }
    // Moved aside now, so that the new key's start finds nothing it cannot open.
    const stored: unknown = await get(SNAPSHOT_KEY);
    if (isEncryptedSnapshot(stored)) await setAsideUnreadableSnapshot(stored);
    await restoreDone().catch(() => null);
    await keyFromKeychain(true);
    sessionStorage.setItem(choice === 'sign-in' ? SIGN_IN_FLAG : CARRY_ON_FLAG, '1');
  } catch (error) {
    console.error("Quorvane: couldn't start fresh", error);
  }
  reload();
}

export async function showMissingKeyScreen(hasRecords: boolean, carryOut: (choice: MissingKeyChoice) => void = (c) => void carryOutMissingKeyChoice(c)): Promise<void> {
  await noticeLanguage(false);
  const reload = () => location.reload();
  const startFresh = { label: t('atRest.startFresh'), kind: 'link' as const, run: () => carryOut('start-fresh') };
  showBootNotice(
    hasRecords
      ? {
          dark: systemDark(),
          title: t('atRest.signInTitle'),
          body: withKeyringHint(t('atRest.missingBodyAccount')),
          buttons: [{ label: t('atRest.signIn'), kind: 'primary', run: () => carryOut('sign-in') }, { label: t('atRest.tryAgain'), kind: 'outlined', run: reload }, startFresh],
        }
      : {
          dark: systemDark(),
          title: t('atRest.missingTitle'),
          body: withKeyringHint(t('atRest.missingBody')),
          buttons: [{ label: t('atRest.tryAgain'), kind: 'primary', run: reload }, startFresh],
        },
  );
}
