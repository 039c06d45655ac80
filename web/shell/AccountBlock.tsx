// The sidebar's account block: who is signed in, what sync is doing, and the way to sync now.
import { memo } from 'react';
import { RefreshCw, Settings as SettingsIcon, User } from 'lucide-react';
import { useUpdater } from '../desktop';
import { t } from '../i18n';
import { timeAgo } from '../model';
import { syncNow, useAuth, useSync, type SyncState } from '../sync';
import { IconButton } from '../ui';
import { Avatar } from './Avatar';
import { pageLinks } from './pageLinks';
import { uiStore } from './uiStore';
import { useNow } from './useNow';

export interface AccountLine {
  readonly text: string;
  /** Sync is stuck and needs the person: shown in the warning colour. */
  readonly bad: boolean;
}

const BAD_WHILE_SIGNED_IN: ReadonlySet<SyncState['status']> = new Set(['error', 'offline', 'unauthorized', 'locked']);

/** The status line under the name: what sync is doing now, else what it last managed. */
export function accountLine(signedIn: boolean, sync: Pick<SyncState, 'status' | 'lastSyncedAt'>, now: number): AccountLine {
  const bad = signedIn && BAD_WHILE_SIGNED_IN.has(sync.status);
  const text = (): string => {
    if (sync.status === 'syncing') return t('common.syncing');
    if (!signedIn) return t('sidebar.signInToSync');
    switch (sync.status) {
      case 'offline':
        return t('settings.offline');
      case 'locked':
        return t('settings.locked');
      case 'unauthorized':
        return t('sidebar.signInAgain');
      case 'error':
        return t('sidebar.syncFailed');
      default:
        return sync.lastSyncedAt !== null ? t('sidebar.synced', { timeAgo: timeAgo(sync.lastSyncedAt, now) }) : t('sidebar.notSyncedYet');
    }
  };
  return { text: text(), bad };
}

/** What waits to be seen in the settings: an update first, then unread news. */
export type SettingsWaiting = 'updates' | 'news' | null;

export function settingsWaiting(updateWaiting: boolean, unreadNews: number): SettingsWaiting {
  return updateWaiting ? 'updates' : unreadNews > 0 ? 'news' : null;
}

/** Opens the settings on what waits, else where they were left. */
function openSettings(waiting: SettingsWaiting): void {
  if (waiting) uiStore.getState().setSettingsOpen(true, waiting);
  else uiStore.getState().setSettingsOpen(true);
}

function WaitingDot({ waiting, unreadNews }: { readonly waiting: SettingsWaiting; readonly unreadNews: number }) {
  if (!waiting) return null;
  const label = waiting === 'updates' ? t('updater.updateAvailable') : t('news.unread', { count: unreadNews });
  return <span className="sidebar__update-dot" role="img" aria-label={label} title={label} />;
}

/** The block at the foot of the sidebar: the account, its sync state and, when signed in, sync now. */
export const AccountBlock = memo(function AccountBlock() {
  const user = useAuth((s) => (s.status === 'signed_in' ? s.user : null));
  const status = useSync((s) => s.status);
  const lastSyncedAt = useSync((s) => s.lastSyncedAt);
  // "Synced 5 minutes ago" is read against the current minute.
  const minute = Math.floor(useNow() / 60_000) * 60_000;
  const updateWaiting = useUpdater((s) => s.status === 'available');
  const unreadNews = pageLinks().useUnreadNews();
  const waiting = settingsWaiting(updateWaiting, unreadNews);
  const signedIn = user !== null;
  const line = accountLine(signedIn, { status, lastSyncedAt }, minute);
  const name = signedIn ? user.name?.trim() || user.email || t('common.account') : t('common.settings');
  return (
    <div className="sidebar__account" role="group" aria-label={t('common.account')}>
      <button type="button" className="sidebar__account-main" onClick={() => openSettings(signedIn ? null : waiting)}>
        {signedIn ? (
          <Avatar name={user.name ?? null} email={user.email} picture={user.avatarUrl ?? null} size={30} />
        ) : (
          <span className="sidebar__avatar" aria-hidden>
            <User size={16} />
          </span>
        )}
        <span className="sidebar__account-text">
          <span className="sidebar__account-name">{name}</span>
          <span className={line.bad ? 'sidebar__account-status sidebar__account-status--bad' : 'sidebar__account-status'}>{line.text}</span>
        </span>
        {!signedIn && <WaitingDot waiting={waiting} unreadNews={unreadNews} />}
      </button>
      {signedIn && (
        <>
          <IconButton
            // Named by what sync is doing as well, so the status is heard with the control.
            label={t('sidebar.syncTitle', { status: line.text })}
            icon={RefreshCw}
            iconSize={15}
            disabled={status === 'syncing'}
            onClick={() => void syncNow()}
          />
          <span className="sidebar__account-settings">
            <IconButton label={t('common.settings')} icon={SettingsIcon} iconSize={15} onClick={() => openSettings(waiting)} />
            <WaitingDot waiting={waiting} unreadNews={unreadNews} />
          </span>
        </>
      )}
    </div>
  );
});
