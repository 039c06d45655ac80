import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

const kit = useBrowser();

async function shot(page: Page, name: string, dark: boolean): Promise<void> {
  if (process.env.QUORVANE_SCREENSHOTS) await page.screenshot({ path: `${process.env.QUORVANE_SCREENSHOTS}/backup-${name}-${dark ? 'dark' : 'light'}.png` });
}

/** A backup of two new tasks, which are then deleted. */
async function backupThenDelete(page: Page): Promise<string> {
  return page.evaluate(() => {
    const s = window.__quorvaneAutomation!.store.getState();
    const made = s.addTasks([{ title: 'Kept in the backup' }, { title: 'Also kept' }]);
    const file = JSON.stringify({ version: 1, exportedAt: Date.UTC(2026, 2, 1, 12), tasks: made, lists: [] });
    for (const task of made) s.deleteTask(task.id);
    return file;
  });
}

describe('the backup rows of the data page', () => {
  it.each([false, true])('restore brings back deleted tasks, then finds everything here (dark %s)', async (dark) => {
    const { page, errors, close } = await kit.openSeeded({ colorScheme: dark ? 'dark' : 'light' });
    const file = await backupThenDelete(page);
    await page.evaluate(() => window.__quorvaneAutomation!.uiStore.getState().setSettingsOpen(true, 'data'));
    await page.getByRole('button', { name: 'Export JSON' }).waitFor();
    await shot(page, 'rows', dark);
    const choose = async (name = 'backup.json', text = file) => {
      await page.getByRole('button', { name: 'Restore…' }).click();
      const dialog = page.getByRole('dialog', { name: 'Restore from a backup' });
      await dialog
        .getByLabel('Choose a backup file', { exact: true })
        .and(page.locator('input'))
        .setInputFiles({ name, mimeType: 'application/json', buffer: Buffer.from(text) });
      return dialog;
    };
    let dialog = await choose();
    await dialog.getByText('2 tasks will come back.').waitFor();
    await dialog.getByText('Backup made', { exact: false }).waitFor();
    await shot(page, 'preview', dark);
    await dialog.getByRole('button', { name: 'Restore', exact: true }).click();
    await dialog.getByText('Restored: 2 tasks came back.').waitFor();
    await page.getByText('Backup restored').waitFor();
    await dialog.getByRole('button', { name: 'Close' }).last().click();

    dialog = await choose();
    await dialog.getByText('Everything in this backup is already here.').waitFor();
    expect(await dialog.getByRole('button', { name: 'Restore', exact: true }).isDisabled()).toBe(true);
    await dialog.getByRole('button', { name: 'Cancel' }).click();

    dialog = await choose('other.json', '{"version":2,"tasks":[],"lists":[]}');
    await dialog.getByText('This backup comes from a newer version of Quorvane.', { exact: false }).waitFor();
    expect(errors).toEqual([]);
    await close();
  });

  it.each([false, true])('shows the To Do sign-in in the import dialog (dark %s)', async (dark) => {
    const { page, errors, close } = await kit.openSeeded({ colorScheme: dark ? 'dark' : 'light' });
    await page.evaluate(() => window.__quorvaneAutomation!.uiStore.getState().setSettingsOpen(true, 'data'));
    await page.getByRole('button', { name: 'Microsoft To Do', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Import tasks' });
    await dialog.getByRole('button', { name: 'Sign in with Microsoft' }).waitFor();
    await dialog.getByText('Or by hand:').waitFor();
    await shot(page, 'microsoft', dark);
    expect(errors).toEqual([]);
    await close();
  });
});
