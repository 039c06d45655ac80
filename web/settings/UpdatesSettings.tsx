import { RefreshCw } from 'lucide-react';
import { APP_VERSION, checkForUpdate, installUpdate, useUpdater, type UpdaterState } from '../desktop';
import { t } from '../i18n';
import './updates.css';

/** The line under "You're on …" for each state of the updater. */
export function updateHint(s: Pick<UpdaterState, 'status' | 'version' | 'error' | 'store'>): string | null {
  switch (s.status) {
    case 'checking':
      return t('updater.checking');
    case 'upToDate':
      return t('updater.upToDate');
    case 'available':
    case 'downloading':
      return t('updater.quorvaneIsAvailable', { version: s.version ?? '' });
    case 'failed':
      return t('updater.couldNotCheck', { message: s.error ?? '' });
    case 'managed':
      return s.store ? t('updater.microsoftStore') : t('updater.managedInstall');
    default:
      return null;
  }
}

function UpdateControl() {
  const status = useUpdater((s) => s.status);
  if (status === 'managed') return null;
  if (status === 'available' || status === 'downloading') {
    const downloading = status === 'downloading';
    return (
      <button type="button" className="btn btn--primary" disabled={downloading} onClick={() => void installUpdate()}>
        {downloading ? t('updater.downloadingUpdate') : t('updater.updateAndRestart')}
      </button>
    );
  }
  const checking = status === 'checking';
  return (
    <button type="button" className="btn" disabled={checking} onClick={() => void checkForUpdate(true)}>
      <RefreshCw size={15} aria-hidden className={checking ? 'updates__icon updates__icon--turning' : 'updates__icon'} />
      {t('updater.checkForUpdates')}
    </button>
  );
}

/** The settings page "updates": the running version, what the last check found, and the control. */
export function UpdatesSettings() {
  const status = useUpdater((s) => s.status);
  const version = useUpdater((s) => s.version);
  const error = useUpdater((s) => s.error);
  const store = useUpdater((s) => s.store);
  const installed = useUpdater((s) => s.installed);
  const hint = updateHint({ status, version, error, store });
  return (
    <section className="updates" aria-label={t('settings.updates')}>
      <div className="updates__row">
        <div className="updates__text">
          <p className="updates__label">{t('updater.youreOn', { version: installed ?? APP_VERSION })}</p>
          {hint !== null && (
            <p className={status === 'failed' ? 'updates__hint updates__hint--failed' : 'updates__hint'} role="status">
              {hint}
            </p>
          )}
          {/* A refused install (a bad signature, a build without a key) stays on the page too. */}
          {status === 'available' && error !== null && (
            <p className="updates__hint updates__hint--failed" role="alert">
              {t('updater.updateFailed', { message: error })}
            </p>
          )}
        </div>
        <UpdateControl />
      </div>
      {status !== 'managed' && <p className="settings__hint">{t('updater.automaticNote')}</p>}
    </section>
  );
}

/** The red dot beside "Updates" in the settings navigation while a new version waits. */
export function UpdateDot() {
  const available = useUpdater((s) => s.status === 'available');
  return available ? <span className="updates__dot" title={t('updater.updateAvailable')} aria-label={t('updater.updateAvailable')} role="img" /> : null;
}
