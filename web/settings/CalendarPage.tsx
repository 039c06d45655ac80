import { RefreshCw, Trash2 } from 'lucide-react';
import { useState, type FormEvent } from 'react';
import { t } from '../i18n';
import { mergeSettings, SETTINGS_ID, timeAgo, WEEKDAY_LONG } from '../model';
import {
  addFeed,
  feedReminderMinutes,
  refresh,
  removeFeed,
  renameFeed,
  setFeedEnabled,
  setFeedReminder,
  setMirrorHidden,
  setShowInLists,
  setShowInSchedule,
  undismissAll,
  useCalendar,
  type FeedSource,
  type MirrorSource,
} from '../reminders';
import { uiStore } from '../shell';
import { useVesk } from '../store';
import { useAuth } from '../sync';
import { IconButton } from '../ui';
import { exportCalendarFile } from './calendarExport';
import { MinutesChoice } from './MinutesChoice';
import { EVENT_REMINDER_CHOICES, FEED_REMINDER_CHOICES } from './notificationRules';
import { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
import { TextField } from './TextField';
import { updateSettings, useSettings } from './useSettings';
import './calendarSettings.css';

function FeedRow({ feed, fallback }: { readonly feed: FeedSource; readonly fallback: number | null }) {
  const [name, setName] = useState(feed.name);
  const commitName = () => {
    const next = name.trim();
    if (next && next !== feed.name) renameFeed(feed.id, next);
    else setName(feed.name);
  };
  return (
    <li className="calendar-settings__feed">
      <span className="calendar-settings__dot" style={feed.color ? { background: feed.color } : undefined} aria-hidden />
      <input type="checkbox" checked={feed.enabled} onChange={(e) => setFeedEnabled(feed.id, e.target.checked)} aria-label={t('calendar.showFeed', { name: feed.name })} />
      <span className="calendar-settings__name">
        <input
          className="field field--small calendar-settings__rename"
          aria-label={t('calendar.renameFeed', { name: feed.name })}
          value={name}
          onChange={(e) => setName(e.target.value)}
          onBlur={commitName}
          onKeyDown={(e) => e.key === 'Enter' && (e.target as HTMLInputElement).blur()}
        />
        {feed.error ? <span className="settings__error">{feed.error}</span> : <span className="settings__hint calendar-settings__url">{feed.url}</span>}
      </span>
      <MinutesChoice
        label={t('calendar.feedReminders', { name: feed.name })}
        choices={FEED_REMINDER_CHOICES}
        value={feedReminderMinutes(feed, fallback)}
        onChange={(m) => setFeedReminder(feed.id, m)}
        off={t('calendar.noReminders')}
      />
      <IconButton label={t('calendar.removeFeed', { name: feed.name })} icon={Trash2} iconSize={16} onClick={() => removeFeed(feed.id)} />
    </li>
  );
}

/** The subscribed calendars: their rows, the link field, and whether their events show. */
export function CalendarSourcesSettings() {
  const signedIn = useAuth((s) => s.status === 'signed_in');
  const feeds = useCalendar((s) => s.feeds);
  const loading = useCalendar((s) => s.loading);
  const showInLists = useCalendar((s) => s.showInLists);
  const showInSchedule = useCalendar((s) => s.showInSchedule);
  const dismissedCount = useCalendar((s) => Object.keys(s.dismissed).length);
  const fallback = useVesk((s) => mergeSettings(s.settings.get(SETTINGS_ID)).calendarReminderMinutes);
  const [link, setLink] = useState('');
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);

  const submit = async (e: FormEvent) => {
    e.preventDefault();
    if (link.trim() === '' || busy) return;
    setBusy(true);
    setError(null);
    try {
      const feed = await addFeed(link);
      setLink('');
      uiStore.getState().showToast(t('calendarEvents.added', { name: feed.name }));
    } catch (failure) {
      setError(failure instanceof Error && failure.message ? failure.message : t('calendar.couldNotReadThatCalendar'));
    } finally {
      setBusy(false);
    }
  };

  return (
    <SettingBlock>
      <div className="calendar-settings__block">
        <div className="calendar-settings__head">
          <div>
            <h4 className="calendar-settings__title">{t('calendar.subscriptions')}</h4>
            <p className="settings__hint">{t('calendar.feedsHint')}</p>
          </div>
          {feeds.length > 0 && (
            <button type="button" className="btn calendar-settings__again" disabled={loading} aria-busy={loading} onClick={() => void refresh(true)}>
              <RefreshCw size={14} className={loading ? 'spin' : undefined} aria-hidden />
              {t('calendar.readAgain')}
            </button>
          )}
        </div>
        {!signedIn ? (
          <p className="settings__lead">{t('calendar.signInToAddACalendar')}</p>
        ) : (
          <>
            {feeds.length > 0 && (
              <ul className="calendar-settings__feeds">
                {feeds.map((feed) => (
                  <FeedRow key={feed.id} feed={feed} fallback={fallback} />
                ))}
              </ul>
            )}
            <form className="settings__row" onSubmit={(e) => void submit(e)}>
              <TextField className="calendar-settings__link" type="url" label={t('calendar.feedLink')} placeholder={t('calendar.feedLinkPlaceholder')} value={link} onText={setLink} />
              <button type="submit" className="btn" disabled={busy || link.trim() === ''}>
                {busy ? t('calendar.reading') : t('calendar.add')}
              </button>
            </form>
            {error && (
              <p className="settings__error" role="alert">
                {error}
              </p>
            )}
            <p className="settings__hint">{t('calendarEvents.whereTheLinkIs')}</p>
          </>
        )}
        {feeds.length > 0 && (
          <>
            <label className="settings__check">
              <input type="checkbox" checked={showInLists} onChange={(e) => setShowInLists(e.target.checked)} />
              {t('calendar.showInLists')}
            </label>
            <label className="settings__check">
              <input type="checkbox" checked={showInSchedule} onChange={(e) => setShowInSchedule(e.target.checked)} />
              {t('calendar.showInSchedule')}
            </label>
            {dismissedCount > 0 && (
              <button type="button" className="link-btn" onClick={undismissAll}>
                {t('calendarEvents.showDismissed', { count: dismissedCount })}
              </button>
            )}
          </>
        )}
      </div>
    </SettingBlock>
  );
}

function MirrorRow({ mirror, hidden }: { readonly mirror: MirrorSource; readonly hidden: boolean }) {
  return (
    <li className="calendar-settings__feed">
      <span className="calendar-settings__dot" style={mirror.color ? { background: mirror.color } : undefined} aria-hidden />
      <span className="calendar-settings__name">
        <span>
          {mirror.name} · {mirror.deviceName}
        </span>
        <span className="settings__hint">{t('calendar.updated', { when: timeAgo(mirror.writtenAt) })}</span>
      </span>
      <Switch checked={!hidden} label={t('calendar.showFeed', { name: mirror.name })} onChange={(on) => setMirrorHidden(mirror.id, !on)} />
    </li>
  );
}

/** The calendars the user's phones share, each shown or hidden on this device. */
export function MirroredCalendarsSettings() {
  const mirrors = useCalendar((s) => s.mirrors);
  const hidden = useCalendar((s) => s.hiddenMirrors);
  if (mirrors.length === 0) return null;
  return (
    <SettingBlock>
      <div className="calendar-settings__block">
        <h4 className="calendar-settings__title">{t('calendar.fromYourPhones')}</h4>
        <p className="settings__hint">{t('calendar.fromYourPhonesHint')}</p>
        <ul className="calendar-settings__feeds">
          {mirrors.map((m) => (
            <MirrorRow key={m.id} mirror={m} hidden={hidden.includes(m.id)} />
          ))}
        </ul>
      </div>
    </SettingBlock>
  );
}

function ExportRow() {
  const [note, setNote] = useState<{ readonly text: string; readonly failed: boolean } | null>(null);
  const run = async () => {
    setNote(null);
    try {
      if (await exportCalendarFile()) setNote({ text: t('calendar.fileSavedImportElsewhere'), failed: false });
    } catch {
      setNote({ text: t('calendar.exportFailed'), failed: true });
    }
  };
  return (
    <>
      <SettingRow label={t('calendar.exportRow')} hint={t('calendar.exportHint')}>
        <button type="button" className="btn" onClick={() => void run()}>
          {t('calendar.export')}
        </button>
      </SettingRow>
      {note && (
        <SettingBlock more>
          <p className={note.failed ? 'settings__error' : 'settings__lead'} role="status">
            {note.text}
          </p>
        </SettingBlock>
      )}
    </>
  );
}

/** Event reminders, the calendar view, the calendars shown, and the tasks as a calendar file. */
export function CalendarSettings() {
  const settings = useSettings();
  return (
    <div className="settings__page calendar-settings">
      <SettingGroup title={t('calendar.reminders')}>
        <SettingRow label={t('calendar.beforeEachEvent')}>
          <MinutesChoice
            label={t('calendar.beforeEachEvent')}
            choices={EVENT_REMINDER_CHOICES}
            value={settings.calendarReminderMinutes}
            onChange={(m) => updateSettings({ calendarReminderMinutes: m })}
          />
        </SettingRow>
      </SettingGroup>
      <SettingGroup title={t('calendar.calendarView')}>
        <SettingRow label={t('calendar.weekStartsOn')}>
          <select className="field field--small" aria-label={t('calendar.weekStartsOn')} value={settings.weekStartsOn} onChange={(e) => updateSettings({ weekStartsOn: Number(e.target.value) })}>
            <option value={1}>{WEEKDAY_LONG[1]}</option>
            <option value={0}>{WEEKDAY_LONG[0]}</option>
          </select>
        </SettingRow>
        <SettingRow label={t('calendar.showWeekNumbers')} toggle>
          <Switch checked={settings.showWeekNumbers} onChange={(on) => updateSettings({ showWeekNumbers: on })} />
        </SettingRow>
      </SettingGroup>
      <SettingGroup title={t('calendar.calendarsShownHere')}>
        <CalendarSourcesSettings />
        <MirroredCalendarsSettings />
      </SettingGroup>
      <SettingGroup title={t('calendar.yourTasksInOtherApps')}>
        <ExportRow />
        <SettingRow label={t('calendar.phoneCalendars')} hint={t('calendar.phoneCalendarsHint')} />
      </SettingGroup>
    </div>
  );
}
