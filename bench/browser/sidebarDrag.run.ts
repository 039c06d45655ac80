// The sidebar drag benchmark of bench/sidebarDrag.run.ts in Chromium: the built pages over a stored
// snapshot of 10,000 tasks, the same steps in the page.
import { it } from 'vitest';
import { sidebarDragScript } from '../sidebarDragScript';
import { runOnSeededPage } from './seededPage';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 20);

it('a sidebar drag and a resize start within a frame in Chromium', { timeout: 600_000 }, async () => {
  await runOnSeededPage(TASKS, sidebarDragScript(RUNS), 'browser-sidebar-drag.json');
});
