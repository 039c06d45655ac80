import { bench, describe } from 'vitest';
import { planCompletion } from './completion';
import { formatDateShort, formatTime12 } from './format';
import type { Recurrence, Task } from './records';
import { nextOccurrence, upcomingOccurrences } from './recurrence';
import { taskRowFrom } from './tasks';
import { dueSortKey, isOverdue } from './zones';

const NOW = Date.parse('2026-03-15T10:00:00Z');
const RULES: Recurrence[] = [
  { freq: 'daily', interval: 1 },
  { freq: 'weekdays', interval: 1 },
  { freq: 'weekly', interval: 2, byWeekday: [1, 4] },
  { freq: 'monthly', interval: 1, byMonthDay: 31 },
  { freq: 'monthly', interval: 1, byNthWeekday: { nth: -1, weekday: 5 } },
  { freq: 'yearly', interval: 1 },
  { freq: 'daily', interval: 3, except: ['2026-03-18', '2026-03-21'] },
];

// 10,000 varied tasks: dues spread over a year, a third timed, most repeating.
const tasks: Task[] = Array.from({ length: 10_000 }, (_, i) => {
  const day = new Date(Date.UTC(2026, 0, 1) + (i % 365) * 86_400_000).toISOString().slice(0, 10);
  return taskRowFrom(
    {
      title: `Task ${i}`,
      due: i % 10 === 9 ? null : { date: day, time: i % 3 === 0 ? '09:30' : null },
      recurrence: i % 4 === 3 ? null : RULES[i % RULES.length]!,
    },
    { now: NOW, defaultReminders: [0], sortOrder: i, tags: [] },
  );
});

// The same tasks due in 2023 on the day-based rules: series left overdue for years.
const longOverdue: Task[] = tasks.map((t, i) => ({
  ...t,
  due: { date: new Date(Date.UTC(2023, 0, 1) + (i % 365) * 86_400_000).toISOString().slice(0, 10), time: null },
  recurrence: RULES[i % 3]!,
}));

describe('10,000 tasks', () => {
  bench('nextOccurrence', () => {
    for (const t of tasks) if (t.due && t.recurrence) nextOccurrence(t.due, t.recurrence);
  });
  bench('planCompletion', () => {
    for (const t of tasks) planCompletion(t, NOW);
  });
  bench('planCompletion, years overdue', () => {
    for (const t of longOverdue) planCompletion(t, NOW);
  });
  bench('dueSortKey + isOverdue', () => {
    for (const t of tasks) {
      dueSortKey(t.due);
      isOverdue(t.due, NOW);
    }
  });
  bench('upcomingOccurrences (next 30 days)', () => {
    for (const t of tasks) upcomingOccurrences(t, '2026-03-15', '2026-04-14', NOW);
  });
});

// What a list's rows ask of the dates' formatting at each render: a short day and a time per row.
describe('200 rows', () => {
  const days = tasks.slice(0, 200).map((t) => t.due?.date ?? '2026-03-15');
  const times = days.map((_, i) => `${String(i % 24).padStart(2, '0')}:${String((i * 7) % 60).padStart(2, '0')}`);
  bench('formatDateShort + formatTime12', () => {
    for (let i = 0; i < days.length; i++) {
      formatDateShort(days[i]!, NOW);
      formatTime12(times[i]!);
    }
  });
});
