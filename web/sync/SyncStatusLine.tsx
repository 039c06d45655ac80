// The sync line of the account page: what sync is doing, a button to sync now, and the recent runs.
import { RefreshCw } from 'lucide-react';
import { useState } from 'react';
import { t } from '../i18n';
import { syncNow } from './app';
import { syncLogCopy, syncLogText, syncStatusText } from './statusText';
import { useSync } from './syncStore';

export function SyncStatusLine() {
  const status = useSync((s) => s.status);
  const error = useSync((s) => s.error);
  const lastSyncedAt = useSync((s) => s.lastSyncedAt);
  const log = useSync((s) => s.log);
  const [open, setOpen] = useState(false);
  const syncing = status === 'syncing';
  const problems = log.filter((e) => e.error).length;
  const toggle = open ? t('settings.hideSyncActivity') : t('settings.showSyncActivity');
  return (
    <section className="sync-status">
      <div className="sync-status__line">
        <span role="status" className="sync-status__text">
          {syncStatusText({ status, error, lastSyncedAt })}
        </span>
        <button type="button" className="btn" disabled={syncing} onClick={() => void syncNow()}>
          <RefreshCw size={14} aria-hidden="true" className={syncing ? 'sync-status__icon--turning' : undefined} />
          {t('common.syncNow')}
        </button>
      </div>
      {log.length > 0 && (
        <button type="button" className="link-btn sync-status__toggle" aria-expanded={open} onClick={() => setOpen(!open)}>
          {problems > 0 ? `${toggle} · ${t('settings.syncProblems', { count: problems })}` : toggle}
        </button>
      )}
      {open && (
        <>
          <ul className="sync-status__log">
            {log.map((entry) => (
              <li key={entry.id}>
                <time dateTime={new Date(entry.at).toISOString()}>{new Date(entry.at).toLocaleTimeString()}</time> {syncLogText(entry)}
                {entry.error && <span className="sync-status__error"> — {entry.error}</span>}
              </li>
            ))}
          </ul>
          <button type="button" className="btn sync-status__copy" onClick={() => void navigator.clipboard?.writeText(syncLogCopy(log))}>
            {t('settings.copyToClipboard')}
          </button>
        </>
      )}
    </section>
  );
}
