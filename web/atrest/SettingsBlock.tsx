import { useEffect, useState } from 'react';
import { inDesktopShell } from '../desktop';
import { getLocale, t } from '../i18n';
import { keptCopies, type KeptCopy } from './keptCopies';
import { atRestMode } from './state';

/** A kept copy's line: when it was set aside and how large it is, in the page's language. */
export function keptCopyLine(copy: KeptCopy, locale: string = getLocale()): string {
  let date = '—';
  let size = `${Math.max(1, Math.round(copy.bytes / 1000))} kB`;
  try {
    if (copy.at !== null) date = new Intl.DateTimeFormat(locale, { dateStyle: 'medium', timeStyle: 'short' }).format(copy.at);
    size = new Intl.NumberFormat(locale, { style: 'unit', unit: 'kilobyte', maximumFractionDigits: 0 }).format(Math.max(1, copy.bytes / 1000));
  } catch {
    // the plain forms above
  }
  return t('atRest.keptCopy', { date, size });
}

/** The copies kept aside because no key at hand opens them, once read. */
function useKeptCopies(): KeptCopy[] {
  const [copies, setCopies] = useState<KeptCopy[]>([]);
  useEffect(() => {
    let live = true;
    keptCopies().then(
      (found) => live && setCopies(found),
      () => undefined,
    );
    return () => {
      live = false;
    };
  }, []);
  return copies;
}

function KeptCopies() {
  const copies = useKeptCopies();
  if (copies.length === 0) return null;
  return (
    <section aria-labelledby="at-rest-kept-title">
      <h4 id="at-rest-kept-title" className="settings__subhead">
        {t('atRest.keptTitle')}
      </h4>
      <p className="settings__hint">{t('atRest.keptHint')}</p>
      <ul aria-labelledby="at-rest-kept-title">
        {copies.map((copy, i) => (
          <li key={`${copy.at ?? 'x'}-${i}`}>{keptCopyLine(copy)}</li>
        ))}
      </ul>
    </section>
  );
}

/** The settings' "On this computer" group: whether the local copy is encrypted, and why not. */
export function AtRestSettingsBlock() {
  if (!inDesktopShell()) return null;
  const mode = atRestMode();
  const on = mode === 'on';
  const hint = on ? t('atRest.settingsOnHint') : mode === 'no-keychain' ? t('atRest.settingsNoKeychainHint') : t('atRest.settingsFailedHint');
  return (
    <section aria-labelledby="at-rest-settings-title">
      <h3 id="at-rest-settings-title" className="settings__subhead">
        {t('atRest.settingsTitle')}
      </h3>
      <p>
        <strong>{on ? t('atRest.settingsOn') : t('atRest.settingsOff')}</strong>
      </p>
      <p className="settings__hint">{hint}</p>
      <KeptCopies />
    </section>
  );
}

/** The note the data page's export group carries while exports leave the encrypted copy. */
export function atRestExportNote(signedIn: boolean): string | null {
  return atRestMode() === 'on' && !signedIn ? t('atRest.exportNote') : null;
}
