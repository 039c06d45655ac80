// The page's hook over the data: everything the calendar draws for the days on screen, computed
// once per data change and never for a change of selection.
import { useMemo } from 'react';
import { dismissKey, eventsByDay, useCalendar, type CalendarEvent } from '../../reminders';
import { useUi } from '../../shell';
import { useVesk } from '../../store';
import { SETTINGS_ID, sessionStart, sessionWorkedMinutes, type PlannedSession, type Task } from '../../model';
import { previewsByDay, scheduleSessions, scheduleTasks, taskColor } from './scheduleData';

export interface ScheduleEvents {
  readonly byDay: ReadonlyMap<string, readonly CalendarEvent[]>;
  readonly colorOf: (event: CalendarEvent) => string;
  readonly isDismissed: (event: CalendarEvent) => boolean;
}

const NO_EVENTS: readonly CalendarEvent[] = [];

/** The calendar events of the days from `from` to `to`, when the calendar shows events. */
export function useScheduleEvents(from: string, to: string): ScheduleEvents {
  const events = useCalendar((s) => s.events);
  const on = useCalendar((s) => s.showInSchedule);
  const feeds = useCalendar((s) => s.feeds);
  const mirrors = useCalendar((s) => s.mirrors);
  const hiddenMirrors = useCalendar((s) => s.hiddenMirrors);
  const dismissed = useCalendar((s) => s.dismissed);
  return useMemo(() => {
    const shownSources = new Set([...feeds.filter((f) => f.enabled).map((f) => f.id), ...mirrors.filter((m) => !hiddenMirrors.includes(m.id)).map((m) => m.id)]);
    const shown = on ? events.filter((e) => shownSources.has(e.sourceId)) : NO_EVENTS;
    const colors = new Map<string, string>([...feeds, ...mirrors].flatMap((s) => (s.color ? [[s.id, s.color] as const] : [])));
    return {
      byDay: eventsByDay(shown, from, to),
      colorOf: (event) => colors.get(event.sourceId) ?? 'var(--accent)',
      isDismissed: (event) => dismissKey(event) in dismissed,
    };
  }, [events, on, feeds, mirrors, hiddenMirrors, dismissed, from, to]);
}

/** The tasks, sessions and repeats of the days from `from` to `to`. */
export function useScheduleTasks(from: string, to: string, today: string, now: number) {
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const focus = useVesk((s) => s.focusSessions);
  const showDone = useVesk((s) => s.settings.get(SETTINGS_ID)?.calendarShowsDone === true);
  const hidden = useUi((s) => s.calendarHidden);
  const data = useMemo(() => scheduleTasks({ tasks, hidden, showDone, today, now }), [tasks, hidden, showDone, today, now]);
  const previews = useMemo(() => previewsByDay(data.repeating, from, to, now), [data, from, to, now]);
  const sessions = useMemo(() => scheduleSessions(data.shown, from, to), [data, from, to]);
  const colorOf = useMemo(() => {
    const memo = new Map<string, string>();
    return (task: Task) => {
      let color = memo.get(task.id);
      if (color === undefined) memo.set(task.id, (color = taskColor(task, lists)));
      return color;
    };
  }, [lists]);
  const worked = useMemo(
    () => (task: Task, session: PlannedSession) => sessionStart(session) + session.minutes * 60_000 <= now && sessionWorkedMinutes(task.id, session, focus.values()) > 0,
    [focus, now],
  );
  return { data, previews, sessions, colorOf, worked };
}

export type ScheduleTaskData = ReturnType<typeof useScheduleTasks>;
