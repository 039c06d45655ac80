import { act } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { monthGrid, taskRowFrom, type Task } from '../../model';
import { calendarStore, dismissKey, type CalendarEvent } from '../../reminders';
import { uiStore } from '../../shell';
import { taskMenuStore } from '../taskMenuState';
import { afterSteps, host, root, useReactHost } from '../../../tests/kit/reactHost';
import type { Preview } from './scheduleData';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';
import { MonthView } from './MonthView';

useReactHost();

const pressed = vi.fn();
const dragHandle = vi.fn((_id: string, _title: string) => ({ onPointerDown: pressed, onDragStart: () => undefined }));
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
  previews: new Map<string, Preview[]>([['2026-07-02', [{ task: gym, due: { date: '2026-07-02', time: null }, at: { date: '2026-07-02', time: null } }]]]),
};

const tasks: ScheduleTaskData = {
  data: { byDay: DATA.tasks, unscheduled: [], overdue: [], repeating: [], shown: [] },
  previews: DATA.previews,
  sessions: DATA.sessions,
  colorOf: () => '',
  worked: () => false,
  rangeOf: () => ({ previews: DATA.previews, sessions: DATA.sessions }),
};
const events: ScheduleEvents = { byDay: DATA.events, colorOf: () => 'red', isDismissed: () => false, rangeOf: () => DATA.events };

function show(month: number, onToggleDay: (day: string) => void, shown = true) {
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
        dragHandle={dragHandle}
        shown={shown}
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

describe('the month chips', () => {
  const standup = DATA.events.get('2026-06-03')![0]!;
  beforeEach(() => {
    uiStore.setState(uiStore.getInitialState(), true);
    calendarStore.setState({ selectedEvent: null });
    taskMenuStore.setState(taskMenuStore.getInitialState(), true);
    dragHandle.mockClear();
    pressed.mockClear();
  });
  const chip = (label: string) => host.querySelector<HTMLElement>(`[role="button"][aria-label="${label}"]`)!;
  const fire = (el: HTMLElement, type: 'click' | 'contextmenu' | 'keydown' | 'pointerdown') =>
    act(() => {
      const init = { bubbles: true, cancelable: true, clientX: 5, clientY: 6, button: 0 };
      el.dispatchEvent(type === 'keydown' ? new KeyboardEvent(type, { ...init, key: 'Enter' }) : type === 'pointerdown' ? new PointerEvent(type, init) : new MouseEvent(type, init));
    });

  it.each<[string, number, string, 'click' | 'contextmenu' | 'keydown', () => unknown, unknown]>([
    ['a task chip is picked by a click', 6, 'Dentist, 10:00 AM', 'click', () => uiStore.getState().selectedTaskId, dentist.id],
    ['and by Enter', 6, 'Dentist, 10:00 AM', 'keydown', () => uiStore.getState().selectedTaskId, dentist.id],
    ['a session chip picks its task', 6, 'Work session: Gym, 2:00–3:00 pm', 'click', () => uiStore.getState().selectedTaskId, gym.id],
    ['an event chip picks the event', 6, 'Standup, 9:00–10:00 am', 'click', () => calendarStore.getState().selectedEvent, dismissKey(standup)],
    [
      'a session chip opens its task menu for the session',
      6,
      'Work session: Gym, 2:00–3:00 pm',
      'contextmenu',
      () => [taskMenuStore.getState().taskId, taskMenuStore.getState().sessionId],
      [gym.id, 's1'],
    ],
    ['a coming repeat opens its menu for its day on a click', 7, 'Gym, Repeats', 'click', () => [taskMenuStore.getState().taskId, taskMenuStore.getState().occurrence], [gym.id, '2026-07-02']],
    ['an event keeps the usual context menu', 6, 'Standup, 9:00–10:00 am', 'contextmenu', () => taskMenuStore.getState().taskId, null],
  ])('%s', (_name, month, label, action, read, expected) => {
    show(month, () => undefined);
    fire(chip(label), action);
    expect(read()).toEqual(expected);
  });

  it('shows the picked task as pressed and leaves the day unpicked', () => {
    const toggled = vi.fn();
    show(6, toggled);
    fire(chip('Dentist, 10:00 AM'), 'click');
    expect(chip('Dentist, 10:00 AM').getAttribute('aria-pressed')).toBe('true');
    expect(toggled).not.toHaveBeenCalled();
  });

  it.each<[string, number, () => void, string[]]>([
    ['a picked task presses its own chip and its sessions', 6, () => uiStore.getState().selectTask(gym.id), ['Work session: Gym, 2:00–3:00 pm']],
    ['but never its coming repeats', 7, () => uiStore.getState().selectTask(gym.id), []],
    ['a picked event presses its chip alone', 6, () => calendarStore.setState({ selectedEvent: dismissKey(standup) }), ['Standup, 9:00–10:00 am']],
  ])('%s, set from outside the grid', (_name, month, pick, expected) => {
    show(month, () => undefined);
    act(pick);
    const chips = [...host.querySelectorAll<HTMLElement>('.sched-item[data-kind]')];
    expect(chips.filter((c) => c.getAttribute('aria-pressed') === 'true').map((c) => c.getAttribute('aria-label'))).toEqual(expected);
    // Coming repeats are menus, not pickable: they never say whether they are pressed.
    expect(chips.filter((c) => c.dataset.kind === 'preview').every((c) => !c.hasAttribute('aria-pressed'))).toBe(true);
    act(() => {
      uiStore.getState().selectTask(null);
      calendarStore.setState({ selectedEvent: null });
    });
    expect(host.querySelectorAll('[aria-pressed="true"].sched-item')).toHaveLength(0);
  });

  it('keeps the chip elements where they stand when an item is picked', () => {
    show(6, () => undefined);
    const before = chip('Dentist, 10:00 AM');
    act(() => uiStore.getState().selectTask(dentist.id));
    expect(chip('Dentist, 10:00 AM')).toBe(before);
    expect(before.classList.contains('sched-item--selected')).toBe(true);
  });

  it('picks a day once, from its number or its empty space', () => {
    const toggled = vi.fn();
    show(6, toggled);
    fire(host.querySelectorAll<HTMLElement>('.sched-cell__day')[2]!, 'click');
    expect(toggled.mock.calls).toEqual([['2026-06-03']]);
    fire(host.querySelectorAll<HTMLElement>('[role="gridcell"]')[3]!, 'click');
    expect(toggled.mock.calls).toEqual([['2026-06-03'], ['2026-06-04']]);
  });

  it('drags tasks and sessions by their drag ids, and never events or coming repeats', () => {
    show(6, () => undefined);
    fire(chip('Work session: Gym, 2:00–3:00 pm'), 'pointerdown');
    fire(chip('Dentist, 10:00 AM'), 'pointerdown');
    fire(chip('Standup, 9:00–10:00 am'), 'pointerdown');
    expect(dragHandle.mock.calls).toEqual([
      [`${gym.id}#s1`, 'Gym'],
      [dentist.id, 'Dentist'],
    ]);
    expect(pressed).toHaveBeenCalledTimes(2);
  });

  it('keeps a month drawn ahead out of reach and unpicked, and lets keys in a frame after it shows', async () => {
    act(() => uiStore.getState().selectTask(dentist.id));
    show(6, () => undefined, false);
    const grid = host.querySelector('[role="grid"]')!;
    const focusable = () => [...host.querySelectorAll<HTMLElement>('.sched-cell__day, .sched-item[data-kind]')].map((el) => el.tabIndex);
    expect(grid.getAttribute('aria-hidden')).toBe('true');
    expect(new Set(focusable())).toEqual(new Set([-1]));
    expect(chip('Dentist, 10:00 AM').getAttribute('aria-pressed')).toBe('false');
    const before = chip('Dentist, 10:00 AM');
    show(6, () => undefined);
    // Shown at once, the same elements, the picked task pressed; keys come in after the frame.
    expect(grid.hasAttribute('aria-hidden')).toBe(false);
    expect(chip('Dentist, 10:00 AM')).toBe(before);
    expect(before.getAttribute('aria-pressed')).toBe('true');
    await afterSteps();
    expect(new Set(focusable())).toEqual(new Set([0]));
  });
});
