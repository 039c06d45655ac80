import { spawn, type ChildProcess } from 'node:child_process';
import { once } from 'node:events';
import { fileURLToPath } from 'node:url';
import type { WebDriver } from 'selenium-webdriver';
import { afterEach, describe, expect, it } from 'vitest';
import { freshHome, inPage, reloadSaved, text, useProgram, type Program } from './harness';
import { control, frameDrawn } from './find';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();
let portal: ChildProcess | undefined;
afterEach(async () => {
  portal?.kill();
  portal = undefined;
});

/** A desktop portal on the test's session bus that reports `scheme` (1 dark, 2 light) and can change it. */
async function startPortal(scheme: number): Promise<ChildProcess> {
  const child = spawn('/usr/bin/python3', [fileURLToPath(new URL('./fake_portal.py', import.meta.url)), String(scheme)], {
    stdio: ['pipe', 'pipe', 'inherit'],
  });
  const [line] = (await once(child.stdout!, 'data')) as [Buffer];
  if (!line.toString().startsWith('ready')) throw new Error('the stand-in portal did not start');
  return child;
}

const waitForFrame = (p: Program) => frameDrawn(p.driver);

/** The rail's entry for the page shown. */
const currentPage = (d: WebDriver) => inPage<string>(d, 'return document.querySelector("nav [aria-current=page]").getAttribute("aria-label");');

describe('the application frame', () => {
  it('draws the rail and the page in the desktop colour mode; the next start opens the start screen', async () => {
    program = await programs.start(freshHome());
    await waitForFrame(program);
    const d = program.driver;
    expect(await inPage(d, 'return document.querySelector(".app").className;')).toBe('app app--rail app--detail');
    expect(await inPage(d, 'return document.documentElement.dataset.theme;')).toMatch(/^(light|dark)$/);
    expect(await currentPage(d)).toBe('Tasks');
    expect(await inPage(d, 'return getComputedStyle(document.body).backgroundColor;')).not.toBe('rgba(0, 0, 0, 0)');

    await (await control(d, 'button', 'Habits')).click();
    await d.wait(async () => (await currentPage(d)) === 'Habits', PATIENCE);
    expect(await inPage(d, 'return localStorage.getItem("quorvane.page");')).toBe('habits');
    // The start screen (Today by default) wins over the page restored from the last visit.
    await d.navigate().refresh();
    await waitForFrame(program);
    await d.wait(async () => (await currentPage(d)) === 'Tasks', PATIENCE);
    expect(await inPage(d, 'return JSON.parse(localStorage.getItem("quorvane.view"));')).toEqual({ kind: 'smart', id: 'today' });
  });

  it("follows the desktop's colour scheme at start and when it changes", async () => {
    portal = await startPortal(1);
    program = await programs.start(freshHome());
    await waitForFrame(program);
    const d = program.driver;
    const look = () =>
      inPage<{ theme: string; dark: boolean; background: string }>(
        d,
        `return { theme: document.documentElement.dataset.theme, dark: matchMedia('(prefers-color-scheme: dark)').matches,
                  background: getComputedStyle(document.body).backgroundColor };`,
      );
    const dark = await look();
    expect(dark).toMatchObject({ theme: 'dark', dark: true });

    portal.stdin!.write('2\n');
    await d.wait(async () => (await look()).theme === 'light', PATIENCE);
    const light = await look();
    expect(light.dark).toBe(false);
    expect(light.background).not.toBe(dark.background);
  });

  it('takes a settings page from the address and removes only that parameter', async () => {
    program = await programs.start(freshHome());
    await waitForFrame(program);
    const d = program.driver;
    await d.get('quorvane-app://localhost/index.html?keep=1&settings=theme');
    await waitForFrame(program);
    await d.wait(async () => !(await d.getCurrentUrl()).includes('settings='), PATIENCE);
    expect(await d.getCurrentUrl()).toBe('quorvane-app://localhost/index.html?keep=1');
  });

  it('shows a newcomer three sample tasks on a first start, and only once', async () => {
    program = await programs.start(freshHome());
    await waitForFrame(program);
    const d = program.driver;
    // A WebDriver session adds the samples only when its address asks for them.
    const live = () => inPage<string[]>(d, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted).map((t) => t.title).sort();');
    expect(await live()).toEqual([]);
    await d.get('quorvane-app://localhost/index.html?samples=1');
    await waitForFrame(program);
    await text(d, "Tick this off — that's the whole app");
    await text(d, 'Add a task by typing "call mum tomorrow 5pm"');
    const samples = ['Add a task by typing "call mum tomorrow 5pm"', 'Have a look in the settings when you have a minute', "Tick this off — that's the whole app"];
    expect(await live()).toEqual(samples);
    await reloadSaved(d);
    await waitForFrame(program);
    await text(d, "Tick this off — that's the whole app");
    expect(await live()).toEqual(samples);
  });
});
