// The real program: reload of the main page to its first rendered frame, with an empty store and
// with a stored snapshot of 10,000 tasks, and to the frame that shows what the data switches on.
// Times are the page's own clock (0 = navigation start), medians of BENCH_RUNS reloads.
import { it } from 'vitest';
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { busWithoutKeyring, freshHome, freshPlainHome, inPage, putSnapshot, startProgram, type Program } from '../tests/e2e/harness';
import { handOverDone, mode } from '../tests/e2e/atRestKit';
import { filledStore } from '../tests/browser/fixture/pageWork';
import { keepResult } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const EXE = process.env.QUORVANE_EXE ?? '';

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

/** A stored snapshot of `count` tasks with the journal switched on, made by the real store. */
function snapshotOf(count: number): unknown {
  return JSON.parse(JSON.stringify(filledStore(count).getState().toSnapshot())) as unknown;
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
  // A bus without a keychain keeps the storage plain, so the snapshot written below is read as it is
  // (with a keychain the program would seal it and restart).
  const p = await startProgram(freshPlainHome());
  const empty: Reload[] = [];
  const full: Reload[] = [];
  try {
    await d(p);
    for (let i = 0; i < RUNS; i++) empty.push(await reload(p, false));
    await putSnapshot(p.driver, snapshotOf(TASKS));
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
  keepResult('page-start.json', result);
  console.log(JSON.stringify(result, null, 2));
});

async function d(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
}

// The same reloads with the data sealed at rest (a keyring on the bus, the snapshot moved to
// sealed storage through the program's own restart) against plain storage (a bus without a
// keyring): the time to the frame that shows the data, sealed / plain.
it.skipIf(!EXE)('data shown after a reload, sealed at rest and plain', { timeout: 900_000 }, async () => {
  const snapshot = snapshotOf(TASKS);
  const plainBus = busWithoutKeyring();
  const keyring = keyringOnThisBus();
  const shown: Record<'plain' | 'sealed', number[]> = { plain: [], sealed: [] };
  try {
    for (const kind of ['plain', 'sealed'] as const) {
      const home = freshHome();
      const env = kind === 'plain' ? { ...home, DBUS_SESSION_BUS_ADDRESS: plainBus.address } : home;
      let p = await startProgram(env);
      try {
        await d(p);
        await putSnapshot(p.driver, snapshot);
        if (kind === 'sealed') {
          // The reload seals the plain snapshot, parks a copy and restarts; the new start puts it back.
          await p.driver
            .navigate()
            .refresh()
            .catch(() => undefined);
          if (!(await handOverDone(env, 120_000))) throw new Error('the data was not moved to sealed storage');
          await p.stop();
          p = await startProgram(env);
          await d(p);
          if ((await mode(p)) !== 'on') throw new Error('the data is not sealed');
        }
        for (let i = 0; i < RUNS; i++) shown[kind].push((await reload(p, true)).dataShown);
      } finally {
        await p.stop();
      }
    }
  } finally {
    plainBus.stop();
    keyring.kill('SIGKILL');
  }
  const result = {
    runs: RUNS,
    tasks: TASKS,
    plainDataShownMs: median(shown.plain),
    sealedDataShownMs: median(shown.sealed),
    sealedOverPlain: Math.round((median(shown.sealed) / median(shown.plain)) * 100) / 100,
  };
  keepResult('page-start-sealed.json', result);
  console.log(JSON.stringify(result, null, 2));
});

/** A keyring on the session bus the benchmark runs on (the e2e runner's way), unlocked. */
function keyringOnThisBus(): ChildProcess {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-keyring-'));
  const daemon = spawn('gnome-keyring-daemon', ['--unlock', '--components=secrets', '--foreground'], {
    env: { ...process.env, XDG_DATA_HOME: folder },
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  daemon.stdin?.end('bench');
  return daemon;
}
