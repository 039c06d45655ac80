// What the user sees when WebKit's web process of the main window ends. WebDriver's session ends
// with the page, so the window is watched as the X server draws it.
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { EXE, descendants, freshHome, inPage, savedHas, seededRandom, text, useProgram, type Program } from './harness';
import { startedMsAgo } from './processKit';
import { mainWindowId } from './x11';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

function webProcesses(p: Program): number[] {
  return descendants(p.serverPid).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0]!.endsWith('/WebKitWebProcess');
    } catch {
      return false;
    }
  });
}

/**
 * The main window's picture, scaled down to 160 by 100 pixels of raw RGB; empty when there is no
 * window. The window is looked up each time: a program that started itself again has a new one.
 * The capture is bounded, since it holds the display while it runs.
 */
function picture(): Buffer {
  const id = mainWindowId();
  if (!id) return Buffer.alloc(0);
  return spawnSync('import', ['-window', id, '-resize', '160x100!', '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 20, timeout: 10_000 }).stdout ?? Buffer.alloc(0);
}

/** The share of pixels, in per cent, that differ clearly in some colour. */
function difference(a: Buffer, b: Buffer): number {
  if (a.length !== b.length || a.length === 0) return 100;
  let changed = 0;
  for (let i = 0; i < a.length; i += 3) {
    if (Math.max(Math.abs(a[i]! - b[i]!), Math.abs(a[i + 1]! - b[i + 1]!), Math.abs(a[i + 2]! - b[i + 2]!)) > 6) changed += 1;
  }
  return (100 * changed) / (a.length / 3);
}

const SAME = 1;

/** Longer than a check of the pictures takes, from its reference to its last comparison. */
const MIDNIGHT_MARGIN_MS = 4 * 60_000;

/**
 * The pictures hold the day's date and counts, so a reference taken before midnight is not the
 * page drawn after it. A check that could run across midnight begins once the new day has.
 */
async function clearOfMidnight(): Promise<void> {
  const now = new Date();
  const midnight = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1).getTime();
  if (midnight - now.getTime() < MIDNIGHT_MARGIN_MS) await sleep(midnight - now.getTime() + 1_000);
}

/** With E2E_SHOTS set, keeps the window as it was and what it was compared with, to look at. */
function keepPictures(what: string, pictures: Buffer[]): void {
  const dir = process.env.E2E_SHOTS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  const name = what.replace(/[^a-z0-9]+/gi, '-');
  pictures.forEach((p, i) => writeFileSync(`${dir}/${name}-${i}.ppm`, Buffer.concat([Buffer.from('P6 160 100 255\n'), p])));
}

/** Waits until the window shows one of `references`; answers which. */
async function showsOneOf(references: Buffer[], what: string, ms = PATIENCE): Promise<number> {
  const deadline = Date.now() + ms;
  let last = 255;
  while (Date.now() < deadline) {
    const now = picture();
    const diffs = references.map((r) => difference(now, r));
    last = Math.min(...diffs);
    if (last < SAME) return diffs.indexOf(last);
    await sleep(200);
  }
  keepPictures(what, [picture(), ...references]);
  throw new Error(`${what}: the window still differs by ${last.toFixed(1)}`);
}

const shows = (reference: Buffer, what: string, ms = PATIENCE) => showsOneOf([reference], what, ms);

/** The window's picture once it holds still (two pictures in a row the same), however slow the machine. */
async function settledPicture(ms = PATIENCE): Promise<Buffer> {
  const deadline = Date.now() + ms;
  let before = picture();
  while (Date.now() < deadline) {
    await sleep(400);
    const now = picture();
    if (difference(now, before) < SAME / 4) return now;
    before = now;
  }
  throw new Error('the window never held still');
}

/**
 * Starts the program a second time, as the user does, and waits for that start to hand over to the
 * running one and end; what it printed goes with a failure.
 */
function secondStart(env: Record<string, string>): void {
  const second = spawnSync(EXE, [], { env: { ...process.env, ...env }, timeout: PATIENCE, encoding: 'utf8' });
  expect(second.status, `the second start (${second.signal ?? 'no signal'}): ${second.stderr?.slice(-2000) ?? ''}`).toBe(0);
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

/** Waits for a web process that is not among `before`; answers the new ones. */
async function newWebProcesses(p: Program, before: number[], pollMs = 100): Promise<number[]> {
  const deadline = Date.now() + PATIENCE;
  for (;;) {
    const fresh = webProcesses(p).filter((pid) => !before.includes(pid));
    if (fresh.length) return fresh;
    if (Date.now() > deadline) throw new Error('no new web process');
    await sleep(pollMs);
  }
}

/**
 * Kills the web processes once each has been running a while, as a crash of a started page
 * would, and waits until a new one runs. (One killed in its first moments is the seeded test's.)
 */
async function killWebProcess(p: Program): Promise<void> {
  const deadline = Date.now() + 30_000;
  while (webProcesses(p).some((pid) => startedMsAgo(pid) < 3_000) && Date.now() < deadline) await sleep(200);
  const before = webProcesses(p);
  kill9(before);
  await newWebProcesses(p, before);
}

async function rendered(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, PATIENCE);
}

/**
 * The page with its first start behind it: WebDriver's session ends with the page, so a page
 * brought back holds no session and would add the newcomer's sample tasks, which a session's page
 * leaves out. The pictures are taken with the samples in.
 *
 * For the same reason the season's decoration is switched off, and saved so before any end: a
 * session's page never plays the day's snowfall, so the first page brought back still owes it and
 * plays it over the window, for seconds that stretch far on a busy machine (its clock moves at most
 * a step per frame drawn).
 */
async function firstStartDone(p: Program): Promise<void> {
  await p.driver.get('quorvane-app://localhost/index.html?samples=1');
  await rendered(p);
  await text(p.driver, "Tick this off — that's the whole app");
  await inPage(p.driver, 'window.__quorvaneAutomation.uiStore.getState().setSeasonal(false); return null;');
  await savedHas(p.driver, '"seasonal":false');
}

/** The window and its pictures: the page as drawn, and its crash screen. */
async function references(p: Program): Promise<{ frame: Buffer; crashScreen: Buffer }> {
  const d = p.driver;
  await clearOfMidnight();
  await firstStartDone(p);
  const frame = await settledPicture();
  await d.get('quorvane-app://localhost/index.html?crashed=1');
  await d.wait(async () => (await inPage<string>(d, 'return document.body.innerText;')).includes('Something went wrong'), PATIENCE);
  const crashScreen = await settledPicture();
  expect(difference(crashScreen, frame)).toBeGreaterThan(SAME * 2);
  await d.get('quorvane-app://localhost/index.html');
  await rendered(p);
  await shows(frame, 'the page before any end');
  return { frame, crashScreen };
}

describe('the web process of the main window', () => {
  // Each test may first wait out a midnight.
  const LIMIT_MS = 120_000 + MIDNIGHT_MARGIN_MS;

  it('ending brings the page back', { timeout: LIMIT_MS }, async () => {
    await clearOfMidnight();
    program = await programs.start(freshHome());
    await firstStartDone(program);
    const frame = await settledPicture();
    await killWebProcess(program);
    await shows(frame, 'the page after its web process ended');
  });

  it('ending again and again shows the crash screen, and a second start brings the page back', { timeout: LIMIT_MS }, async () => {
    const env = freshHome();
    program = await programs.start(env);
    const { frame, crashScreen } = await references(program);

    await killWebProcess(program);
    await shows(frame, 'the page after the first end');
    await killWebProcess(program);
    // Each end comes to a page that has drawn again, as a crash would; processes killed while they
    // are still starting are the test below.
    await shows(frame, 'the page after the second end');
    await killWebProcess(program);
    await shows(crashScreen, 'the crash screen after the third end within a minute');

    // The crash screen itself dies: nothing is loaded again by itself, until the user starts the
    // program again.
    kill9(webProcesses(program));
    await sleep(1500);
    expect(difference(picture(), frame)).toBeGreaterThan(SAME);
    secondStart(env);
    await shows(frame, 'the page after a second start');
  });

  // Each seed kills the page's web process one to four times, each new one at a seeded moment of
  // its start (half of them within its first 100 ms), then looks for a page or the crash screen.
  const SEEDS = Number(process.env.QUORVANE_WEB_KILL_SEEDS ?? 6);
  it(
    `ending at any moment of the start brings the page or the crash screen back, and a second start the page (${SEEDS} seeds)`,
    async () => {
      for (let seed = 1; seed <= SEEDS; seed++) {
        const rand = seededRandom(seed * 7919);
        const env = freshHome();
        program = await programs.start(env);
        const { frame, crashScreen } = await references(program);
        const kills = 1 + Math.floor(rand() * 4);
        let live = webProcesses(program);
        kill9(live);
        for (let k = 1; k < kills; k++) {
          await newWebProcesses(program, live, 5);
          const moment = rand() < 0.5 ? rand() * 100 : 100 + rand() * 2900;
          await sleep(moment);
          live = webProcesses(program);
          kill9(live);
        }
        // The load bound and a slow start, with room.
        const shown = await showsOneOf([frame, crashScreen], `seed ${seed}, ${kills} ends: neither the page nor the crash screen`, 60_000);
        if (kills < 3) expect(shown, `seed ${seed}: ${kills} ends bring the page back`).toBe(0);
        secondStart(env);
        await shows(frame, `seed ${seed}: the page after a second start`);
        await program.stop();
        program = undefined;
      }
    },
    15 * 60_000 + MIDNIGHT_MARGIN_MS,
  );
});
