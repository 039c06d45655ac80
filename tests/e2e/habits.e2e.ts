import { By, Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, frameDrawn } from './find';
import { freshDesktopHome, inPage, savedHas, useProgram, type Program } from './harness';
import { drag } from './pointer';
import { PATIENCE } from './patience';

// A habit ticked to its daily goal and a short focus session, both still there after a restart.

let program: Program | undefined;
const programs = useProgram();

async function waitForFrame(d: WebDriver): Promise<void> {
  await frameDrawn(d);
}

async function findSoon(d: WebDriver, find: () => Promise<WebElement>, ms = 10_000): Promise<WebElement> {
  let found: WebElement | null = null;
  await d.wait(async () => {
    found = await find().catch(() => null);
    return found !== null;
  }, ms);
  return found!;
}

/** The text of the element once it matches. */
async function textSoon(d: WebDriver, css: string, pattern: RegExp, ms = 10_000): Promise<string> {
  let text = '';
  await d.wait(async () => {
    text = await inPage<string>(d, `return [...document.querySelectorAll(${JSON.stringify(css)})].map((e) => e.textContent).join('\\n');`);
    return pattern.test(text);
  }, ms);
  return text;
}

/** The habits in the order of their rows, read from each row's button for today. */
const habitOrder = (d: WebDriver) => inPage<string[]>(d, `return [...document.querySelectorAll('main button[aria-current=date]')].map((b) => b.getAttribute('aria-label').split(',')[0]);`);

describe('habits and the focus timer in the real program', () => {
  it('keeps a ticked habit, its streak and a finished focus session across a restart', async () => {
    // The test reads the stored bytes itself: no keychain on the bus, so they stay plain.
    const home = freshDesktopHome();
    program = await programs.start(home);
    let d = program.driver;
    await waitForFrame(d);
    // A focus phase of half a minute: the saved timer of this device is the only way to get one
    // shorter than the page's five-minute floor.
    await inPage(
      d,
      `localStorage.setItem('quorvane.focus.v1', JSON.stringify({ version: 1, phase: 'focus', status: 'idle', taskId: null,
         remainingMs: 30000, endsAt: null, phaseStartedAt: null, cycleCount: 0, settings: { focusMinutes: 0.5, autoStartBreaks: false } }));`,
    );
    await d.navigate().refresh();
    await waitForFrame(d);

    await (await control(d, 'button', 'Habits')).click();
    await (await control(d, 'button', 'New habit')).click();
    await (await control(d, 'button', 'Custom habit')).click();
    await (await control(d, 'textbox', 'Name')).sendKeys('Read');
    await (await control(d, 'button', 'More', await control(d, 'group', 'Daily goal'))).click();
    await (await control(d, 'button', 'Create habit')).click();

    const todayButton = await findSoon(d, () => d.findElement(By.css('button[aria-current=date][aria-label^="Read, "]')));
    await todayButton.click();
    await d.wait(async () => ((await todayButton.getAttribute('aria-label')) ?? '').includes(': 1/2 '), PATIENCE);
    await todayButton.click();
    await d.wait(async () => (await todayButton.getAttribute('aria-pressed')) === 'true', PATIENCE);
    expect(await textSoon(d, 'main [aria-pressed]', /🔥 1 day/)).toContain('Every day · 2× a day · 🔥 1 day');
    expect(await textSoon(d, 'main header', /1\/1 today/)).toContain('1/1 today');

    // A second habit, dragged by its row onto the first from below, goes before it.
    await (await control(d, 'button', 'New habit')).click();
    await (await control(d, 'button', 'Custom habit')).click();
    // The first habit's closing dialog may still hold a field of that name: type into the newest.
    await d.wait(async () => (await controls(d, 'textbox', 'Name')).length > 0, PATIENCE, 'textbox "Name"');
    await (await controls(d, 'textbox', 'Name')).at(-1)!.sendKeys('Walk');
    await (await control(d, 'button', 'Create habit')).click();
    await d.wait(async () => (await habitOrder(d)).join() === 'Read,Walk', PATIENCE, 'the new habit last');
    const head = (name: string) => d.findElement(By.xpath(`//main//button[@aria-pressed][.//span[normalize-space()=${JSON.stringify(name)}]]`));
    await drag(d, await head('Walk'), await head('Read'));
    await d.wait(async () => (await habitOrder(d)).join() === 'Walk,Read', PATIENCE, 'the dragged habit first');

    await (await control(d, 'button', 'Focus')).click();
    expect(await textSoon(d, '[role=timer]', /0:30/)).toContain('0:30');
    await (await control(d, 'button', 'Start')).click();
    await control(d, 'button', 'Pause');
    // The phase runs out by itself; the tick records it and leaves the break waiting.
    const history = await textSoon(d, 'aside[aria-label="Focus history"]', /No task\s*1 min ·/, 45_000);
    expect(history).toMatch(/No task\s*1 min ·/);
    await textSoon(d, '[role=timer]', /Short break/);
    await savedHas(d, (json) => json.includes('"Read"') && json.includes('"Walk"') && /"focusSessions":\[\{/.test(json));

    await program.stop();
    program = await programs.start(home);
    d = program.driver;
    await waitForFrame(d);
    await (await control(d, 'button', 'Habits')).click();
    expect(await textSoon(d, 'main [aria-pressed]', /🔥 1 day/)).toContain('🔥 1 day');
    expect(await habitOrder(d)).toEqual(['Walk', 'Read']);
    expect(await (await findSoon(d, () => d.findElement(By.css('button[aria-current=date][aria-label^="Read, "]')))).getAttribute('aria-pressed')).toBe('true');
    await (await control(d, 'button', 'Focus')).click();
    expect(await textSoon(d, 'aside[aria-label="Focus history"]', /No task\s*1 min ·/)).toMatch(/No task/);
    expect(await textSoon(d, '[role=timer]', /Short break/)).toContain('Short break');

    // The timer's task is found by a few typed words and taken with Enter.
    await inPage(d, `window.__quorvaneAutomation.store.getState().addTasks([{ title: 'Write the report' }, { title: 'Water the plants' }]);`);
    const choice = await control(d, 'combobox', 'Task');
    expect(await choice.getAttribute('value')).toBe('No task');
    await choice.click();
    await control(d, 'option', 'Water the plants');
    await choice.sendKeys('REPORT');
    await control(d, 'option', 'Write the report');
    expect(await controls(d, 'option', 'Water the plants')).toEqual([]);
    await choice.sendKeys(Key.ENTER);
    await d.wait(async () => (await choice.getAttribute('value')) === 'Write the report', PATIENCE, 'the chosen task in the field');
    expect(await inPage<string | null>(d, `return JSON.parse(localStorage.getItem('quorvane.focus.v1')).taskId;`)).toBeTruthy();
  }, 150_000);
});
