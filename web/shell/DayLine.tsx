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
  // While the field has the focus, stored changes do not overwrite the typing. The line belongs to
  // the day it was started on, even when it is left after midnight.
  const [typing, setTyping] = useState<{ readonly day: string; readonly text: string } | null>(null);
  useCommitOnUnmount(() => {
    if (typing !== null) store.getState().setDayNote(typing.day, typing.text);
  });
  if (!on) return null;
  return (
    <div className="day-line">
      <textarea
        rows={2}
        maxLength={DAY_NOTE_MAX}
        aria-label={t('journal.label')}
        placeholder={t('journal.placeholder')}
        value={typing?.text ?? stored}
        onFocus={() => setTyping({ day: today, text: stored })}
        onChange={(e) => setTyping({ day: typing?.day ?? today, text: e.target.value })}
        onBlur={(e) => {
          store.getState().setDayNote(typing?.day ?? today, e.target.value);
          setTyping(null);
        }}
      />
    </div>
  );
}
