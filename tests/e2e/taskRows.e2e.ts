import { Key, Origin, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, gone, shot } from './find';
import { freshHome, inPage, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

async function rowTitles(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(d, `return [...document.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
}

async function toast(d: WebDriver, text: string): Promise<void> {
  await d.wait(async () => ((await inPage<string | null>(d, `return document.querySelector('[role="status"]')?.textContent ?? null;`)) ?? '').includes(text), PATIENCE, `toast "${text}"`);
}

async function addTask(d: WebDriver, field: string, text: string): Promise<void> {
  const input = await control(d, 'textbox', field);
  await input.sendKeys(text, Key.ENTER);
  await d.wait(async () => (await input.getAttribute('value')) === '', PATIENCE);
}

/** A real pointer drag: press on one element, move in steps, release over another (offset from its centre). */
async function drag(d: WebDriver, from: WebElement, to: WebElement, dy = 0): Promise<void> {
  const a = await from.getRect();
  const b = await to.getRect();
  const start = { x: Math.round(a.x + a.width / 2), y: Math.round(a.y + a.height / 2) };
  const end = { x: Math.round(b.x + b.width / 2), y: Math.round(b.y + b.height / 2 + dy) };
  let chain = d
    .actions({ async: true })
    .move({ origin: Origin.VIEWPORT, ...start })
    .press();
  for (let i = 1; i <= 8; i += 1) {
    chain = chain.move({ origin: Origin.VIEWPORT, x: Math.round(start.x + ((end.x - start.x) * i) / 8), y: Math.round(start.y + ((end.y - start.y) * i) / 8), duration: 30 });
  }
  await chain.release().perform();
}

/** Whether the element is what the pointer reaches at its centre, not covered by anything else. */
async function onTop(d: WebDriver, el: WebElement): Promise<boolean> {
  return (await d.executeScript(
    `const el = arguments[0]; const r = el.getBoundingClientRect();
     const top = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
     return top !== null && (top === el || el.contains(top));`,
    el,
  )) as boolean;
}

describe('task rows in the real program', () => {
  it('ticks with undo, reorders by dragging, drops into a section, moves a selection, sorts into the matrix, and restores from the bin', async () => {
    program = await programs.start(freshHome());
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');

    // A tick waits, completes, and its undo brings the task back.
    await addTask(d, 'Add a task to Today', 'Water the plants');
    await (await control(d, 'checkbox', 'Complete “Water the plants”')).click();
    await toast(d, 'Task completed');
    await d.wait(async () => !(await rowTitles(d)).includes('Water the plants'), PATIENCE);
    await (await control(d, 'button', 'Undo')).click();
    await d.wait(async () => (await rowTitles(d)).includes('Water the plants'), PATIENCE);

    // The row's date (an icon shown under the pointer: the day is the view's own) opens the date
    // picker under it; a picked day moves the task.
    const watering = await control(d, 'listitem', 'Water the plants');
    await d.actions({ async: true }).move({ origin: watering }).perform();
    await (await control(d, 'button', 'Date: Today', watering)).click();
    const picker = await control(d, 'dialog', 'Date and time');
    if (process.env.E2E_SHOTS) {
      await shot(d, 'row-date-picker-light');
      const theme = await inPage<string>(d, `const ui = window.__quorvaneAutomation.uiStore.getState(); const was = ui.theme; ui.setTheme('dark'); return was;`);
      await shot(d, 'row-date-picker-dark');
      await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme(${JSON.stringify(theme)});`);
    }
    await (await control(d, 'button', 'Tomorrow', picker)).click();
    await gone(d, 'dialog', 'Date and time');
    await d.wait(async () => !(await rowTitles(d)).includes('Water the plants'), PATIENCE, 'the row moved to tomorrow');

    // Dragging a row before another changes the list's order.
    for (const title of ['Pack bags', 'Book hotel', 'Buy tickets']) await addTask(d, 'Add a task to Today', `${title} ~Trip `);
    await (await control(d, 'button', 'Trip')).click();
    await control(d, 'heading', 'Trip');
    await d.wait(async () => (await rowTitles(d)).length === 3, PATIENCE);
    // The menu (here from the keyboard) "Pick a date…" opens the task with its date picker; "Add
    // subtask" with the subtask field. (A right click would leave WebKit's driver holding the right
    // button, which turns the drags below into chorded moves without a press.)
    await (await control(d, 'listitem', 'Pack bags')).sendKeys(Key.chord(Key.SHIFT, Key.F10));
    await (await control(d, 'menuitem', 'Date: *')).click();
    await (await control(d, 'menuitem', 'Pick a date…')).click();
    await control(d, 'dialog', 'Date and time');
    await d.actions({ async: true }).sendKeys(Key.ESCAPE).perform();
    await gone(d, 'dialog', 'Date and time');
    await (await control(d, 'listitem', 'Pack bags')).sendKeys(Key.chord(Key.SHIFT, Key.F10));
    await (await control(d, 'menuitem', 'Add subtask')).click();
    const subtask = await control(d, 'textbox', 'Add a subtask');
    await d.wait(async () => (await d.switchTo().activeElement().getId()) === (await subtask.getId()), PATIENCE, 'the subtask field focused');
    await subtask.sendKeys('passports', Key.ENTER);
    await d.wait(
      async () => inPage<boolean>(d, `return document.body.innerText.includes('passports') || [...document.querySelectorAll('input')].some((el) => el.value === 'passports');`),
      5_000,
      'the subtask added',
    );

    const before = await rowTitles(d);
    await drag(d, await control(d, 'listitem', before[2]!), await control(d, 'listitem', before[0]!), -8);
    await d.wait(async () => (await rowTitles(d))[0] === before[2], PATIENCE, 'the dragged row first');
    expect(await rowTitles(d)).toEqual([before[2], before[0], before[1]]);

    // Dropped on a section, a row joins it.
    await (await control(d, 'button', 'List options')).click();
    await (await control(d, 'menuitem', 'Add section')).click();
    await (await control(d, 'textbox', 'Section name')).sendKeys('Booked', Key.ENTER);
    await drag(d, await control(d, 'listitem', 'Book hotel'), await control(d, 'region', 'Booked'));
    await d.wait(
      async () =>
        (await inPage<string[]>(d, `return [...document.querySelectorAll('section[aria-label="Booked"] li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`)).includes('Book hotel'),
      5_000,
      'the row in the section',
    );

    // A section dragged by its heading goes before the section it is dropped on.
    await (await control(d, 'button', 'List options')).click();
    await (await control(d, 'menuitem', 'Add section')).click();
    await (await control(d, 'textbox', 'Section name')).sendKeys('Ideas', Key.ENTER);
    await drag(d, await control(d, 'heading', 'Ideas'), await control(d, 'heading', 'Booked'), -10);
    const sections = () => inPage<string[]>(d, `return [...document.querySelectorAll('section[data-section-slot]')].map((s) => s.getAttribute('aria-label'));`);
    await d.wait(async () => (await sections()).join() === 'Ideas,Booked', PATIENCE, 'Ideas before Booked');

    // Three rows picked with Ctrl move to the Inbox together.
    for (const title of before) {
      await d.actions({ async: true }).keyDown(Key.CONTROL).perform();
      await (await control(d, 'listitem', title)).click();
      await d.actions({ async: true }).keyUp(Key.CONTROL).perform();
    }
    await control(d, 'region', 'Bulk edit');
    await shot(d, 'bulk-bar');
    await inPage(d, `if (!document.body.textContent.includes('3 tasks selected')) throw new Error('not three selected');`);
    await (await control(d, 'button', 'List')).click();
    await (await control(d, 'button', 'Inbox', await control(d, 'dialog', 'List'))).click();
    await toast(d, '3 tasks moved to Inbox');
    // The toast and the bar, both shown, leave each other's buttons free.
    expect(await onTop(d, await control(d, 'button', 'Undo'))).toBe(true);
    expect(await onTop(d, await control(d, 'button', 'Clear selection'))).toBe(true);
    await d.wait(async () => (await rowTitles(d)).length === 0, PATIENCE);

    // Dropped on a list in the sidebar, a row moves into that list.
    await (await control(d, 'button', 'Inbox')).click();
    await d.wait(async () => (await rowTitles(d)).includes('Buy tickets'), PATIENCE);
    await drag(d, await control(d, 'listitem', 'Buy tickets'), await control(d, 'button', 'Trip'));
    await toast(d, 'Moved to Trip');
    await d.wait(async () => !(await rowTitles(d)).includes('Buy tickets'), PATIENCE, 'the row gone from the Inbox');
    await (await control(d, 'button', 'Trip')).click();
    await control(d, 'heading', 'Trip');
    await d.wait(async () => (await rowTitles(d)).join() === 'Buy tickets', PATIENCE, 'the row in Trip');

    // A task dropped on a quadrant takes its priority and date.
    await (await control(d, 'button', 'Matrix')).click();
    await control(d, 'heading', 'Matrix');
    await drag(d, await control(d, 'listitem', 'Pack bags'), await control(d, 'region', 'Do first'));
    await toast(d, 'Moved to Do first');
    await shot(d, 'matrix-light');
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('dark');`);
    await shot(d, 'matrix-dark');
    const inDo = await inPage<string[]>(d, `return [...document.querySelectorAll('section[aria-label="Do first"] li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
    expect(inDo).toContain('Pack bags');

    // Deleting from the menu bins the task; the bin restores it. The drop's toast is still up: the
    // menu draws above it.
    const row = await control(d, 'listitem', 'Book hotel');
    await d.actions({ async: true }).contextClick(row).perform();
    await (await control(d, 'menuitem', 'Priority · None')).click();
    await shot(d, 'task-menu-dark');
    const remove = await control(d, 'menuitem', 'Delete');
    expect(await onTop(d, remove)).toBe(true);
    await remove.click();
    await (await control(d, 'button', 'Delete')).click();
    await toast(d, 'deleted');
    await gone(d, 'listitem', 'Book hotel');
    await (await control(d, 'button', 'Recently deleted')).click();
    await control(d, 'heading', 'Recently deleted');
    await shot(d, 'bin-dark');
    await (await control(d, 'button', 'Restore “Book hotel”')).click();
    await toast(d, 'Restored to Inbox');
    await d.wait(async () => inPage<boolean>(d, `return document.body.textContent.includes('Nothing deleted in the last 30 days.');`), PATIENCE);
  });
});
