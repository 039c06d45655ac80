// What the at-rest end-to-end files share: the data folder, the page's at-rest state, plain data
// as an older version left it, and looks at the stored bytes from outside.
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { Key, type WebDriver } from 'selenium-webdriver';
import { afterAll } from 'vitest';
import { STORED } from '../kit/storedSnapshot';
import { controls } from './find';
import { APP_ID, find, inPage, startProgram, type Program } from './harness';
import { PATIENCE } from './patience';

export const ID = APP_ID;
export const TITLES = ['Pelican-umbrella-4417', 'Quokka-lantern-0923', 'Walrus-teapot-5561'];

export function dataDir(env: Record<string, string>): string {
  return join(env.XDG_DATA_HOME!, ID);
}

/**
 * Starts programs for a test file and stops each once the file is over, and `withProgram` stops
 * its program when the body ends, whatever happens, so that the next start is a first one.
 */
export function programsOfThisFile(): {
  start: (env: Record<string, string>) => Promise<Program>;
  withProgram: (env: Record<string, string>, body: (p: Program) => Promise<void>) => Promise<void>;
} {
  const started: Program[] = [];
  afterAll(async () => {
    for (const p of started) await p.stop();
  });
  const start = async (env: Record<string, string>) => {
    const p = await startProgram(env);
    started.push(p);
    return p;
  };
  const withProgram = async (env: Record<string, string>, body: (p: Program) => Promise<void>) => {
    const p = await start(env);
    try {
      await body(p);
    } finally {
      await p.stop();
    }
  };
  return { start, withProgram };
}

export const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

export async function pageStarted(program: Program, ms = 30_000): Promise<void> {
  await program.driver.wait(async () => {
    try {
      return await inPage<boolean>(program.driver, 'return window.__quorvaneAutomation !== undefined && document.querySelector("#root > *") !== null;');
    } catch {
      return false;
    }
  }, ms);
}

export const mode = (p: Program) => inPage<string>(p.driver, 'return window.__quorvaneAutomation.atRestMode();');

export const taskTitles = async (p: Program) => {
  await p.driver.wait(() => inPage<boolean>(p.driver, 'return window.__quorvaneAutomation.store.getState().hydrated === true;'), PATIENCE);
  return inPage<string[]>(p.driver, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].map((t) => t.title).sort();');
};

/** Writes a plain snapshot with the tasks and a plain program value, as an older version left them. */
export async function seedPlain(p: Program): Promise<void> {
  const tasks = TITLES.map((title, i) => ({ id: `seed-${i}`, title }));
  await inPage<void>(
    p.driver,
    `${STORED}
     const tasks = ${JSON.stringify(tasks)};
     await stored.put({ version: 3, tasks, lists: [], tags: [], habits: [], habitLogs: [], countdowns: [], focusSessions: [], settings: [], goals: [], calendarMirrors: [], dayNotes: [], kindsKnown: null, comments: [], activity: [], cursor: 0, shareCursors: {}, dirty: [], imported: [], shadow: {}, fileOps: [] });
     localStorage.setItem('quorvane.notePlain', ${JSON.stringify(TITLES[0])});`,
  );
}

/** Waits until a copy was parked and then taken back (the hand-over is over), or the time is up. */
export async function handOverDone(env: Record<string, string>, ms: number, parkedAlready = false): Promise<boolean> {
  const dir = dataDir(env);
  const deadline = Date.now() + ms;
  let parked = parkedAlready;
  while (Date.now() < deadline) {
    const waiting = existsSync(join(dir, 'at-rest-restore.json')) || existsSync(join(dir, 'at-rest-copy-void'));
    if (waiting) parked = true;
    else if (parked) return true;
    await sleep(50);
  }
  return false;
}

/** Every file below the folder whose bytes hold one of the titles. */
export function filesHolding(folder: string, needles: string[]): string[] {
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

/** Waits until the web view has written the local-storage value to its file. */
export async function localValueOnDisk(env: Record<string, string>, text: string): Promise<void> {
  const dir = join(dataDir(env), 'webview', 'localstorage');
  const deadline = Date.now() + PATIENCE;
  while (Date.now() < deadline && (!existsSync(dir) || filesHolding(dir, [text]).length === 0)) await sleep(100);
}

/** The keys of the page's IndexedDB entries. */
export const storedKeys = (p: Program) => inPage<string[]>(p.driver, `${STORED} return (await stored.keys()).map(String);`);

/** The IV of the stored (sealed) snapshot: every save draws a new one. */
export const storedIv = (d: WebDriver) =>
  inPage<string>(
    d,
    `
    const db = await new Promise((ok, fail) => { const r = indexedDB.open('keyval-store'); r.onsuccess = () => ok(r.result); r.onerror = () => fail(r.error); });
    try {
      return await new Promise((ok) => { const q = db.transaction('keyval').objectStore('keyval').get('quorvane.snapshot.v1'); q.onsuccess = () => ok(String(q.result?.iv ?? '')); q.onerror = () => ok(''); });
    } finally { db.close(); }`,
  );

/** Types a task into the Today page and waits for a save made after it. */
export async function addTask(d: WebDriver, title: string): Promise<void> {
  const before = await storedIv(d);
  const input = await find(d, "//input[@aria-label='Add a task to Today']");
  await input.sendKeys(title, Key.ENTER);
  await d.wait(async () => (await storedIv(d)) !== before, PATIENCE, `a save after "${title}"`);
}

/** Whether the page answers and its application is drawn; false while it reloads. */
export async function appShown(d: WebDriver): Promise<boolean> {
  try {
    return (await inPage<boolean>(d, 'return window.__quorvaneAutomation !== undefined;')) && (await controls(d, 'navigation', 'Sections')).length > 0;
  } catch {
    return false;
  }
}
