// Starts the real program under WebKit's WebDriver and hands out a driven session.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Capabilities, WebDriver } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http';

export const EXE = process.env.QUORVANE_EXE ?? '';

/** A home of its own per test, so no run sees another's storage or window place. */
export function freshHome(): Record<string, string> {
  const home = mkdtempSync(join(tmpdir(), 'quorvane-e2e-'));
  return {
    HOME: home,
    XDG_CONFIG_HOME: join(home, '.config'),
    XDG_DATA_HOME: join(home, '.local/share'),
    XDG_CACHE_HOME: join(home, '.cache'),
  };
}

function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const address = server.address();
      server.close(() => (typeof address === 'object' && address ? resolve(address.port) : reject(new Error('no port'))));
    });
  });
}

async function waitForServer(url: string, deadline: number): Promise<void> {
  while (Date.now() < deadline) {
    try {
      const res = await fetch(`${url}/status`);
      if (res.ok) return;
    } catch {
      // not listening yet
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('WebKitWebDriver did not start');
}

/** Every process below `pid`, children before grandchildren. */
export function descendants(pid: number): number[] {
  const parentOf = new Map<number, number>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parentOf.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const out: number[] = [];
  const queue = [pid];
  while (queue.length) {
    const p = queue.shift()!;
    for (const [child, parent] of parentOf) {
      if (parent === p) {
        out.push(child);
        queue.push(child);
      }
    }
  }
  return out;
}

function killAll(pids: number[]): void {
  for (const pid of pids) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // already gone
    }
  }
}

function withTimeout<T>(promise: Promise<T>, ms: number, what: string): Promise<T> {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`${what} took longer than ${ms} ms`)), ms);
    promise.then(
      (v) => {
        clearTimeout(timer);
        resolve(v);
      },
      (e: unknown) => {
        clearTimeout(timer);
        reject(e);
      },
    );
  });
}

/**
 * The program's processes on this test's session bus: other test files run their own programs at
 * the same time, each on a bus of its own.
 */
export function programsOnThisBus(): number[] {
  const bus = `DBUS_SESSION_BUS_ADDRESS=${process.env.DBUS_SESSION_BUS_ADDRESS ?? ''}`;
  const out: number[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const exe = readFileSync(`/proc/${entry}/cmdline`, 'utf8').split('\0')[0];
      if (exe !== EXE) continue;
      if (readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0').includes(bus)) out.push(Number(entry));
    } catch {
      // gone meanwhile
    }
  }
  return out;
}

export interface Program {
  driver: WebDriver;
  env: Record<string, string>;
  /** The WebDriver server's process id; the program and its helpers run below it. */
  serverPid: number;
  stop(): Promise<void>;
}

/** Starts WebKitWebDriver and, through it, the program (or `binary`) with `--automation` and `env`. */
export async function startProgram(
  env: Record<string, string>,
  extraArgs: string[] = [],
  binary: string = EXE,
): Promise<Program> {
  const port = await freePort();
  const server: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, ...env },
    stdio: 'ignore',
  });
  const url = `http://127.0.0.1:${port}`;
  await waitForServer(url, Date.now() + 15_000);
  const caps = new Capabilities({
    'webkitgtk:browserOptions': { binary, args: ['--automation', ...extraArgs] },
  });
  let driver: WebDriver;
  try {
    // No browser name: WebKitWebDriver starts whatever binary the options name.
    driver = WebDriver.createSession(new Executor(new HttpClient(url)), caps);
    await withTimeout(driver.getSession(), 30_000, 'starting the program');
  } catch (e) {
    killAll(descendants(server.pid ?? -1));
    server.kill('SIGKILL');
    throw e;
  }
  return {
    driver,
    env,
    serverPid: server.pid ?? 0,
    async stop() {
      // A program left running would take the next test's start as a second start.
      const below = descendants(server.pid ?? -1);
      try {
        await withTimeout(driver.quit(), 10_000, 'ending the session');
      } catch {
        // the program may have ended by itself
      }
      killAll(below);
      server.kill('SIGKILL');
    },
  };
}

/** Runs `fn` in the page and waits for the promise it returns. */
export async function inPage<T>(driver: WebDriver, body: string): Promise<T> {
  const script = `const done = arguments[arguments.length - 1];
    (async () => { ${body} })().then((v) => done({ ok: true, v }), (e) => done({ ok: false, e: String(e) }));`;
  const result = (await driver.executeAsyncScript(script)) as { ok: boolean; v?: T; e?: string };
  if (!result.ok) throw new Error(result.e);
  return result.v as T;
}
