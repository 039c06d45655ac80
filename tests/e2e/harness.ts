// Starts the real program under WebKit's WebDriver and hands out a driven session.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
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
    driver = await WebDriver.createSession(new Executor(new HttpClient(url)), caps);
  } catch (e) {
    server.kill();
    throw e;
  }
  return {
    driver,
    env,
    serverPid: server.pid ?? 0,
    async stop() {
      try {
        await driver.quit();
      } catch {
        // the program may have ended by itself
      }
      server.kill();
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
