// The floating windows, the global shortcut, second starts and the saved main-window place, on
// the real program under Xvfb (an X11 display without a window manager).
import { spawn, spawnSync, type ChildProcess } from 'node:child_process';
import { chmodSync, existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { EXE, exitProgram, freshHome, inPage, invoke, ready, refusal, useProgram, type Program } from './harness';
import { opened } from './processKit';
import { askToClose, holdControlAlt, startWindowManager, X_HELPER } from './x11';

let program: Program | undefined;
const programs = useProgram();
let holder: ChildProcess | undefined;
let wm: ChildProcess | undefined;
afterEach(async () => {
  holder?.kill();
  holder = undefined;
  wm?.kill();
  wm = undefined;
});

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

async function until<T>(what: string, probe: () => T | undefined | Promise<T | undefined>, ms = 15_000): Promise<T> {
  const deadline = Date.now() + ms;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(150);
  }
}

/** Records every event of these names in the main page, with its payload. */
async function record(p: Program, events: string[]): Promise<void> {
  await inPage(
    p.driver,
    `window.__seen = [];
     for (const name of ${JSON.stringify(events)})
       window.__QUORVANE__.listen(name, (payload) => window.__seen.push([name, payload]));
     return null;`,
  );
}

const seen = (p: Program) => inPage<[string, unknown][]>(p.driver, 'return window.__seen;');

/**
 * Once the main page has its data and has run its start-up calls: the quick-add and tray bridges
 * register the shortcut and the tray then, and the page presents its window after its first frame,
 * which would take the focus from a quick-add window shown before.
 */
async function pageStarted(p: Program): Promise<void> {
  await opened(p);
  await sleep(1500);
}

interface XWindow {
  id: string;
  x: number;
  y: number;
  width: number;
  height: number;
}

/** The program's visible top-level windows, as the X server sees them. */
function visibleWindows(): XWindow[] {
  const ids = spawnSync('xdotool', ['search', '--onlyvisible', '--name', '^Quorvane$'], { encoding: 'utf8' }).stdout.split('\n').filter(Boolean);
  return ids.map((id) => {
    const shell = spawnSync('xdotool', ['getwindowgeometry', '--shell', id], { encoding: 'utf8' }).stdout;
    const get = (k: string) => Number(new RegExp(`^${k}=(-?\\d+)`, 'm').exec(shell)?.[1] ?? NaN);
    return { id, x: get('X'), y: get('Y'), width: get('WIDTH'), height: get('HEIGHT') };
  });
}

const quickAddWindow = () => visibleWindows().find((w) => w.width === 620 && w.height === 122);

/** Ctrl+Alt+N as a person types it: the letter let go before the modifiers, or after them. */
function pressShortcut(release: 'key first' | 'modifiers first'): void {
  const up = release === 'key first' ? ['n', 'alt', 'ctrl'] : ['ctrl', 'alt', 'n'];
  const r = spawnSync('xdotool', ['keydown', 'ctrl', 'keydown', 'alt', 'keydown', 'n', ...up.flatMap((k) => ['keyup', k])]);
  expect(r.status).toBe(0);
}

function secondStart(env: Record<string, string>, args: string[]): number | null {
  return spawnSync(EXE, args, { env: { ...process.env, ...env }, timeout: 30_000 }).status;
}

describe('the quick-add window and its shortcut', () => {
  it('grabs the shortcut, answers "taken" for keys another client holds, and toggles on the keys', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    await record(program, ['quickadd:shown']);
    holder = await holdControlAlt('m');

    expect(await refusal(program, 'quick_add_set', { shortcut: 'Control+Alt+KeyM' })).toBe('taken');
    expect(await refusal(program, 'quick_add_set', { shortcut: 'Control+Alt+Nothing' })).toMatch(/^failed: /);
    expect(await invoke(program, 'quick_add_set', { shortcut: 'Control+Alt+KeyN' })).toBeNull();
    expect(await invoke(program, 'quick_add_set', { shortcut: 'Control+Alt+KeyN' })).toBeNull();
    // Our grab is real: another client can no longer take the same keys.
    const second = spawn('python3', ['-c', X_HELPER, 'grab', 'n'], { stdio: ['ignore', 'pipe', 'pipe'] });
    const refused = await new Promise<string>((resolve) => {
      let err = '';
      second.stderr!.on('data', (d: Buffer) => (err += d.toString()));
      second.stdout!.on('data', () => setTimeout(() => resolve(err), 300));
      second.on('exit', () => resolve(err));
    });
    second.kill();
    expect(refused).toMatch(/BadAccess/);

    pressShortcut('key first');
    const shown = await until('the quick-add window', () => quickAddWindow());
    expect(await seen(program)).toEqual([['quickadd:shown', null]]);
    // Centred on the only monitor (1920 x 1080), 22 % down.
    expect([shown.x, shown.y]).toEqual([650, 238]);

    // Every press counts, whichever key the user lets go of first.
    pressShortcut('modifiers first');
    await until('the quick-add window to hide', () => (quickAddWindow() ? undefined : true));
    pressShortcut('modifiers first');
    await until('the quick-add window', () => quickAddWindow());
    pressShortcut('key first');
    await until('the quick-add window to hide', () => (quickAddWindow() ? undefined : true));
    expect(await invoke(program, 'quick_add_hide')).toBeNull();

    // Turned off: the keys reach nobody.
    expect(await invoke(program, 'quick_add_set', { shortcut: '   ' })).toBeNull();
    pressShortcut('key first');
    await sleep(700);
    expect(quickAddWindow()).toBeUndefined();
    expect((await seen(program)).length).toBe(2);
  });

  it('under a window manager, a press while the window is up closes it', async () => {
    wm = await startWindowManager();
    program = await programs.start(freshHome());
    await ready(program);
    await pageStarted(program);
    expect(await invoke(program, 'quick_add_set', { shortcut: 'Control+Alt+KeyN' })).toBeNull();
    for (let round = 0; round < 2; round++) {
      pressShortcut('key first');
      await until('the quick-add window', () => quickAddWindow());
      // It has the focus; the press's own key grab takes it away just before the press arrives.
      await sleep(400);
      pressShortcut(round === 0 ? 'key first' : 'modifiers first');
      await until('the quick-add window to hide', () => (quickAddWindow() ? undefined : true));
      await sleep(700);
      expect(quickAddWindow()).toBeUndefined();
    }
  });

  it('reports the command to bind and whether the session is Wayland', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    expect(await invoke(program, 'quick_add_info')).toEqual({ wayland: false, command: `${EXE} --quick-add` });
  });

  it('remembers "--quick-add" at start until the main page, its data in, first sets the shortcut', async () => {
    program = await programs.start(freshHome(), ['--quick-add']);
    await ready(program);
    await until('the quick-add window', () => quickAddWindow());
    // The page's start-up calls that follow (the tray among them) leave it up and focused.
    await sleep(1500);
    expect(quickAddWindow()).toBeDefined();
    expect(await inPage<boolean>(program.driver, 'return window.__quorvaneAutomation?.store.getState().hydrated === true;')).toBe(true);
  });
});

describe('second starts', () => {
  it('toggles quick add for "--quick-add" and hands a link to the main page', async () => {
    const env = freshHome();
    program = await programs.start(env);
    await ready(program);
    await pageStarted(program);
    expect(await invoke(program, 'plugin:deep-link|get_current')).toBeNull();
    await record(program, ['quickadd:shown', 'deep-link://new-url']);
    expect(await invoke(program, 'quick_add_set', { shortcut: null })).toBeNull();

    expect(secondStart(env, ['--quick-add'])).toBe(0);
    await until('the quick-add window', () => quickAddWindow());
    expect(secondStart(env, ['--quick-add'])).toBe(0);
    await until('the quick-add window to hide', () => (quickAddWindow() ? undefined : true));

    expect(secondStart(env, ['quorvane://auth?code=x'])).toBe(0);
    await until('the link', async () => ((await seen(program!)).length === 2 ? true : undefined));
    expect(await seen(program)).toEqual([
      ['quickadd:shown', null],
      ['deep-link://new-url', ['quorvane://auth?code=x']],
    ]);
    expect(await invoke(program, 'plugin:deep-link|get_current')).toEqual(['quorvane://auth?code=x']);
  });
});

/** The program behind a wrapper that writes its exit status into `status`. */
function statusRecordingBinary(): { binary: string; status: string } {
  const dir = mkdtempSync(join(tmpdir(), 'quorvane-status-'));
  const status = join(dir, 'status');
  const binary = join(dir, 'quorvane');
  writeFileSync(binary, `#!/bin/sh\n"${EXE}" "$@"\necho $? > "${status}"\n`);
  chmodSync(binary, 0o755);
  return { binary, status };
}

const mainWindow = () => visibleWindows().find((w) => w.width !== 620 && w.height !== 122);

describe('closing the main window', () => {
  it('with the tray off ends the process with 0, even with a hidden quick-add window', async () => {
    const env = freshHome();
    const { binary, status } = statusRecordingBinary();
    program = await programs.start(env, [], binary);
    await ready(program);
    await pageStarted(program);
    expect(await invoke(program, 'quick_add_set', { shortcut: null })).toBeNull();
    expect(await invoke(program, 'set_menu_bar', { on: false, labels: ['Open', 'Quit', 'Tip'] })).toBeNull();
    expect(secondStart(env, ['--quick-add'])).toBe(0);
    await until('the quick-add window', () => quickAddWindow());
    expect(secondStart(env, ['--quick-add'])).toBe(0);
    await until('the quick-add window to hide', () => (quickAddWindow() ? undefined : true));

    askToClose((await until('the main window', () => mainWindow())).id);
    const code = await until('the program to end', () => (existsSync(status) ? readFileSync(status, 'utf8').trim() : undefined));
    expect(code).toBe('0');
  });

  it('with the tray on only hides it, and the tray brings it back', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    await pageStarted(program);
    await record(program, ['menubar:hidden']);
    const labels = { open: 'Open', quit: 'Quit', tooltip: 'Quorvane', today: 'Today', add: 'Add a task', shortcut: 'Control+Alt+KeyN' };
    // With or without a tray host on the bus, turning the tray on is no error.
    expect(await invoke(program, 'set_menu_bar', { on: true, labels })).toBeNull();
    expect(await invoke(program, 'set_menu_bar', { on: true, labels: { ...labels, add: '' } })).toBeNull();
    expect(await invoke(program, 'menu_bar_count', { title: '3', tooltip: '3 tasks today' })).toBeNull();
    expect(await refusal(program, 'set_menu_bar', { on: true, labels: { open: 'Open' } })).toMatch(/quit/);

    const main = await until('the main window', () => mainWindow());
    askToClose(main.id);
    await until('menubar:hidden', async () => ((await seen(program!)).length === 1 ? true : undefined));
    expect(await seen(program)).toEqual([['menubar:hidden', null]]);
    await until('the main window to hide', () => (mainWindow() ? undefined : true));

    expect(await invoke(program, 'menu_bar_open_main')).toBeNull();
    await until('the main window', () => mainWindow());
    expect(await invoke(program, 'menu_bar_hide')).toBeNull();
    expect(await invoke(program, 'set_menu_bar', { on: false, labels })).toBeNull();
  });
});

describe('the saved main-window place', () => {
  it('is written on a move or resize and restored on the next start; a broken file is ignored', async () => {
    const env = freshHome();
    const file = join(env.XDG_CONFIG_HOME ?? '', 'app.quorvane.desktop', 'window-place.json');
    program = await programs.start(env);
    await ready(program);
    await program.driver.manage().window().setRect({ x: 200, y: 150, width: 1000, height: 700 });
    await until('the place file', () => (existsSync(file) && readFileSync(file, 'utf8') === '{"x":200.0,"y":150.0,"width":1000.0,"height":700.0}' ? true : undefined));
    await exitProgram(program);
    await program.stop();

    program = await programs.start(env);
    await ready(program);
    const rect = await until('the restored place', async () => {
      const r = await program!.driver.manage().window().getRect();
      return r.x === 200 && r.y === 150 ? r : undefined;
    });
    expect([rect.width, rect.height]).toEqual([1000, 700]);
    await exitProgram(program);
    await program.stop();

    writeFileSync(file, '[1e308, -1e308, "wide", 1]');
    program = await programs.start(env);
    await ready(program);
    const centred = await program.driver.manage().window().getRect();
    expect([centred.x, centred.y, centred.width, centred.height]).toEqual([320, 140, 1280, 800]);
  });
});
