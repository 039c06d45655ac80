// Run with: npx vitest bench --run bench/exports.bench.ts
// The year in review and the tasks spreadsheet at 10,000 and 100,000 tasks spread over one year,
// with 20 habits checked in daily and 2,000 focus sessions: both should grow with the tasks, no faster.
import { bench, describe } from 'vitest';
import { addDays, type FocusSession, type HabitLog, type Task } from '../web/model';
import { computeYearReview, exportTasksCsv, type ReviewState } from '../web/review';
import { loadReview } from '../web/pages/reviewLinks';
import { at, done, focus, habit, habitLog, list, stateOf, task } from '../tests/kit/reviewRecords';

const NOW = at('2027-01-05', '10:00');
const FIRST = '2026-01-01';

await loadReview();

function yearOf(count: number): ReviewState {
  const lists = Array.from({ length: 20 }, (_, i) => list(`List ${i}`));
  const tasks: Task[] = [];
  for (let i = 0; i < count; i++) {
    const day = addDays(FIRST, i % 365);
    const created = at(day, '08:00');
    const listId = i % 4 === 0 ? null : lists[i % lists.length]!.id;
    const fields = { createdAt: created, listId, tags: i % 5 === 0 ? ['work'] : [], notes: i % 9 === 0 ? 'Call "Ann", then = the total' : '' };
    if (i % 3 === 0) tasks.push(task(`Open task ${i}`, { ...fields, due: { date: addDays(day, 3), time: '09:00' }, postponeCount: i % 7 }));
    else tasks.push(done(`Task ${i % 500}`, day, { ...fields, completedAt: at(day, `${String(6 + (i % 17)).padStart(2, '0')}:15`) }));
  }
  const habits = Array.from({ length: 20 }, (_, i) => habit(`Habit ${i}`, { createdAt: at(FIRST) }));
  const logs: HabitLog[] = [];
  for (const h of habits) for (let d = 0; d < 365; d += 1 + (d % 2)) logs.push(habitLog(h, addDays(FIRST, d)));
  const sessions: FocusSession[] = Array.from({ length: 2000 }, (_, i) => focus(addDays(FIRST, i % 365), 25));
  return stateOf({ tasks, lists, habits, habitLogs: logs, focusSessions: sessions });
}

for (const count of [10_000, 100_000]) {
  const state = yearOf(count);
  const csvState = { tasks: state.tasks, lists: state.lists, tags: [] };
  describe(`${count.toLocaleString('en')} tasks over a year`, () => {
    bench('computeYearReview', () => {
      computeYearReview(state, 2026, NOW);
    });
    bench('exportTasksCsv', () => {
      exportTasksCsv(csvState);
    });
  });
}
