// The rows benchmark of bench/rowsTick.run.ts in Chromium: the built pages over a stored snapshot
// of 10,000 tasks, the same steps in the page.
import { it } from 'vitest';
import { rowsTickScript } from '../rowsTickScript';
import { runOnSeededPage } from './seededPage';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);

it('a 200-row list draws, ticks and drags within frames in Chromium', { timeout: 600_000 }, async () => {
  await runOnSeededPage(TASKS, rowsTickScript(RUNS), 'browser-rows-tick.json');
});
