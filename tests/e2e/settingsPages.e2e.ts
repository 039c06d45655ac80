// The settings dialog walked as a person walks it: every page by its name in the navigation, the
// appearance kept over a restart, and removing the local data behind its question.
import { Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, gone, shots, text } from './find';
import { button, exitProgram, freshDesktopHome, inPage, savedHas, startedDrawn, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();

const TASK = 'Water the ferns';
const CUSTOM_ACCENT = '#1e7a4c';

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

const started = (env: Record<string, string>) => startedDrawn(programs, env);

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

interface Looks {
  theme: string | undefined;
  accent: string;
  background: string;
  check: string | undefined;
  side: string | undefined;
}

const looks = (d: WebDriver) =>
  inPage<Looks>(
    d,
    `const root = document.documentElement, css = getComputedStyle(root);
     return { theme: root.dataset.theme, accent: css.getPropertyValue('--accent').trim(), background: css.getPropertyValue('--bg').trim(), check: root.dataset.check, side: root.dataset.checkSide };`,
  );

/** How round a task's tick box is drawn, and whether it sits before the title. */
async function tickOf(d: WebDriver, title: string): Promise<{ radius: string; beforeTitle: boolean }> {
  const box = await control(d, 'checkbox', `Complete “${title}”`);
  const words = await text(d, title);
  return (await d.executeScript(
    `const [box, words] = arguments;
     return { radius: getComputedStyle(box).borderTopLeftRadius, beforeTitle: box.getBoundingClientRect().right <= words.getBoundingClientRect().left };`,
    box,
    words,
  )) as { radius: string; beforeTitle: boolean };
}

describe('the settings dialog, page by page', () => {
  it('opens every page from the navigation with its heading, and keeps the chosen look over a restart', async () => {
    const env = freshDesktopHome();
    const program = await started(env);
    let d = program.driver;
    await (await control(d, 'textbox', 'Add a task to Today')).sendKeys(TASK, Key.ENTER);
    expect((await tickOf(d, TASK)).radius).toBe('5px');
    await savedHas(d, TASK);
    await openSettings(d);
    for (const page of PAGES) await openPage(d, page);

    await openPage(d, 'Appearance');
    await (await control(d, 'radio', 'Dark', await control(d, 'radiogroup', 'Theme'))).click();
    await (await control(d, 'switch', 'True black')).click();
    await d.wait(async () => (await looks(d)).background === '#000000', PATIENCE, 'true black');
    const presetAccent = (await looks(d)).accent;
    // The colour chooser is the desktop's own dialog: pick in it as its answer would.
    await d.executeScript(
      `const input = document.querySelector('input[aria-label="Custom colour"]');
       Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(input, arguments[0]);
       input.dispatchEvent(new Event('input', { bubbles: true }));`,
      CUSTOM_ACCENT,
    );
    await (await control(d, 'radio', 'Square', await control(d, 'radiogroup', 'Shape'))).click();
    await (await control(d, 'radio', 'Left', await control(d, 'radiogroup', 'Side'))).click();
    // The dark theme lightens a custom accent for contrast, so the accent is only known to differ.
    const wanted = { theme: 'dark', background: '#000000', check: 'square', side: 'left' };
    let chosen: Looks | undefined;
    await d
      .wait(async () => {
        const { accent, ...rest } = (chosen = await looks(d));
        return accent !== presetAccent && Object.entries(wanted).every(([key, value]) => rest[key as keyof typeof rest] === value);
      }, 10_000)
      .catch(() => expect(chosen).toEqual({ ...wanted, accent: `not ${presetAccent}` }));
    await shots(d, 'settings-appearance');
    await d.actions().sendKeys(Key.ESCAPE).perform();
    await gone(d, 'navigation', 'Settings sections');
    expect(await tickOf(d, TASK)).toEqual({ radius: '2px', beforeTitle: true });
    // The test ends the program from its page, which skips the save that closing the window or
    // Quit waits for, so it waits for the look to be saved first.
    await savedHas(d, (json) => ['"checkStyle":"square"', '"checkSide":"left"', '"trueBlack":true'].every((part) => json.includes(part)));

    await exitProgram(program);
    d = (await started(env)).driver;
    // The theme is this computer's and comes at once; the tick box's look comes with the stored data.
    let after: Looks | undefined;
    await d.wait(async () => JSON.stringify(Object.entries((after = await looks(d))).sort()) === JSON.stringify(Object.entries(chosen!).sort()), PATIENCE).catch(() => expect(after).toEqual(chosen));
    expect(await tickOf(d, TASK)).toEqual({ radius: '2px', beforeTitle: true });
    await openSettings(d);
    await openPage(d, 'Appearance');
    for (const [group, choice] of [
      ['Theme', 'Dark'],
      ['Shape', 'Square'],
      ['Side', 'Left'],
    ] as const) {
      expect(await (await control(d, 'radio', choice, await control(d, 'radiogroup', group))).getAttribute('aria-checked')).toBe('true');
    }
    expect(await (await control(d, 'switch', 'True black')).isSelected()).toBe(true);
  }, 240_000);

  it('removes the local data only once its question is answered, and it stays gone after a restart', async () => {
    const env = freshDesktopHome();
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
    await d.wait(async () => (await liveTitles(d).catch(() => ['…'])).length === 0, PATIENCE, 'the tasks gone');

    await savedHas(d, (json) => !json.includes('Water the plants'));
    await exitProgram(first);
    d = (await started(env)).driver;
    await inPage(d, 'const s = window.__quorvaneAutomation.store; while (!s.getState().hydrated) await new Promise((r) => setTimeout(r, 50)); return null;');
    expect(await liveTitles(d)).toEqual([]);
  }, 240_000);
});
