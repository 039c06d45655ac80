import { act } from 'react';
import { afterAll, beforeAll, describe, expect, it, vi } from 'vitest';
import { monthGrid, taskRowFrom, type Task } from '../../model';
import type { CalendarEvent } from '../../reminders';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';
import type { Preview } from './scheduleData';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';
import { MonthView } from './MonthView';

useReactHost();

// A tall cell, so every cell fits its four chips (the test page has no layout of its own).
const realBox = HTMLElement.prototype.getBoundingClientRect;
beforeAll(() => {
  HTMLElement.prototype.getBoundingClientRect = () => ({ x: 0, y: 0, top: 0, left: 0, right: 120, bottom: 200, width: 120, height: 200, toJSON: () => ({}) });
});
afterAll(() => {
  HTMLElement.prototype.getBoundingClientRect = realBox;
});

const NO_DRAG = { onPointerDown: () => undefined, onDragStart: () => undefined };
const NOW = new Date(2026, 5, 10, 12).getTime();
const task = (title: string, date: string, time: string | null = null): Task => taskRowFrom({ title, due: { date, time } }, { now: NOW, defaultReminders: [], sortOrder: 0, tags: [] });
const event = (title: string, date: string): CalendarEvent => {
  const start = new Date(`${date}T09:00`).getTime();
  return { id: `${title}@t`, sourceId: 'feed', title, start, end: start + 3_600_000, allDay: false, location: null, notes: null, url: null };
};

const dentist = task('Dentist', '2026-06-03', '10:00');
const invoice = task('Invoice', '2026-07-01');
const gym = task('Gym', '2026-06-04');
const DATA = {
  tasks: new Map<string, Task[]>([
    ['2026-06-03', [dentist]],
    ['2026-07-01', [invoice]],
  ]),
  events: new Map([['2026-06-03', [event('Standup', '2026-06-03')]]]),
  sessions: new Map([['2026-06-04', [{ task: gym, session: { id: 's1', date: '2026-06-04', time: '14:00', minutes: 60 } }]]]),
  previews: new Map<string, Preview[]>([['2026-07-02', [{ task: gym, due: { date: '2026-07-02', time: null } }]]]),
};

const tasks: ScheduleTaskData = {
  data: { byDay: DATA.tasks, unscheduled: [], overdue: [], repeating: [], shown: [] },
  previews: DATA.previews,
  sessions: DATA.sessions,
  colorOf: () => '',
  worked: () => false,
  warm: () => undefined,
};
const events: ScheduleEvents = { byDay: DATA.events, colorOf: () => 'red', isDismissed: () => false, warm: () => undefined };

function show(month: number, onToggleDay: (day: string) => void) {
  act(() =>
    root.render(
      <MonthView
        year={2026}
        month={month}
        days={monthGrid(2026, month, 1)}
        weekNumbers={false}
        today="2026-06-10"
        selectedDay={null}
        onToggleDay={onToggleDay}
        tasks={tasks}
        events={events}
        dragHandle={() => NO_DRAG}
      />,
    ),
  );
}

/** Each cell of the first row: its day's name and the names of the chips it shows. */
const firstRow = () =>
  [...host.querySelectorAll('[role="gridcell"]')]
    .slice(0, 7)
    .map((cell) => [cell.querySelector('.sched-cell__day')!.getAttribute('aria-label'), ...[...cell.querySelectorAll('[role="button"]')].map((chip) => chip.getAttribute('aria-label'))]);

describe('the month grid', () => {
  it('shows each day its own chips after the month turns, and a click names the day now in the cell', () => {
    const toggled = vi.fn();
    show(6, toggled);
    // June 2026 starts on a Monday; July's page starts on Monday 29 June, so the same places hold other days.
    expect(firstRow().slice(1, 4)).toEqual([['Tuesday, Jun 2'], ['Wednesday, Jun 3', 'Standup, 9:00–10:00 am', 'Dentist, 10:00 AM'], ['Thursday, Jun 4', 'Work session: Gym, 2:00–3:00 pm']]);
    show(7, toggled);
    expect(firstRow().slice(1, 4)).toEqual([['Tuesday, Jun 30'], ['Wednesday, Jul 1', 'Invoice'], ['Thursday, Jul 2', 'Gym, Repeats']]);
    act(() => host.querySelectorAll<HTMLButtonElement>('.sched-cell__day')[2]!.click());
    expect(toggled).toHaveBeenLastCalledWith('2026-07-01');
    show(6, toggled);
    expect(firstRow()[2]).toEqual(['Wednesday, Jun 3', 'Standup, 9:00–10:00 am', 'Dentist, 10:00 AM']);
  });
});
