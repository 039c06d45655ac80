import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

const kit = useBrowser();
const FIXTURES = join(process.cwd(), 'web/import/fixtures');

async function shot(page: Page, name: string, dark: boolean): Promise<void> {
  if (process.env.QUORVANE_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/import-${name}-${dark ? 'dark' : 'light'}.png` });
}

/** Chooses fixture files in the import dialog, as the file chooser would hand them over. */
async function choose(page: Page, ...names: string[]): Promise<void> {
  await page
    .getByRole('dialog', { name: 'Import tasks' })
    .getByLabel('Choose a file…', { exact: true })
    .and(page.locator('input'))
    .setInputFiles(names.map((n) => join(FIXTURES, n)));
}

describe('importing and pasting tasks', () => {
  it.each([false, true])('imports a zip of project files from the card on Today, and nothing the second time (dark %s)', async (dark) => {
    const { page, errors, close } = await kit.openSeeded({ colorScheme: dark ? 'dark' : 'light' });
    const card = page.getByRole('region', { name: 'Coming from another app?' });
    await card.waitFor();
    await shot(page, 'card', dark);
    await card.getByRole('button', { name: 'Import' }).click();
    await page.getByRole('button', { name: 'Todoist', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Import tasks' });
    await expect.poll(() => dialog.getByRole('tab', { name: 'Todoist' }).getAttribute('aria-selected')).toBe('true');
    await choose(page, 'todoist.zip');
    await dialog.getByText('5 tasks, 2 lists, 2 tags').waitFor();
    await dialog.getByText('Row 9: a task without text was left out.', { exact: false }).waitFor();
    await shot(page, 'preview', dark);
    await dialog.getByRole('button', { name: 'Import 5 tasks' }).click();
    await dialog.getByText('Imported 5 tasks, 2 lists, 2 tags.').waitFor();
    await page.getByText('Import finished').waitFor();

    await choose(page, 'todoist.zip');
    await dialog.getByText('Everything in this file is already in Quorvane, so there’s nothing new to import.').waitFor();
    expect(await dialog.getByRole('button', { name: 'Import 0 tasks' }).isDisabled()).toBe(true);
    await dialog.getByRole('button', { name: 'Cancel' }).click();
    expect(errors).toEqual([]);
    await close();
  });

  it('reads pasted text by the source it plainly comes from and lets lists and finished tasks stay behind', async () => {
    const { page, errors, close } = await kit.openSeeded();
    await page.evaluate(() => localStorage.getItem('quorvane.importedFrom'));
    await page.getByRole('region', { name: 'Coming from another app?' }).getByRole('button', { name: 'Import' }).click();
    await page.getByRole('button', { name: 'Paste a list', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Import tasks' });
    await dialog
      .getByRole('textbox', { name: 'Or paste the text here' })
      .fill('Subject,Due Date,Status,Date Completed\nPay rent,13/02/2026,Not Started,\nFile taxes,01/02/2026,Completed,05/02/2026\n');
    await dialog.getByRole('button', { name: 'Read the text' }).click();
    await dialog.getByText('This looks like a Microsoft To Do export.', { exact: false }).waitFor();
    await dialog.getByRole('checkbox', { name: 'Bring finished tasks too' }).uncheck();
    await dialog.getByRole('button', { name: 'Import 1 task' }).click();
    await dialog.getByText('Imported 1 task.').waitFor();
    expect(await page.evaluate(() => localStorage.getItem('quorvane.importedFrom'))).toBe('microsoft-todo');
    expect(errors).toEqual([]);
    await close();
  });

  it.each([false, true])('pastes an indented list of twelve lines into a list and takes it back with Undo (dark %s)', async (dark) => {
    const { page, errors, close } = await kit.openSeeded({ colorScheme: dark ? 'dark' : 'light' });
    await page.getByRole('button', { name: 'New list' }).click();
    await page.getByRole('textbox', { name: 'Name' }).fill('Garden');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await page.getByRole('heading', { level: 1, name: 'Garden' }).waitFor();
    await page.getByRole('button', { name: 'List options' }).click();
    await page.getByRole('menuitem', { name: 'Paste tasks…' }).click();
    const dialog = page.getByRole('dialog', { name: 'Paste tasks' });
    const lines = [
      '- Mow the lawn tomorrow',
      '  - Check the fuel',
      '  mind the roses',
      '- Water plants every day',
      '- [x] Buy seeds',
      '- Prune hedge !high',
      '  - Front',
      '  - Back',
      '- Rake leaves',
      '- Fix fence',
      '  the left side',
      '- Plant bulbs',
    ];
    await dialog.getByRole('textbox', { name: 'Tasks, one a line' }).fill(lines.join('\n'));
    const add = dialog.getByRole('button', { name: 'Add 7 tasks' });
    await add.waitFor();
    await shot(page, 'paste', dark);
    await add.click();
    await page.getByText('Added 7 tasks to Garden.').waitFor();
    await expect.poll(() => page.locator('li[data-task-id]').count()).toBe(6);
    await page.getByRole('button', { name: 'Undo' }).click();
    await expect.poll(() => page.locator('li[data-task-id]').count()).toBe(0);
    expect(errors).toEqual([]);
    await close();
  });
});
