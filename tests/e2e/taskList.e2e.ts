import { Key, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, gone, retype, shot, shots } from './find';
import { freshDesktopHome, inPage, savedText, useProgram, type Program } from './harness';
import { PATIENCE } from './patience';

let program: Program | undefined;
const programs = useProgram();

async function rowTitles(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(d, `return [...document.querySelectorAll('li[data-task-id]')].map((li) => li.getAttribute('aria-label'));`);
}

async function addTask(d: WebDriver, field: string, text: string): Promise<void> {
  const input = await control(d, 'textbox', field);
  await input.sendKeys(text, Key.ENTER);
  await d.wait(async () => (await input.getAttribute('value')) === '', PATIENCE);
}

async function open(d: WebDriver, view: string): Promise<void> {
  await (await control(d, 'button', view)).click();
  await control(d, 'heading', view);
}

/** The lists of the snapshot the program has stored so far. */
async function storedLists(d: WebDriver): Promise<{ name: string; view?: string; sections?: { name: string }[] }[]> {
  return (JSON.parse(await savedText(d)) as { lists?: { name: string; view?: string; sections?: { name: string }[] }[] } | null)?.lists ?? [];
}

describe('the task list page in the real program', () => {
  it('adds typed tasks, switches views, keeps a list in sections and as a board, and still has it all after a restart', async () => {
    // The test reads the stored snapshot itself: no keychain on the bus, so it stays plain.
    const env = freshDesktopHome();
    program = await programs.start(env);
    let d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');

    await addTask(d, 'Add a task to Today', 'Buy milk tomorrow #shop ');
    await addTask(d, 'Add a task to Today', 'Call the bank');
    await addTask(d, 'Add a task to Today', 'Book the ferry ~Holiday ');
    // Tasks typed on Today are due today unless the text names a day; tomorrow's is not here.
    await d.wait(async () => (await rowTitles(d)).length === 2, PATIENCE);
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
    await d.wait(async () => (await storedLists(d)).some((l) => l.name === 'Holiday' && l.view === 'board' && l.sections?.[0]?.name === 'Packing'), PATIENCE);
    await program.stop();
    program = await programs.start(env);
    d = program.driver;
    await control(d, 'heading', 'Today');
    await d.wait(async () => (await rowTitles(d)).length === 2, PATIENCE);
    expect((await rowTitles(d)).sort()).toEqual(['Book the ferry', 'Call the bank']);
    await open(d, 'Holiday');
    await control(d, 'region', 'Packing, as a board');
    await (await control(d, 'button', 'Show as a list')).click();
    await control(d, 'button', 'Show Packing');
    expect(await rowTitles(d)).toEqual(['Book the ferry']);
  }, 180_000);

  it('edits and deletes the shown list from its options, edits a filter and keeps a search as one', async () => {
    program = await programs.start(freshDesktopHome());
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');
    await (await control(d, 'button', 'New list')).click();
    await (await control(d, 'textbox', 'Name')).sendKeys('Garden', Key.ENTER);
    await control(d, 'heading', 'Garden');
    await addTask(d, 'Add a task to Garden', 'Plant tulips');

    // "Edit list" opens the list's own editor on it; a new name shows at once.
    await (await control(d, 'button', 'List options')).click();
    await control(d, 'menuitem', 'Edit list');
    await shots(d, 'list-options');
    await (await control(d, 'menuitem', 'Edit list')).click();
    await control(d, 'heading', 'Edit list');
    const name = await control(d, 'textbox', 'Name');
    expect(await name.getAttribute('value')).toBe('Garden');
    await retype(name, 'Back garden', Key.ENTER);
    await control(d, 'heading', 'Back garden');

    // A search is kept as a filter from its chip, and the filter is edited from its options.
    const search = await control(d, 'textbox', 'Search');
    await search.sendKeys('tulips');
    await control(d, 'heading', 'Search: tulips');
    await shots(d, 'search-save-as-filter');
    await (await control(d, 'button', 'Save as filter…')).click();
    await control(d, 'heading', 'New filter');
    expect(await (await control(d, 'textbox', 'Words')).getAttribute('value')).toBe('tulips');
    await (await control(d, 'textbox', 'Name')).sendKeys('Bulbs');
    await (await control(d, 'button', 'Save')).click();
    await control(d, 'heading', 'Bulbs');
    expect(await rowTitles(d)).toEqual(['Plant tulips']);
    await (await control(d, 'button', 'Filter options')).click();
    await shots(d, 'filter-options');
    await (await control(d, 'menuitem', 'Edit filter…')).click();
    await control(d, 'heading', 'Edit filter');
    await (await control(d, 'button', 'Cancel')).click();
    await gone(d, 'heading', 'Edit filter');

    // Deleting the list offers to keep its open task in the Inbox, as the sidebar does.
    await open(d, 'Back garden');
    await (await control(d, 'button', 'List options')).click();
    await (await control(d, 'menuitem', 'Delete list')).click();
    await control(d, 'button', 'Delete list and tasks');
    await shot(d, 'delete-list-question-light');
    await (await control(d, 'button', 'Move tasks to Inbox')).click();
    await control(d, 'heading', 'Today');
    await gone(d, 'button', 'Back garden');
    await open(d, 'Inbox');
    expect(await rowTitles(d)).toEqual(['Plant tulips']);
  }, 180_000);
});
