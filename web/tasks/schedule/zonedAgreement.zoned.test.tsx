// A task or session fixed to a zone is shown at one instant everywhere: Today, the calendar's
// month, week and day, the reminder and the exported calendar file read back by another reader.
// Runs under every device zone; each case names its instant in UTC, worked out apart from the code.
import ICAL from 'ical.js';
import { act } from 'react';
import { describe, expect, it } from 'vitest';
import { host, root, useReactHost } from '../../../tests/kit/reactHost';
import { addDays, formatDue, formatTime, monthGrid, sessionsOn, startOfWeek, taskRowFrom, tasksForView, toDateStr, toTimeStr, type Due, type PlannedSession, type Task } from '../../model';
import { buildIcs, reminderInstants } from '../../reminders';
import { HOUR_PX } from './scheduleRules';
import { previewsByDay, scheduleSessions, scheduleTasks } from './scheduleData';
import type { ScheduleEvents, ScheduleTaskData } from './scheduleState';
import { MonthView } from './MonthView';
import { TimeGrid } from './TimeGrid';

useReactHost();

// Both clock changes of each zone, and zones on the other side of midnight from the device.
const CASES: readonly [name: string, due: Due, instant: string][] = [
  ['New York late evening', { date: '2026-03-10', time: '23:30', tz: 'America/New_York' }, '2026-03-11T03:30Z'],
  ['New York, its spring change', { date: '2026-03-08', time: '23:30', tz: 'America/New_York' }, '2026-03-09T03:30Z'],
  ['New York, its autumn change', { date: '2026-11-01', time: '23:30', tz: 'America/New_York' }, '2026-11-02T04:30Z'],
  ['Berlin, its spring change', { date: '2026-03-29', time: '00:30', tz: 'Europe/Berlin' }, '2026-03-28T23:30Z'],
  ['Berlin, its autumn change', { date: '2026-10-25', time: '23:30', tz: 'Europe/Berlin' }, '2026-10-25T22:30Z'],
  ['Lord Howe, its autumn change', { date: '2026-04-05', time: '00:15', tz: 'Australia/Lord_Howe' }, '2026-04-04T13:15Z'],
  ['Lord Howe, its spring change', { date: '2026-10-04', time: '23:45', tz: 'Australia/Lord_Howe' }, '2026-10-04T12:45Z'],
  ['Tokyo early morning', { date: '2026-03-29', time: '07:00', tz: 'Asia/Tokyo' }, '2026-03-28T22:00Z'],
  ['Los Angeles late evening', { date: '2026-10-24', time: '22:00', tz: 'America/Los_Angeles' }, '2026-10-25T05:00Z'],
];

const row = (id: string, fields: Partial<Task>): Task => ({
  ...taskRowFrom({ id, title: id }, { now: 0, defaultReminders: [], sortOrder: 0, tags: [] }),
  ...fields,
});

const NO_EVENTS: ScheduleEvents = { byDay: new Map(), colorOf: () => '', isDismissed: () => false, rangeOf: () => new Map() };
const dragHandle = () => ({ onPointerDown: () => undefined, onDragStart: () => undefined });

/** What the calendar page draws for the tasks over the days from `from` to `to`. */
function scheduleOf(tasks: readonly Task[], from: string, to: string, today: string, now: number): ScheduleTaskData {
  const data = scheduleTasks({ tasks: new Map(tasks.map((t) => [t.id, t])), hidden: [], showDone: false, today, now });
  const previews = previewsByDay(data.repeating, from, to, now);
  const sessions = scheduleSessions(data.shown, from, to);
  return { data, previews, sessions, colorOf: () => '', worked: () => false, rangeOf: () => ({ previews, sessions }) };
}

/** The labels of the items the month grid shows in a day's cell. */
function monthLabels(tasks: readonly Task[], day: string, now: number): string[] {
  const [year, month] = [Number(day.slice(0, 4)), Number(day.slice(5, 7))];
  const days = monthGrid(year, month, 1);
  const data = scheduleOf(tasks, days[0]!, days.at(-1)!, day, now);
  act(() =>
    root.render(
      <MonthView year={year} month={month} days={days} weekNumbers={false} today={day} selectedDay={null} onToggleDay={() => undefined} tasks={data} events={NO_EVENTS} dragHandle={dragHandle} />,
    ),
  );
  const cell = host.querySelector(`[role="gridcell"][data-drop-target="${day}"]`)!;
  return [...cell.querySelectorAll('[role="button"][data-kind]')].map((chip) => chip.getAttribute('aria-label')!);
}

/** The labels and heights from the top of the day of the blocks a time grid draws in a day's column. */
function gridBlocks(tasks: readonly Task[], days: readonly string[], day: string, now: number): [string, number][] {
  const data = scheduleOf(tasks, days[0]!, days.at(-1)!, day, now);
  act(() => root.render(<TimeGrid days={days} today={day} now={now} tasks={data} events={NO_EVENTS} dragHandle={dragHandle} />));
  const column = host.querySelector(`.sched-column[data-drop-target="${day}"]`)!;
  return [...column.querySelectorAll<HTMLElement>('[role="button"]')].map((block) => [block.getAttribute('aria-label')!, parseFloat(block.style.top)]);
}

/** Each event of the exported file as the other reader sees it: its uid, start and the starts of its repeats. */
function exported(tasks: readonly Task[], repeats = 0): Map<string, string[]> {
  const calendar = new ICAL.Component(ICAL.parse(buildIcs(tasks, [], { now: 0 })));
  const out = new Map<string, string[]>();
  for (const vevent of calendar.getAllSubcomponents('vevent')) {
    const event = new ICAL.Event(vevent);
    const starts = [String(event.startDate)];
    const walk = event.iterator();
    walk.next();
    for (let i = 0; i < repeats; i++) starts.push(String(walk.next() ?? 'end'));
    out.set(event.uid, starts);
  }
  return out;
}

describe.each(CASES)('fixed to %s', (_name, due, utc) => {
  const instant = Date.parse(utc);
  const day = toDateStr(instant);
  const time = toTimeStr(instant);
  // Early on the local day, so the item is still ahead on it.
  const now = new Date(`${day}T00:00`).getTime() + 60_000;
  const session: PlannedSession = { id: 's1', date: due.date, time: due.time!, minutes: 45, tz: due.tz! };
  const dueTask = row('due0000000001', { due, reminders: [0] });
  const sessionTask = row('session000001', { sessions: [session], reminders: [0] });
  const both = [dueTask, sessionTask];
  const taskLabel = `${dueTask.id}, ${formatTime(time)}`;
  const top = (Number(time.slice(0, 2)) + Number(time.slice(3)) / 60) * HOUR_PX;

  it('Today has it on the local day at the local time, and not the day before', () => {
    const today = tasksForView({ tasks: new Map(both.map((t) => [t.id, t])), lists: new Map() }, { kind: 'smart', id: 'today' }, now);
    expect(today.map((t) => t.id)).toContain(dueTask.id);
    expect(formatDue(due, { now })).toContain(formatTime(time));
    expect(sessionsOn(both, day).map((s) => s.task.id)).toEqual([sessionTask.id]);
    const dayBefore = new Date(`${addDays(day, -1)}T12:00`).getTime();
    expect(tasksForView({ tasks: new Map([[dueTask.id, dueTask]]), lists: new Map() }, { kind: 'smart', id: 'today' }, dayBefore)).toEqual([]);
    expect(sessionsOn(both, addDays(day, -1))).toEqual([]);
  });

  it('the calendar shows it on the local day at the local time in month, week and day', () => {
    const month = monthLabels(both, day, now);
    expect(month).toContain(taskLabel);
    expect(month.some((label) => label.includes(sessionTask.id) && label.includes(formatTime(time).replace(/ ?[AP]M$/i, '')))).toBe(true);
    const week = Array.from({ length: 7 }, (_, i) => addDays(startOfWeek(day, 1), i));
    for (const days of [week, [day]]) {
      const blocks = gridBlocks(both, days, day, now);
      expect(blocks).toContainEqual([taskLabel, top]);
      expect(blocks.find(([label]) => label.includes(sessionTask.id))?.[1]).toBe(top);
    }
  });

  it('the reminders ring at its instant and the exported file starts it there', () => {
    expect(reminderInstants(both).map((r) => r.at)).toEqual([instant, instant]);
    const starts = exported(both);
    const local = `${day}T${time}:00`;
    expect(starts.get(`${dueTask.id}@quorvane`)).toEqual([local]);
    expect(starts.get(`${sessionTask.id}-s1@quorvane`)).toEqual([local]);
  });
});

describe('a daily series fixed to New York at 23:30, with skipped days', () => {
  // Over the days the United States moves its clocks a fortnight before Europe.
  const series = row('series0000001', {
    due: { date: '2026-03-05', time: '23:30', tz: 'America/New_York' },
    recurrence: { freq: 'daily', interval: 1, except: ['2026-03-06', '2026-03-09'], until: '2026-03-11' },
  });
  const occurrence = (date: string) => Date.parse(`${date}T23:30:00${date < '2026-03-08' ? '-05:00' : '-04:00'}`);
  const kept = ['2026-03-05', '2026-03-07', '2026-03-08', '2026-03-10', '2026-03-11'];

  it('the exported file leaves out exactly the skipped days and ends where the series does', () => {
    const [start, ...repeats] = exported([series], kept.length).get(`${series.id}@quorvane`)!;
    // The file is written on the device's clock from the first occurrence on: each repeat is a
    // whole day on, so only the local day is compared where the two zones change clocks apart.
    expect(start).toBe(`${toDateStr(occurrence(kept[0]!))}T${toTimeStr(occurrence(kept[0]!))}:00`);
    expect(repeats.slice(0, -1).map((s) => s.slice(0, 10))).toEqual(kept.slice(1).map((d) => toDateStr(occurrence(d))));
    expect(repeats.at(-1)).toBe('end');
  });

  it('the calendar shows each coming day on its local day at its local time', () => {
    const now = occurrence('2026-03-05') - 3_600_000;
    const previews = previewsByDay([series], '2026-03-01', '2026-03-15', now);
    const shown = [...previews.values()].flat().map((p) => [p.at.date, p.at.time, p.due.date]);
    expect(shown).toEqual(kept.slice(1).map((d) => [toDateStr(occurrence(d)), toTimeStr(occurrence(d)), d]));
  });
});

describe('a weekly series on Tuesdays and Thursdays fixed to Tokyo at 07:00, with a skipped Thursday', () => {
  // West of Tokyo by more than seven hours the local days are Mondays and Wednesdays.
  const series = row('weekly0000001', {
    due: { date: '2026-03-03', time: '07:00', tz: 'Asia/Tokyo' },
    recurrence: { freq: 'weekly', interval: 1, byWeekday: [2, 4], except: ['2026-03-12'], until: '2026-03-26' },
  });
  const kept = ['2026-03-03', '2026-03-05', '2026-03-10', '2026-03-17', '2026-03-19', '2026-03-24', '2026-03-26'];
  const localDay = (date: string) => toDateStr(Date.parse(`${date}T07:00:00+09:00`));

  it('the exported file repeats on the local days, leaves out the skipped one and ends with the series', () => {
    const starts = exported([series], kept.length).get(`${series.id}@quorvane`)!;
    expect(starts.map((s) => s.slice(0, 10))).toEqual([...kept.map(localDay), 'end']);
  });

  it('the calendar shows the same local days', () => {
    const previews = previewsByDay([series], '2026-03-01', '2026-03-31', Date.parse('2026-03-01T00:00Z'));
    expect([...previews.values()].flat().map((p) => p.at.date)).toEqual(kept.slice(1).map(localDay));
  });
});
