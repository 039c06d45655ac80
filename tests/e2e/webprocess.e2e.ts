// What the user sees when WebKit's web process of the main window ends. WebDriver's session ends
// with the page, so the window is watched as the X server draws it.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { EXE, descendants, freshHome, inPage, useProgram, type Program } from './harness';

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

function mainWindow(): string {
  const ids = spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quorvane$'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean);
  if (ids.length === 0) throw new Error('no window');
  return ids[0]!;
}

/** The window's picture, scaled down to 160 by 100 pixels of raw RGB. */
function picture(id: string): Buffer {
  return spawnSync('import', ['-window', id, '-resize', '160x100!', '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 20 }).stdout;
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

async function shows(id: string, reference: Buffer, what: string, ms = 20_000): Promise<void> {
  const deadline = Date.now() + ms;
  let last = 255;
  while (Date.now() < deadline) {
    last = difference(picture(id), reference);
    if (last < SAME) return;
    await sleep(200);
  }
  throw new Error(`${what}: the window still differs by ${last.toFixed(1)}`);
}

/** Kills the web processes and waits until a new one runs. */
async function killWebProcess(p: Program): Promise<void> {
  const before = webProcesses(p);
  for (const pid of before) process.kill(pid, 'SIGKILL');
  const deadline = Date.now() + 20_000;
  while (!webProcesses(p).some((pid) => !before.includes(pid))) {
    if (Date.now() > deadline) throw new Error('no new web process');
    await sleep(100);
  }
}

async function rendered(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 20_000);
  // Past the first frame's transitions.
  await sleep(800);
}

describe('the web process of the main window', () => {
  it('ending brings the page back', async () => {
    program = await programs.start(freshHome());
    await rendered(program);
    const id = mainWindow();
    const frame = picture(id);
    await killWebProcess(program);
    await shows(id, frame, 'the page after its web process ended');
  });

  it('ending again and again shows the crash screen, and a second start brings the page back', async () => {
    const env = freshHome();
    program = await programs.start(env);
    const d = program.driver;
    await rendered(program);
    const id = mainWindow();
    const frame = picture(id);
    await d.get('quorvane-app://localhost/index.html?crashed=1');
    await d.wait(async () => (await inPage<string>(d, 'return document.body.innerText;')).includes('Something went wrong'), 20_000);
    await sleep(500);
    const crashScreen = picture(id);
    expect(difference(crashScreen, frame)).toBeGreaterThan(SAME * 2);
    await d.get('quorvane-app://localhost/index.html');
    await rendered(program);

    await killWebProcess(program);
    await shows(id, frame, 'the page after the first end');
    await killWebProcess(program);
    // Each end comes to a page that has drawn again, as a crash would; a process killed while it is
    // still starting up is another case.
    await shows(id, frame, 'the page after the second end');
    await killWebProcess(program);
    await shows(id, crashScreen, 'the crash screen after the third end within a minute');

    // The crash screen itself dies: nothing is loaded again by itself, until the user starts the
    // program again.
    for (const pid of webProcesses(program)) process.kill(pid, 'SIGKILL');
    await sleep(1500);
    expect(difference(picture(id), frame)).toBeGreaterThan(SAME);
    const second = spawnSync(EXE, [], { env: { ...process.env, ...env }, timeout: 30_000 });
    expect(second.status).toBe(0);
    await shows(id, frame, 'the page after a second start');
  });
});
