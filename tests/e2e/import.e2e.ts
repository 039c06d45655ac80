import { join } from 'node:path';
import { By, Key, until, type WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, shot, text } from './find';
import { freshPlainHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();
const FIXTURES = join(process.cwd(), 'web/import/fixtures');

/** The tasks of the store as "list / title" with their repeat and subtasks, sorted. */
function storedTasks(d: WebDriver): Promise<string[]> {
  return inPage<string[]>(
    d,
    `const { tasks, lists } = window.__quorvaneAutomation.store.getState();
     return [...tasks.values()].filter((t) => !t.deleted).map((t) => [
       ((t.listId && lists.get(t.listId)?.name) || 'Inbox') + ' / ' + t.title,
       t.recurrence ? t.recurrence.freq + '/' + t.recurrence.interval : '',
       t.subtasks.map((s) => s.title).join('+'),
     ].join(' | ')).sort();`,
  );
}

/** Opens the import dialog on a source from the data page and chooses fixture files in it. */
async function importFiles(d: WebDriver, source: string, files: string[]): Promise<void> {
  await (await control(d, 'button', source)).click();
  const dialog = await control(d, 'dialog', 'Import tasks');
  await (await control(d, 'tab', source, dialog)).click();
  const input = await dialog.findElement(By.css('input[type="file"]'));
  await input.sendKeys(files.map((f) => join(FIXTURES, f)).join('\n'));
}

async function confirmImport(d: WebDriver): Promise<void> {
  const dialog = await control(d, 'dialog', 'Import tasks');
  // The file is read off the page: the button can be pressed once its tasks are shown.
  const start = await control(d, 'button', 'Import *', dialog);
  await d.wait(until.elementIsEnabled(start), PATIENCE);
  await start.click();
  // The dialog's own summary: the data page behind it reads "Imported history" all along, and the
  // dialog does not close while it still imports.
  await d.wait(async () => /Imported \d/.test(await dialog.getText()), PATIENCE, 'the import summary');
  await (await control(d, 'button', 'Close', dialog)).click();
}

describe('importing other programs’ files in the real program', () => {
  it('imports a file of each source from the data page, finds nothing new the second time, and pastes a list that Undo takes back', async () => {
    const program = await programs.start(freshPlainHome());
    const d = program.driver;
    await d.manage().window().setRect({ width: 1280, height: 800 });
    await control(d, 'heading', 'Today');
    const card = await control(d, 'region', 'Coming from another app?');
    await (await control(d, 'button', 'Import', card)).click();
    await control(d, 'heading', 'Data');

    const each: [string, string[]][] = [
      ['TickTick', ['ticktick.csv']],
      ['Todoist', ['todoist.zip']],
      ['Microsoft To Do', ['outlook.csv']],
      ['Apple Reminders', ['reminders.csv']],
      ['Things 3', ['things.txt']],
      ['Any.do', ['anydo.csv']],
      ['Google Tasks', ['Tasks.json']],
      ['Google Keep', ['Baking.json', 'Call grandma.json']],
      ['Paste a list', ['paste.txt']],
    ];
    for (const [source, files] of each) {
      await importFiles(d, source, files);
      if (source === 'TickTick') await shot(d, 'import-preview-light');
      await confirmImport(d);
    }
    const tasks = await storedTasks(d);
    expect(tasks).toContain('Travel / Plan trip |  | Book flights+Book hotel');
    expect(tasks).toContain('Chores / Water plants | weekly/1 | ');
    expect(tasks).toContain('Writing / Call the bank | weekly/2 | ');
    expect(tasks).toContain('Writing / Stretch | weekdays/1 | ');
    expect(tasks).toContain('Home / Sweep |  | ');
    expect(tasks).toContain('Holiday / Pack bags |  | Passport+Charger');
    expect(tasks).toContain('Errands / Post parcel |  | Tape');
    expect(tasks).toContain('Baking / Flour |  | ');
    expect(tasks).toContain('Groceries / Buy milk tomorrow |  | Check the date');

    await importFiles(d, 'TickTick', ['ticktick.csv']);
    await text(d, 'Everything in this file is already in Quorvane, so there’s nothing new to import.');
    await (await control(d, 'button', 'Cancel')).click();
    await (await control(d, 'button', 'Close settings')).click();

    await (await control(d, 'button', 'Groceries')).click();
    await control(d, 'heading', 'Groceries');
    const before = (await storedTasks(d)).length;
    await (await control(d, 'button', 'List options')).click();
    await (await control(d, 'menuitem', 'Paste tasks…')).click();
    const lines = ['- Apples tomorrow', '  - Green ones', '  from the market', '- Pears', '- [x] Bread', '- Cheese !high', '  - Cheddar', '  - Brie', '- Olives', '- Tea', '  loose leaf', '- Honey'];
    const field = await control(d, 'textbox', 'Tasks, one a line');
    // The driver types a line end as the Enter key, which a text area takes as a new line.
    await field.sendKeys(lines.join(Key.ENTER));
    const add = await control(d, 'button', 'Add *');
    await shot(d, 'paste-light');
    expect(await add.getText()).toBe('Add 7 tasks');
    await add.click();
    await text(d, 'Added 7 tasks to Groceries.');
    expect((await storedTasks(d)).length).toBe(before + 7);
    expect(await storedTasks(d)).toContain('Groceries / Apples |  | Green ones');
    await (await control(d, 'button', 'Undo')).click();
    await d.wait(async () => (await storedTasks(d)).length === before, PATIENCE);
  });
});
