// The shell's guarantees that only the real program shows: who may use the page bridge, the
// content security policy, a hidden main window's timers and the saved maximised flag under a
// window manager. The main window's icon is the page's app icon (appIcons.e2e.ts).
import { spawnSync, type ChildProcess } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it } from 'vitest';
import { freshHome, inPage, invoke, ready, useProgram, type Program } from './harness';
import { opened } from './processKit';
import { askToClose, mainWindowId, startWindowManager } from './x11';

let program: Program | undefined;
const programs = useProgram();
let windowManager: ChildProcess | undefined;
afterEach(async () => {
  windowManager?.kill();
  windowManager = undefined;
});

const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

describe('the page bridge', () => {
  it('answers only its own window page, and messages that bypass it are refused', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    expect(await invoke(program, 'plugin:app|version')).toMatch(/^\d+\.\d+\.\d+$/);
    // Straight to the handler, as a frame without the bridge (a sandboxed one, say) would post.
    const direct = await inPage<string>(program.driver, `return window.webkit.messageHandlers.ipc.postMessage(JSON.stringify({ cmd: 'plugin:app|version' }));`);
    expect(JSON.parse(direct)).toEqual({ ok: false, error: 'not allowed' });
  });
});

describe('the framework operations the grants promise', () => {
  it('read monitors, the pointer, the window and its theme, and work on paths', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    const screen = {
      name: expect.anything(),
      position: { x: 0, y: 0 },
      size: { width: 1920, height: 1080 },
      workArea: { position: { x: 0, y: 0 }, size: { width: 1920, height: 1080 } },
      scaleFactor: 1,
    };
    expect(await invoke(program, 'plugin:window|available_monitors')).toEqual([screen]);
    expect(await invoke(program, 'plugin:window|primary_monitor')).toEqual(screen);
    expect(await invoke(program, 'plugin:window|current_monitor')).toEqual(screen);
    expect(await invoke(program, 'plugin:window|monitor_from_point', { x: 5000, y: 5 })).toBeNull();
    spawnSync('xdotool', ['mousemove', '--sync', '123', '456']);
    expect(await invoke(program, 'plugin:window|cursor_position')).toEqual({ x: 123, y: 456 });
    const rect = await program.driver.manage().window().getRect();
    expect(await invoke(program, 'plugin:window|outer_position')).toEqual({ x: rect.x, y: rect.y });
    expect(await invoke(program, 'plugin:window|outer_size')).toEqual({ width: rect.width, height: rect.height });
    expect(['light', 'dark']).toContain(await invoke(program, 'plugin:window|theme'));
    expect(await invoke(program, 'plugin:window|title')).toBe('Quorvane');
    expect(await invoke(program, 'plugin:window|get_all_windows')).toEqual(['main']);
    expect(await invoke(program, 'plugin:window|is_minimized')).toBe(false);
    expect(await invoke(program, 'plugin:path|join', { paths: ['/home/a', '../b', 'c.txt'] })).toBe('/home/b/c.txt');
    expect(await invoke(program, 'plugin:path|basename', { path: '/home/b/c.txt', ext: '.txt' })).toBe('c');
  });
});

describe('the content security policy of the real pages', () => {
  it('refuses an inline script and a script from another origin', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    const outcome = await inPage<{ ran: boolean; blocked: string[] }>(
      program.driver,
      `const blocked = [];
       document.addEventListener('securitypolicyviolation', (e) => blocked.push(e.blockedURI));
       window.__inlineRan = false;
       const inline = document.createElement('script');
       inline.textContent = 'window.__inlineRan = true;';
       document.head.append(inline);
       const foreign = document.createElement('script');
       foreign.src = 'http://127.0.0.1:9/x.js';
       document.head.append(foreign);
       await new Promise((r) => setTimeout(r, 300));
       return { ran: window.__inlineRan, blocked };`,
    );
    expect(outcome.ran).toBe(false);
    expect(outcome.blocked).toEqual(expect.arrayContaining(['inline', 'http://127.0.0.1:9/x.js']));
  });
});

describe('the main window hidden in the tray', () => {
  it('keeps its timers at their pace', async () => {
    program = await programs.start(freshHome());
    await ready(program);
    // The page sets the tray from its own setting once its data is in: after that, not before.
    await opened(program);
    await sleep(1500);
    const labels = { open: 'Open', quit: 'Quit', tooltip: 'Quorvane' };
    expect(await invoke(program, 'set_menu_bar', { on: true, labels })).toBeNull();
    askToClose(mainWindowId()!); // with the tray on, closing only hides it
    for (let i = 0; i < 200 && mainWindowId(); i++) await sleep(100);
    expect(mainWindowId()).toBeUndefined();
    expect(await inPage<string>(program.driver, 'return document.visibilityState;')).toBe('hidden');
    // A 100 ms timer over two seconds: about twenty runs; throttled, about two.
    const runs = await inPage<number>(
      program.driver,
      `let n = 0;
       const t = setInterval(() => n++, 100);
       await new Promise((r) => setTimeout(r, 2000));
       clearInterval(t);
       return n;`,
    );
    expect(runs).toBeGreaterThanOrEqual(12);
  });
});

describe('the saved maximised flag, under a window manager', () => {
  it('is what the window was when it closed, and is restored', async () => {
    windowManager = await startWindowManager();
    const env = freshHome();
    const file = join(env.XDG_CONFIG_HOME ?? '', 'app.quorvane.desktop', 'window-state.json');
    const saved = () => {
      try {
        return JSON.parse(readFileSync(file, 'utf8')).main?.maximized as boolean | undefined;
      } catch {
        return undefined;
      }
    };
    const until = async (want: boolean) => {
      for (let i = 0; i < 100 && saved() !== want; i++) await sleep(100);
      return saved();
    };
    program = await programs.start(env);
    await ready(program);
    await program.driver.manage().window().maximize();
    expect(await invoke(program, 'plugin:window|is_maximized')).toBe(true);
    expect(await until(true)).toBe(true);
    await program.stop();

    program = await programs.start(env);
    await ready(program);
    for (let i = 0; i < 200 && !(await invoke<boolean>(program, 'plugin:window|is_maximized')); i++) await sleep(100);
    expect(await invoke(program, 'plugin:window|is_maximized')).toBe(true);
    expect(await invoke(program, 'plugin:window|internal_toggle_maximize')).toBeNull();
    expect(await until(false)).toBe(false);
    expect(await invoke(program, 'plugin:window|is_maximized')).toBe(false);
  });
});
