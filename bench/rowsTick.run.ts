// The real program with 10,000 stored tasks: a list of 200 rows drawn from scratch, one tick of a
// row to the frame that shows it, and a drag of a row over all 200 rows, one pointer move per frame.
import { it } from 'vitest';
import { inPage } from '../tests/e2e/harness';
import { programWithTasks } from './seededProgram';
import { rowsTickScript } from './rowsTickScript';
import { keepResult } from './runHelpers';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const EXE = process.env.QUORVANE_EXE ?? '';

it.skipIf(!EXE)('a 200-row list draws, ticks and drags within frames with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithTasks(TASKS, { width: 1280, height: 800 });
  try {
    const d = p.driver;
    const result = await inPage<Record<string, number | string>>(d, rowsTickScript(RUNS));
    keepResult('rows-tick.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
