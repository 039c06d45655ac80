// What happened in a shared list, newest first under local day headings, and the header button
// that counts what is new to the reader.
import { History } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../../i18n';
import { activityForShare, localeTag, timeAgo, type Activity, type List } from '../../model';
import { describeActivity, memberOf, useShares } from '../../sharing';
import { useVesk } from '../../store';
import { IconButton } from '../../ui';
import { Avatar } from '../Avatar';
import { ModalDialog } from '../ModalDialog';
import { uiStore, useUi } from '../uiStore';
import { useNow } from '../useNow';
import { activityByDay, activitySubject, freshActivityCount, freshCountLabel, isFreshActivity } from './activityView';
import './share.css';

/** The share's entries, newest first; follows the store and the share's member list. */
function useShareActivity(shareId: string | null | undefined): readonly Activity[] {
  const activity = useVesk((s) => s.activity);
  return useMemo(() => (shareId ? activityForShare(activity.values(), shareId) : []), [activity, shareId]);
}

function fullTime(at: number): string {
  try {
    return new Intl.DateTimeFormat(localeTag(), { dateStyle: 'full', timeStyle: 'short' }).format(at);
  } catch {
    return new Date(at).toLocaleString();
  }
}

function ActivityRow({
  entry,
  shareId,
  me,
  seenAt,
  now,
  onOpen,
}: {
  readonly entry: Activity;
  readonly shareId: string;
  readonly me: string | null;
  readonly seenAt: number;
  readonly now: number;
  readonly onOpen: (taskId: string) => void;
}) {
  const subject = activitySubject(entry);
  const person = subject ? memberOf(shareId, subject) : null;
  const nameOf = (id: string) => {
    const m = memberOf(shareId, id);
    return m ? m.name || m.email : null;
  };
  const fresh = isFreshActivity(entry, seenAt, me);
  return (
    <li className={fresh ? 'activity__row activity__row--fresh' : 'activity__row'}>
      <Avatar name={person?.name ?? (entry.kind === 'member.joined' ? entry.title : null)} email={person?.email ?? null} picture={person?.avatarUrl ?? null} size={26} />
      <span className="activity__text">
        {fresh && <span className="activity__fresh" role="img" aria-label={t('activity.new')} />}
        {describeActivity(entry, { me, nameOf })}
      </span>
      <time className="activity__time" dateTime={new Date(entry.createdAt).toISOString()} title={fullTime(entry.createdAt)}>
        {timeAgo(entry.createdAt, now)}
      </time>
      {entry.taskId && (
        <button type="button" className="btn" onClick={() => onOpen(entry.taskId!)}>
          {t('common.open')}
        </button>
      )}
    </li>
  );
}

/** Mounted once by the frame; shows itself for the list the UI store names. */
export function ListActivityDialog() {
  const listId = useUi((s) => s.activityListId);
  const list = useVesk((s) => (listId ? s.lists.get(listId) : undefined));
  const me = useVesk((s) => s.currentUserId);
  const seenAt = useUi((s) => (listId ? (s.listSeen[listId] ?? 0) : 0));
  // The share's members name the people in the rows.
  useShares((s) => s.shares);
  const now = useNow();
  const shareId = list && !list.deleted ? list.shareId : null;
  const entries = useShareActivity(shareId);
  const days = useMemo(() => activityByDay(entries, now), [entries, now]);
  const open = !!listId && !!list && !list.deleted;
  const close = () => {
    if (listId) uiStore.getState().markListSeen(listId);
    uiStore.getState().openActivity(null);
  };
  const openTask = (taskId: string) => {
    close();
    if (listId) uiStore.getState().setView({ kind: 'list', id: listId });
    uiStore.getState().selectTask(taskId);
  };
  return (
    <ModalDialog open={open} title={list ? t('activity.activityIn', { name: list.name }) : undefined} width={520} className="dialog--activity" onClose={close}>
      {open &&
        shareId &&
        (days.length === 0 ? (
          <p className="activity__empty">{t('activity.nothingHasHappenedInThisList')}</p>
        ) : (
          days.map((day) => (
            <section key={day.day} className="activity__day" aria-label={day.heading}>
              <h3 className="activity__heading">{day.heading}</h3>
              <ul className="activity__rows">
                {day.entries.map((entry) => (
                  <ActivityRow key={entry.id} entry={entry} shareId={shareId} me={me} seenAt={seenAt} now={now} onOpen={openTask} />
                ))}
              </ul>
            </section>
          ))
        ))}
    </ModalDialog>
  );
}

/** The list header's way into the activity, with the count of entries new to the reader. */
export function ListActivityButton({ list }: { readonly list: List }) {
  const me = useVesk((s) => s.currentUserId);
  const seenAt = useUi((s) => s.listSeen[list.id] ?? 0);
  const entries = useShareActivity(list.shareId);
  const fresh = useMemo(() => freshActivityCount(entries, seenAt, me), [entries, seenAt, me]);
  if (!list.shareId) return null;
  const label = fresh > 0 ? t('activity.buttonWithNew', { count: freshCountLabel(fresh) }) : t('activity.button');
  return (
    <span className="activity-button">
      <IconButton label={label} icon={History} iconSize={18} onClick={() => uiStore.getState().openActivity(list.id)} />
      {fresh > 0 && (
        <span className="activity-button__count" aria-hidden>
          {freshCountLabel(fresh)}
        </span>
      )}
    </span>
  );
}
