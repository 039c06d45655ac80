import { t } from '../i18n';
import { keepUnreadableCopy } from './unreadable';
import { noticeLanguage, showBootNotice, systemDark, withKeyringHint } from './notices';
import { keyFromKeychain, restoreDone } from './shellCalls';

export type MissingKeyChoice = 'sign-in' | 'start-fresh';

export const SIGN_IN_FLAG = 'quorvane-at-rest-sign-in';
export const CARRY_ON_FLAG = 'quorvane-at-rest-carry-on';

/**
 * Keeps the data that no longer opens in a file, makes a new key and reloads; the application
 * then starts empty, with the old data set aside for a later recovery through the account.
 */
export async function carryOutMissingKeyChoice(choice: MissingKeyChoice, reload: () => void = () => location.reload()): Promise<void> {
  try {
    await keepUnreadableCopy();
    await restoreDone().catch(() => null);
    await keyFromKeychain(true);
    sessionStorage.setItem(choice === 'sign-in' ? SIGN_IN_FLAG : CARRY_ON_FLAG, '1');
  } catch (error) {
    console.error("Quorvane: couldn't start fresh", error);
  }
  reload();
}

export async function showMissingKeyScreen(
  hasRecords: boolean,
  carryOut: (choice: MissingKeyChoice) => void = (c) => void carryOutMissingKeyChoice(c),
): Promise<void> {
  await noticeLanguage(false);
  const reload = () => location.reload();
  const startFresh = { label: t('atRest.startFresh'), kind: 'link' as const, run: () => carryOut('start-fresh') };
  showBootNotice(
    hasRecords
      ? {
          dark: systemDark(),
          title: t('atRest.signInTitle'),
          body: withKeyringHint(t('atRest.missingBodyAccount')),
          buttons: [
            { label: t('atRest.signIn'), kind: 'primary', run: () => carryOut('sign-in') },
            { label: t('atRest.tryAgain'), kind: 'outlined', run: reload },
            startFresh,
          ],
        }
      : {
          dark: systemDark(),
          title: t('atRest.missingTitle'),
          body: withKeyringHint(t('atRest.missingBody')),
          buttons: [{ label: t('atRest.tryAgain'), kind: 'primary', run: reload }, startFresh],
        },
  );
}
