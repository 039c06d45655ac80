// Run with: npx vitest bench --run web/tasks/schedule/schedule.bench.ts
// The calendar page's data for a month: 10,000 open tasks (500 repeating), 1,000 planned sessions
// and 2,000 events. A switch to the next month recomputes the repeats, sessions and events of the
// new days; the tasks by day are worked out once per data change.
import { bench, describe } from 'vitest';
import { addDays, monthGrid, occurrenceWalk, taskRowFrom, upcomingOccurrences, type Task } from '../../model';
import { eventsByDay, type CalendarEvent } from '../../reminders';
import { previewsByDay, scheduleSessions, scheduleTasks } from './scheduleData';

const NOW = new Date(2026, 5, 10, 12).getTime();
const TODAY = '2026-06-10';

const tasks = new Map<string, Task>();
for (let i = 0; i < 10_000; i++) {
  const due = i % 5 === 0 ? null : { date: addDays(TODAY, (i % 120) - 30), time: i % 3 ? null : `${String(8 + (i % 10)).padStart(2, '0')}:00` };
  const row = taskRowFrom(
    { title: `Task number ${i} with a fairly ordinary title`, due, recurrence: i < 500 ? { freq: i % 2 ? 'weekly' : 'daily', interval: 1 } : null },
    { now: NOW, defaultReminders: [], sortOrder: i, tags: [] },
  );
  const task = i < 1000 ? { ...row, sessions: [{ id: `s${i}`, date: addDays(TODAY, (i % 60) - 10), time: '14:00', minutes: 60 }] } : row;
  tasks.set(task.id, task);
}
const events: CalendarEvent[] = Array.from({ length: 2000 }, (_, i) => {
  const start = NOW + ((i % 90) - 20) * 86_400_000 + (i % 10) * 3_600_000;
  return { id: `e${i}`, sourceId: 'feed', title: `Event ${i}`, start, end: start + 3_600_000, allDay: i % 20 === 0, location: null, notes: null, url: null };
});

const data = scheduleTasks({ tasks, hidden: [], showDone: false, today: TODAY, now: NOW });
const months = [6, 7, 8];
let turn = 0;

describe('the calendar page, month view', () => {
  bench('tasks by day (once per data change)', () => {
    scheduleTasks({ tasks, hidden: ['inbox'], showDone: false, today: TODAY, now: NOW });
  });
  bench('a switch to another month: repeats, sessions and events of its 42 days', () => {
    const grid = monthGrid(2026, months[turn++ % months.length]!, 1);
    const from = grid[0]!;
    const to = grid[41]!;
    previewsByDay(data.repeating, from, to, NOW);
    scheduleSessions(data.shown, from, to);
    eventsByDay(events, from, to);
  });
});

// Stepping on month by month from today, as a person does: the repeats of each month's 42 days.
const ahead = [7, 8, 9, 10, 11, 12].map((month) => {
  const grid = monthGrid(2026, month, 1);
  return [grid[0]!, grid[41]!] as const;
});

describe('the repeats of six months stepped through', () => {
  bench('each month walks every series from its due', () => {
    for (const [from, to] of ahead) for (const task of data.repeating) upcomingOccurrences(task, from, to, NOW);
  });
  bench('each month walks every series on from where the month before left it', () => {
    const walks = data.repeating.map((task) => occurrenceWalk(task));
    for (const [from, to] of ahead) for (const walk of walks) walk(from, to, NOW);
  });
});
