import { execFileSync, spawn } from 'node:child_process';
import { cpSync, existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { By } from 'selenium-webdriver';
import { afterAll, describe, expect, it } from 'vitest';
import { EXE, busWithoutKeyring, descendants, freshHome, inPage, seededRandom, startProgram, type Program } from './harness';

// The local copy at rest in the real program, with the real keyring of the test bus: plain data
// moves to sealed storage through one restart, the files keep no title in the clear, a lost key
// leads to the missing-key screen, and a bus without a keyring leaves storage plain.

const ID = 'app.quorvane.desktop';
const TITLES = ['Pelican-umbrella-4417', 'Quokka-lantern-0923', 'Walrus-teapot-5561'];

function dataDir(env: Record<string, string>): string {
  return join(env.XDG_DATA_HOME!, ID);
}

async function pageStarted(program: Program, ms = 30_000): Promise<void> {
  await program.driver.wait(
    async () => {
      try {
        return await inPage<boolean>(program.driver, 'return window.__quorvaneAutomation !== undefined && document.querySelector("#root > *") !== null;');
      } catch {
        return false;
      }
    },
    ms,
  );
}

const mode = (p: Program) => inPage<string>(p.driver, 'return window.__quorvaneAutomation.atRestMode();');
const taskTitles = async (p: Program) => {
  await p.driver.wait(() => inPage<boolean>(p.driver, 'return window.__quorvaneAutomation.store.getState().hydrated === true;'), 20_000);
  return inPage<string[]>(p.driver, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].map((t) => t.title).sort();');
};

/** Writes a plain snapshot with the tasks and a plain program value, as an older version left them. */
async function seedPlain(p: Program): Promise<void> {
  const tasks = TITLES.map((title, i) => ({ id: `seed-${i}`, title }));
  await inPage<void>(
    p.driver,
    `const tasks = ${JSON.stringify(tasks)};
     const db = await new Promise((res, rej) => { const r = indexedDB.open('keyval-store'); r.onsuccess = () => res(r.result); r.onerror = () => rej(r.error); });
     await new Promise((res, rej) => {
       const tx = db.transaction('keyval', 'readwrite');
       tx.objectStore('keyval').put({ version: 3, tasks, lists: [], tags: [], habits: [], habitLogs: [], countdowns: [], focusSessions: [], settings: [], goals: [], calendarMirrors: [], dayNotes: [], kindsKnown: null, comments: [], activity: [], cursor: 0, shareCursors: {}, dirty: [], imported: [], shadow: {}, fileOps: [] }, 'quorvane.snapshot.v1');
       tx.oncomplete = res; tx.onerror = () => rej(tx.error);
     });
     db.close();
     localStorage.setItem('quorvane.notePlain', ${JSON.stringify(TITLES[0])});`,
  );
}

/** Waits until a copy was parked and then taken back (the hand-over is over), or the time is up. */
async function handOverDone(env: Record<string, string>, ms: number): Promise<boolean> {
  const dir = dataDir(env);
  const deadline = Date.now() + ms;
  let parked = false;
  while (Date.now() < deadline) {
    const waiting = existsSync(join(dir, 'at-rest-restore.json')) || existsSync(join(dir, 'at-rest-copy-void'));
    if (waiting) parked = true;
    else if (parked) return true;
    await new Promise((r) => setTimeout(r, 50));
  }
  return false;
}

/** Every file below the folder whose bytes hold one of the titles. */
function filesHolding(folder: string, needles: string[]): string[] {
  const out: string[] = [];
  const walk = (dir: string) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      const st = statSync(path, { throwIfNoEntry: false });
      if (!st) continue;
      if (st.isDirectory()) walk(path);
      else if (st.isFile()) {
        const bytes = readFileSync(path);
        // Titles in UTF-8 or UTF-16 (as some storage keeps text).
        if (needles.some((n) => bytes.includes(n) || bytes.includes(Buffer.from(n, 'utf16le')))) out.push(path);
      }
    }
  };
  walk(folder);
  return out;
}

function deleteKeychainItem(env: Record<string, string>): void {
  const found = execFileSync('gdbus', [
    'call', '--session', '--dest', 'org.freedesktop.secrets', '--object-path', '/org/freedesktop/secrets',
    '--method', 'org.freedesktop.Secret.Service.SearchItems', `{'service': '${ID}', 'username': 'store-key'}`,
  ], { env: { ...process.env, ...env } }).toString();
  for (const path of found.match(/\/org\/freedesktop\/secrets\/collection\/[^'"]+/g) ?? []) {
    execFileSync('gdbus', ['call', '--session', '--dest', 'org.freedesktop.secrets', '--object-path', path, '--method', 'org.freedesktop.Secret.Item.Delete']);
  }
}

const started: Program[] = [];
async function start(env: Record<string, string>): Promise<Program> {
  const p = await startProgram(env);
  started.push(p);
  return p;
}
/** Runs the body on a started program and stops it whatever happens, so the next start is a first one. */
async function withProgram(env: Record<string, string>, body: (p: Program) => Promise<void>): Promise<void> {
  const p = await start(env);
  try {
    await body(p);
  } finally {
    await p.stop();
  }
}
afterAll(async () => {
  for (const p of started) await p.stop();
});

/** Waits until the web view has written the local-storage value to its file. */
async function localValueOnDisk(env: Record<string, string>, text: string): Promise<void> {
  const dir = join(dataDir(env), 'webview', 'localstorage');
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline && (!existsSync(dir) || filesHolding(dir, [text]).length === 0)) {
    await new Promise((r) => setTimeout(r, 100));
  }
}

describe('the local copy at rest', () => {
  const home = freshHome();

  it('without a keyring on the bus runs on plain storage and says so', async () => {
    const bus = busWithoutKeyring();
    try {
      const env = { ...home, DBUS_SESSION_BUS_ADDRESS: bus.address };
      await withProgram(env, async (p) => {
        await pageStarted(p);
        expect(await mode(p)).toBe('no-keychain');
        await seedPlain(p);
        await localValueOnDisk(home, TITLES[0]!);
      });
    } finally {
      bus.proc.kill('SIGKILL');
    }
    expect(filesHolding(dataDir(home), TITLES).length).toBeGreaterThan(0);
  });

  it('moves the plain data to sealed storage through one restart, keeping every task, with no title left in the clear', async () => {
    const first = await start(home);
    // The page seals, parks a copy and restarts the program; the new start clears and restores.
    const over = await handOverDone(home, 60_000);
    expect(over).toBe(true);
    await first.stop();
    expect(existsSync(join(dataDir(home), 'at-rest-cleared'))).toBe(false);

    await withProgram(home, async (p) => {
      await pageStarted(p);
      expect(await mode(p)).toBe('on');
      expect(await taskTitles(p)).toEqual([...TITLES].sort());
      expect(await inPage<string>(p.driver, 'return localStorage.getItem("quorvane.notePlain");')).toBe(TITLES[0]);
    });
    expect(filesHolding(dataDir(home), TITLES)).toEqual([]);
  });

  it('a lost key shows the missing-key screen; starting fresh keeps the old copy in a file', async () => {
    deleteKeychainItem(home);
    await withProgram(home, async (p) => {
    await p.driver.wait(async () => (await p.driver.findElements(By.xpath("//h1[normalize-space()=\"Quorvane can't find the key to your tasks\"]"))).length > 0, 30_000);
    expect(await mode(p).catch(() => 'no handle')).not.toBe('on');
    await p.driver.findElement(By.xpath("//button[normalize-space()='Start fresh']")).click();
    await p.driver.wait(async () => {
      try {
        return (await mode(p)) === 'on';
      } catch {
        return false;
      }
    }, 30_000);
    expect(await taskTitles(p)).toEqual([]);
    const kept = readdirSync(dataDir(home)).filter((n) => /^unreadable-\d+\.json$/.test(n));
    expect(kept).toHaveLength(1);
    });
  });
});

// Kill -9 at seeded moments while plain data moves to sealed storage: the whole program, or
// only WebKit's network process (which writes the storage). Every run must come back to a store
// that opens, sealed, with every task. QUORVANE_AT_REST_SEEDS sets the number of runs.
const SEEDS = Number(process.env.QUORVANE_AT_REST_SEEDS ?? 12);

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

/** Starts the program without WebDriver and kills it (or its network process) after `ms`. */
async function startAndKill(env: Record<string, string>, ms: number, networkOnly: boolean): Promise<void> {
  const child = spawn(EXE, [], { env: { ...process.env, ...env }, stdio: 'ignore' });
  const pid = child.pid ?? -1;
  await new Promise((r) => setTimeout(r, ms));
  if (networkOnly) {
    kill9(descendants(pid).filter((p) => comm(p).startsWith('WebKitNetwork')));
    await new Promise((r) => setTimeout(r, 400));
  }
  kill9([...descendants(pid), pid]);
  await new Promise((r) => child.exitCode !== null || child.signalCode !== null ? r(null) : child.once('exit', r));
}

/** The keys of the page's IndexedDB entries. */
const storedKeys = (p: Program) =>
  inPage<string[]>(
    p.driver,
    `const db = await new Promise((res, rej) => { const r = indexedDB.open('keyval-store'); r.onsuccess = () => res(r.result); r.onerror = () => rej(r.error); });
     const keys = await new Promise((res) => { const r = db.transaction('keyval').objectStore('keyval').getAllKeys(); r.onsuccess = () => res(r.result); });
     db.close();
     return keys.map(String);`,
  );

/** Starts under WebDriver until a start is not cut short by the restart that finishes a move. */
async function settledProgram(env: Record<string, string>): Promise<Program> {
  for (let attempt = 0; ; attempt++) {
    const p = await start(env);
    try {
      // A start that restarts itself to finish the move loses its session; the page of one
      // that does not shows within a few seconds.
      await pageStarted(p, 10_000);
      if ((await mode(p)) === 'on') return p;
    } catch (e) {
      if (attempt >= 3) throw e;
    }
    await p.stop();
  }
}

describe('kill -9 while the copy moves to sealed storage', () => {
  let template = '';

  it('prepares plain data once', async () => {
    const home = freshHome();
    const bus = busWithoutKeyring();
    try {
      await withProgram({ ...home, DBUS_SESSION_BUS_ADDRESS: bus.address }, async (p) => {
        await pageStarted(p);
        await seedPlain(p);
        await localValueOnDisk(home, TITLES[0]!);
      });
    } finally {
      bus.proc.kill('SIGKILL');
    }
    template = dataDir(home);
  });

  it.each(Array.from({ length: SEEDS }, (_, i) => i + 1))(
    'seed %i comes back with every task',
    async (seed) => {
      const random = seededRandom(seed);
      const home = freshHome();
      cpSync(template, dataDir(home), { recursive: true });
      // Up to two kills at seeded moments, over the whole move (start, seal, park, restart, restore).
      const kills = 1 + Math.floor(random() * 2);
      for (let k = 0; k < kills; k++) await startAndKill(home, Math.floor(random() * 4000), random() < 0.4);
      const p = await settledProgram(home);
      try {
        const titles = await taskTitles(p);
        // On a loss, say where the data went: the stored keys and the files of the data folder.
        const where = titles.length === TITLES.length ? '' : `${JSON.stringify(await storedKeys(p))} ${JSON.stringify(readdirSync(dataDir(home)))}`;
        expect(titles, where).toEqual([...TITLES].sort());
        expect(await inPage<string>(p.driver, 'return localStorage.getItem("quorvane.notePlain");')).toBe(TITLES[0]);
      } finally {
        await p.stop();
      }
      expect(filesHolding(dataDir(home), TITLES)).toEqual([]);
    },
    120_000,
  );
});

// Kill -9 at a seeded moment while the application saves its sealed snapshot: what was saved
// before the kill opens again, and nothing is set aside as unreadable.
const SAVE_SEEDS = Number(process.env.QUORVANE_AT_REST_SAVE_SEEDS ?? 4);

describe('kill -9 during sealed saves', () => {
  it.each(Array.from({ length: SAVE_SEEDS }, (_, i) => i + 1))(
    'seed %i: every saved task opens after the kill',
    async (seed) => {
      const random = seededRandom(1000 + seed);
      const home = freshHome();
      const add = (p: Program, prefix: string) =>
        inPage<void>(p.driver, `const s = window.__quorvaneAutomation.store; for (let i = 0; i < 20; i++) s.getState().addTask({ title: '${prefix}-' + i });`);
      const p = await settledProgram(home);
      await taskTitles(p);
      await add(p, 'kept');
      // Well past the save's debounce and its write.
      await new Promise((r) => setTimeout(r, 2000));
      await add(p, 'maybe');
      await new Promise((r) => setTimeout(r, Math.floor(random() * 800)));
      const below = descendants(p.serverPid);
      kill9(random() < 0.4 ? below.filter((pid) => comm(pid).startsWith('WebKitNetwork')) : below);
      await p.stop();

      const again = await settledProgram(home);
      try {
        const titles = await taskTitles(again);
        for (let i = 0; i < 20; i++) expect(titles).toContain(`kept-${i}`);
        const keys = await storedKeys(again);
        expect(keys.filter((k) => k.includes('unreadable'))).toEqual([]);
      } finally {
        await again.stop();
      }
      expect(filesHolding(dataDir(home), ['kept-1', 'maybe-1'])).toEqual([]);
    },
    120_000,
  );
});
