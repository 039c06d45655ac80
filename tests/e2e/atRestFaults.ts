// Kill -9 at seeded moments while plain data moves to sealed storage through one restart, and
// while the application saves its sealed snapshot: the whole program, or only WebKit's network
// process (which writes the storage). Every run must come back to a store that opens, sealed,
// with every task that was stored before the kill.
//
// The seeds are shared out over several files so that the e2e runner runs them side by side;
// `atRestFaultSeeds(k, n)` declares the k-th of n shares. QUORVANE_AT_REST_SEEDS and
// QUORVANE_AT_REST_SAVE_SEEDS set how many of each kind there are in all, and
// QUORVANE_AT_REST_REPLAY ("migration:7" or "save:3") runs just that one seed in any of the files.
import { spawn } from 'node:child_process';
import { cpSync, existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { seededRandom } from '../kit/random';
import { STORED } from '../kit/storedSnapshot';
import { EXE, busWithoutKeyring, descendants, freshHome, inPage, seedCount, startProgram, type Program } from './harness';
import { TITLES, dataDir, filesHolding, handOverDone, localValueOnDisk, mode, pageStarted, seedPlain, sleep, storedKeys, taskTitles } from './atRestKit';
import { PATIENCE } from './patience';

const MIGRATION_SEEDS = seedCount('QUORVANE_AT_REST_SEEDS', 64);
const SAVE_SEEDS = seedCount('QUORVANE_AT_REST_SAVE_SEEDS', 40);
const REPLAY = /^(migration|save):(\d+)$/.exec(process.env.QUORVANE_AT_REST_REPLAY ?? '');

type Kind = 'migration' | 'save';
type Target = 'program' | 'network';

/** The seeds of one kind this share runs: every n-th, or only the one being replayed. */
function seedsOf(kind: Kind, total: number, share: number, shares: number): number[] {
  if (REPLAY) return REPLAY[1] === kind ? [Number(REPLAY[2])] : [];
  return Array.from({ length: total }, (_, i) => i + 1).filter((seed) => (seed - 1) % shares === share - 1);
}

/** Half the seeds of each kind kill the whole program, the other half WebKit's network process. */
const targetOf = (seed: number): Target => (seed % 2 === 1 ? 'program' : 'network');

function replayHint(kind: Kind, seed: number, file: string): string {
  return `replay: QUORVANE_AT_REST_REPLAY=${kind}:${seed} bash tests/e2e/run.sh build/test/quorvane ${file}`;
}

function comm(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '';
  }
}

function kill9(pids: number[]): void {
  for (const pid of pids) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // gone already
    }
  }
}

const networkProcesses = (below: number) => descendants(below).filter((pid) => comm(pid).startsWith('WebKitNetwork'));

/** Kills the target below `pid`; after the network process the program lives on a moment first. */
async function killTarget(pid: number, target: Target, graceMs: number): Promise<void> {
  if (target === 'network') {
    kill9(networkProcesses(pid));
    await sleep(graceMs);
  }
  kill9([...descendants(pid), pid]);
}

async function until(test: () => boolean, ms: number): Promise<boolean> {
  const deadline = Date.now() + ms;
  while (Date.now() < deadline) {
    if (test()) return true;
    await sleep(25);
  }
  return false;
}

/**
 * Where a kill of the move lands: a time after the start (keychain, sealing in place, parking the
 * copy), after the copy was parked (the restart, the clearing of the old storage, the put-back
 * and its wait, the drop of the copy), or just after the clearing (the new storage being made).
 * The moment is found from the data folder, so a slow machine moves it along with the program.
 */
interface KillPoint {
  readonly after: 'start' | 'parked' | 'cleared';
  readonly ms: number;
  readonly target: Target;
  readonly graceMs: number;
}

function killPoints(seed: number): KillPoint[] {
  const random = seededRandom(seed);
  const count = 1 + Math.floor(random() * 2);
  return Array.from({ length: count }, (_, k) => {
    const where = random();
    const after = where < 0.25 ? 'start' : where < 0.7 ? 'parked' : 'cleared';
    return {
      after,
      ms: Math.floor(random() * { start: 900, parked: 5500, cleared: 900 }[after]),
      target: k === 0 ? targetOf(seed) : random() < 0.5 ? 'program' : 'network',
      graceMs: Math.floor(random() * 500),
    };
  });
}

/** Starts the program without WebDriver and kills it at the point. */
async function startAndKill(env: Record<string, string>, point: KillPoint): Promise<void> {
  const child = spawn(EXE, [], { env: { ...process.env, ...env }, stdio: 'ignore' });
  const pid = child.pid ?? -1;
  const ended = new Promise((r) => (child.exitCode !== null || child.signalCode !== null ? r(null) : child.once('exit', r)));
  // A copy parked or a clearing made by an earlier run is no anchor: wait for this run's own.
  // A run with nothing left to move makes neither: then the kill lands that long after start.
  const anchor = join(dataDir(env), point.after === 'parked' ? 'at-rest-restore.json' : 'at-rest-cleared');
  if (point.after !== 'start') {
    const before = existsSync(anchor);
    await until(() => existsSync(anchor) !== before, point.after === 'parked' ? 5_000 : 8_000);
  }
  await sleep(point.ms);
  await killTarget(pid, point.target, point.graceMs);
  await ended;
}

const started: Program[] = [];
afterAll(async () => {
  for (const p of started) await p.stop();
});

/**
 * Starts under WebDriver until the store has loaded. A start that still has to move the data
 * restarts itself and loses its session: then the move is let finish before the next start.
 */
async function settledProgram(env: Record<string, string>): Promise<Program> {
  const cleared = join(dataDir(env), 'at-rest-cleared');
  for (let attempt = 0; ; attempt++) {
    const p = await startProgram(env);
    started.push(p);
    // The start-up step may clear the old storage before the page runs; a clearing noticed only
    // after the page answered is the one that follows the page's own restart.
    let clearedWhenSeen: boolean | null = null;
    let restarted = false;
    try {
      await p.driver.wait(async () => {
        if (clearedWhenSeen === false && existsSync(cleared)) return (restarted = true);
        try {
          const hydrated = await inPage<boolean>(p.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;');
          clearedWhenSeen ??= existsSync(cleared);
          return hydrated;
        } catch {
          return false;
        }
      }, 30_000);
      if (!restarted) return p;
      await handOverDone(env, 30_000, true);
    } catch (e) {
      if (attempt >= 3) throw e;
    }
    await p.stop();
    if (attempt >= 3) throw new Error('the program never settled');
  }
}

let template = '';

/** A plain data folder, as an older version without a keychain left it; made once per file. */
async function plainTemplate(): Promise<string> {
  if (template) return template;
  const home = freshHome();
  const bus = busWithoutKeyring();
  try {
    const p = await startProgram({ ...home, DBUS_SESSION_BUS_ADDRESS: bus.address });
    try {
      await pageStarted(p);
      await seedPlain(p);
      await localValueOnDisk(home, TITLES[0]!);
    } finally {
      await p.stop();
    }
  } finally {
    bus.stop();
  }
  template = dataDir(home);
  return template;
}

async function migrationSeed(seed: number, file: string): Promise<void> {
  const home = freshHome();
  cpSync(await plainTemplate(), dataDir(home), { recursive: true });
  for (const point of killPoints(seed)) await startAndKill(home, point);
  const p = await settledProgram(home);
  const hint = replayHint('migration', seed, file);
  try {
    const titles = await taskTitles(p);
    // On a loss, say where the data went: the stored keys and the files of the data folder.
    const where = titles.length === TITLES.length ? '' : ` ${await storedKeys(p).then(JSON.stringify, String)} ${JSON.stringify(readdirSync(dataDir(home)))} ${home.HOME}`;
    expect(titles, `${hint}${where}`).toEqual([...TITLES].sort());
    expect(await mode(p), hint).toBe('on');
    expect(await inPage<string>(p.driver, 'return localStorage.getItem("quorvane.notePlain");'), hint).toBe(TITLES[0]);
  } finally {
    await p.stop();
  }
  expect(filesHolding(dataDir(home), TITLES), hint).toEqual([]);
}

/** The size of the stored sealed snapshot, or -1 when there is none. */
const storedSealedSize = (p: Program) =>
  inPage<number>(
    p.driver,
    `${STORED}
     const value = await stored.get();
     return value && value.qvenc === 1 ? value.ct.byteLength : -1;`,
  );

const addTasks = (p: Program, prefix: string) => inPage<void>(p.driver, `const s = window.__quorvaneAutomation.store; for (let i = 0; i < 20; i++) s.getState().addTask({ title: '${prefix}-' + i });`);

async function saveSeed(seed: number, file: string): Promise<void> {
  const random = seededRandom(1000 + seed);
  const hint = replayHint('save', seed, file);
  const home = freshHome();
  const p = await settledProgram(home);
  expect(await mode(p), hint).toBe('on');
  const before = await storedSealedSize(p);
  await addTasks(p, 'kept');
  // Stored: a sealed snapshot written after the tasks were added (the page saves its whole state).
  await p.driver.wait(async () => (await storedSealedSize(p)) > before, PATIENCE);
  await addTasks(p, 'maybe');
  // The save waits a quarter second for more changes, then seals and writes in its worker: the
  // kill lands before, during or after that write.
  await sleep(Math.floor(random() * 700));
  await killTarget(p.serverPid, targetOf(seed), Math.floor(random() * 500));
  await p.stop();

  const again = await settledProgram(home);
  try {
    const titles = await taskTitles(again);
    for (let i = 0; i < 20; i++) expect(titles, hint).toContain(`kept-${i}`);
    const keys = await storedKeys(again);
    expect(
      keys.filter((k) => k.includes('unreadable')),
      hint,
    ).toEqual([]);
    expect(await mode(again), hint).toBe('on');
  } finally {
    await again.stop();
  }
  expect(filesHolding(dataDir(home), ['kept-1', 'maybe-1']), hint).toEqual([]);
}

/** Declares the k-th of n shares of the seeds; `file` is the test file, named in replay hints. */
export function atRestFaultSeeds(share: number, shares: number, file: string): void {
  const migration = seedsOf('migration', MIGRATION_SEEDS, share, shares);
  const saves = seedsOf('save', SAVE_SEEDS, share, shares);
  if (migration.length > 0) {
    describe('kill -9 while the copy moves to sealed storage', () => {
      it.each(migration)('seed %i comes back with every task', (seed) => migrationSeed(seed, file), 120_000);
    });
  }
  if (saves.length > 0) {
    describe('kill -9 during sealed saves', () => {
      it.each(saves)('seed %i: every saved task opens after the kill', (seed) => saveSeed(seed, file), 120_000);
    });
  }
}
