import { useMemo } from 'react';
import { t } from '../i18n';
import { dayNoteSnippet, searchDayNotes, todayStr } from '../model';
import { useVesk } from '../store';
import { journalDate, markedParts } from './journalText';
import { uiStore } from './uiStore';
import { useNow } from './useNow';
import './todayPage.css';

/** How many day notes match a search, for the list page's count. */
export function useJournalHits(query: string): number {
  const notes = useVesk((s) => s.dayNotes);
  return useMemo(() => searchDayNotes(notes.values(), query).length, [notes, query]);
}

/** The day notes that match a search, newest first, each opening the journal on its day. */
export function JournalMatches({ query }: { readonly query: string }) {
  const notes = useVesk((s) => s.dayNotes);
  const today = todayStr(useNow());
  const hits = useMemo(() => searchDayNotes(notes.values(), query), [notes, query]);
  if (hits.length === 0) return null;
  return (
    <section className="journal-matches" aria-label={t('journal.title')}>
      <h2>
        {t('journal.title')} <span className="journal-matches__count">{hits.length}</span>
      </h2>
      <ul>
        {hits.map((note) => (
          <li key={note.id}>
            <button type="button" className="journal-matches__hit" onClick={() => uiStore.getState().openJournal(note.date)}>
              <span className="journal-matches__date">{journalDate(note.date, today)}</span>
              <span className="journal-matches__snippet">{markedParts(dayNoteSnippet(note.text, query), query).map((part, i) => (part.match ? <mark key={i}>{part.text}</mark> : part.text))}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
