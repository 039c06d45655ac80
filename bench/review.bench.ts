// Run with: npx vitest bench --run bench/review.bench.ts
// Reviews and statistics over ten years of data: 100,000 tasks, 30 habits checked in daily and
// 5,000 focus sessions. computeReview of one week, computeStats of every day of the ten years, and
// the reminder poll's review step when nothing is due.
import { bench, describe } from 'vitest';
import { addDays, todayStr, type FocusSession, type HabitLog, type Task } from '../web/model';
import { computeReview, computeStats, notifyReviews, reviewWindow, type ReviewState } from '../web/review';
import { RecordMap, store } from '../web/store';
import { loadReview } from '../web/pages/reviewLinks';
import { at, done, focus, habit, habitLog, stateOf, task } from '../tests/kit/reviewRecords';

const TODAY = '2026-03-30';
const NOW = at(TODAY, '10:00');
const DAYS = 3650;
const first = addDays(TODAY, -DAYS);

await loadReview();

function tenYears(): ReviewState {
  const tasks: Task[] = [];
  for (let i = 0; i < 100_000; i++) {
    const day = addDays(first, i % DAYS);
    const created = at(day, '08:00');
    if (i % 3 === 0) tasks.push(task(`Open task ${i}`, { createdAt: created, updatedAt: created, due: i % 6 === 0 ? { date: addDays(day, 3), time: null } : null, postponeCount: i % 7 }));
    else tasks.push(done(`Task ${i}`, day, { createdAt: created, durationMinutes: i % 5 === 0 ? 30 : null }));
  }
  const habits = Array.from({ length: 30 }, (_, i) => habit(`Habit ${i}`, { createdAt: at(first) }));
  const logs: HabitLog[] = [];
  for (const h of habits) for (let d = 0; d < DAYS; d++) logs.push(habitLog(h, addDays(first, d)));
  const sessions: FocusSession[] = Array.from({ length: 5000 }, (_, i) => focus(addDays(first, (i * 7) % DAYS), 25, { taskId: tasks[i * 20]!.id }));
  return stateOf({ tasks, habits, habitLogs: logs, focusSessions: sessions, settings: { weeklyReview: { enabled: true, weekday: 1, hour: 9, minute: 0 }, reviewDismissedFor: TODAY } });
}

// The store holds every kind in its record maps, which hand their records out in the order of
// their ids' hashes rather than the order the records were made in: the review reads them as the
// page does.
const state = Object.fromEntries(Object.entries(tenYears()).map(([kind, records]) => [kind, RecordMap.from(records as ReadonlyMap<string, unknown>)])) as unknown as ReviewState;
const week = reviewWindow(at(TODAY, '09:00'));
store.setState({ ...state, hydrated: true });
if (todayStr(NOW) !== TODAY) throw new Error('the clock of the benchmark is off');

describe('100,000 tasks, 30 daily habits and 5,000 focus sessions over ten years', () => {
  bench('computeReview of the last week', () => {
    computeReview(state, week, 'week', NOW);
  });

  bench('computeStats of ten years', () => {
    computeStats(state, { from: first, to: TODAY }, NOW);
  });

  bench("the poll's review step with nothing due", () => {
    notifyReviews(() => undefined, NOW);
  });
});
