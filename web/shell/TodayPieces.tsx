import { X } from 'lucide-react';
import { useMemo } from 'react';
import { t } from '../i18n';
import {
  SETTINGS_ID,
  dayLoad,
  deadlinePaceOn,
  deadlinesSoon,
  describeDeadline,
  dismissDeadlinesSoon,
  formatMinutes,
  formatTime,
  isoWeekKey,
  notDismissedToday,
  plannedAfterDeadline,
  toTimeStr,
  todayStr,
  asArray,
  type Task,
  type TaskSeq,
} from '../model';
import { store, useVesk } from '../store';
import { weekNoteWeek } from './todayRules';
import { uiStore } from './uiStore';
import { useNow } from './useNow';
import './todayPage.css';
import { IconButton } from '../ui';

/** What is still planned for today and what was focused. */
export function DayLoadLine() {
  const now = useNow();
  const tasks = useVesk((s) => s.tasks);
  const focusSessions = useVesk((s) => s.focusSessions);
  const load = useMemo(() => dayLoad({ tasks, focusSessions }, todayStr(now), now), [tasks, focusSessions, now]);
  if (load.remainingMinutes <= 0 && load.focusMinutes <= 0) return null;
  return (
    <p className="day-load">
      {load.remainingMinutes > 0 && (
        <span title={t('today.estimated', { estimated: load.estimated, count: load.open })}>
          <b>{formatMinutes(load.remainingMinutes)}</b> {t('today.stillPlanned')}
          {load.finishBy !== null && t('today.doneBy', { finish: formatTime(toTimeStr(load.finishBy)) })}
        </span>
      )}
      {load.focusMinutes > 0 && <span>{t('today.focusedToday', { minutes: formatMinutes(load.focusMinutes) })}</span>}
    </p>
  );
}

/** "Week N" on the first day of the week, until dismissed. */
export function WeekNote() {
  const today = todayStr(useNow());
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  const week = settings ? weekNoteWeek(settings, today) : null;
  if (week === null) return null;
  return (
    <p className="week-note">
      {t('today.week', { week })}
      <IconButton label={t('today.dismissWeek')} icon={X} iconSize={14} onClick={() => store.getState().updateSettings({ weekNoteDismissedTo: isoWeekKey(today) })} />
    </p>
  );
}

/** The tasks the deadlines-soon card lists: close deadlines the page does not already show. */
export function useDeadlinesSoon(shown: TaskSeq, on = true): Task[] {
  const now = useNow();
  const tasks = useVesk((s) => s.tasks);
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  return useMemo(() => {
    if (!on || !deadlinePaceOn(settings)) return [];
    return notDismissedToday(deadlinesSoon(tasks, asArray(shown), now), settings?.deadlinesSoonDismissed, now);
  }, [on, settings, shown, tasks, now]);
}

/** Deadlines of the next days that the page does not already show. */
export function DeadlinesSoon({ shown }: { readonly shown: TaskSeq }) {
  const now = useNow();
  const settings = useVesk((s) => s.settings.get(SETTINGS_ID));
  const soon = useDeadlinesSoon(shown);
  if (soon.length === 0) return null;
  return (
    <section className="deadlines-soon" aria-label={t('today.deadlinesSoon')}>
      <h2>{t('today.deadlinesSoon')}</h2>
      <IconButton
        label={t('today.hideUntilTomorrow')}
        icon={X}
        iconSize={14}
        className="deadlines-soon__close"
        onClick={() => {
          store.getState().updateSettings({ deadlinesSoonDismissed: dismissDeadlinesSoon(soon, settings?.deadlinesSoonDismissed, now) });
          uiStore.getState().showToast(t('today.hiddenForToday'));
        }}
      />
      <ul>
        {soon.map((task) => (
          <li key={task.id}>
            <button type="button" className="deadlines-soon__row" onClick={() => uiStore.getState().selectTask(task.id)}>
              <span>{task.title || t('today.untitled')}</span>
              <span className="deadlines-soon__when">{[describeDeadline(task, now), plannedAfterDeadline(task) ? t('today.plannedAfter') : ''].filter(Boolean).join(' · ')}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
