// Run with: npx vitest bench --run bench/exports.bench.ts
// The year in review and the tasks spreadsheet at 10,000 and 100,000 tasks spread over one year,
// with 20 habits checked in daily and 2,000 focus sessions: both should grow with the tasks, no faster.
// The growth between the sizes in one process, from a collected heap: bench/exportGrowth.run.ts.
import { bench, describe } from 'vitest';
import { computeYearReview, exportTasksCsv } from '../web/review';
import { loadReview } from '../web/pages/reviewLinks';
import { at } from '../tests/kit/reviewRecords';
import { yearOf } from './yearOfRecords';

const NOW = at('2027-01-05', '10:00');

await loadReview();

// A run of the smaller size takes tens of milliseconds: over the default half second its mean
// swings with whatever else the machine does, so it runs for longer. The larger one takes about
// half a second a run, and a full collection now and then lands in one of them: twenty runs, not
// the default ten, so that one such run moves the mean less.
const TIMES = new Map([
  [10_000, { time: 4000, warmupTime: 1000 }],
  [100_000, { iterations: 20 }],
]);

for (const count of [10_000, 100_000]) {
  const state = yearOf(count);
  const csvState = { tasks: state.tasks, lists: state.lists, tags: [] };
  const options = TIMES.get(count);
  describe(`${count.toLocaleString('en')} tasks over a year`, () => {
    bench(
      'computeYearReview',
      () => {
        computeYearReview(state, 2026, NOW);
      },
      options,
    );
    bench(
      'exportTasksCsv',
      () => {
        exportTasksCsv(csvState);
      },
      options,
    );
  });
}
