// What a ring says: the hidden texts for tasks whose titles may not be shown, and the body of a
// planned-session ring.
import { t } from '../i18n';
import { formatDateShort, formatTimeRange, isLockedList, sessionLocal, type List, type PlannedSession, type Task } from '../model';

export interface ReminderText {
  readonly title: string;
  readonly body: string;
}

/** The texts of a ring that must not name its task. */
export function hiddenReminderText(): ReminderText {
  return { title: t('lock.reminderTitle'), body: t('lock.reminderBody') };
}

/** Whether a ring may show the task's title: never while names are hidden, else not for a locked list that hides them. */
export function reminderMayName(task: Task, lists: ReadonlyMap<string, List>, hideNames: boolean): boolean {
  if (hideNames) return false;
  const list = task.listId ? lists.get(task.listId) : undefined;
  return !isLockedList(list) || list.lockShowsNames === true;
}

/** "Work session {date} · {range}", the date relative to `now`, on this device's clock. */
export function sessionBody(session: PlannedSession, now: number): string {
  const minutes = typeof session.minutes === 'number' && session.minutes > 0 ? session.minutes : 30;
  const at = sessionLocal(session);
  return t('sessions.reminderBody', { date: formatDateShort(at.date, now), range: formatTimeRange(at.time, minutes) });
}
