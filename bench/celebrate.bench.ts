// Run with: npx vitest bench --run --project UTC bench/celebrate.bench.ts
// Experience and achievements over five years: 100,000 tasks, 30 habits checked in daily and 10,000
// focus sessions. computeXp and computeAchievements from scratch, and levelOf when nothing changed.
import { afterAll, bench, describe } from 'vitest';
import { computeAchievements, computeXp, levelOf } from '../web/celebrate';
import { addDays, todayStr, type FocusSession, type HabitLog, type Task } from '../web/model';
import { loadCelebrate } from '../web/pages/celebrateLinks';
import { at, done, focus, habit, habitLog, stateOf, task } from '../tests/kit/reviewRecords';

const TODAY = '2026-03-30';
const NOW = at(TODAY, '10:00');
const DAYS = 5 * 365;
const first = addDays(TODAY, -DAYS);

await loadCelebrate();

function fiveYears() {
  const tasks: Task[] = [];
  for (let i = 0; i < 100_000; i++) {
    const day = addDays(first, i % DAYS);
    const created = at(day, '08:00');
    if (i % 3 === 0) tasks.push(task(`Open task ${i}`, { createdAt: created, updatedAt: created, due: i % 6 === 0 ? { date: addDays(day, 3), time: null } : null }));
    else tasks.push(done(`Task ${i}`, day, { createdAt: created, due: i % 4 === 0 ? { date: day, time: null } : null }));
  }
  const habits = Array.from({ length: 30 }, (_, i) => habit(`Habit ${i}`, { createdAt: at(first) }));
  const logs: HabitLog[] = [];
  for (const h of habits) for (let d = 0; d < DAYS; d++) logs.push(habitLog(h, addDays(first, d)));
  const sessions: FocusSession[] = Array.from({ length: 10_000 }, (_, i) => focus(addDays(first, (i * 7) % DAYS), 25, { taskId: tasks[i * 10]!.id }));
  return stateOf({ tasks, habits, habitLogs: logs, focusSessions: sessions });
}

const state = fiveYears();
if (todayStr(NOW) !== TODAY) throw new Error('the clock of the benchmark is off');
const context = { user: { createdAt: at(first) }, strictEncryption: false, importedFrom: null };
levelOf(state);

/**
 * Processor time per call, user and system, over `runs` calls after one to warm up: on a machine
 * shared with builds the wall-clock means above swing with the load, this much less.
 */
function cpuMsPerCall(work: () => unknown, runs = 20): number {
  work();
  const before = process.cpuUsage();
  for (let i = 0; i < runs; i++) work();
  const used = process.cpuUsage(before);
  return (used.user + used.system) / 1000 / runs;
}

afterAll(() => {
  const xp = cpuMsPerCall(() => computeXp(state, NOW));
  const achievements = cpuMsPerCall(() => computeAchievements(state, context, NOW));
  console.log(`processor time per call: computeXp ${xp.toFixed(1)} ms, computeAchievements ${achievements.toFixed(1)} ms`);
});

describe('100,000 tasks, 30 daily habits over five years and 10,000 focus sessions', () => {
  bench('computeXp', () => {
    computeXp(state, NOW);
  });

  bench('computeAchievements', () => {
    computeAchievements(state, context, NOW);
  });

  bench('levelOf with nothing changed', () => {
    levelOf(state);
  });
});
