import { t } from '../i18n';
import { isOwnKey, openStoredValue, rawLocalStorage, SEALED_PREFIX } from './localValues';
import { noticeLanguage, showBootNotice, systemDark } from './notices';
import { toStandardBase64 } from './cipher';
import { keepInterimKey } from './shellCalls';
import { holdWrites, rawKey, releaseWrites } from './state';
import { keepUnreadableCopy } from './unreadable';

/** The program's values sealed under some key and not opening with `key` (none opens without one). */
export function unopenedValues(key: Uint8Array | null = rawKey()): string[] {
  return rawLocalStorage.keys().filter((k) => {
    const v = isOwnKey(k) ? rawLocalStorage.get(k) : null;
    return v !== null && v.startsWith(SEALED_PREFIX) && openStoredValue(k, v, key) === null;
  });
}

/** Sealed program values exist and not one of them opens with the key the page holds. */
export function valuesUnderAnotherKey(): boolean {
  const own = rawLocalStorage.keys().filter((k) => isOwnKey(k) && (rawLocalStorage.get(k) ?? '').startsWith(SEALED_PREFIX));
  return own.length > 0 && unopenedValues().length === own.length;
}

/**
 * Keeps the data that does not open in a file of the data folder and, once it reads back there,
 * removes the program values that do not open, so that they are neither taken for data under
 * another key at every start nor written over unkept. False (nothing removed) when the file was
 * not kept. `only` limits the snapshot entries kept, as for `keepUnreadableCopy`.
 */
export async function keepWhatDoesNotOpen(only?: readonly string[]): Promise<boolean> {
  if (!(await keepUnreadableCopy(only))) return false;
  for (const k of unopenedValues()) rawLocalStorage.remove(k);
  return true;
}

/**
 * What is written from now on is sealed with the keychain's key of today, while the data kept
 * aside waits for its own: the keychain keeps today's key beside it, so that both open once the
 * other key is back in the keychain. Without it the work of this session would stay behind then.
 */
export async function keepTodaysKeyAside(): Promise<void> {
  const key = rawKey();
  if (key && !(await keepInterimKey(toStandardBase64(key)))) {
    console.error("Quorvane: the keychain didn't keep today's key beside the data kept aside");
  }
}

/** Says that the old data could not be kept, so nothing was changed; the person may try again. */
export function showKeepFailed(reload: () => void = () => location.reload()): void {
  for (const layer of document.querySelectorAll('[data-at-rest-notice]')) layer.remove();
  showBootNotice({
    dark: systemDark(),
    title: t('atRest.keepFailedTitle'),
    body: t('atRest.keepFailedBody'),
    buttons: [{ label: t('atRest.tryAgain'), kind: 'primary', run: reload }],
  });
}

let shown: HTMLElement | null = null;

/**
 * Says at once that the stored data does not open with the keychain's key: it is kept aside and
 * nothing was deleted. The application's writes wait meanwhile. "Try again" reloads (after the
 * right key is back in the keychain, its start brings the data back); "Continue without them"
 * keeps the data in a file first and lets the application carry on without it.
 */
export async function showWrongKeyNotice(reload: () => void = () => location.reload()): Promise<void> {
  if (shown) return;
  holdWrites();
  shown = document.createElement('div');
  await noticeLanguage(true);
  const carryOn = async () => {
    const layer = shown;
    if (!(await keepWhatDoesNotOpen())) {
      // Writes stay held: nothing lands over what could not be kept.
      showKeepFailed(reload);
      return;
    }
    await keepTodaysKeyAside();
    layer?.remove();
    releaseWrites();
  };
  shown = showBootNotice({
    dark: systemDark(),
    title: t('atRest.wrongKeyTitle'),
    body: t('atRest.wrongKeyBody'),
    buttons: [
      { label: t('atRest.tryAgain'), kind: 'primary', run: reload },
      { label: t('atRest.continueWithout'), kind: 'outlined', run: () => void carryOn() },
    ],
  });
}

/** The notice stands (tests). */
export function wrongKeyNoticeShown(): boolean {
  return shown !== null && shown.isConnected;
}
