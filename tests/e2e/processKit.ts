// Faults injected into the running program from outside: killing it or one of WebKit's helper
// processes, and reading what the database file holds beside it (WebDriver's session may be gone).
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { expect } from 'vitest';
import { STORED } from '../kit/storedSnapshot';
import { descendants, inPage, type Program, type Programs } from './harness';
import { PATIENCE } from './patience';

/** Waits until the page has loaded what was stored. */
export async function opened(p: Program): Promise<void> {
  await p.driver.wait(() => inPage<boolean>(p.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;'), PATIENCE);
}

export const liveTitles = (p: Program) => inPage<string[]>(p.driver, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted).map((t) => t.title);');

export const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

export const addTask = (p: Program, title: string) => inPage(p.driver, `window.__quorvaneAutomation.store.getState().addTask({ title: ${JSON.stringify(title)} }); return null;`);

export const toastText = (p: Program) => inPage<string | null>(p.driver, 'return window.__quorvaneAutomation.uiStore.getState().toast?.text ?? null;');

/** The task titles the stored snapshot holds right now: what saves have acknowledged. */
export function storedTitles(p: Program): Promise<string[]> {
  return inPage<string[]>(
    p.driver,
    `${STORED}
     const value = await stored.get();
     return value ? value.tasks.filter((t) => t && !t.deleted).map((t) => t.title) : [];`,
  );
}

export async function waitStored(p: Program, titles: string[], ms = PATIENCE): Promise<void> {
  await p.driver.wait(async () => {
    const stored = new Set(await storedTitles(p));
    return titles.every((t) => stored.has(t));
  }, ms);
}

/** Work done after a fault is saved and there after a restart; the program it runs in is returned. */
export async function newWorkKept(programs: Programs, program: Program): Promise<Program> {
  await addTask(program, 'made after the damage');
  await waitStored(program, ['made after the damage']);
  await program.stop();
  const again = await programs.start(program.env);
  await opened(again);
  expect(await liveTitles(again)).toContain('made after the damage');
  return again;
}

export type Target = 'program' | 'web' | 'network';
const PROCESS_NAME: Record<Exclude<Target, 'program'>, string> = { web: 'WebKitWebProcess', network: 'WebKitNetworkProcess' };

/** Process ids below the WebDriver server: the program's own and its WebKit helpers by kind. */
export function processes(p: Program, target: Target): number[] {
  return descendants(p.serverPid).filter((pid) => {
    let exe: string;
    try {
      exe = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0')[0] ?? '';
    } catch {
      return false;
    }
    return target === 'program' ? exe === process.env.QUORVANE_EXE : exe.endsWith(`/${PROCESS_NAME[target]}`);
  });
}

/** How long ago a process started, in milliseconds; Infinity once it is gone. */
export function startedMsAgo(pid: number): number {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const ticks = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[19]);
    return Number(readFileSync('/proc/uptime', 'utf8').split(' ')[0]) * 1000 - ticks * 10;
  } catch {
    return Infinity;
  }
}

export function kill9(pids: number[]): void {
  for (const pid of pids) {
    try {
      process.kill(pid, 'SIGKILL');
    } catch {
      // gone already
    }
  }
}

export const madeAt = (title: string) => Number(title.split('-').at(-1));

/**
 * The titles of tasks "q…" that the database file holds now, read beside the running program
 * (WebDriver's session may be gone): what saves have acknowledged. Each title is unique, so
 * finding it anywhere in the stored records is enough.
 */
export function storedInFile(file: string): string[] {
  const r = spawnSync(
    'python3',
    [
      '-c',
      `
import re, sqlite3, sys
c = sqlite3.connect('file:' + sys.argv[1] + '?mode=ro', uri=True)
c.create_collation('IDBKEY', lambda a, b: (a > b) - (a < b))
found = set()
for (value,) in c.execute('SELECT value FROM Records'):
    if isinstance(value, (bytes, bytearray)):
        found.update(m.decode() for m in re.findall(rb'q[0-9]+-[0-9]+-[0-9]{13}', bytes(value)))
print('\\n'.join(sorted(found)))
`,
      file,
    ],
    { encoding: 'utf8' },
  );
  if (r.status !== 0) throw new Error(r.stderr);
  return r.stdout.split('\n').filter(Boolean);
}

export async function waitFor(check: () => boolean, what: string, ms = PATIENCE): Promise<void> {
  const deadline = Date.now() + ms;
  while (!check()) {
    if (Date.now() > deadline) throw new Error(what);
    await sleep(100);
  }
}

export function databaseFile(home: string): string {
  const root = join(home, '.local/share/app.quorvane.desktop/webview/databases/indexeddb/v1');
  for (const origin of readdirSync(root)) {
    for (const db of readdirSync(join(root, origin))) {
      const file = join(root, origin, db, 'IndexedDB.sqlite3');
      if (existsSync(file)) return file;
    }
  }
  throw new Error('no database file');
}
