// How the tasks spreadsheet grows from 10,000 to 100,000 tasks, measured so that the figure can be
// trusted on a busy machine: both sizes in one process, taking turns, each run from a collected
// heap (so no run pays for what the one before left behind), CPU time as well as wall time, and
// medians over BENCH_RUNS turns. The bench's means are each size on its own, one run after another.
import { it } from 'vitest';
import { setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { exportTasksCsv } from '../web/review';
import { yearOf } from './yearOfRecords';
import { keepResult, median } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 21);
const SIZES = [10_000, 100_000] as const;
const SETTLE_MS = 250;

function collector(): () => void {
  setFlagsFromString('--expose-gc');
  return runInNewContext('gc') as () => void;
}

interface Times {
  readonly cpu: number[];
  readonly wall: number[];
}

it('exportTasksCsv at 10,000 and 100,000 tasks, taking turns', async () => {
  const collect = collector();
  const states = SIZES.map((count) => {
    const state = yearOf(count);
    return { tasks: state.tasks, lists: state.lists, tags: [] };
  });
  const times: Times[] = SIZES.map(() => ({ cpu: [], wall: [] }));
  // One untimed export of each size first, so neither size's timed runs include compiling.
  for (const state of states) exportTasksCsv(state);
  for (let run = 0; run < RUNS; run++) {
    for (const [size, state] of states.entries()) {
      collect();
      // The collector's helpers go on freeing memory for a while after it returns; a run begun
      // at once shares the machine with them, and its CPU time counts theirs.
      await new Promise((settle) => setTimeout(settle, SETTLE_MS));
      const cpu = process.cpuUsage();
      const wall = performance.now();
      exportTasksCsv(state);
      times[size]!.wall.push(performance.now() - wall);
      const used = process.cpuUsage(cpu);
      times[size]!.cpu.push((used.user + used.system) / 1000);
    }
  }
  const medians = times.map((t) => ({ cpu: median(t.cpu), wall: median(t.wall) }));
  const result = {
    runs: RUNS,
    sizes: SIZES.map((count, i) => ({ count, cpuMs: medians[i]!.cpu, wallMs: medians[i]!.wall })),
    growth: { cpu: medians[1]!.cpu / medians[0]!.cpu, wall: medians[1]!.wall / medians[0]!.wall },
  };
  console.log(JSON.stringify(result));
  keepResult('exportGrowth.json', result);
}, 600_000);
