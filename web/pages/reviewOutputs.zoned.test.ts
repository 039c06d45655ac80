// The review's figures pinned on generated accounts: tasks made, done, deferred, waiting and
// postponed around both clock changes of the year, so that a faster way of working them out
// gives the same review in every zone. The stored answers were written by the straightforward
// version (whole statistics for the streak and best day, one filter and sort per section).
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeAll, expect, test } from 'vitest';
import { addDays, type Task } from '../model';
import { loadReview } from './reviewLinks';
import { at, done, focus, habit, habitLog, stateOf, task } from '../../tests/kit/reviewRecords';
import { seededRandom } from '../../tests/kit/random';
import { computeReview, monthReviewWindow, reviewWindow, type Review, type ReviewState, type ReviewWindow } from '../review';

const STORED = join(process.cwd(), 'web/pages/fixtures/reviewOutputs.json');
// No time in a clock change's gap, where two times of a day could swap; updates stay whole hours
// away from the stale mark (thirty days of 24 hours before ten o'clock), which a change moves.
const TIMES = ['00:30', '03:15', '08:00', '12:00', '17:45', '23:30'];
const SAFE_TIMES = ['08:00', '12:00', '15:00'];

function account(seed: number, key: string): ReviewState {
  const random = seededRandom(seed);
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
  const dayNear = (before: number, after: number) => addDays(key, Math.floor(random() * (before + after + 1)) - before);
  const tasks: Task[] = [];
  for (let i = 0; i < 300; i++) {
    const title = `T${i}`;
    const createdAt = at(dayNear(70, 2), pick(TIMES));
    const updatedAt = at(dayNear(60, 0), pick(SAFE_TIMES));
    const due = random() < 0.6 ? { date: dayNear(20, 20), time: random() < 0.3 ? pick(TIMES) : null } : null;
    const fields: Partial<Task> = {
      createdAt,
      updatedAt,
      due,
      deadline: random() < 0.15 ? { date: dayNear(5, 40), time: null } : null,
      postponeCount: random() < 0.4 ? Math.floor(random() * 8) : 0,
      durationMinutes: random() < 0.3 ? pick([15, 30, 60]) : null,
      sortOrder: Math.floor(random() * 50),
      deleted: random() < 0.05,
    };
    if (random() < 0.1) fields.someday = true;
    if (random() < 0.1) fields.startDate = dayNear(5, 10);
    if (i > 0 && random() < 0.1) fields.afterId = tasks[Math.floor(random() * i)]!.id;
    if (random() < 0.55) tasks.push(done(title, key, { ...fields, completedAt: at(dayNear(40, 1), pick(TIMES)), importedDone: random() < 0.05 }));
    else tasks.push(task(title, fields));
  }
  // A run of days with a completion up to the window's end, for the streak.
  const run = Math.floor(random() * 20);
  for (let d = 0; d < run; d++) tasks.push(done(`Run ${d}`, addDays(key, -1 - d), { completedAt: at(addDays(key, -1 - d), pick(TIMES)), createdAt: at(addDays(key, -1 - d), '08:00') }));
  const habits = Array.from({ length: 4 }, (_, i) => habit(`H${i}`, { createdAt: at(addDays(key, -30 + i * 5)) }));
  const habitLogs = habits.flatMap((h) =>
    Array.from({ length: 30 }, (_, d) => addDays(key, -d - 1))
      .filter(() => random() < 0.6)
      .map((day) => habitLog(h, day)),
  );
  const focusSessions = Array.from({ length: 40 }, () => focus(dayNear(12, 0), pick([25, 50]), { taskId: pick(tasks).id }));
  return stateOf({ tasks, habits, habitLogs, focusSessions });
}

const titles = (tasks: readonly Task[]) => tasks.map((t) => t.title);

/** What a review shows, with records by title: the generated ids differ from run to run. */
function shown(review: Review): unknown {
  return {
    completed: titles(review.completed),
    created: review.created,
    xpEarned: review.xpEarned,
    focus: [review.focusMinutes, review.focusSessions],
    habits: review.habits.map((h) => [h.habit.name, h.due, h.done]),
    targets: review.targets.length,
    estimates: review.estimates && [review.estimates.count, review.estimates.ratio, review.estimates.verdict, titles(review.estimates.overruns.map((o) => o.task))],
    deadlines: review.deadlines.map((d) => [d.task.title, d.pace.daysLeft]),
    slipping: titles(review.slipping),
    overdue: titles(review.overdue),
    unscheduled: titles(review.unscheduled),
    stale: titles(review.stale),
    upcoming: titles(review.upcoming),
    deadlinesAhead: titles(review.deadlinesAhead),
    streak: review.streak,
    bestDay: review.bestDay,
    headline: review.headline,
  };
}

// Weeks and months that hold a clock change in one of the test zones, and one that holds none.
const CASES: readonly { readonly name: string; readonly window: ReviewWindow; readonly period: 'week' | 'month' }[] = [
  ...['2026-03-09', '2026-03-30', '2026-04-06', '2026-10-05', '2026-10-26', '2026-11-02', '2026-06-15'].map((key) => ({
    name: `week to ${key}`,
    window: reviewWindow(at(key, '09:00')),
    period: 'week' as const,
  })),
  ...['2026-03-15', '2026-10-15'].map((day) => ({ name: `month of ${day}`, window: monthReviewWindow(day), period: 'month' as const })),
];

function reviews(): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  CASES.forEach(({ name, window, period }, i) => {
    for (const seed of [1, 2, 3]) out[`${name}, seed ${seed}`] = shown(computeReview(account(seed * 100 + i, window.key), window, period, at(window.key, '10:00')));
  });
  return out;
}

beforeAll(async () => {
  await loadReview();
});

test('reviews of generated accounts match the stored ones', () => {
  const now = reviews();
  if (process.env.WRITE_REVIEW_OUTPUTS) writeFileSync(STORED, `${JSON.stringify(now, null, 1)}\n`);
  expect(now).toEqual(JSON.parse(readFileSync(STORED, 'utf8')));
});
