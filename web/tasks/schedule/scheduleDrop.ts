// What a drop on the calendar page does, decided apart from the pointer: a dragged task or planned
// session, the target under it and whether the copy key was held give one store change.
import { DAY_PATTERN, dueFromLocal, dueOnLocalDay, sessionDue, timeOfMinutes, type Due, type PlannedSession, type Task } from '../../model';

/** The drag id of a planned session: its task's id, "#" and the session's id. */
export function sessionDragId(taskId: string, sessionId: string): string {
  return `${taskId}#${sessionId}`;
}

export type ScheduleTarget =
  | { readonly kind: 'day'; readonly date: string; readonly minutes?: number }
  | { readonly kind: 'allDay'; readonly date: string }
  | { readonly kind: 'none' }
  | { readonly kind: 'list'; readonly listId: string | null };

/** The meaning of a drop target's name; null for a name the page does not draw. */
export function readScheduleTarget(target: string, minutes?: number): ScheduleTarget | null {
  if (target === 'none') return { kind: 'none' };
  if (target.startsWith('allday:')) {
    const date = target.slice('allday:'.length);
    return DAY_PATTERN.test(date) ? { kind: 'allDay', date } : null;
  }
  if (target.startsWith('list:')) {
    const id = target.slice('list:'.length);
    return id === '' ? null : { kind: 'list', listId: id === 'inbox' ? null : id };
  }
  if (!DAY_PATTERN.test(target)) return null;
  return minutes === undefined ? { kind: 'day', date: target } : { kind: 'day', date: target, minutes };
}

export type SchedulePlan =
  | { readonly kind: 'nothing' }
  | { readonly kind: 'moveToList'; readonly task: Task; readonly listId: string | null }
  | { readonly kind: 'moveSession'; readonly task: Task; readonly session: PlannedSession; readonly date: string; readonly time: string }
  | { readonly kind: 'duplicate'; readonly task: Task; readonly due: Due }
  | { readonly kind: 'schedule'; readonly task: Task; readonly due: Due | null; readonly clearReminders: boolean };

const NOTHING: SchedulePlan = { kind: 'nothing' };

/**
 * The due a task gets on a target; `undefined` where a task cannot go. The page shows days and
 * hours of this device: a due fixed to another zone keeps its zone and gets the day and time that
 * zone's clock shows at the dropped place.
 */
function dueOn(task: Task, target: ScheduleTarget): Due | null | undefined {
  if (target.kind === 'none') return null;
  if (target.kind === 'allDay') return { date: target.date, time: null };
  if (target.kind !== 'day') return undefined;
  // A day cell keeps the time: the due moves by whole days of its own calendar.
  if (target.minutes === undefined) return task.due?.time ? dueOnLocalDay(task.due, target.date) : { date: target.date, time: null };
  return dueFromLocal(target.date, timeOfMinutes(target.minutes), task.due?.time ? task.due.tz : null);
}

const sameDue = (a: Due | null, b: Due | null | undefined): boolean => (a?.date ?? null) === (b?.date ?? null) && (a?.time ?? null) === (b?.time ?? null);

/**
 * The one change a drop makes. `item` is a task id, or a task id, "#" and a session id; `copy`
 * is the copy key (Ctrl, or ⌘ on a Mac) held at the drop.
 */
export function planScheduleDrop(item: string, target: ScheduleTarget | null, copy: boolean, taskOf: (id: string) => Task | undefined): SchedulePlan {
  const hash = item.indexOf('#');
  const task = taskOf(hash < 0 ? item : item.slice(0, hash));
  if (!task || task.deleted || !target) return NOTHING;
  if (hash >= 0) {
    const session = task.sessions?.find((s) => s.id === item.slice(hash + 1));
    if (!session || target.kind !== 'day') return NOTHING;
    const to = target.minutes === undefined ? dueOnLocalDay(sessionDue(session), target.date) : dueFromLocal(target.date, timeOfMinutes(target.minutes), session.tz);
    return to.date === session.date && to.time === session.time ? NOTHING : { kind: 'moveSession', task, session, date: to.date, time: to.time! };
  }
  if (target.kind === 'list') return target.listId === task.listId ? NOTHING : { kind: 'moveToList', task, listId: target.listId };
  const due = dueOn(task, target);
  if (due === undefined) return NOTHING;
  if (copy && due) return { kind: 'duplicate', task, due };
  if (sameDue(due, task.due)) return NOTHING;
  return { kind: 'schedule', task, due, clearReminders: due === null || due.time === null };
}
