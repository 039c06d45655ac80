// The settings dialog walked as a person walks it: every page by its name in the navigation, the
// appearance kept over a restart, and removing the local data behind its question.
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, frameDrawn, gone, shots } from './find';
import { button, exitProgram, freshPlainHome, inPage, savedHas, useProgram, type Program } from './harness';

const programs = useProgram();

/** The pages the navigation offers in the desktop program, in its order. */
const PAGES = [
  'Account',
  'General',
  'Notifications',
  'Calendar',
  'Appearance',
  'Review',
  'Encryption',
  'App lock',
  'Data',
  'Storage',
  'Integrations',
  'Achievements',
  "What's new",
  'Help & Feedback',
  'Updates',
];

async function started(env: Record<string, string>): Promise<Program> {
  const program = await programs.start(env);
  await frameDrawn(program.driver);
  await program.driver.manage().window().setRect({ width: 1280, height: 820 });
  return program;
}

const sections = (d: WebDriver) => control(d, 'navigation', 'Settings sections');

async function openPage(d: WebDriver, page: string): Promise<void> {
  await (await control(d, 'button', page, await sections(d))).click();
  await control(d, 'heading', page);
}

async function openSettings(d: WebDriver): Promise<void> {
  await (await button(d, 'Settings')).click();
  await sections(d);
}

const liveTitles = (d: WebDriver) => inPage<string[]>(d, 'return [...window.__quorvaneAutomation.store.getState().tasks.values()].filter((t) => !t.deleted).map((t) => t.title).sort();');

const looks = (d: WebDriver) =>
  inPage<{ theme: string | undefined; accent: string }>(
    d,
    `const root = document.documentElement; return { theme: root.dataset.theme, accent: getComputedStyle(root).getPropertyValue('--accent').trim() };`,
  );

describe('the settings dialog, page by page', () => {
  it('opens every page from the navigation with its heading, and keeps the chosen look over a restart', async () => {
    const env = freshPlainHome();
    const program = await started(env);
    let d = program.driver;
    await openSettings(d);
    for (const page of PAGES) await openPage(d, page);

    await openPage(d, 'Appearance');
    const first = await looks(d);
    await (await control(d, 'radio', 'Dark', await control(d, 'radiogroup', 'Theme'))).click();
    const forest = await control(d, 'radio', 'Forest', await control(d, 'radiogroup', 'Accent colour'));
    await forest.click();
    await d.wait(async () => (await forest.getAttribute('aria-checked')) === 'true', 10_000, 'Forest chosen');
    await d.wait(async () => (await looks(d)).theme === 'dark', 10_000, 'the dark theme on the page');
    const chosen = await looks(d);
    expect(chosen.accent).not.toBe(first.accent);
    await shots(d, 'settings-appearance');

    await exitProgram(program);
    d = (await started(env)).driver;
    await d.wait(async () => (await looks(d)).theme === 'dark', 15_000, 'the dark theme after the restart');
    expect(await looks(d)).toEqual(chosen);
    await openSettings(d);
    await openPage(d, 'Appearance');
    expect(await (await control(d, 'radio', 'Dark')).getAttribute('aria-checked')).toBe('true');
    expect(await (await control(d, 'radio', 'Forest')).getAttribute('aria-checked')).toBe('true');
  }, 240_000);

  it('removes the local data only once its question is answered, and it stays gone after a restart', async () => {
    const env = freshPlainHome();
    const first = await started(env);
    let d = first.driver;
    await inPage(
      d,
      `const s = window.__quorvaneAutomation.store; while (!s.getState().hydrated) await new Promise((r) => setTimeout(r, 50)); s.getState().addTask({ title: 'Water the plants' }); return null;`,
    );
    await savedHas(d, 'Water the plants');

    await openSettings(d);
    await openPage(d, 'Data');
    await (await control(d, 'button', 'Remove')).click();
    let question = await control(d, 'dialog', 'Remove local data?');
    await (await control(d, 'button', 'Cancel', question)).click();
    await gone(d, 'dialog', 'Remove local data?');
    expect(await liveTitles(d)).toEqual(['Water the plants']);

    await (await control(d, 'button', 'Remove')).click();
    question = await control(d, 'dialog', 'Remove local data?');
    await shots(d, 'settings-remove-local-data');
    await (await control(d, 'button', 'Remove', question)).click();
    await d.wait(async () => (await liveTitles(d).catch(() => ['…'])).length === 0, 15_000, 'the tasks gone');

    await savedHas(d, (json) => !json.includes('Water the plants'));
    await exitProgram(first);
    d = (await started(env)).driver;
    await inPage(d, 'const s = window.__quorvaneAutomation.store; while (!s.getState().hydrated) await new Promise((r) => setTimeout(r, 50)); return null;');
    expect(await liveTitles(d)).toEqual([]);
  }, 240_000);
});
