import { inDesktopShell } from '../desktop';
import { t } from '../i18n';
import { atRestMode } from './state';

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
    </section>
  );
}

/** The note the data page's export group carries while exports leave the encrypted copy. */
export function atRestExportNote(signedIn: boolean): string | null {
  return atRestMode() === 'on' && !signedIn ? t('atRest.exportNote') : null;
}
