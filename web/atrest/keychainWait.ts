import { t } from '../i18n';
import { noticeLanguage, showBootNotice, systemDark } from './notices';
import { keyFromKeychain } from './shellCalls';

/**
 * How long the keychain may take to answer before the window says that it waits for it. A
 * keychain that answers at once shows nothing; one that shows a prompt (unlock, or choose a
 * password for a new keyring) takes longer, and the window must not stay blank meanwhile.
 */
export const KEYCHAIN_WAIT_NOTICE_MS = 400;

async function showKeychainWait(create: boolean): Promise<HTMLElement> {
  await noticeLanguage(false);
  return showBootNotice({
    dark: systemDark(),
    title: t(create ? 'atRest.keychainNewTitle' : 'atRest.keychainWaitTitle'),
    body: t(create ? 'atRest.keychainNewBody' : 'atRest.keychainWaitBody'),
    spinner: true,
  });
}

/**
 * The at-rest key from the keychain, with a notice over the window while the keychain takes its
 * time; the notice goes as soon as the keychain answers, whatever the answer.
 */
export async function keyWithWaitingNotice(create: boolean): Promise<string | null> {
  let answered = false;
  let notice: HTMLElement | null = null;
  const timer = setTimeout(() => {
    void showKeychainWait(create).then((el) => {
      if (answered) el.remove();
      else notice = el;
    });
  }, KEYCHAIN_WAIT_NOTICE_MS);
  try {
    return await keyFromKeychain(create);
  } finally {
    answered = true;
    clearTimeout(timer);
    (notice as HTMLElement | null)?.remove();
  }
}
