// What the account page says about sync: the status line, one line per log entry, and the text
// the activity list copies.
import { t } from '../i18n';
import type { SyncLogEntry, SyncState } from './syncStore';

export type TimeFormat = (ms: number) => string;

const localTime: TimeFormat = (ms) => new Date(ms).toLocaleTimeString();

export function syncStatusText(state: Pick<SyncState, 'status' | 'error' | 'lastSyncedAt'>, time: TimeFormat = localTime): string {
  switch (state.status) {
    case 'syncing':
      return t('common.syncing');
    case 'idle':
      return state.lastSyncedAt === null ? t('settings.upToDate') : t('settings.lastSynced', { time: time(state.lastSyncedAt) });
    case 'offline':
      return t('settings.offlineSyncsWhenBackOnline');
    case 'error':
      return t('account.syncErrorWith', { error: state.error ?? '' });
    case 'locked':
      return t('settings.lockedEnterPassphraseToSync');
    case 'throttled':
      return t('settings.syncingAgainInAMoment');
    case 'unauthorized':
      return t('settings.pleaseSignInAgain');
  }
}

const ENTRY_KEYS: Partial<Record<SyncLogEntry['status'], string>> = {
  offline: 'settings.offline',
  error: 'settings.error',
  unauthorized: 'account.signedOut',
  locked: 'settings.locked',
  throttled: 'settings.waiting',
};

export function syncLogText(entry: SyncLogEntry): string {
  const key = ENTRY_KEYS[entry.status];
  if (key) return t(key);
  if (entry.sent === 0 && entry.received === 0) return t('settings.noChanges');
  return [t('settings.syncSent', { count: entry.sent }), t('settings.syncReceived', { count: entry.received })].join(' · ');
}

/** One line per entry: the ISO time, the text and, when there is one, the error. */
export function syncLogCopy(log: readonly SyncLogEntry[]): string {
  return log.map((e) => `${new Date(e.at).toISOString()} ${syncLogText(e)}${e.error ? ` — ${e.error}` : ''}`).join('\n');
}
