// The page's hooks over the data: everything the calendar draws for the days on screen, computed
// once per data change and range, never for a change of selection. What a range needs is kept per
// data version, so the months either side can be worked out while the page is idle and a switch
// only looks them up.
import { useEffect, useMemo } from 'react';
import { dismissKey, eventsByDay, useCalendar, type CalendarEvent } from '../../reminders';
import { useUi } from '../../shell';
import { useVesk } from '../../store';
import { SETTINGS_ID, sessionStart, sessionWorkedMinutes, type PlannedSession, type Task } from '../../model';
import { perRange, previewsByDay, scheduleSessions, scheduleTasks, taskColor, type ScheduleTasks } from './scheduleData';
import type { DayRange } from './scheduleRange';

export interface ScheduleEvents {
  readonly byDay: ReadonlyMap<string, readonly CalendarEvent[]>;
  readonly colorOf: (event: CalendarEvent) => string;
  readonly isDismissed: (event: CalendarEvent) => boolean;
  /** The events of any range by day, worked out once per data version: ahead of time, showing it later is a look-up. */
  readonly rangeOf: (range: DayRange) => ReadonlyMap<string, readonly CalendarEvent[]>;
}

const NO_EVENTS: readonly CalendarEvent[] = [];

interface ShownEvents {
  readonly events: readonly CalendarEvent[];
}

interface Repeats {
  readonly repeating: readonly Task[];
  readonly now: number;
}

const eventsIn = perRange((shown: ShownEvents, from, to) => eventsByDay(shown.events, from, to));
const previewsIn = perRange((repeats: Repeats, from, to) => previewsByDay(repeats.repeating, from, to, repeats.now));
const sessionsIn = perRange((data: ScheduleTasks, from, to) => scheduleSessions(data.shown, from, to));

/** The calendar events of the days from `from` to `to`, when the calendar shows events. */
export function useScheduleEvents(from: string, to: string): ScheduleEvents {
  const events = useCalendar((s) => s.events);
  const on = useCalendar((s) => s.showInSchedule);
  const feeds = useCalendar((s) => s.feeds);
  const mirrors = useCalendar((s) => s.mirrors);
  const hiddenMirrors = useCalendar((s) => s.hiddenMirrors);
  const dismissed = useCalendar((s) => s.dismissed);
  const base = useMemo(() => {
    const shownSources = new Set([...feeds.filter((f) => f.enabled).map((f) => f.id), ...mirrors.filter((m) => !hiddenMirrors.includes(m.id)).map((m) => m.id)]);
    const shown: ShownEvents = { events: on ? events.filter((e) => shownSources.has(e.sourceId)) : NO_EVENTS };
    const colors = new Map<string, string>([...feeds, ...mirrors].flatMap((s) => (s.color ? [[s.id, s.color] as const] : [])));
    return {
      shown,
      colorOf: (event: CalendarEvent) => colors.get(event.sourceId) ?? 'var(--accent)',
      isDismissed: (event: CalendarEvent) => dismissKey(event) in dismissed,
      rangeOf: ({ from: a, to: b }: DayRange) => eventsIn(shown, a, b),
    };
  }, [events, on, feeds, mirrors, hiddenMirrors, dismissed]);
  const byDay = base.rangeOf({ from, to });
  return useMemo(() => ({ byDay, colorOf: base.colorOf, isDismissed: base.isDismissed, rangeOf: base.rangeOf }), [byDay, base]);
}

/** The tasks, sessions and repeats of the days from `from` to `to`. */
export function useScheduleTasks(from: string, to: string, today: string, now: number) {
  const tasks = useVesk((s) => s.tasks);
  const lists = useVesk((s) => s.lists);
  const focus = useVesk((s) => s.focusSessions);
  const showDone = useVesk((s) => s.settings.get(SETTINGS_ID)?.calendarShowsDone === true);
  const hidden = useUi((s) => s.calendarHidden);
  const data = useMemo(() => scheduleTasks({ tasks, hidden, showDone, today, now }), [tasks, hidden, showDone, today, now]);
  const repeats = useMemo<Repeats>(() => ({ repeating: data.repeating, now }), [data, now]);
  // Any range's repeats and sessions, worked out once per data version, so a range worked out ahead is a look-up.
  const rangeOf = useMemo(
    () =>
      ({ from: a, to: b }: DayRange) => ({ previews: previewsIn(repeats, a, b), sessions: sessionsIn(data, a, b) }),
    [repeats, data],
  );
  const { previews, sessions } = rangeOf({ from, to });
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
  return useMemo(() => ({ data, previews, sessions, colorOf, worked, rangeOf }), [data, previews, sessions, colorOf, worked, rangeOf]);
}

export type ScheduleTaskData = ReturnType<typeof useScheduleTasks>;

/**
 * Works out the given ranges one by one while the page is idle; stops when the page moves on. No
 * job runs before the frame that shows what was just drawn: a job waits for the next frame and
 * then for an idle moment after it, or, where the page has no idle callbacks, for a task of its
 * own after that frame, so a switch's frame never waits for the work ahead of the next one.
 */
export function useWarmRanges(ranges: readonly DayRange[], warmers: readonly ((range: DayRange) => void)[]): void {
  useEffect(() => {
    let pending = ranges.flatMap((range) => warmers.map((warm) => () => warm(range)));
    let frame = 0;
    let handle = 0;
    const idle = typeof window.requestIdleCallback === 'function';
    const next = () => {
      const job = pending[0];
      if (!job) return;
      pending = pending.slice(1);
      job();
      schedule();
    };
    const afterFrame = () => {
      // A click in between is handled before the job: it has a task of its own.
      handle = idle ? window.requestIdleCallback(next, { timeout: 500 }) : window.setTimeout(next, 0);
    };
    const schedule = () => {
      if (pending.length) frame = window.requestAnimationFrame(afterFrame);
    };
    schedule();
    return () => {
      window.cancelAnimationFrame(frame);
      if (idle) window.cancelIdleCallback(handle);
      else window.clearTimeout(handle);
    };
  }, [ranges, warmers]);
}
