import { X } from 'lucide-react';
import { useState } from 'react';
import { t } from '../../i18n';
import { SESSIONS_PER_TASK, addMinutesToTime, formatDateLong, formatMinutes, formatTime, sessionState, sessionWorkedMinutes, sessionsOf, type PlannedSession, type Task } from '../../model';
import { store, useVesk } from '../../store';
import { handToFocus } from '../focusPageLinks';
import { formatTimeSpan } from './detailRules';
import { DateField, IconButton, TimeField } from '../../ui';

export const SESSION_LENGTHS: readonly number[] = [30, 45, 60, 90, 120, 180, 240];

type Toast = (text: string, action?: { label: string; run: () => void }) => void;

function SessionForm({ task, today, now, showToast, onDone }: { readonly task: Task; readonly today: string; readonly now: number; readonly showToast: Toast; readonly onDone: () => void }) {
  const [date, setDate] = useState(task.due && task.due.date >= today ? task.due.date : today);
  const [time, setTime] = useState('09:00');
  const [minutes, setMinutes] = useState(60);
  const add = () => {
    const session = store.getState().addSession(task.id, { date, time, minutes });
    if (!session) {
      showToast(t('detail.sessionsFull', { count: SESSIONS_PER_TASK }));
      return;
    }
    showToast(t('detail.sessionAdded', { when: `${formatDateLong(date, now)} · ${formatTimeSpan(time, minutes)}` }), {
      label: t('detail.undo'),
      run: () => store.getState().removeSession(task.id, session.id),
    });
    onDone();
  };
  return (
    <div className="field-row">
      <DateField aria-label={t('detail.sessionDay')} value={date} min={today} onChange={(day) => day && setDate(day)} />
      <TimeField aria-label={t('detail.sessionStart')} value={time} onChange={(start) => start && setTime(start)} />
      <select aria-label={t('detail.sessionLength')} value={minutes} onChange={(e) => setMinutes(Number(e.target.value))}>
        {SESSION_LENGTHS.map((m) => (
          <option key={m} value={m}>
            {formatMinutes(m)}
          </option>
        ))}
      </select>
      <span className="hint">{`${formatTime(time)} → ${formatTime(addMinutesToTime(time, minutes))}`}</span>
      <button type="button" onClick={add}>
        {t('detail.addSession')}
      </button>
      <button type="button" onClick={onDone}>
        {t('common.cancel')}
      </button>
    </div>
  );
}

/** Planned work sessions: when, how they went, and planning another. */
export function SessionsField({ task, today, now, showToast, mayEdit }: { readonly task: Task; readonly today: string; readonly now: number; readonly showToast: Toast; readonly mayEdit: boolean }) {
  const focusSessions = useVesk((s) => s.focusSessions);
  const [adding, setAdding] = useState(false);
  const sessions = sessionsOf(task);
  if (!mayEdit && sessions.length === 0) return null;
  const remove = (session: PlannedSession) => {
    const removed = store.getState().removeSession(task.id, session.id);
    if (removed) showToast(t('detail.sessionRemoved'), { label: t('detail.undo'), run: () => store.getState().addSession(task.id, removed) });
  };
  const logWorked = (session: PlannedSession) => {
    const focusId = store.getState().logSessionAsWorked(task.id, session.id);
    if (focusId) showToast(t('detail.loggedAsWorked', { minutes: formatMinutes(session.minutes) }), { label: t('detail.undo'), run: () => store.getState().deleteFocusSession(focusId) });
  };
  return (
    <div className="task-detail__sessions">
      <span className="field-label">{sessions.length === 0 ? t('detail.sessions') : t('detail.sessionsCount', { count: sessions.length })}</span>
      <ul>
        {sessions.map((session) => {
          const state = sessionState(session, now);
          const worked = state === 'upcoming' ? 0 : sessionWorkedMinutes(task.id, session, focusSessions.values());
          return (
            <li key={session.id} className="field-row">
              <span className="field-row__label">{`${formatDateLong(session.date, now)} · ${formatTimeSpan(session.time, session.minutes)}`}</span>
              {state === 'now' && <span className="chip chip--on">{t('detail.sessionNow')}</span>}
              {state !== 'upcoming' && <span className="hint">{worked > 0 ? t('detail.worked', { minutes: formatMinutes(worked) }) : t('detail.noTimeLogged')}</span>}
              {state === 'past' && worked === 0 && (
                <button type="button" className="link-button" onClick={() => logWorked(session)}>
                  {t('detail.logAsWorked')}
                </button>
              )}
              {state !== 'past' && (
                <button type="button" className="link-button" onClick={() => handToFocus(task.id)}>
                  {t('taskDetail.focus')}
                </button>
              )}
              <IconButton label={t('detail.removeSession')} icon={X} small onClick={() => remove(session)} />
            </li>
          );
        })}
      </ul>
      {adding ? (
        <SessionForm task={task} today={today} now={now} showToast={showToast} onDone={() => setAdding(false)} />
      ) : (
        mayEdit &&
        sessions.length < SESSIONS_PER_TASK && (
          <span className="field-row">
            <button type="button" className="link-button" onClick={() => setAdding(true)}>
              {t('detail.addSession')}
            </button>
            {sessions.length === 0 && <span className="hint">{t('taskDetail.sessionsHint')}</span>}
          </span>
        )
      )}
    </div>
  );
}
