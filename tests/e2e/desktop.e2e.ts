// The real program opening links and files with the desktop, showing notifications through the
// session bus, saving a file the user picked, and the plug-ins' scripts in its pages (links,
// the page's Notification, alert and confirm).
import type { ChildProcess } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { By, Key } from 'selenium-webdriver';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { freshHome, inPage, invoke, ready, refusal, useProgram, type Program } from './harness';
import { buildNotificationServer, notificationLines, startNotificationServer } from './notifications';

let work: Record<string, string>;
let bin = '';
let server: ChildProcess | undefined;
let serverExe = '';
let program: Program | undefined;

beforeAll(() => {
  work = freshHome();
  bin = join(work.HOME!, 'bin');
  mkdirSync(bin, { recursive: true });
  // A stand-in for the desktop's opener, first on the program's PATH: records its arguments.
  const opener = join(bin, 'xdg-open');
  writeFileSync(opener, `#!/bin/sh\nprintf '%s\\n' "$@" >> '${join(work.HOME!, 'opened.txt')}'\n`);
  chmodSync(opener, 0o755);
  serverExe = buildNotificationServer(work.HOME!);
});

const programs = useProgram();

afterAll(() => {
  server?.kill();
});

// One server for the whole file (the bus name can have one owner); answers the file it records to.
let serverStarted: Promise<string> | undefined;
function notificationServer(): Promise<string> {
  const record = join(work.HOME!, 'notifications.txt');
  serverStarted ??= startNotificationServer(serverExe, record).then((started) => {
    server = started;
    return record;
  });
  return serverStarted;
}

const lines = notificationLines;

async function waitFor(check: () => boolean, what: string): Promise<void> {
  for (let i = 0; i < 100 && !check(); i++) await new Promise((r) => setTimeout(r, 50));
  if (!check()) throw new Error(`${what} did not happen`);
}

async function startShell(extra: Record<string, string> = {}): Promise<Program> {
  const p = await programs.start({ ...work, ...extra, PATH: `${bin}:${process.env.PATH ?? '/usr/bin:/bin'}` });
  await ready(p);
  return p;
}

describe('the desktop program and the desktop', () => {
  it('opens allowed links and cache files with the desktop opener and refuses the rest', async () => {
    program = await startShell();
    const opened = join(work.HOME!, 'opened.txt');
    const cacheFile = join(work.XDG_CACHE_HOME!, 'app.quorvane.desktop', 'exports', 'review.html');
    mkdirSync(join(cacheFile, '..'), { recursive: true });
    writeFileSync(cacheFile, '<p>review</p>');

    expect(await invoke(program, 'open_outside', { target: 'https://example.com/?q=a b' })).toBeNull();
    expect(await invoke(program, 'open_outside', { target: cacheFile })).toBeNull();
    expect(await invoke(program, 'plugin:opener|open_url', { url: 'mailto:ada@example.com' })).toBeNull();
    await waitFor(() => existsSync(opened) && readFileSync(opened, 'utf8').split('\n').length > 3, 'opening');
    expect(readFileSync(opened, 'utf8').trim().split('\n').sort()).toEqual(['https://example.com/?q=a b', cacheFile, 'mailto:ada@example.com'].sort());

    expect(await refusal(program, 'open_outside', { target: work.HOME! })).toBe('not allowed');
    expect(await refusal(program, 'open_outside', { target: 'HTTPS://example.com' })).toBe('No such file or directory');
    expect(await refusal(program, 'plugin:opener|open_url', { url: 'file:///etc/passwd' })).toMatch(/not allowed/);
  });

  it('shows a notification through the session bus', async () => {
    const record = await notificationServer();
    const before = lines(record).length;
    program = await startShell();
    expect(await invoke(program, 'plugin:notification|is_permission_granted', {})).toBe(true);
    const id = await invoke(program, 'plugin:notification|notify', {
      options: { title: 'Call Ada', body: 'at 10:00', sound: 'Glass' },
    });
    expect(typeof id).toBe('number');
    await waitFor(() => lines(record).length > before, 'the notification');
    expect(lines(record).slice(before)).toEqual(['Quorvane\tCall Ada\tat 10:00\tGlass']);
  });

  it('writes a file where the user chose to save it, and nowhere else', async () => {
    const chosen = join(work.HOME!, 'picked', 'tasks.csv');
    mkdirSync(join(chosen, '..'), { recursive: true });
    program = await startShell({ QUORVANE_TEST_DIALOG: JSON.stringify({ save: [chosen] }) });
    const sibling = join(work.HOME!, 'picked', 'other.csv');
    expect(await refusal(program, 'plugin:fs|write_file', { path: chosen, data: [104, 105] })).toMatch(/not allowed/);
    expect(await invoke(program, 'plugin:dialog|save', { options: { defaultPath: 'tasks.csv' } })).toBe(chosen);
    expect(await invoke(program, 'plugin:fs|write', { path: chosen, data: 'title,done\n' })).toBeNull();
    expect(readFileSync(chosen, 'utf8')).toBe('title,done\n');
    expect(await refusal(program, 'plugin:fs|write', { path: sibling, data: 'x' })).toMatch(/not allowed/);
    expect(existsSync(sibling)).toBe(false);
  });

  it("gives the page a Notification that reaches the desktop's notification server", async () => {
    const record = await notificationServer();
    const before = lines(record).length;
    program = await startShell();
    const seen = await inPage<{ permission: string; asked: string; events: string[] }>(
      program.driver,
      `for (let i = 0; i < 100 && Notification.permission === 'default'; i++) await new Promise((r) => setTimeout(r, 20));
       const permission = Notification.permission;
       const asked = await Notification.requestPermission();
       const events = [];
       await new Promise((resolve) => {
         const n = new Notification('Water the plants', { body: 'balcony and kitchen' });
         n.onshow = () => { events.push('show'); resolve(); };
         n.onerror = () => { events.push('error'); resolve(); };
       });
       return { permission, asked, events };`,
    );
    expect(seen).toEqual({ permission: 'granted', asked: 'granted', events: ['show'] });
    await waitFor(() => lines(record).length > before, 'the notification');
    expect(lines(record).slice(before)).toEqual(['Quorvane\tWater the plants\tbalcony and kitchen\t']);
  });

  it('answers alert and confirm with native message dialogs', async () => {
    for (const accept of [true, false]) {
      program = await startShell({ QUORVANE_TEST_DIALOG: JSON.stringify({ message: accept }) });
      // Outside the driver's scripts: the driver ends a script that is running when a dialog
      // opens, so a poll that meets one is simply repeated. A dialog left open would block the
      // page and the answers would never come.
      await program.driver.executeScript(`setTimeout(() => { window.answers = [alert('Saved'), confirm('Delete the list?')]; }, 300);`);
      let answers: unknown = null;
      for (let i = 0; i < 100 && answers === null; i++) {
        await new Promise((r) => setTimeout(r, 50));
        answers = await program.driver.executeScript('return window.answers ?? null;').catch(() => null);
      }
      expect(answers).toEqual([null, accept]);
      await program.stop();
      program = undefined;
    }
  });

  it('hands link clicks that would open a new window to the desktop opener', async () => {
    program = await startShell();
    const opened = join(work.HOME!, 'opened.txt');
    const before = lines(opened).length;
    await inPage(
      program.driver,
      `const links = [
         ['blank', 'https://example.com/blank', '_blank'],
         ['mail', 'mailto:ada@example.com', '_blank'],
         ['ctrl', 'https://example.com/ctrl', ''],
         ['shift', 'tel:+4930123', ''],
         ['handled', 'https://example.com/handled', '_blank'],
         ['alt', 'https://example.com/alt', '_blank'],
         ['file', 'file:///etc/hostname', '_blank'],
       ];
       const box = document.createElement('div');
       box.style.cssText = 'position:fixed;top:0;left:0;z-index:2147483647;background:#fff;display:flex;flex-direction:column';
       for (const [id, href, target] of links) {
         const a = document.createElement('a');
         a.id = id; a.href = href; a.target = target; a.textContent = id;
         a.style.cssText = 'display:block;padding:4px';
         box.append(a);
       }
       box.querySelector('#handled').addEventListener('click', (e) => e.preventDefault());
       document.body.append(box);`,
    );
    const link = (id: string) => program!.driver.findElement(By.id(id));
    // Left alone: one the page handled itself, one with Alt held, one of another scheme.
    await link('handled').click();
    await program.driver
      .actions()
      .keyDown(Key.ALT)
      .click(await link('alt'))
      .keyUp(Key.ALT)
      .perform();
    await link('file').click();
    // Taken over: a new-window target, and any link with Ctrl or Shift held.
    await link('blank').click();
    await link('mail').click();
    await program.driver
      .actions()
      .keyDown(Key.CONTROL)
      .click(await link('ctrl'))
      .keyUp(Key.CONTROL)
      .perform();
    await program.driver
      .actions()
      .keyDown(Key.SHIFT)
      .click(await link('shift'))
      .keyUp(Key.SHIFT)
      .perform();
    await waitFor(() => lines(opened).length >= before + 4, 'opening the links');
    await new Promise((r) => setTimeout(r, 500));
    expect(lines(opened).slice(before).sort()).toEqual(['https://example.com/blank', 'mailto:ada@example.com', 'https://example.com/ctrl', 'tel:+4930123'].sort());
    // The page stays where it was.
    expect(await inPage<string>(program.driver, 'return location.origin;')).toBe('quorvane-app://localhost');
  });
});
