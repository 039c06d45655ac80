import { Menu as MenuIcon } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import { t } from '../i18n';
import { DAY_NOTE_MAX, SETTINGS_ID, dayNotesByMonth, formatMonthYear, todayStr, type DayNote } from '../model';
import { store, useVesk } from '../store';
import { journalDate } from './journalText';
import { uiStore, useUi } from './uiStore';
import { useCommitOnUnmount } from './useCommitOnUnmount';
import { useNow } from './useNow';
import './todayPage.css';
import { IconButton } from '../ui';

const LIT_MS = 2000;

function EntryEditor({ note, onDone }: { readonly note: DayNote; readonly onDone: () => void }) {
  const [text, setText] = useState(note.text);
  const dropped = useRef(false);
  useCommitOnUnmount(() => {
    if (!dropped.current) store.getState().setDayNote(note.date, text);
  });
  return (
    <textarea
      rows={3}
      maxLength={DAY_NOTE_MAX}
      aria-label={t('journal.entryLabel', { date: note.date })}
      value={text}
      autoFocus
      onFocus={(e) => e.currentTarget.setSelectionRange(e.currentTarget.value.length, e.currentTarget.value.length)}
      onChange={(e) => setText(e.target.value)}
      onKeyDown={(e) => {
        if (e.key !== 'Escape') return;
        e.stopPropagation();
        dropped.current = true;
        onDone();
      }}
      onBlur={() => {
        if (!dropped.current) store.getState().setDayNote(note.date, text);
        onDone();
      }}
    />
  );
}

/** Every day note, newest first and grouped by month; an entry is edited in place. */
export default function JournalView() {
  const today = todayStr(useNow());
  const on = useVesk((s) => s.settings.get(SETTINGS_ID)?.journal === true);
  const notes = useVesk((s) => s.dayNotes);
  const journalAt = useUi((s) => s.journalAt);
  const [editing, setEditing] = useState<string | null>(null);
  const [lit, setLit] = useState<string | null>(null);
  const months = dayNotesByMonth(notes.values());
  const count = months.reduce((sum, month) => sum + month.notes.length, 0);

  useEffect(() => {
    if (!journalAt) return;
    document.getElementById(`journal-${journalAt.date}`)?.scrollIntoView({ block: 'center' });
    setLit(journalAt.date);
    const timer = setTimeout(() => setLit(null), LIT_MS);
    return () => clearTimeout(timer);
  }, [journalAt]);

  return (
    <main className="page page--journal" data-page="journal">
      <header className="journal__header">
        <IconButton label={t('journal.openMenu')} icon={MenuIcon} iconSize={18} onClick={() => uiStore.getState().setSidebarOpen(true)} />
        <h1>{t('journal.title')}</h1>
        {count > 0 && <span className="journal__count">{t('journal.count', { count })}</span>}
      </header>
      <div className="journal__scroll">
        {!on && (
          <p className="journal__note">
            {t('journal.off')}{' '}
            <button type="button" className="link-button" onClick={() => store.getState().updateSettings({ journal: true })}>
              {t('journal.turnOn')}
            </button>
          </p>
        )}
        {count === 0 ? (
          <p className="journal__note">{t('journal.empty')}</p>
        ) : (
          <>
            <p className="journal__hint">{t('journal.hint')}</p>
            {months.map((month) => (
              <section key={month.month} className="journal__month" aria-label={formatMonthYear(`${month.month}-01`)}>
                <h2>{formatMonthYear(`${month.month}-01`)}</h2>
                <ul>
                  {month.notes.map((note) => (
                    <li key={note.id} id={`journal-${note.date}`} className={note.date === lit ? 'journal__entry journal__entry--lit' : 'journal__entry'}>
                      <span className="journal__date">{journalDate(note.date, today)}</span>
                      {editing === note.date ? (
                        <EntryEditor note={note} onDone={() => setEditing(null)} />
                      ) : (
                        <button type="button" className="journal__text" onClick={() => setEditing(note.date)}>
                          {note.text}
                        </button>
                      )}
                    </li>
                  ))}
                </ul>
              </section>
            ))}
          </>
        )}
      </div>
    </main>
  );
}
