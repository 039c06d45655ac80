import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import { STORED } from '../kit/storedSnapshot';
import { EXE, exitProgram, freshHome, inPage, invoke, programsOnThisBus, refusal, useProgram, type Program } from './harness';
import { control } from './find';
import { opened } from './processKit';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

async function waitForRender(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.getElementById("root").childElementCount;')) > 0, PATIENCE);
}

describe('the desktop program', () => {
  it('renders the main page and answers commands through the bridge', async () => {
    program = await programs.start({ ...freshHome(), LANGUAGE: 'de_DE.UTF-8:fr_FR@euro', LANG: 'en_US.UTF-8' });
    await waitForRender(program);
    const d = program.driver;
    expect(await d.getTitle()).toBe('Quorvane');
    expect(await inPage(d, 'return window.__QUORVANE__.label;')).toBe('main');
    expect(await invoke(program, 'system_languages')).toEqual(['de-DE', 'fr-FR', 'en-US']);
    expect(await invoke(program, 'page_ready', { extra: 1 })).toBeNull();
    expect(await invoke(program, 'plugin:app|version')).toBe('1.6.0');
  });

  it('shows the main page in the language the environment asks for', async () => {
    program = await programs.start({ ...freshHome(), LANGUAGE: 'de_DE.UTF-8', LANG: 'de_DE.UTF-8' });
    const d = program.driver;
    await control(d, 'button', 'Gewohnheiten');
    expect(await inPage(d, 'return document.documentElement.lang;')).toBe('de');
  });

  it('refuses what the window holds no grant for, and unknown or malformed calls, without breaking', async () => {
    program = await programs.start(freshHome());
    await waitForRender(program);
    expect(await refusal(program, 'plugin:fs|write_file', { path: '/etc/quorvane-e2e', data: [1] })).toMatch(/not allowed/);
    expect(await refusal(program, 'PAGE_READY')).toMatch(/not found/);
    expect(await refusal(program, 'store_notify', { title: 't' })).toMatch(/body/);
    expect(await refusal(program, 'store_notify', { title: 't', body: 'b' })).toBe('Windows only');
    const malformed = await inPage<string>(
      program.driver,
      `try { await window.webkit.messageHandlers.ipc.postMessage("{not json").then((r) => { throw JSON.parse(r).error; }); return 'resolved'; } catch (e) { return String(e); }`,
    );
    expect(malformed).not.toBe('resolved');
    // The page is still alive and answering.
    expect(await invoke(program, 'microsoft_store')).toBe(false);
  });

  it('opens at its first size and keeps its minimum size', async () => {
    program = await programs.start(freshHome());
    await waitForRender(program);
    const d = program.driver;
    const first = await inPage<[number, number]>(d, 'return [window.innerWidth, window.innerHeight];');
    expect(first).toEqual([1280, 800]);
    await d.manage().window().setRect({ width: 300, height: 200 });
    // The window reaches its smallest size when the window system has answered, however long that takes.
    await d.wait(async () => (await inPage<number>(d, 'return window.innerWidth;')) < 1280, PATIENCE);
    const [w, h] = await inPage<[number, number]>(d, 'return [window.innerWidth, window.innerHeight];');
    expect(w).toBeGreaterThanOrEqual(720);
    expect(h).toBeGreaterThanOrEqual(480);
  });

  it('hands a second start to the running instance, which stays the only one', async () => {
    const env = freshHome();
    program = await programs.start(env);
    await waitForRender(program);
    const second = spawnSync(EXE, ['--quick-add'], { env: { ...process.env, ...env }, timeout: 30_000 });
    expect(second.status).toBe(0);
    expect(programsOnThisBus()).toHaveLength(1);
    expect(await inPage(program.driver, 'return document.visibilityState;')).toBe('visible');
  });

  it('saves a file the page offers for download and stays on its page', async () => {
    const env = freshHome();
    program = await programs.start(env);
    await waitForRender(program);
    await inPage(
      program.driver,
      `
      const a = document.createElement('a');
      a.href = URL.createObjectURL(new Blob(['{"kept":true}'], { type: 'application/json' }));
      a.download = 'quorvane-e2e.json';
      document.body.append(a);
      a.click();
      return null;`,
    );
    // Without a configured downloads folder the desktop's rule is the home folder.
    const saved = join(env.HOME!, 'quorvane-e2e.json');
    // The file shows up as the download begins and is filled as it goes: wait for its bytes.
    await program.driver.wait(async () => existsSync(saved) && statSync(saved).size > 0, PATIENCE);
    expect(readFileSync(saved, 'utf8')).toBe('{"kept":true}');
    expect(await program.driver.getCurrentUrl()).toMatch(/^quorvane-app:\/\/localhost\//);
  });

  it('keeps IndexedDB and local storage across a quit and a new start', async () => {
    const env = freshHome();
    program = await programs.start(env);
    // The program's own values are sealed at rest: they read as nothing until the stored data is
    // open, which on a busy machine can come well after the first drawing.
    await opened(program);
    await inPage(
      program.driver,
      `${STORED}
      localStorage.setItem('quorvane.e2e', 'kept');
      await stored.put({ n: 42 }, 'e2e');
      return null;`,
    );
    await exitProgram(program);
    await program.stop();

    program = await programs.start(env);
    await opened(program);
    const kept = await inPage(program.driver, `${STORED} return [localStorage.getItem('quorvane.e2e'), await stored.get('e2e')];`);
    expect(kept).toEqual(['kept', { n: 42 }]);
  });
});
