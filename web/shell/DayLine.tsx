import { useState } from 'react';
import { t } from '../i18n';
import { DAY_NOTE_MAX, SETTINGS_ID, dayNoteFor, todayStr } from '../model';
import { store, useVesk } from '../store';
import { useCommitOnUnmount } from './useCommitOnUnmount';
import { useNow } from './useNow';
import './todayPage.css';

/** Today's journal line at the foot of the Today page. */
export function DayLine() {
  const now = useNow();
  const today = todayStr(now);
  const on = useVesk((s) => s.settings.get(SETTINGS_ID)?.journal === true);
  const stored = useVesk((s) => dayNoteFor([...s.dayNotes.values()], today));
  // While the field has the focus, stored changes do not overwrite the typing.
  const [typing, setTyping] = useState<string | null>(null);
  useCommitOnUnmount(() => {
    if (typing !== null) store.getState().setDayNote(today, typing);
  });
  if (!on) return null;
  return (
    <div className="day-line">
      <textarea
        rows={2}
        maxLength={DAY_NOTE_MAX}
        aria-label={t('journal.label')}
        placeholder={t('journal.placeholder')}
        value={typing ?? stored}
        onFocus={() => setTyping(stored)}
        onChange={(e) => setTyping(e.target.value)}
        onBlur={(e) => {
          store.getState().setDayNote(today, e.target.value);
          setTyping(null);
        }}
      />
    </div>
  );
}
