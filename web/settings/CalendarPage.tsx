import { Trash2 } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { t } from '../i18n';
import { exportCalendarFile } from './calendarExport';
import { addFeed, removeFeed, setFeedEnabled, setShowInLists, useCalendar, type FeedSource } from '../reminders';
import { useAuth } from '../sync';
import { IconButton } from '../ui';
import { TextField } from './TextField';

/** Subscribed calendars, whether their events show in the lists, and the calendar file of the tasks. */
export function CalendarPage() {
  return (
    <div className="calendar-settings">
      <FeedsBlock />
      <ExportBlock />
    </div>
  );
}

function FeedRow({ feed }: { readonly feed: FeedSource }) {
  return (
    <li className="calendar-settings__feed">
      <span className="calendar-settings__dot" style={feed.color ? { background: feed.color } : undefined} aria-hidden />
      <label className="settings__check calendar-settings__name">
        <input type="checkbox" checked={feed.enabled} onChange={(e) => setFeedEnabled(feed.id, e.target.checked)} aria-label={t('calendar.showFeed', { name: feed.name })} />
        <span>
          <span>{feed.name}</span>
          <span className="settings__hint calendar-settings__url">{feed.url}</span>
          {feed.error && <span className="settings__error">{feed.error}</span>}
        </span>
      </label>
      <IconButton label={t('calendar.removeFeed', { name: feed.name })} icon={Trash2} iconSize={16} onClick={() => removeFeed(feed.id)} />
    </li>
  );
}

function FeedsBlock() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const feeds = useCalendar((s) => s.feeds);
  const showInLists = useCalendar((s) => s.showInLists);
  const [link, setLink] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    if (link.trim() === '' || busy) return;
    setBusy(true);
    setError(null);
    try {
      await addFeed(link);
      setLink('');
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : t('calendar.couldNotReadThatCalendar'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <section className="calendar-settings__block" aria-labelledby="calendar-feeds-heading">
      <h3 id="calendar-feeds-heading" className="settings__subhead">
        {t('calendar.feeds')}
      </h3>
      <p className="settings__hint">{t('calendar.feedsHint')}</p>
      {feeds.length > 0 && (
        <ul className="calendar-settings__feeds">
          {feeds.map((feed) => (
            <FeedRow key={feed.id} feed={feed} />
          ))}
        </ul>
      )}
      {signedIn ? (
        <form className="settings__row" onSubmit={(e) => void submit(e)}>
          <TextField className="calendar-settings__link" type="url" label={t('calendar.feedLink')} value={link} onText={setLink} />
          <button type="submit" className="btn" disabled={busy || link.trim() === ''}>
            {t('calendar.subscribe')}
          </button>
        </form>
      ) : (
        <p className="settings__lead">{t('calendar.signInForFeeds')}</p>
      )}
      {error && (
        <p className="settings__error" role="alert">
          {error}
        </p>
      )}
      <label className="settings__check">
        <input type="checkbox" checked={showInLists} onChange={(e) => setShowInLists(e.target.checked)} />
        {t('calendar.showInLists')}
      </label>
    </section>
  );
}

function ExportBlock() {
  const [note, setNote] = useState<{ readonly text: string; readonly failed: boolean } | null>(null);
  const run = async () => {
    setNote(null);
    try {
      if (await exportCalendarFile()) setNote({ text: t('calendar.calendarFileSavedImportItInto'), failed: false });
    } catch {
      setNote({ text: t('calendar.exportFailed'), failed: true });
    }
  };
  return (
    <section className="settings__block calendar-settings__block" aria-labelledby="calendar-export-heading">
      <h3 id="calendar-export-heading" className="settings__subhead">
        {t('calendar.exportTitle')}
      </h3>
      <div className="settings__row">
        <button type="button" className="btn" onClick={() => void run()}>
          {t('calendar.exportIcs')}
        </button>
      </div>
      {note && (
        <p className={note.failed ? 'settings__error' : 'settings__lead'} role="status">
          {note.text}
        </p>
      )}
    </section>
  );
}
