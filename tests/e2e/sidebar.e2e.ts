import { Key, type WebDriver, type WebElement } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, controls, gone, shot } from './find';
import { freshDesktopHome, inPage, savedText, useProgram, type Program } from './harness';
import { drag } from './pointer';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

async function rowTitles(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(d, `return [...document.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
}

/** The texts of the chips under the add field. */
async function chips(d: WebDriver): Promise<string[]> {
  if ((await controls(d, 'list', 'Read as')).length === 0) return [];
  return inPage<string[]>(d, `return [...document.querySelectorAll('ul[aria-label="Read as"] > li')].map((li) => li.textContent.trim());`);
}

async function open(d: WebDriver, view: string): Promise<void> {
  await (await control(d, 'button', view)).click();
  await control(d, 'heading', view);
}

/** Whether the stored snapshot's settings hold every given text. */
function storedSettingsHave(d: WebDriver, texts: readonly string[]): () => Promise<boolean> {
  return async () => {
    const stored = JSON.parse(await savedText(d)) as { settings?: unknown } | null;
    const settings = JSON.stringify(stored?.settings);
    return texts.every((t) => settings.includes(t));
  };
}

describe('the add field and the sidebar in the real program', () => {
  it('reads typed pieces into chips, adds the task, keeps lists, folders, filters and searches across a restart', async () => {
    // Storage stays plain on a bus without a keychain, so the test can see when a change is saved.
    const env = freshDesktopHome();
    program = await programs.start(env);
    let d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');

    // Chips appear while typing; the task lands in Tomorrow with its tag and priority.
    const field = await control(d, 'textbox', 'Add a task to Today');
    await field.sendKeys('Call mum tomorrow at 5pm #family !high');
    await d.wait(async () => (await chips(d)).length >= 4, PATIENCE, 'chips');
    const read = await chips(d);
    expect(read[0]).toBe('Call mum');
    expect(read).toContain('#family');
    expect(read).toContain('High');
    expect(read.some((c) => c.startsWith('Tomorrow'))).toBe(true);
    await shot(d, 'smart-input-light');
    await field.sendKeys(' ', Key.ENTER);
    await d.wait(async () => (await field.getAttribute('value')) === '', PATIENCE);
    // Due tomorrow, so not on Today: the toast offers to open it.
    await control(d, 'button', 'Open');
    expect(await chips(d)).toEqual([]);

    // Undoing the date chip keeps the word in the title; the task then takes Today's day.
    await field.sendKeys('Meet Friday');
    await d.wait(async () => (await chips(d)).length === 2, PATIENCE, 'date chip');
    const keep = (await d.executeScript(`return [...document.querySelectorAll('button')].find((b) => (b.getAttribute('aria-label') || '').startsWith('Keep as text'));`)) as WebElement;
    await keep.click();
    await d.wait(async () => (await chips(d)).length === 0, PATIENCE, 'chip undone');
    await field.sendKeys(Key.ENTER);
    await d.wait(async () => (await rowTitles(d)).includes('Meet Friday'), PATIENCE);

    await open(d, 'Tomorrow');
    expect(await rowTitles(d)).toEqual(['Call mum']);
    const row = await inPage<string>(d, `return document.querySelector('li[aria-label="Call mum"]').textContent;`);
    expect(row).toContain('#family');

    // A list and a folder from the sidebar, then the list dragged into the folder.
    await (await control(d, 'button', 'New list')).click();
    await control(d, 'heading', 'New list');
    await (await control(d, 'textbox', 'Name')).sendKeys('Garden', Key.ENTER);
    await control(d, 'heading', 'Garden');
    await (await control(d, 'button', 'New folder')).click();
    await (await control(d, 'textbox', 'Folder name')).sendKeys('Home', Key.ENTER);
    const folder = await control(d, 'button', 'Home, 0 lists');
    // The question's dialog must be gone: while it closes, the window behind it takes no pointer.
    await d.wait(async () => (await inPage<number>(d, `return document.querySelectorAll('dialog[open]').length;`)) === 0, PATIENCE);
    await drag(d, await control(d, 'button', 'Garden'), folder);
    await control(d, 'button', 'Home, 1 list');
    await control(d, 'button', 'Undo');
    await shot(d, 'sidebar-light');

    // A saved filter of the family tag.
    await (await control(d, 'button', 'New filter: a search saved with its rules')).click();
    await control(d, 'heading', 'New filter');
    await (await control(d, 'textbox', 'Name')).sendKeys('Family');
    await (await control(d, 'button', '#family')).click();
    await (await control(d, 'button', 'Save')).click();
    await control(d, 'heading', 'Family');
    expect(await rowTitles(d)).toEqual(['Call mum']);

    // Search, then Escape goes back to the view before it.
    const search = await control(d, 'textbox', 'Search');
    await search.sendKeys('mum');
    await control(d, 'heading', 'Search: mum');
    expect(await rowTitles(d)).toEqual(['Call mum']);
    await search.sendKeys(Key.ESCAPE);
    await control(d, 'heading', 'Family');
    await inPage(d, `window.__quorvaneAutomation.uiStore.getState().setTheme('dark');`);
    await shot(d, 'sidebar-dark');
    await (await control(d, 'button', 'What you can type')).click();
    await (await control(d, 'button', 'Repeat')).click();
    await control(d, 'menuitemradio', 'Does not repeat');
    await shot(d, 'smart-input-help-dark');
    await (await control(d, 'menuitemradio', 'Does not repeat')).click();
    await (await control(d, 'button', 'What you can type')).click();

    // The store saves a moment after the last change; the next start reads what it saved.
    await d.wait(storedSettingsHave(d, ['"name":"Family"', '"name":"Home","listIds":["']), PATIENCE, 'the saved snapshot');
    await program.stop();
    program = await programs.start(env);
    d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'button', 'Home, 1 list');
    await open(d, 'Garden');
    await open(d, 'Family');
    expect(await rowTitles(d)).toEqual(['Call mum']);
    await open(d, 'Today');
    expect(await rowTitles(d)).toEqual(['Meet Friday']);

    // A narrow window keeps the sidebar in a drawer.
    await d.manage().window().setRect({ width: 720, height: 800 });
    await gone(d, 'button', 'Garden');
    await (await control(d, 'button', 'Open the sidebar')).click();
    await control(d, 'button', 'Garden');
    // It slides in; a click lands where it comes to rest.
    await d.wait(async () => (await inPage<number>(d, 'return document.getAnimations().length;')) === 0, PATIENCE);
    await (await control(d, 'button', 'Close menu')).click();
    await gone(d, 'button', 'Garden');
  });
});
