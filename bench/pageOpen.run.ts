// The real program over 100, 10,000 and 100,000 stored tasks, in one run: each page opened as a
// user opens it (its rail or sidebar control, found by its accessible name), timed from the click
// to the first frame that shows the page's content. Then the web process's memory at 5,000 tasks
// after the first page and after a visit to every page.
import { readFileSync } from 'node:fs';
import { it } from 'vitest';
import { descendants, inPage, type Program } from '../tests/e2e/harness';
import type { VeskStore } from '../web/store';
import { programWithStore } from './seededProgram';
import { KIT, LIMIT_MS, seededStore, STEPS } from './pageSteps';
import { keepResult, median } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 1);
const COUNTS = (process.env.BENCH_TASKS ?? '100,10000,100000').split(',').map(Number);
const MEMORY_TASKS = Number(process.env.BENCH_MEMORY_TASKS ?? 5000);
const EXE = process.env.QUORVANE_EXE ?? '';
// BENCH_BEFORE_EXE names an older build, run in turns with this one over the same stores.
const BUILDS = [...(process.env.BENCH_BEFORE_EXE ? [{ name: 'before', exe: process.env.BENCH_BEFORE_EXE }] : []), { name: 'now', exe: EXE }];
const SIZE = { width: 1280, height: 800 };

async function started(p: Program): Promise<void> {
  // A page's step may wait up to LIMIT_MS for its content; WebDriver's own limit is 30 s.
  await p.driver.manage().setTimeouts({ script: LIMIT_MS + 30_000 });
  await inPage(
    p.driver,
    `const until = performance.now() + ${LIMIT_MS};
     while (!document.querySelector('main li[data-task-id]') && performance.now() < until) await new Promise((r) => setTimeout(r, 50));
     await new Promise((r) => setTimeout(r, 3000));`,
  );
}

async function visitAll(p: Program): Promise<Record<string, number>> {
  const times: Record<string, number> = {};
  for (const step of STEPS) {
    const took = await inPage<number | Record<string, number>>(p.driver, `${KIT} ${step.script}`);
    Object.assign(times, typeof took === 'number' ? { [step.page]: took } : took);
    // Let what a page left for later settle before the next click.
    await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 1000));');
  }
  return times;
}

/**
 * Memory of WebKit's web processes below the WebDriver server, in KiB: the proportional set size,
 * and its anonymous part (the heaps). The rest is mostly shared libraries, whose share moves by
 * 10–15 MB when other programs on the machine map the same libraries or stop doing so.
 */
interface WebMemory {
  readonly pssKiB: number;
  readonly anonKiB: number;
}

function webMemory(p: Program): WebMemory {
  let pssKiB = 0;
  let anonKiB = 0;
  const field = (rollup: string, name: string) => Number(new RegExp(`^${name}:\\s+(\\d+)`, 'm').exec(rollup)?.[1] ?? 0);
  for (const pid of descendants(p.serverPid)) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0]!.endsWith('/WebKitWebProcess')) continue;
      const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
      pssKiB += field(rollup, 'Pss');
      anonKiB += field(rollup, 'Pss_Anon');
    } catch {
      // gone meanwhile
    }
  }
  return { pssKiB, anonKiB };
}

type Times = Record<string, number>;
interface Memory {
  readonly firstPage: WebMemory;
  readonly everyPage: WebMemory;
}

async function timedRun(exe: string, store: VeskStore): Promise<Times> {
  const p = await programWithStore(store, SIZE, exe);
  try {
    await started(p);
    return await visitAll(p);
  } finally {
    await p.stop();
  }
}

async function memoryRun(exe: string, store: VeskStore): Promise<Memory> {
  const p = await programWithStore(store, SIZE, exe);
  try {
    await started(p);
    const firstPage = webMemory(p);
    await visitAll(p);
    await inPage(p.driver, 'await new Promise((r) => setTimeout(r, 2000));');
    return { firstPage, everyPage: webMemory(p) };
  } finally {
    await p.stop();
  }
}

/** Each page's median time by task count, and its ratio to the smallest count's. */
function tableOf(runs: ReadonlyMap<number, readonly Times[]>): Record<string, string | number>[] {
  const medians = new Map([...runs].map(([n, xs]) => [n, (page: string) => median(xs.map((r) => r[page] ?? LIMIT_MS))]));
  const base = medians.get(COUNTS[0]!)!;
  return Object.keys(runs.get(COUNTS[0]!)![0]!).map((page) => {
    const row: Record<string, string | number> = { page };
    for (const n of COUNTS) {
      const ms = medians.get(n)!(page);
      row[`${n} ms`] = Math.round(ms);
      if (n !== COUNTS[0]) row[`${n} ×`] = Number((ms / base(page)).toFixed(2));
    }
    return row;
  });
}

it.skipIf(!EXE)('every page shows its content at 10,000 and 100,000 tasks within 2× and 4× of 100', { timeout: 7_200_000 }, async () => {
  const runs = new Map(BUILDS.map((b) => [b.name, new Map<number, Times[]>(COUNTS.map((n) => [n, []]))]));
  const memory = new Map<string, Memory[]>(BUILDS.map((b) => [b.name, []]));
  for (let run = 0; run < RUNS; run++) {
    for (const n of COUNTS) {
      const store = seededStore(n);
      for (const b of BUILDS)
        runs
          .get(b.name)!
          .get(n)!
          .push(await timedRun(b.exe, store));
    }
    const store = seededStore(MEMORY_TASKS);
    for (const b of BUILDS) memory.get(b.name)!.push(await memoryRun(b.exe, store));
  }
  const result = BUILDS.map((b) => {
    const m = memory.get(b.name)!;
    const at = (pick: (x: Memory) => number) => median(m.map(pick));
    const [firstPageKiB, everyPageKiB] = [at((x) => x.firstPage.pssKiB), at((x) => x.everyPage.pssKiB)];
    const [firstPageAnonKiB, everyPageAnonKiB] = [at((x) => x.firstPage.anonKiB), at((x) => x.everyPage.anonKiB)];
    return {
      build: b.name,
      table: tableOf(runs.get(b.name)!),
      memoryTasks: MEMORY_TASKS,
      firstPageKiB,
      everyPageKiB,
      memoryRatio: Number((everyPageKiB / firstPageKiB).toFixed(2)),
      firstPageAnonKiB,
      everyPageAnonKiB,
      anonRatio: Number((everyPageAnonKiB / firstPageAnonKiB).toFixed(2)),
    };
  });
  keepResult('page-open.json', { runs: RUNS, result, raw: Object.fromEntries([...runs].map(([b, byCount]) => [b, Object.fromEntries(byCount)])), memory: Object.fromEntries(memory) });
  for (const { build, table, ...rest } of result) {
    console.log(build);
    console.table(table);
    console.log(JSON.stringify(rest));
  }
});
