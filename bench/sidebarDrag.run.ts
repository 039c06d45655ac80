// The real program with 10,000 stored tasks and a list of 200 rows on screen: the frame a sidebar
// drag starts in and the frame a resize of the sidebar starts in.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { inPage } from '../tests/e2e/harness';
import { programWithTasks } from './seededProgram';
import { sidebarDragScript } from './sidebarDragScript';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 20);
const EXE = process.env.QUORVANE_EXE ?? '';

it.skipIf(!EXE)('a sidebar drag and a resize start within a frame with 10,000 tasks', { timeout: 600_000 }, async () => {
  const p = await programWithTasks(TASKS, { width: 1280, height: 800 });
  try {
    const d = p.driver;
    const result = await inPage<Record<string, number | string>>(d, sidebarDragScript(RUNS));
    mkdirSync(resolve(import.meta.dirname, 'results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, 'results/sidebar-drag.json'), JSON.stringify(result, null, 2));
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await p.stop();
  }
});
