// Where the page's thread spends the long stretches of a large restore, in Chromium: the built
// pages, a fresh store, the restore dialog opened from the data page and a backup read to its
// preview; the restore itself is traced with the CPU profiler on, and every task of the page's
// thread over BENCH_LONG_MS is written out with the functions that took its time. The real
// program's WebKit cannot be profiled like this; bench/browser/programRestore.run.ts times it there.
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { it } from 'vitest';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import { backupOf } from './backupFile';
import { longTasksAfterMark, PROFILED_TIMELINE, reportLongTasks, traced } from './trace';

const ROWS = Number(process.env.BENCH_ROWS ?? 150_000);
const LONG_MS = Number(process.env.BENCH_LONG_MS ?? 50);
/** Unminified pages name their functions (`npx vite build --minify false --outDir …`). */
const PAGES = process.env.BENCH_DIST ?? DIST;

it('the long tasks of a large restore, traced in Chromium', { timeout: 900_000 }, async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quorvane-restore-trace-'));
  const path = join(folder, `backup-${ROWS}.json`);
  writeFileSync(path, backupOf(ROWS));
  const served = await serve({ '/': PAGES });
  const chromium = await startChromium();
  try {
    const page = await chromium.browser.newPage();
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(`${served.origin}/index.html`);
    await page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
    await page.evaluate(() => window.__quorvaneAutomation!.uiStore.getState().setSettingsOpen(true, 'data'));
    await page.getByRole('button', { name: 'Restore…' }).click();
    const dialog = page.getByRole('dialog', { name: 'Restore from a backup' });
    await dialog.locator('input[type="file"]').setInputFiles(path);
    const start = dialog.getByRole('button', { name: /^Restore$/ });
    await start.and(page.locator(':enabled')).waitFor({ timeout: 600_000 });
    await new Promise((r) => setTimeout(r, 2000));
    // Every store change while restoring: when, and whether it brought a new tasks map.
    await page.evaluate(() => {
      const changes: [number, boolean, number][] = [];
      (window as unknown as { __changes: typeof changes }).__changes = changes;
      window.__quorvaneAutomation!.store.subscribe((next, prev) => void changes.push([Math.round(performance.now()), next.tasks !== prev.tasks, next.tasks.size]));
    });
    const cdp = await chromium.browser.newCDPSession(page);
    const events = await traced(cdp, PROFILED_TIMELINE, async () => {
      await page.evaluate(() => performance.mark('bench:restore'));
      await start.click();
      await dialog
        .getByRole('status')
        .filter({ hasText: /^Restored/ })
        .waitFor({ timeout: 600_000 });
      await new Promise((r) => setTimeout(r, 2000));
    });
    const changes = await page.evaluate(() => (window as unknown as { __changes: unknown }).__changes);
    console.log('store changes [at, new tasks map, tasks]:', JSON.stringify(changes));
    reportLongTasks('restore-trace.json', { rows: ROWS, longMs: LONG_MS }, longTasksAfterMark(events, 'bench:restore', LONG_MS));
  } finally {
    await chromium.close();
    await served.close();
  }
});
