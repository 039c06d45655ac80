// The real program: reload of the main page to its first rendered frame, with an empty store and
// with a stored snapshot of 10,000 tasks, and to the frame that shows what the data switches on.
// Times are the page's own clock (0 = navigation start), medians of BENCH_RUNS reloads.
import { it } from 'vitest';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { freshHome, inPage, startProgram, type Program } from '../tests/e2e/harness';
import { filledStore } from '../tests/browser/fixture/pageWork';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const EXE = process.env.QUORVANE_EXE ?? '';

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

/** A stored snapshot of `count` tasks with the journal switched on, made by the real store. */
function snapshotOf(count: number): unknown {
  return JSON.parse(JSON.stringify(filledStore(count).getState().toSnapshot())) as unknown;
}

async function putSnapshot(p: Program, snapshot: unknown): Promise<void> {
  const result = await p.driver.executeAsyncScript(
    `const [snapshot, done] = arguments;
     const req = indexedDB.open('keyval-store');
     req.onupgradeneeded = () => req.result.createObjectStore('keyval');
     req.onerror = () => done(String(req.error));
     req.onsuccess = () => {
       const db = req.result;
       const tx = db.transaction('keyval', 'readwrite');
       tx.objectStore('keyval').put(snapshot, 'quorvane.snapshot.v1');
       tx.oncomplete = () => { db.close(); done('ok'); };
       tx.onerror = () => done(String(tx.error));
     };`,
    snapshot,
  );
  if (result !== 'ok') throw new Error(`could not store the snapshot: ${String(result)}`);
}

interface Reload {
  readonly firstFrame: number;
  /** When the journal rail button was first seen; `before` when it was there at the first look. */
  readonly dataShown: number;
  readonly dataShownBound: boolean;
}

async function reload(p: Program, withData: boolean): Promise<Reload> {
  const d = p.driver;
  await d.navigate().refresh();
  await d.wait(async () => (await inPage<number>(d, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000, 'no frame', 10);
  const firstFrame = await inPage<number>(
    d,
    `for (let i = 0; i < 200; i++) {
       const e = performance.getEntriesByName('first-contentful-paint')[0];
       if (e) return e.startTime;
       await new Promise((r) => setTimeout(r, 10));
     }
     throw new Error('no paint timing');`,
  );
  if (!withData) return { firstFrame, dataShown: Number.NaN, dataShownBound: false };
  return inPage<Reload>(
    d,
    `const has = () => document.querySelector('.rail__item[data-page=journal]') !== null;
     if (has()) return { firstFrame: ${firstFrame}, dataShown: performance.now(), dataShownBound: true };
     await new Promise((done) => new MutationObserver((_, o) => { if (has()) { o.disconnect(); done(); } }).observe(document, { subtree: true, childList: true }));
     return { firstFrame: ${firstFrame}, dataShown: performance.now(), dataShownBound: false };`,
  );
}

it.skipIf(!EXE)('first frame of the real program with an empty store and with 10,000 stored tasks', { timeout: 600_000 }, async () => {
  const p = await startProgram(freshHome());
  const empty: Reload[] = [];
  const full: Reload[] = [];
  try {
    await d(p);
    for (let i = 0; i < RUNS; i++) empty.push(await reload(p, false));
    await putSnapshot(p, snapshotOf(TASKS));
    for (let i = 0; i < RUNS; i++) full.push(await reload(p, true));
  } finally {
    await p.stop();
  }
  const result = {
    runs: RUNS,
    empty: { firstFrameMs: median(empty.map((r) => r.firstFrame)) },
    tasks10k: {
      firstFrameMs: median(full.map((r) => r.firstFrame)),
      dataShownMs: median(full.map((r) => r.dataShown)),
      dataShownIsUpperBound: full.filter((r) => r.dataShownBound).length,
    },
  };
  mkdirSync(resolve(import.meta.dirname, 'results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, 'results/page-start.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});

async function d(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
}
