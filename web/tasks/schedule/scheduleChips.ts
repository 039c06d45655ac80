// What the calendar's items say and what a month cell's chips are made of: plain records, so one
// light chip element can show any kind and a month switch only rewrites its text and classes.
import { t } from '../../i18n';
import { formatTime, formatTimeRange, localizeDue, sessionLocal, type PlannedSession, type Task } from '../../model';
import { describeEventTime, dismissKey, type CalendarEvent } from '../../reminders';
import type { Preview } from './scheduleData';
import { sessionDragId } from './scheduleDrop';

export type ItemKind = 'task' | 'session' | 'preview' | 'event';

export const titleOf = (task: Task): string => task.title || t('taskRow.untitled');

/** The local "HH:MM" a task shows at (a due fixed to another zone converted); null without a time. */
export function taskTime(task: Task): string | null {
  return task.due?.time ? localizeDue(task.due).time : null;
}

/** The local "HH:MM" a session starts at. */
export const sessionTime = (session: PlannedSession): string => sessionLocal(session).time;

export function taskLabel(task: Task): string {
  const time = taskTime(task);
  return time ? `${titleOf(task)}, ${formatTime(time)}` : titleOf(task);
}

export function sessionLabel(task: Task, session: PlannedSession, worked: boolean): string {
  return `${t('schedule.sessionOf', { title: titleOf(task) })}, ${formatTimeRange(sessionTime(session), session.minutes)}${worked ? `, ${t('schedule.worked')}` : ''}`;
}

export function previewLabel(task: Task, preview: Preview): string {
  return [titleOf(task), preview.at.time ? formatTime(preview.at.time) : null, t('schedule.repeats')].filter(Boolean).join(', ');
}

export function eventLabel(event: CalendarEvent, day: string): string {
  return `${event.title}, ${describeEventTime(event, day)}`;
}

/** One chip of a month cell, everything it draws and what a click, a key, the menu or a drag on it acts on. */
export interface MonthChip {
  readonly kind: ItemKind;
  readonly label: string;
  readonly title: string;
  readonly time: string | null;
  readonly color: string;
  /** Class suffixes for its states other than being selected: done, worked, dismissed. */
  readonly states: readonly string[];
  /** The repeat mark before the title (a coming repeat) or after it (a repeating task). */
  readonly mark: 'before' | 'after' | null;
  /** The task it belongs to; null for an event. */
  readonly taskId: string | null;
  /** The event's key for selecting it; null for the others. */
  readonly eventKey: string | null;
  /** The drag item: the task, or the task and its session; null where the chip is not dragged. */
  readonly dragId: string | null;
  readonly sessionId: string | null;
  /** The day a coming repeat falls on. */
  readonly occurrence: string | null;
}

/** The task and the event picked on the page, if any. */
export interface Picked {
  readonly task: string | null;
  readonly event: string | null;
}

/** Whether a chip shows as picked: a task's or session's chip for the picked task, an event's for the picked event; a coming repeat never. */
export function chipSelected(chip: MonthChip, picked: Picked): boolean {
  if (chip.eventKey !== null) return chip.eventKey === picked.event;
  return chip.kind !== 'preview' && chip.taskId !== null && chip.taskId === picked.task;
}

const BASE = { states: [], mark: null, taskId: null, eventKey: null, dragId: null, sessionId: null, occurrence: null } as const;

export interface ChipSources {
  readonly day: string;
  readonly events: readonly CalendarEvent[];
  readonly tasks: readonly Task[];
  readonly sessions: readonly { readonly task: Task; readonly session: PlannedSession }[];
  readonly previews: readonly Preview[];
  /** How many of each group are shown, in that order. */
  readonly take: readonly number[];
  readonly eventColor: (event: CalendarEvent) => string;
  readonly isDismissed: (event: CalendarEvent) => boolean;
  readonly taskColor: (task: Task) => string;
  readonly worked: (task: Task, session: PlannedSession) => boolean;
}

const on = (flags: Readonly<Record<string, boolean>>): string[] => Object.keys(flags).filter((name) => flags[name]);

/** The shown chips of one day: its events, then tasks, sessions and coming repeats, each group cut to its share. */
export function cellChips(s: ChipSources): MonthChip[] {
  const [events = 0, tasks = 0, sessions = 0, previews = 0] = s.take;
  return [
    ...s.events.slice(0, events).map((event): MonthChip => ({
      ...BASE,
      kind: 'event',
      label: eventLabel(event, s.day),
      title: event.title,
      time: null,
      color: s.eventColor(event),
      states: on({ dismissed: s.isDismissed(event) }),
      eventKey: dismissKey(event),
    })),
    ...s.tasks.slice(0, tasks).map((task): MonthChip => ({
      ...BASE,
      kind: 'task',
      label: taskLabel(task),
      title: titleOf(task),
      time: taskTime(task) && formatTime(taskTime(task)!),
      color: s.taskColor(task),
      states: on({ done: task.status === 'done' }),
      mark: task.recurrence ? 'after' : null,
      taskId: task.id,
      dragId: task.id,
    })),
    ...s.sessions.slice(0, sessions).map(({ task, session }): MonthChip => {
      const worked = s.worked(task, session);
      return {
        ...BASE,
        kind: 'session',
        label: sessionLabel(task, session, worked),
        title: titleOf(task),
        // A month chip leaves the room to the title: the start is enough there, the label says the span.
        time: formatTime(sessionTime(session)),
        color: s.taskColor(task),
        states: on({ worked }),
        taskId: task.id,
        dragId: sessionDragId(task.id, session.id),
        sessionId: session.id,
      };
    }),
    ...s.previews.slice(0, previews).map((preview): MonthChip => ({
      ...BASE,
      kind: 'preview',
      label: previewLabel(preview.task, preview),
      title: titleOf(preview.task),
      time: preview.at.time ? formatTime(preview.at.time) : null,
      color: s.taskColor(preview.task),
      mark: 'before',
      taskId: preview.task.id,
      occurrence: preview.due.date,
    })),
  ];
}
