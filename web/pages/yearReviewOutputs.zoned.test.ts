// The year review's figures pinned on generated accounts: completions at every class of hour,
// on and around both clock changes and the year's first and last days, titles written in several
// ways, lists, tags, due dates and tasks made before the year, so that a faster way of working
// them out gives the same review in every zone. The stored answers were written by the
// straightforward version (a date for every completion's hour, weekday and day of making).
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { beforeAll, expect, test } from 'vitest';
import { addDays, type Task } from '../model';
import { loadReview } from './reviewLinks';
import { at, done, focus, habit, habitLog, list, stateOf, task } from '../../tests/kit/reviewRecords';
import { seededRandom } from '../../tests/kit/random';
import { computeYearReview, type ReviewState, type YearReview } from '../review';

const STORED = join(process.cwd(), 'web/pages/fixtures/yearReviewOutputs.json');
// Each side of every class's first hour; none in a clock change's gap or repeated hour.
const TIMES = ['00:30', '03:15', '08:59', '09:00', '12:00', '16:59', '17:00', '20:59', '21:00', '23:59'];
// The days of the clock changes in the test zones, and the year's edges.
const MARKED = ['2026-03-08', '2026-03-29', '2026-04-05', '2026-10-04', '2026-10-25', '2026-11-01', '2026-01-01', '2026-12-31', '2025-12-31', '2027-01-01'];
const TITLES = ['Water plants', '  water   plants ', 'WATER PLANTS', 'Call Ann', 'call ann', 'Pay rent', '   ', 'Ünïcode Täsk', 'ünïcode täsk'];

function account(seed: number): ReviewState {
  const random = seededRandom(seed);
  const pick = <T>(items: readonly T[]): T => items[Math.floor(random() * items.length)]!;
  const someDay = () => (random() < 0.3 ? pick(MARKED) : addDays('2025-12-01', Math.floor(random() * 420)));
  const lists = [list('Home'), list('Work'), list('Gone', { deleted: true })];
  const tasks: Task[] = [];
  for (let i = 0; i < 400; i++) {
    const title = random() < 0.5 ? pick(TITLES) : `Task ${i}`;
    const createdAt = at(someDay(), pick(TIMES));
    const fields: Partial<Task> = {
      createdAt,
      updatedAt: at(someDay(), pick(TIMES)),
      listId: random() < 0.3 ? null : pick(lists).id,
      tags: random() < 0.4 ? [pick(['work', 'home', 'errand'])] : [],
      due: random() < 0.5 ? { date: someDay(), time: null } : null,
      postponeCount: random() < 0.3 ? Math.floor(random() * 5) : 0,
      subtasks: random() < 0.2 ? [{ id: `s${i}`, title: 'step', done: random() < 0.5 }] : [],
      target: random() < 0.1 ? 3 : null,
      recurrence: random() < 0.1 ? { freq: 'daily', interval: 1 } : null,
      deleted: random() < 0.05,
    };
    if (random() < 0.65) {
      const day = someDay();
      // Never before it was made, as the app records it.
      const completedAt = Math.max(createdAt, at(day, pick(TIMES)));
      tasks.push(done(title, day, { ...fields, completedAt, importedDone: random() < 0.05 }));
    } else tasks.push(task(title, fields));
  }
  const habits = Array.from({ length: 3 }, (_, i) => habit(`H${i}`, { createdAt: at(addDays('2026-01-01', i * 40)) }));
  const habitLogs = habits.flatMap((h) =>
    Array.from({ length: 365 }, (_, d) => addDays('2026-01-01', d))
      .filter(() => random() < 0.7)
      .map((day) => habitLog(h, day)),
  );
  const focusSessions = Array.from({ length: 60 }, () => focus(someDay(), pick([25, 50])));
  return stateOf({ tasks, lists, habits, habitLogs, focusSessions });
}

/** What a year review shows, with records by title: the generated ids differ from run to run. */
function shown(review: YearReview): unknown {
  const { longestTask, oldestOpen, habits, goals, bucket, ...rest } = review;
  return {
    ...rest,
    longestTask: longestTask && [longestTask.task.title, longestTask.days],
    oldestOpen: oldestOpen && [oldestOpen.task.title, oldestOpen.days],
    habits: {
      checkIns: habits.checkIns,
      tracked: habits.tracked,
      best: habits.best && [habits.best.habit.name, habits.best.done, habits.best.due, habits.best.rate],
      longestStreak: habits.longestStreak && [habits.longestStreak.habit.name, habits.longestStreak.days],
    },
    goals: goals.length,
    bucket: bucket.length,
  };
}

// The whole year seen after it, and the year still running on a day after each autumn change.
const NOWS = [
  ['after the year', at('2027-01-10', '12:00')],
  ['in November', at('2026-11-03', '12:00')],
] as const;

function reviews(): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const seed of [1, 2, 3, 4]) {
    const state = account(seed);
    for (const [name, now] of NOWS) out[`${name}, seed ${seed}`] = shown(computeYearReview(state, 2026, now));
  }
  return out;
}

beforeAll(async () => {
  await loadReview();
});

test('year reviews of generated accounts match the stored ones', () => {
  const now = reviews();
  if (process.env.WRITE_REVIEW_OUTPUTS) writeFileSync(STORED, `${JSON.stringify(now, null, 1)}\n`);
  expect(now).toEqual(JSON.parse(readFileSync(STORED, 'utf8')));
});
