// The import dialog of a fresh program's data page in Chromium, with an exported file read to its
// preview: where the traces of an import start.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { serve, startChromium, type Chromium } from '../../tests/browser/chromium';
import { exportOf } from './exportFile';

export interface ImportPreview {
  readonly chromium: Chromium;
  readonly page: Page;
  readonly dialog: Locator;
  /** The dialog's button that starts the import. */
  readonly start: Locator;
}

/**
 * Serves `pages`, loads them in a fresh Chromium, opens the import from Today's card and reads an
 * export of `rows` tasks to its preview, then runs `use` two seconds after the preview showed (so
 * that the reading's work is over), and closes all. `initScript` runs in the page before its own.
 */
export async function withImportPreview(rows: number, pages: string, use: (opened: ImportPreview) => Promise<void>, initScript?: () => void): Promise<void> {
  const path = join(mkdtempSync(join(tmpdir(), 'quorvane-import-')), `ticktick-${rows}.csv`);
  writeFileSync(path, exportOf(rows));
  const served = await serve({ '/': pages });
  const chromium = await startChromium();
  try {
    if (initScript) await chromium.browser.addInitScript(initScript);
    const page = await chromium.browser.newPage();
    await page.goto(`${served.origin}/index.html`);
    await page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
    await page.getByRole('region', { name: 'Coming from another app?' }).getByRole('button', { name: 'Import' }).click();
    await page.getByRole('heading', { name: 'Data' }).waitFor();
    await page.getByRole('button', { name: 'TickTick' }).click();
    const dialog = page.getByRole('dialog', { name: 'Import tasks' });
    await dialog.locator('input[type="file"]').setInputFiles(path);
    const start = dialog.getByRole('button', { name: /^Import \d/ });
    await start.waitFor();
    await new Promise((r) => setTimeout(r, 2000));
    await use({ chromium, page, dialog, start });
  } finally {
    await chromium.close();
    await served.close();
  }
}
