// e2e: fixed ports (the agents endpoint 27827): never beside another such file.
// The program itself ends while saves fail: WebKit aborts its UI process when a network process
// dies while being started. The window's name goes with it; the shell's file of unsaved work
// does not. Tasks come in through the agents endpoint, as in the saving-deaths tests.
import { mkdirSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { addThroughAgent, withWriterAgent } from './agentWriter';
import { freshHome, freshPlainHome, savedText, useProgram } from './harness';
import { kill9, liveTitles, opened, processes, sleep, waitFor } from './processKit';
import { PATIENCE } from './patience';

const programs = useProgram();

/**
 * The work an abort costs on a machine at rest: a store that saves quickly saves at least every
 * second under steady edits and calls a hung save slow after a few hundred milliseconds, when the
 * file is written. It is reported, not required: on a busy machine saves and the file's writes
 * come later, and what the tests require is that nothing the program had kept is lost.
 */
const BOUND_MS = 2_000;

const dataFolder = (env: Record<string, string>) => join(env.HOME!, '.local/share/app.quorvane.desktop');

interface Run {
  /** Acknowledged tasks missing after the restart, by how long before the abort they were acknowledged. */
  readonly lostMsBefore: number[];
  /**
   * Missing tasks the program had kept before the abort: seen in its stored data, or acknowledged
   * before the state in the last file of unsaved work was taken (the store adds a task before it
   * answers, so that state held it).
   */
  readonly lostKept: string[];
  readonly acknowledged: number;
  /** What the file of unsaved work held last before the abort, when there was one. */
  readonly fileBefore: string | null;
  /** Whether WebKit aborted the program itself (it then starts again on its own). */
  readonly webkitAborted: boolean;
}

function readOrNull(file: string): string | null {
  try {
    return readFileSync(file, 'utf8');
  } catch {
    return null;
  }
}

/** Whether the program has started again on its own (without the automation it was started with). */
function startedAgain(pids: number[]): boolean {
  return pids.some((pid) => !readOrNull(`/proc/${pid}/cmdline`)?.includes('--automation'));
}

/**
 * Adds tasks through the agents endpoint; after a while kills WebKit's network process each time
 * it is back, which soon makes WebKit abort the program as it starts one. When that has not
 * happened within `failingMs`, the test aborts it as WebKit would. Then starts it again.
 */
async function abortWhileSavesFail(env: Record<string, string>, run: number, failingMs: number): Promise<Run> {
  const program = await programs.start(env);
  await opened(program);
  await withWriterAgent(program);
  const ackedAt = new Map<string, number>();
  let stop = false;
  const adding = addThroughAgent(
    run,
    50,
    1,
    () => stop,
    (titles) => titles.forEach((t) => ackedAt.set(t, Date.now())),
  );
  // What the stored data holds, read while it can be: once the network process dies the page's
  // storage is gone, and the reads fail or never answer until the program ends.
  const seenStored = new Set<string>();
  let watching = true;
  void (async () => {
    while (watching) {
      const text = await savedText(program.driver).catch(() => null);
      if (text !== null) for (const t of ackedAt.keys()) if (text.includes(JSON.stringify(t))) seenStored.add(t);
      await sleep(50);
    }
  })();
  await sleep(3_000);
  const file = join(dataFolder(env), 'unsaved-work.json');
  const pids = processes(program, 'program');
  let fileBefore: string | null = null;
  let webkitAborted = false;
  let killedAt = 0;
  let firstKillAt = 0;
  const until = Date.now() + failingMs;
  while (Date.now() < until && !webkitAborted) {
    if (Date.now() - killedAt >= 300) {
      kill9(processes(program, 'network'));
      killedAt = Date.now();
      if (firstKillAt === 0) firstKillAt = killedAt;
    }
    webkitAborted = startedAgain(pids);
    if (!webkitAborted) fileBefore = readOrNull(file) ?? fileBefore;
    await sleep(20);
  }
  const abortAt = Date.now();
  if (!webkitAborted) for (const pid of pids) process.kill(pid, 'SIGABRT');
  stop = true;
  watching = false;
  await adding;
  // Started again on its own, the program loads what it kept; it is ended before the check.
  if (webkitAborted) await sleep(5_000);
  await program.stop();
  const again = await programs.start(env);
  await opened(again);
  const live = new Set(await liveTitles(again));
  const lost = [...ackedAt].filter(([t]) => !live.has(t));
  const lostMsBefore = lost.map(([, at]) => abortAt - at);
  const fileTaken = fileBefore === null ? null : (JSON.parse(fileBefore) as { at: number }).at;
  const lostKept = lost.filter(([t, at]) => seenStored.has(t) || (fileTaken !== null && at < fileTaken)).map(([t]) => t);
  console.log(
    `the file was taken ${fileTaken === null ? 'never' : `${abortAt - fileTaken} ms`} before the abort, the first kill ${abortAt - firstKillAt} ms before; ${seenStored.size} tasks seen stored`,
  );
  return { lostMsBefore, lostKept, acknowledged: ackedAt.size, fileBefore, webkitAborted };
}

function report(name: string, r: Run): void {
  const older = r.lostMsBefore.filter((ms) => ms > BOUND_MS).length;
  const by = r.webkitAborted ? 'WebKit' : 'the test';
  console.log(
    `${name}: aborted by ${by}; ${r.lostMsBefore.length} of ${r.acknowledged} acknowledged tasks lost, ${older} of them more than ${BOUND_MS} ms before the abort (ms before: ${r.lostMsBefore.join(' ')}); of them kept before the abort: ${r.lostKept.length}`,
  );
}

describe('the program aborted while saves fail', () => {
  it('keeps every task it had saved or put in its file before the abort', async () => {
    const env = freshPlainHome();
    const after = await abortWhileSavesFail(env, 1, 4_000);
    report('with the file', after);
    expect(after.lostKept).toEqual([]);
    // Loaded and saved at the restart: the file goes once the stored data holds it.
    const left = () => readdirSync(dataFolder(env)).filter((n) => n.startsWith('unsaved-work'));
    await waitFor(() => left().length === 0, `the file of unsaved work stayed after a save: ${left().join(', ')}`, PATIENCE);
  }, 180_000);

  it('keeps the file sealed when the data is sealed', async () => {
    const env = freshHome();
    const r = await abortWhileSavesFail(env, 2, 4_000);
    report('sealed', r);
    // WebKit may abort before any save has failed or hung long enough for a file to be written.
    if (r.fileBefore !== null) expect(r.fileBefore).not.toMatch(/q2-[0-9]+-[0-9]{13}/);
    expect(r.lostKept).toEqual([]);
  }, 180_000);

  it("with the file's place taken (as before there was a file), leaves that place alone", async () => {
    const env = freshPlainHome();
    // The file's name taken by a folder: nothing can be written there, nor set aside.
    mkdirSync(join(dataFolder(env), 'unsaved-work.json'), { recursive: true });
    const before = await abortWhileSavesFail(env, 3, 4_000);
    report('without the file', before);
    expect(before.fileBefore).toBeNull();
    // What stood in the file's place is left as it was.
    expect(statSync(join(dataFolder(env), 'unsaved-work.json')).isDirectory()).toBe(true);
  }, 180_000);
});
