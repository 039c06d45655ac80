// The real program with 10,000 stored tasks and a list of 200 rows on screen: the frame a sidebar
// drag starts in and the frame a resize of the sidebar starts in.
import { it } from 'vitest';
import { inPage } from '../tests/e2e/harness';
import { programWithTasks } from './seededProgram';
import { sidebarDragScript } from './sidebarDragScript';
import { keepResult } from './runHelpers';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 20);
const EXE = process.env.QUORVANE_EXE ?? '';

it.skipIf(!EXE)('a sidebar drag and a resize start within a frame with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithTasks(TASKS, { width: 1280, height: 800 });
  try {
    const d = p.driver;
    const result = await inPage<Record<string, number | string>>(d, sidebarDragScript(RUNS));
    keepResult('sidebar-drag.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
