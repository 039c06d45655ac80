import { beforeEach, describe, expect, it } from 'vitest';
import { store } from '../store';
import { buildPanelFeed, resetMenuBar } from './menuBar';
import { widgetAgendaOn, type WidgetEvent, type WidgetTask } from './widgetFeed';

const DAY = '2026-03-29';

function task(id: string, sort: number, due: string | null, time: string | null = null): WidgetTask {
  return { id, title: id, day: DAY, due, time, timeLabel: null, dueLabel: null, priority: 0, sort };
}

function event(key: string, start: number, minutes: number, allDay = false): WidgetEvent {
  return { key, title: key, day: DAY, allDay, start, end: start + 3_600_000, timeLabel: null, minutes };
}

describe("a day's agenda", () => {
  it('puts overdue tasks first, then all-day events, untimed tasks, then the timed ones by minute, a task before an event', () => {
    const feed = {
      tasks: [task('timed 9:00', 0, DAY, '09:00'), task('untimed', 1, DAY), task('overdue', 2, '2026-03-27'), task('no due', 3, null), task('timed 8:00', 4, DAY, '08:00')],
      events: [event('event 9:00', 2, 540), event('all day', 1, -1, true), event('event 8:30', 3, 510)],
    };
    const order = widgetAgendaOn(feed, DAY, 0).map((item) => (item.kind === 'task' ? item.task.id : item.event.key));
    expect(order).toEqual(['overdue', 'all day', 'untimed', 'no due', 'timed 8:00', 'event 8:30', 'timed 9:00', 'event 9:00']);
  });

  it('leaves out timed events that are over, and tasks whose planned work ended before the day', () => {
    const feed = {
      tasks: [{ ...task('planned until yesterday', 0, null), until: '2026-03-28' }],
      events: [event('over', 0, 480), event('all day', 0, -1, true)],
    };
    expect(widgetAgendaOn(feed, DAY, 3_600_001).map((item) => (item.kind === 'task' ? item.task.id : item.event.key))).toEqual(['all day']);
  });
});

describe("a timed task's colour on the panel", () => {
  beforeEach(() => {
    resetMenuBar();
    store.getState().reset();
  });

  // Days on which a clock changes in Berlin, New York or Sydney; each runs in every zone.
  it.each(['2026-03-08', '2026-03-29', '2026-04-05', '2026-10-25'])('on %s turns to danger only once 09:00 is past', (day) => {
    const [y, m, d] = day.split('-').map(Number) as [number, number, number];
    store.getState().addTask({ title: 'Standup', due: { date: day, time: '09:00' } });
    const at = (h: number, min: number, s = 0) => {
      const { feed } = buildPanelFeed(new Date(y, m - 1, d, h, min, s).getTime());
      const row = feed.sections.find((section) => section.key === 'today')!.rows[0]!;
      return `${row.label} ${row.tone}`;
    };
    expect([at(8, 59), at(9, 0, 30), at(9, 1)]).toEqual(['9:00 AM muted', '9:00 AM muted', '9:00 AM danger']);
  });
});
