import { mkdirSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { afterEach, describe, expect, it } from 'vitest';
import { freshPlainHome, inPage, startProgram, type Program } from './harness';

let program: Program | undefined;
afterEach(async () => {
  await program?.stop();
  program = undefined;
});

// Controls are found as a person finds them: by role and accessible name (its label or its text).
const FIND = `
  const [role, name] = arguments;
  const implicit = { button: 'button', textbox: 'input', heading: 'h1,h2,h3', region: 'section' };
  const candidates = [...document.querySelectorAll('[role="' + role + '"]' + (implicit[role] ? ',' + implicit[role] : ''))]
    .filter((el) => !el.getAttribute('role') || el.getAttribute('role') === role);
  const label = (el) => (el.getAttribute('aria-label') || el.textContent || '').trim();
  return candidates.filter((el) => label(el) === name && el.getClientRects().length > 0);`;

async function all(d: WebDriver, role: string, name: string): Promise<WebElement[]> {
  return (await d.executeScript(FIND, role, name)) as WebElement[];
}

async function control(d: WebDriver, role: string, name: string): Promise<WebElement> {
  let found: WebElement[] = [];
  await d.wait(async () => (found = await all(d, role, name)).length > 0, 20_000, `${role} "${name}"`);
  return found[0]!;
}

async function rowTitles(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(d, `return [...document.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
}

async function addTask(d: WebDriver, field: string, text: string): Promise<void> {
  const input = await control(d, 'textbox', field);
  await input.sendKeys(text, Key.ENTER);
  await d.wait(async () => (await input.getAttribute('value')) === '', 5_000);
}

async function open(d: WebDriver, view: string): Promise<void> {
  await (await control(d, 'button', view)).click();
  await control(d, 'heading', view);
}

/** The lists of the snapshot the program has stored so far. */
async function storedLists(d: WebDriver): Promise<{ name: string; view?: string; sections?: { name: string }[] }[]> {
  return inPage(
    d,
    `return await new Promise((resolve, reject) => {
       const open = indexedDB.open('keyval-store');
       open.onerror = () => reject(open.error);
       open.onsuccess = () => {
         const req = open.result.transaction('keyval').objectStore('keyval').get('quorvane.snapshot.v1');
         req.onsuccess = () => { open.result.close(); resolve(req.result?.lists ?? []); };
         req.onerror = () => reject(req.error);
       };
     });`,
  );
}

/** With E2E_SHOTS set, a picture of the virtual screen into that folder, to look at. */
async function shot(d: WebDriver, name: string): Promise<void> {
  const dir = process.env.E2E_SHOTS;
  if (!dir) return;
  mkdirSync(dir, { recursive: true });
  // Let the last change reach the screen first.
  await inPage(d, 'await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));');
  execFileSync('import', ['-window', 'root', join(dir, `${name}.png`)]);
}

describe('the task list page in the real program', () => {
  it('adds typed tasks, switches views, keeps a list in sections and as a board, and still has it all after a restart', async () => {
    // The test reads the stored snapshot itself: no keychain on the bus, so it stays plain.
    const env = freshPlainHome();
    program = await startProgram(env);
    let d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');

    await addTask(d, 'Add a task to Today', 'Buy milk tomorrow #shop');
    await addTask(d, 'Add a task to Today', 'Call the bank');
    await addTask(d, 'Add a task to Today', 'Book the ferry ~Holiday');
    // Tasks typed on Today are due today unless the text names a day; tomorrow's is not here.
    await d.wait(async () => (await rowTitles(d)).length === 2, 5_000);
    expect((await rowTitles(d)).sort()).toEqual(['Book the ferry', 'Call the bank']);

    await open(d, 'Inbox');
    expect((await rowTitles(d)).sort()).toEqual(['Buy milk', 'Call the bank']);
    const milk = await inPage<string>(d, `return document.querySelector('li[aria-label="Buy milk"]').textContent;`);
    expect(milk).toContain('#shop');
    expect(milk).toContain('Tomorrow');

    await open(d, 'Holiday');
    expect(await rowTitles(d)).toEqual(['Book the ferry']);
    await (await control(d, 'button', 'List options')).click();
    await (await control(d, 'menuitem', 'Add section')).click();
    await (await control(d, 'textbox', 'Section name')).sendKeys('Packing', Key.ENTER);
    await (await control(d, 'button', 'Hide Packing')).click();
    await control(d, 'button', 'Show Packing');
    await shot(d, 'sections-light');

    await (await control(d, 'button', 'Show as a board')).click();
    await control(d, 'region', 'No section, as a board');
    await control(d, 'region', 'Packing, as a board');
    await shot(d, 'board-light');
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('dark');`);
    await shot(d, 'board-dark');
    await open(d, 'Today');
    await shot(d, 'today-dark');
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('light');`);
    await shot(d, 'today-light');

    // The store saves shortly after a change; quit once the board is in the stored copy.
    await d.wait(async () => (await storedLists(d)).some((l) => l.name === 'Holiday' && l.view === 'board' && l.sections?.[0]?.name === 'Packing'), 20_000);
    await program.stop();
    program = await startProgram(env);
    d = program.driver;
    await control(d, 'heading', 'Today');
    await d.wait(async () => (await rowTitles(d)).length === 2, 20_000);
    expect((await rowTitles(d)).sort()).toEqual(['Book the ferry', 'Call the bank']);
    await open(d, 'Holiday');
    await control(d, 'region', 'Packing, as a board');
    await (await control(d, 'button', 'Show as a list')).click();
    await control(d, 'button', 'Show Packing');
    expect(await rowTitles(d)).toEqual(['Book the ferry']);
  }, 180_000);
});
