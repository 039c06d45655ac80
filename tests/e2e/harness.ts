// Starts the real program under WebKit's WebDriver and hands out a driven session.
import { execFileSync, spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { chmodSync, closeSync, existsSync, mkdirSync, mkdtempSync, openSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { By, Capabilities, WebDriver, until, type WebElement } from 'selenium-webdriver';
import { Executor, HttpClient } from 'selenium-webdriver/http';
import { afterAll, afterEach, beforeAll } from 'vitest';
import { STORED } from '../kit/storedSnapshot';
import { control, controls, frameDrawn, text } from './find';
import { PATIENCE } from './patience';

export { seededRandom } from '../kit/random';
export { text };

export const EXE = process.env.QUORVANE_EXE ?? '';
/** The program's identity: its name on the session bus and its folders' name. */
export const APP_ID = 'app.quorvane.desktop';

/**
 * How many seeds a seeded fault sweep runs: `name` from the environment when set, else `full`
 * times the share run.sh chooses for the machine (QUORVANE_SEED_SHARE: all of them, or half on
 * machines with fewer than four cores), at least one.
 */
export function seedCount(name: string, full: number): number {
  const given = process.env[name];
  if (given !== undefined && given !== '') return Number(given);
  const share = Number(process.env.QUORVANE_SEED_SHARE ?? 1);
  return Math.max(1, Math.ceil(full * (share > 0 && share <= 1 ? share : 1)));
}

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

/**
 * A session bus of its own that starts no services, so no keychain can appear on it: the program
 * keeps its storage plain there ("no-keychain"). For tests that read the stored bytes themselves.
 */
export function busWithoutKeyring(): { address: string; stop: () => void } {
  const config = join(mkdtempSync(join(tmpdir(), 'quorvane-bus-')), 'bus.conf');
  writeFileSync(
    config,
    `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN" "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>
<policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy></busconfig>`,
  );
  // A small shell holds the daemon and ends it once our end of its input closes, so the bus goes
  // with this test process however that ends (a killed test worker never runs its exit handlers).
  // The daemon prints its address to a file: a pipe would be read only by the event loop, which the
  // wait below does not give a turn.
  const addressFile = join(dirname(config), 'address');
  const proc = spawn('sh', ['-c', 'dbus-daemon --config-file="$1" --nofork --print-address=1 >"$2" & pid=$!; read _ignored; kill $pid', 'sh', config, addressFile], {
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  let address = '';
  const deadline = Date.now() + PATIENCE;
  // The address is the first line the daemon prints.
  while (!address && Date.now() < deadline) {
    const written = existsSync(addressFile) ? readFileSync(addressFile, 'utf8') : '';
    if (written.includes('\n')) address = written.split('\n')[0] ?? '';
    else execFileSync('sleep', ['0.05']);
  }
  return { address, stop: () => proc.stdin?.end() };
}

export interface KeyringBus {
  address: string;
  /** Paths of the items that hold the program's at-rest key, locked or not. */
  keyItems(): string[];
  locked(): boolean;
  lock(): void;
  /** Starts the keyring again with its password, which unlocks its collection. */
  unlock(): Promise<void>;
  stop(): void;
}

const LOGIN_COLLECTION = '/org/freedesktop/secrets/collection/login';

/**
 * A session bus of its own with a real keyring on it and nothing started on demand: no prompter
 * can appear, so an unlock prompt ends as a dismissed one does.
 */
export async function busWithKeyring(): Promise<KeyringBus> {
  const bus = busWithoutKeyring();
  const root = mkdtempSync(join(tmpdir(), 'quorvane-keyring-'));
  const run = join(root, 'run');
  mkdirSync(run, { mode: 0o700 });
  const env = { ...process.env, DBUS_SESSION_BUS_ADDRESS: bus.address, XDG_DATA_HOME: join(root, 'data'), XDG_RUNTIME_DIR: run };
  const gdbus = (path: string, method: string, ...args: string[]) =>
    execFileSync('gdbus', ['call', '--session', '--dest', 'org.freedesktop.secrets', '--object-path', path, '--method', method, ...args], {
      env,
      stdio: ['ignore', 'pipe', 'ignore'],
    }).toString();
  const locked = () => gdbus(LOGIN_COLLECTION, 'org.freedesktop.DBus.Properties.Get', 'org.freedesktop.Secret.Collection', 'Locked').includes('true');
  let daemon: ChildProcess | null = null;
  const start = async () => {
    daemon = spawn('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'], { env, stdio: ['pipe', 'ignore', 'ignore'] });
    daemon.stdin?.end('e2e');
    const deadline = Date.now() + PATIENCE;
    for (;;) {
      try {
        locked();
        return;
      } catch (e) {
        if (Date.now() > deadline) throw e;
        await new Promise((r) => setTimeout(r, 100));
      }
    }
  };
  const end = async () => {
    const d = daemon;
    daemon = null;
    if (!d || d.exitCode !== null) return;
    await new Promise((r) => {
      d.once('exit', r);
      d.kill('SIGTERM');
    });
  };
  await start();
  return {
    address: bus.address,
    keyItems: () =>
      gdbus('/org/freedesktop/secrets', 'org.freedesktop.Secret.Service.SearchItems', "{'service': 'app.quorvane.desktop', 'username': 'store-key'}").match(
        /\/org\/freedesktop\/secrets\/collection\/[^'"]+/g,
      ) ?? [],
    locked,
    lock: () => void gdbus('/org/freedesktop/secrets', 'org.freedesktop.Secret.Service.Lock', `['${LOGIN_COLLECTION}']`),
    unlock: async () => {
      await end();
      await start();
    },
    stop: () => {
      void end();
      bus.stop();
    },
  };
}

/** A fresh home whose save dialog answers `saved` and whose desktop opener records what it is handed. */
export interface DesktopHome {
  readonly env: Record<string, string>;
  /** Where every save dialog answers that the file goes: `fileName` in the home. */
  readonly saved: string;
  /** What the opener stub (first on the program's PATH) was handed, a line a call. */
  readonly opened: string;
}

export function desktopHome(fileName: string): DesktopHome {
  const env = freshHome();
  const bin = join(env.HOME!, 'bin');
  mkdirSync(bin, { recursive: true });
  const opened = join(env.HOME!, 'opened.txt');
  writeFileSync(join(bin, 'xdg-open'), `#!/bin/sh\nprintf '%s\\n' "$@" >> '${opened}'\n`);
  chmodSync(join(bin, 'xdg-open'), 0o755);
  const saved = join(env.HOME!, fileName);
  return { env: { ...env, PATH: `${bin}:${process.env.PATH ?? '/usr/bin:/bin'}`, QUORVANE_TEST_DIALOG: JSON.stringify({ save: [saved] }) }, saved, opened };
}

let plainBus: { address: string; stop: () => void } | null = null;

/**
 * A fresh home on the desktop as people have it: the session bus of the run, whose login keyring
 * is unlocked, so the program seals what it stores. Tests that keep something over a restart use
 * it, since that is where a setting read before the storage opens is lost.
 */
export const freshDesktopHome = freshHome;

/** A fresh home on the bus without a keychain (one bus per test process, which ends with it). */
export function freshPlainHome(): Record<string, string> {
  if (!plainBus) {
    plainBus = busWithoutKeyring();
  }
  return { ...freshHome(), DBUS_SESSION_BUS_ADDRESS: plainBus.address };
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

/**
 * How long a stop waits for WebKit's helpers to end by themselves once the program has. On a
 * desktop they do, moments after it: the storage helper writes local storage to its file only half
 * a second or so after a change, and killing it at once lost a setting changed just before the stop.
 */
const HELPERS_END_MS = 10_000;
/** A program still running this long after its session ended did not end by itself (one that restarted itself): it is killed. */
const PROGRAM_END_MS = 2_000;

function parentOf(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return -1;
  }
}

/** Waits until the processes below the driver (`below`) have ended by themselves, within the bounds above. */
async function endedByThemselves(driverPid: number, below: number[]): Promise<void> {
  const programs = below.filter((pid) => parentOf(pid) === driverPid);
  const start = Date.now();
  while (below.some(running)) {
    const waited = Date.now() - start;
    if (waited > HELPERS_END_MS || (waited > PROGRAM_END_MS && programs.some(running))) return;
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Every process below `pid`, children before grandchildren. */
export function descendants(pid: number): number[] {
  const parents = new Map<number, number>();
  for (const entry of readdirSync('/proc')) {
    // A process gone meanwhile has no parent.
    if (/^\d+$/.test(entry)) parents.set(Number(entry), parentOf(Number(entry)));
  }
  const out: number[] = [];
  const queue = [pid];
  while (queue.length) {
    const p = queue.shift()!;
    for (const [child, parent] of parents) {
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

/**
 * Waits until killed processes are gone and the program's name is free on its session bus again:
 * the bus lets a name go a moment after its owner dies, and a program started before then takes
 * itself for a second start, hands its arguments to the dead one and never opens a window.
 */
async function goneFromBus(pids: number[], env: NodeJS.ProcessEnv): Promise<void> {
  const owned = () =>
    spawnSync('gdbus', ['call', '--session', '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus', '--method', 'org.freedesktop.DBus.NameHasOwner', APP_ID], {
      env,
      encoding: 'utf8',
    }).stdout.includes('true');
  const deadline = Date.now() + PATIENCE;
  while ((pids.some(running) || owned()) && Date.now() < deadline) await new Promise((r) => setTimeout(r, 100));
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
  /** Ends the program and its helpers; once ended, calling it again does nothing. */
  stop(): Promise<void>;
}

/** Starts WebKitWebDriver and, through it, the program (or `binary`) with `--automation` and `env`. */
export async function startProgram(env: Record<string, string>, extraArgs: string[] = [], binary: string = EXE): Promise<Program> {
  const port = await freePort();
  // E2E_PROGRAM_LOG names a file that gathers what the programs print, to look into a failure.
  const log = process.env.E2E_PROGRAM_LOG ? openSync(process.env.E2E_PROGRAM_LOG, 'a') : 'ignore';
  const server: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, ...env },
    stdio: ['ignore', log, log],
  });
  if (typeof log === 'number') closeSync(log);
  const url = `http://127.0.0.1:${port}`;
  await waitForServer(url, Date.now() + PATIENCE);
  const caps = new Capabilities({
    'webkitgtk:browserOptions': { binary, args: ['--automation', ...extraArgs] },
  });
  let driver: WebDriver;
  try {
    // No browser name: WebKitWebDriver starts whatever binary the options name.
    driver = WebDriver.createSession(new Executor(new HttpClient(url)), caps);
    await withTimeout(driver.getSession(), 60_000, 'starting the program');
  } catch (e) {
    killAll(descendants(server.pid ?? -1));
    server.kill('SIGKILL');
    throw e;
  }
  let stopped: Promise<void> | undefined;
  return {
    driver,
    env,
    serverPid: server.pid ?? 0,
    stop() {
      // A program left running would take the next test's start as a second start. A second stop
      // must not look for processes below a server id that may have been given to another.
      stopped ??= (async () => {
        const below = descendants(server.pid ?? -1);
        try {
          await withTimeout(driver.quit(), 10_000, 'ending the session');
        } catch {
          // the program may have ended by itself
        }
        await endedByThemselves(server.pid ?? -1, below);
        killAll(below);
        server.kill('SIGKILL');
        await goneFromBus(below, { ...process.env, ...env });
      })();
      return stopped;
    },
  };
}

export interface Programs {
  /** Starts the program as `startProgram` does; it is stopped after the test. */
  start(env: Record<string, string>, extraArgs?: string[], binary?: string): Promise<Program>;
}

/** Programs for the calling file's tests: each one started in a test is stopped after it. */
export function useProgram(): Programs {
  const started: Program[] = [];
  afterEach(async () => {
    for (const p of started.splice(0)) await p.stop();
  });
  return {
    async start(env, extraArgs, binary) {
      const p = await startProgram(env, extraArgs, binary);
      started.push(p);
      return p;
    },
  };
}

/**
 * One program on a fresh home for all the tests of a file, started with its frame drawn before the
 * first and stopped after the last; the getter hands it to the tests.
 */
export function programForFile(): () => Program {
  let program: Program | undefined;
  beforeAll(async () => {
    program = await startProgram(freshHome());
    await frameDrawn(program.driver);
  });
  afterAll(async () => {
    await program?.stop();
  });
  return () => program!;
}

/**
 * Asks the program to end by itself (as Quit does, so it writes what it keeps on the way out) and
 * waits until its process is gone, however slow the machine.
 */
export async function exitProgram(p: Program, ms = 30_000): Promise<void> {
  // The page's own exit does not wait for the save that closing the window and Quit wait for:
  // what waits is saved first, or a change made just before would be lost.
  await savedBeforeLeaving(p.driver).catch(() => undefined);
  await endedBy(p, () => inPage(p.driver, 'setTimeout(() => window.__QUORVANE__.invoke("plugin:process|exit", { code: 0 }), 100); return null;'), ms);
}

/** Whether process `pid` is still there and not yet a zombie; it may go while it is looked at. */
function running(pid: number): boolean {
  try {
    return !readFileSync(`/proc/${pid}/stat`, 'utf8').includes(') Z ');
  } catch {
    return false;
  }
}

/** Does `end`, which makes the program end by itself, and waits until its process is gone. */
export async function endedBy(p: Program, end: () => Promise<unknown>, ms = 30_000): Promise<void> {
  const own = descendants(p.serverPid).filter((pid) => {
    try {
      return readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0] === EXE;
    } catch {
      return false;
    }
  });
  // On a slow machine the program may be gone before the driver hears back from `end`: its
  // error counts only when the program then stays.
  const asked = await end().then(
    () => null,
    (error: unknown) => error,
  );
  const deadline = Date.now() + ms;
  while (own.some(running)) {
    if (Date.now() > deadline) throw asked ?? new Error('the program did not end');
    await new Promise((r) => setTimeout(r, 100));
  }
}

/** Runs `fn` in the page and waits for the promise it returns. */
export async function inPage<T>(driver: WebDriver, body: string): Promise<T> {
  const script = `const done = arguments[arguments.length - 1];
    (async () => { ${body} })().then((v) => done({ ok: true, v }), (e) => done({ ok: false, e: String(e) }));`;
  const result = (await driver.executeAsyncScript(script)) as { ok: boolean; v?: T; e?: string };
  if (!result.ok) throw new Error(result.e);
  return result.v as T;
}

/** Once the page bridge is there: the page has started and can call the program. */
export async function ready(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<boolean>(p.driver, 'return !!window.__QUORVANE__;')) === true, PATIENCE);
}

const call = (cmd: string, args: Record<string, unknown>) => `window.__QUORVANE__.invoke(${JSON.stringify(cmd)}, ${JSON.stringify(args)})`;

/** Calls a program command from the page, as the page does, and gives its answer. */
export function invoke<T = unknown>(p: Program, cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  return inPage<T>(p.driver, `return ${call(cmd, args)};`);
}

/** Asks the program to quit from its page, as the page's own quit does, a moment after this returns. */
export async function quitFromPage(p: Program): Promise<void> {
  await inPage(p.driver, `setTimeout(() => ${call('plugin:process|exit', { code: 0 })}, 100); return null;`);
}

/** The failure text of a command call that must fail ("resolved" if it did not). */
export function refusal(p: Program, cmd: string, args: Record<string, unknown> = {}): Promise<string> {
  return inPage<string>(p.driver, `try { await ${call(cmd, args)}; return 'resolved'; } catch (e) { return String(e); }`);
}

/** Stores `snapshot` as the page's snapshot, as a plain (unsealed) store keeps it; the page reads it on its next load. */
export async function putSnapshot(d: WebDriver, snapshot: unknown): Promise<void> {
  const result = await d.executeAsyncScript(
    `const [snapshot, done] = arguments;
     (async () => { ${STORED} await stored.put(snapshot); })().then(() => done('ok'), (e) => done(String(e)));`,
    snapshot,
  );
  if (result !== 'ok') throw new Error(`could not store the snapshot: ${String(result)}`);
}

/**
 * The stored snapshot as JSON text ("null" when there is none), as the page's storage holds it now;
 * a sealed one (the desktop with a keychain) opened with the page's key.
 */
export function savedText(d: WebDriver): Promise<string> {
  return inPage<string>(
    d,
    `${STORED} const raw = await stored.get(), handle = window.__quorvaneAutomation;
     const value = handle ? await handle.openStored(raw) : raw;
     return typeof value === 'string' ? value : JSON.stringify(value ?? null);`,
  );
}

/** Waits until the stored snapshot holds `want` (a text, or a test of its JSON): the program saves a moment after a change. */
export async function savedHas(d: WebDriver, want: string | ((json: string) => boolean)): Promise<void> {
  const fits = typeof want === 'string' ? (json: string) => json.includes(want) : want;
  await d.wait(async () => fits(await savedText(d).catch(() => '')), PATIENCE, 'the saved snapshot');
}

/**
 * Waits until what the page holds is saved, asking it again and again for a few seconds at a time
 * within the one generous limit: a busy machine's save can take longer than a script may run.
 */
export async function savedBeforeLeaving(d: WebDriver): Promise<void> {
  await d.wait(
    () => inPage<boolean | null>(d, 'return window.__quorvaneAutomation ? window.__quorvaneAutomation.saveBeforeLeaving(5_000) : null;').then((saved) => saved !== false),
    PATIENCE,
    'the page to save',
  );
}

/**
 * Reloads the page once what it holds is saved. A reload is no close: the window's own save on
 * closing does not run, and a change still waiting for its save would be gone.
 */
export async function reloadSaved(d: WebDriver): Promise<void> {
  await savedBeforeLeaving(d).catch(() => {
    throw new Error('the page could not save before the reload');
  });
  await d.navigate().refresh();
}

/** The first element at `xpath`, once there. */
export async function find(d: WebDriver, xpath: string): Promise<WebElement> {
  return d.wait(until.elementLocated(By.xpath(xpath)), PATIENCE);
}

/** A shown button by its accessible name, once it can be pressed. */
export async function button(d: WebDriver, name: string): Promise<WebElement> {
  const el = await control(d, 'button', name);
  await d.wait(until.elementIsEnabled(el), PATIENCE);
  return el;
}

/** Starts a program for the test with its frame drawn, in the window size the settings tests use. */
export async function startedDrawn(programs: Programs, env: Record<string, string>): Promise<Program> {
  const program = await programs.start(env);
  await frameDrawn(program.driver);
  await program.driver.manage().window().setRect({ width: 1280, height: 820 });
  return program;
}

/** Opens the settings dialog, when it is not open yet, on `page`, once its heading shows. */
export async function openSettingsPage(d: WebDriver, page: string): Promise<void> {
  if ((await controls(d, 'navigation', 'Settings sections')).length === 0) await (await button(d, 'Settings')).click();
  await (await control(d, 'button', page, await control(d, 'navigation', 'Settings sections'))).click();
  await control(d, 'heading', page);
}

/** A shown text field by its accessible name. */
export const field = (d: WebDriver, label: string): Promise<WebElement> => control(d, 'textbox', label);

/** Signs in with an e-mail address on the stand-in service, as a user does, from the settings. */
export async function signInWithEmail(d: WebDriver, email: string): Promise<void> {
  await (await button(d, 'Settings')).click();
  await signInOnAccountPage(d, email);
  await button(d, 'Sign out');
}

/**
 * A computer of its own signed in to the stand-in service: the program started by `programs` in a
 * fresh home (or `env`), its frame drawn, then signed in with `email` from the settings.
 */
export async function signedInComputer(programs: Programs, email: string, env: Record<string, string> = freshHome()): Promise<Program> {
  const program = await programs.start(env);
  await frameDrawn(program.driver);
  await signInWithEmail(program.driver, email);
  return program;
}

/** Signs in on the settings' account page once it is open, without waiting for the outcome. */
export async function signInOnAccountPage(d: WebDriver, email: string): Promise<void> {
  await (await field(d, 'E-mail address')).sendKeys(email);
  await (await button(d, 'Continue with e-mail')).click();
  const note = await (await text(d, 'Development service: the code is')).getText();
  const code = /the code is (\d{6})/.exec(note)![1]!;
  // Letters typed into the code field are dropped.
  await (await field(d, 'Six-digit code')).sendKeys(`x${code}`);
  await (await button(d, 'Sign in')).click();
}

/** Removes the program's at-rest key from the keychain of the test's session bus, as a reset keychain does. */
export function deleteAtRestKey(env: Record<string, string>): void {
  const gdbus = (...args: string[]) => execFileSync('gdbus', ['call', '--session', '--dest', 'org.freedesktop.secrets', ...args], { env: { ...process.env, ...env } }).toString();
  const found = gdbus('--object-path', '/org/freedesktop/secrets', '--method', 'org.freedesktop.Secret.Service.SearchItems', "{'service': 'app.quorvane.desktop', 'username': 'store-key'}");
  for (const path of found.match(/\/org\/freedesktop\/secrets\/collection\/[^'"]+/g) ?? []) {
    gdbus('--object-path', path, '--method', 'org.freedesktop.Secret.Item.Delete');
  }
}

/** Proportional set size, in KiB, of every process below the WebDriver server. */
export function treePss(serverPid: number): number {
  let total = 0;
  for (const pid of descendants(serverPid)) {
    try {
      total += Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return total;
}

/** Asks `probe` every quarter second until it answers something other than null; fails after `limitMs`. */
export async function probeUntil<T>(what: string, limitMs: number, probe: () => Promise<T | null> | T | null): Promise<T> {
  const end = Date.now() + limitMs;
  for (;;) {
    const value = await probe();
    if (value !== null) return value;
    if (Date.now() > end) throw new Error(`${what} did not happen`);
    await new Promise((r) => setTimeout(r, 250));
  }
}
