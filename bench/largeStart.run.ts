// The real program over a large store: how soon the data is on screen, reloaded and started cold,
// with the snapshot plain (no keychain) and sealed (a keychain on the bus), against the empty
// store's first frame of the same run; the longest stretch the page's thread was busy until all
// the data was in and drawn; the memory of every process. With BENCH_BEFORE_EXE the same is
// measured for another build in the same run, side by side.
//
// Times are the page's own clock (0 = navigation start), medians of BENCH_RUNS.
import { it } from 'vitest';
import { freshHome, freshPlainHome, inPage, startProgram, treePss, type Program } from '../tests/e2e/harness';
import { filledStore } from '../tests/browser/fixture/pageWork';
import { FIRST_SCREEN_KEY, STORED } from '../tests/kit/storedSnapshot';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const COUNTS = (process.env.BENCH_TASKS ?? '50000,100000').split(',').map(Number);
const FORMS = (process.env.BENCH_FORMS ?? 'plain,sealed').split(',') as ('plain' | 'sealed')[];
const BUILDS = [...(process.env.BENCH_BEFORE_EXE ? [{ name: 'before', exe: process.env.BENCH_BEFORE_EXE }] : []), { name: 'now', exe: process.env.QUORVANE_EXE ?? '' }];

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

interface Start {
  readonly firstFrame: number;
  /** The journal switch (a setting) and a task row of the opening view on screen. */
  readonly dataShown: number;
  /** The store holding all the stored data. */
  readonly allIn: number;
  /** Longest gap between zero-delay timer ticks from when the driver reaches the page until all the data was in and drawn. */
  readonly longestBusy: number;
  /** When that longest stretch ended, to place it among the marks. */
  readonly longestBusyEnd: number;
  /** Longest of those stretches that ended before the store had the stored value read ("read" mark). */
  readonly longestBusyUntilRead: number;
  /** Every stretch over 50 ms: when it started and how long it was. */
  readonly busyOver50: readonly (readonly [number, number])[];
  /**
   * The longest stretch that ended after the records were checked: what putting the data in the
   * store and drawing it cost, apart from reading and opening the stored value.
   */
  readonly longestAfterChecked: number;
  /** The loading steps the store marks, by name. */
  readonly marks: Record<string, number>;
}

/** Measures the page that has just loaded (after a reload or a cold start). */
async function measured(p: Program, withData: boolean): Promise<Start> {
  const d = p.driver;
  await inPage(
    d,
    `const g = (window.__bench = { longest: 0, longestEnd: NaN, last: performance.now(), allIn: NaN, on: true, busy: [], gaps: [] });
     const tick = () => {
       const n = performance.now();
       if (n - g.last > 50) g.busy.push([Math.round(g.last), Math.round(n - g.last)]);
       if (n - g.last > 16) g.gaps.push([n, n - g.last]);
       if (n - g.last > g.longest) {
         g.longest = n - g.last;
         g.longestEnd = n;
       }
       g.last = n;
       if (Number.isNaN(g.allIn) && window.__quorvaneAutomation?.store.getState().hydrated) g.allIn = n;
       if (g.on) setTimeout(tick, 0);
     };
     setTimeout(tick, 0);`,
  );
  await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 120_000, 'no frame', 10);
  return inPage<Start>(
    d,
    `let firstFrame = NaN;
     for (let i = 0; i < 200 && Number.isNaN(firstFrame); i++) {
       const e = performance.getEntriesByName('first-contentful-paint')[0];
       if (e) firstFrame = e.startTime; else await new Promise((r) => setTimeout(r, 10));
     }
     const shown = () => document.querySelector('.rail__item[data-page=journal]') !== null && document.querySelector('[data-task-id]') !== null;
     let dataShown = NaN;
     if (${withData}) {
       if (!shown()) await new Promise((done) => new MutationObserver((_, o) => { if (shown()) { o.disconnect(); done(); } }).observe(document, { subtree: true, childList: true }));
       dataShown = performance.now();
     }
     while (Number.isNaN(window.__bench.allIn)) await new Promise((r) => setTimeout(r, 20));
     // The frames that draw what arrived last count too.
     for (let i = 0; i < 3; i++) await new Promise((r) => requestAnimationFrame(() => setTimeout(r, 0)));
     window.__bench.on = false;
     const marks = Object.fromEntries(performance.getEntriesByType('mark').filter((m) => m.name.startsWith('quorvane:')).map((m) => [m.name.slice(9), Math.round(m.startTime)]));
     const read = marks.read ?? Infinity;
     const longestBusyUntilRead = Math.round(Math.max(0, ...window.__bench.gaps.filter(([end]) => end <= read + 1).map(([, gap]) => gap)));
     const checked = marks.checked ?? Infinity;
     const longestAfterChecked = Math.round(Math.max(0, ...window.__bench.gaps.filter(([end]) => end > checked).map(([, gap]) => gap)));
     return { firstFrame, dataShown, allIn: window.__bench.allIn, longestBusy: window.__bench.longest, longestBusyEnd: Math.round(window.__bench.longestEnd), longestBusyUntilRead, longestAfterChecked, busyOver50: window.__bench.busy, marks };`,
  );
}

/** Puts the data in the program's store and waits until the program has saved it (and, where it keeps one, its first screen). */
async function storeData(p: Program, snapshot: unknown, count: number): Promise<void> {
  await inPage(p.driver, 'const s = window.__quorvaneAutomation.store; while (!s.getState().hydrated) await new Promise((r) => setTimeout(r, 20));');
  await p.driver.executeScript('window.__quorvaneAutomation.store.getState().loadSnapshot(arguments[0]);', snapshot);
  await inPage(
    p.driver,
    `${STORED}
     const keepsFirstScreen = 'firstScreen' in window.__quorvaneAutomation.store.getState();
     for (;;) {
       const v = await stored.get();
       const saved = v && (v.qvenc === 1 ? (v.ct.byteLength ?? v.ct.length) > ${count} * 100 : v.tasks?.length === ${count});
       if (saved && (!keepsFirstScreen || (await stored.get(${JSON.stringify(FIRST_SCREEN_KEY)})) !== undefined)) return;
       await new Promise((r) => setTimeout(r, 500));
     }`,
  );
}

interface ColdStart extends Start {
  /** Every process's memory 2 s after all was in, while the loading's leftovers may still await collection. */
  readonly pssKiB: number;
  /**
   * The same 30 s after all was in, once the collector has freed the loading's leftovers (with a
   * sealed snapshot about 120 MB at 100,000 tasks, still held 10 s after and gone by 30 s).
   */
  readonly settledPssKiB: number;
}

async function coldStart(exe: string, home: Record<string, string>, withData: boolean): Promise<ColdStart> {
  const p = await startProgram(home, [], exe);
  try {
    const start = await measured(p, withData);
    await new Promise((r) => setTimeout(r, 2000));
    const pssKiB = treePss(p.serverPid);
    await new Promise((r) => setTimeout(r, 28_000));
    return { ...start, pssKiB, settledPssKiB: treePss(p.serverPid) };
  } finally {
    await p.stop();
  }
}

/** `empty` are the empty store's starts of the same kind: its busy stretches are the page's own start, with no data. */
function summary(xs: readonly Start[], empty: readonly Start[]) {
  const emptyFirstFrame = median(empty.map((x) => x.firstFrame));
  const dataShown = median(xs.map((x) => x.dataShown));
  const allIn = median(xs.map((x) => x.allIn));
  return {
    firstFrameMs: median(xs.map((x) => x.firstFrame)),
    dataShownMs: dataShown,
    allInMs: allIn,
    longestBusyMs: Math.max(...xs.map((x) => x.longestBusy)),
    longestBusyUntilReadMs: Math.max(...xs.map((x) => x.longestBusyUntilRead)),
    longestAfterCheckedMs: Math.max(...xs.map((x) => x.longestAfterChecked)),
    marks: xs.map((x) => ({
      ...x.marks,
      longestBusyEnd: x.longestBusyEnd,
      longestBusy: Math.round(x.longestBusy),
      longestBusyUntilRead: x.longestBusyUntilRead,
      longestAfterChecked: x.longestAfterChecked,
      busyOver50: x.busyOver50.map(([at, ms]) => `${ms}@${at}`).join(' '),
    })),
    emptyLongestBusyMs: Math.max(...empty.map((x) => x.longestBusy)),
    emptyFirstFrameMs: emptyFirstFrame,
    shownRatio: dataShown / emptyFirstFrame,
    allInRatio: allIn / emptyFirstFrame,
  };
}

it.skipIf(!process.env.QUORVANE_EXE)('the data of a large store on screen: reloads and cold starts, plain and sealed', { timeout: 4 * 3_600_000 }, async () => {
  const result: Record<string, unknown> = { runs: RUNS };
  const snapshots = new Map(COUNTS.map((count) => [count, JSON.parse(JSON.stringify(filledStore(count, true).getState().toSnapshot())) as unknown]));
  for (const form of FORMS) {
    const home = () => (form === 'plain' ? freshPlainHome() : freshHome());
    // Sealing needs an unlocked keyring on the session bus (see bench/README.md for the command).
    const probe = await startProgram(home(), [], BUILDS[BUILDS.length - 1]!.exe);
    const mode = await inPage<string>(probe.driver, 'while (!window.__quorvaneAutomation) await new Promise((r) => setTimeout(r, 20)); return window.__quorvaneAutomation.atRestMode();').finally(() =>
      probe.stop(),
    );
    if ((mode === 'on') !== (form === 'sealed')) {
      console.log(`${form}: skipped, the storage mode here is "${mode}"`);
      continue;
    }
    for (const build of BUILDS) {
      const emptyHome = home();
      const emptyCold: ColdStart[] = [];
      for (let i = 0; i < RUNS; i++) emptyCold.push(await coldStart(build.exe, emptyHome, false));
      const emptyPss = median(emptyCold.map((x) => x.pssKiB));
      const emptySettledPss = median(emptyCold.map((x) => x.settledPssKiB));
      const out: Record<string, unknown> = { emptyPssKiB: emptyPss, emptySettledPssKiB: emptySettledPss };
      for (const count of COUNTS) {
        const snapshot = snapshots.get(count)!;
        const dataHome = home();
        const p = await startProgram(dataHome, [], build.exe);
        const emptyReloads: Start[] = [];
        const reloads: Start[] = [];
        try {
          for (let i = 0; i <= RUNS; i++) {
            await p.driver.navigate().refresh();
            const r = await measured(p, false);
            if (i > 0) emptyReloads.push(r);
          }
          await storeData(p, snapshot, count);
          for (let i = 0; i < RUNS; i++) {
            await p.driver.navigate().refresh();
            reloads.push(await measured(p, true));
          }
        } finally {
          await p.stop();
        }
        const cold: ColdStart[] = [];
        for (let i = 0; i < RUNS; i++) cold.push(await coldStart(build.exe, dataHome, true));
        const pss = median(cold.map((x) => x.pssKiB));
        const settledPss = median(cold.map((x) => x.settledPssKiB));
        const snapshotKiB = JSON.stringify(snapshot).length / 1024;
        out[`tasks${count}`] = {
          reload: summary(reloads, emptyReloads),
          cold: summary(cold, emptyCold),
          memory: {
            pssKiB: pss,
            snapshotKiB,
            ratioToTwiceEmptyPlusSnapshot: pss / (emptyPss * 2 + snapshotKiB),
            settledPssKiB: settledPss,
            settledRatio: settledPss / (emptySettledPss * 2 + snapshotKiB),
          },
        };
        result[`${form}/${build.name}`] = out;
        console.log(JSON.stringify(result, null, 2));
      }
    }
  }
  keepResult('large-start.json', result);
});
