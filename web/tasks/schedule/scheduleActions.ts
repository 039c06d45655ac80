// The store changes of the calendar page's drops, each with a toast that undoes it.
import { t } from '../../i18n';
import { formatDateLong, formatTime, formatTimeRange, localizeDue, sessionLocal, type Due } from '../../model';
import { uiStore } from '../../shell';
import { store } from '../../store';
import { changeWithUndo, moveWithUndo } from '../taskActions';
import type { SchedulePlan } from './scheduleDrop';

/** The long date, and the time when there is one, as this device shows them. */
export function whenText(due: Due): string {
  const { date, time } = localizeDue(due);
  return time === null ? formatDateLong(date) : `${formatDateLong(date)}, ${formatTime(time)}`;
}

/** Carries out a drop's plan; a change the store refuses shows no success. */
export function applySchedulePlan(plan: SchedulePlan): void {
  switch (plan.kind) {
    case 'nothing':
      return;
    case 'moveToList':
      moveWithUndo(plan.task, plan.listId);
      return;
    case 'moveSession': {
      const { task, session, date, time } = plan;
      const shown = sessionLocal({ ...session, date, time });
      const when = `${formatDateLong(shown.date)}, ${formatTimeRange(shown.time, session.minutes)}`;
      changeWithUndo(task, t('sessions.movedTo', { when }), () => store.getState().updateSession(task.id, session.id, { date, time }));
      return;
    }
    case 'duplicate': {
      const copy = store.getState().duplicateTask(plan.task.id, { due: plan.due });
      if (!copy) return;
      // The copy was never anything else: taking it back leaves nothing in the bin.
      uiStore.getState().showToast(t('schedule.duplicatedTo', { when: whenText(plan.due) }), { label: t('common.undo'), run: () => store.getState().deleteTask(copy.id, { bin: false }) });
      return;
    }
    case 'schedule': {
      const { task, due, clearReminders } = plan;
      const text = due ? t('schedule.scheduledFor', { when: whenText(due) }) : t('schedule.movedToUnscheduled');
      changeWithUndo(task, text, () => store.getState().updateTask(task.id, clearReminders ? { due, reminders: [] } : { due }));
      return;
    }
  }
}
