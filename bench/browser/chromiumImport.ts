// The import dialog of a fresh program's data page in Chromium, with an exported file read to its
// preview: where the traces of an import start.
import type { Locator, Page } from 'playwright-core';

/**
 * Loads the pages from `origin` into `page`, opens the import from Today's card, reads the file at
 * `path` to its preview and gives the dialog and its start button, two seconds after the preview
 * showed so that the reading's work is over.
 */
export async function importReadToPreview(page: Page, origin: string, path: string): Promise<{ dialog: Locator; start: Locator }> {
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
  await page.getByRole('region', { name: 'Coming from another app?' }).getByRole('button', { name: 'Import' }).click();
  await page.getByRole('heading', { name: 'Data' }).waitFor();
  await page.getByRole('button', { name: 'TickTick' }).click();
  const dialog = page.getByRole('dialog', { name: 'Import tasks' });
  await dialog.locator('input[type="file"]').setInputFiles(path);
  const start = dialog.getByRole('button', { name: /^Import \d/ });
  await start.waitFor();
  await new Promise((r) => setTimeout(r, 2000));
  return { dialog, start };
}
