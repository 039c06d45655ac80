import { readFileSync } from 'node:fs';
import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { yearReviewAvailable } from '../../web/model/yearOffer';
import { BACKUP_VERSION } from '../../web/store/backupFile';
import { useBrowser } from './browserKit';

const kit = useBrowser();

const ICONS_AND_MANIFEST = new Set(['/favicon-32.png', '/apple-touch-icon.png', '/manifest.webmanifest', '/favicon.ico']);

interface Watched {
  readonly page: Page;
  readonly errors: string[];
}

/** A page in a context of its own, with page errors and console errors collected. */
async function openPage(colorScheme: 'light' | 'dark' = 'light'): Promise<Watched & { close(): Promise<void> }> {
  const context = await kit.browser.browser()!.newContext({ colorScheme });
  const page = await context.newPage();
  const errors: string[] = [];
  page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
  page.on('console', (m) => {
    // Failed loads are judged below by their address.
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) errors.push(`console: ${m.text()}`);
  });
  page.on('response', (r) => {
    const path = new URL(r.url()).pathname;
    // The icons and the web manifest are the browser's business; the page itself must load whole.
    if (r.status() >= 400 && !ICONS_AND_MANIFEST.has(path)) errors.push(`${r.status()}: ${path}`);
  });
  return { page, errors, close: () => context.close() };
}

const railPages = (page: Page) => page.$$eval('.app .rail__item', (items) => items.map((i) => (i as HTMLElement).dataset.page));

describe('the built main page in a plain browser', () => {
  it('draws the frame without the shell, in the browser colour scheme, without errors', async () => {
    for (const scheme of ['light', 'dark'] as const) {
      const { page, errors, close } = await openPage(scheme);
      await page.goto(`${kit.origin}/index.html`);
      await page.waitForSelector('.app .rail__item--active');
      expect(await page.evaluate(() => 'QUORVANE' in window || '__QUORVANE__' in window)).toBe(false);
      expect(await page.$eval('.app', (e) => e.className)).toBe('app app--rail app--detail');
      expect(await page.$eval('.rail__item--active', (e) => (e as HTMLElement).dataset.page)).toBe('list');
      expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe(scheme);
      expect(await railPages(page)).not.toContain('journal');
      // Only pages that are built are offered; none opens an empty pane.
      // The year in review is offered around the turn of the year only.
      const year = yearReviewAvailable(Date.now()) ? ['year'] : [];
      expect((await railPages(page)).filter(Boolean)).toEqual(['list', 'schedule', 'pomodoro', 'habits', 'goals', 'bucket', 'matrix', 'countdown', 'stats', 'summary', 'review', ...year]);
      // A page switch works the same without the shell.
      await page.click('.rail__item[data-page=habits]');
      await page.waitForSelector('.rail__item--active[data-page=habits]');
      expect(errors).toEqual([]);
      await close();
    }
  });

  it('leaves the browser its context menu and reload keys; only the shell takes them away', async () => {
    const { page, close } = await openPage();
    await page.goto(`${kit.origin}/index.html`);
    await page.waitForSelector('.app .rail__item');
    const prevented = await page.evaluate(() => {
      const target = document.querySelector('.rail')!;
      const events = [
        new MouseEvent('contextmenu', { bubbles: true, cancelable: true }),
        new KeyboardEvent('keydown', { key: 'F5', bubbles: true, cancelable: true }),
        new KeyboardEvent('keydown', { key: 'r', ctrlKey: true, bubbles: true, cancelable: true }),
      ];
      return events.map((e) => !target.dispatchEvent(e));
    });
    expect(prevented).toEqual([false, false, false]);
    await close();
  });

  it('draws the frame before a large stored snapshot has loaded, then shows what the data switches on', async () => {
    const { page, errors, close } = await openPage();
    await page.goto(`${kit.origin}/fixture/store.html`);
    expect(await page.evaluate(() => window.storeUnderTest.writeSnapshot(10_000))).toBe(10_000);
    // Watch the root from the very start: when the rail first appears, and when the journal
    // button (switched on in the stored settings) appears.
    await page.addInitScript(() => {
      const seen: Record<string, number> = {};
      (window as unknown as { seen: Record<string, number> }).seen = seen;
      new MutationObserver(() => {
        if (seen.rail === undefined && document.querySelector('.rail__item')) seen.rail = performance.now();
        if (seen.journal === undefined && document.querySelector('.rail__item[data-page=journal]')) seen.journal = performance.now();
      }).observe(document, { subtree: true, childList: true });
    });
    await page.goto(`${kit.origin}/index.html`);
    await page.waitForSelector('.rail__item[data-page=journal]', { timeout: 20_000 });
    const seen = await page.evaluate(() => (window as unknown as { seen: Record<string, number> }).seen);
    expect(seen.rail).toBeLessThan(seen.journal!);
    expect(errors).toEqual([]);
    await close();
  });

  it('shows the crash screen, not a blank window, when something outside breaks the frame', async () => {
    const { page, close } = await openPage();
    await page.goto(`${kit.origin}/index.html`);
    await page.waitForSelector('.app .detail');
    // Another script takes the detail column away; the next page switch must remove it.
    await page.evaluate(() => document.querySelector('.app .detail')!.remove());
    // Pressed at once from inside the page: a render of its own (a page's code arriving) may meet
    // the broken frame first and take the rail away, which ends the same way.
    await page.evaluate(() => document.querySelector<HTMLElement>('.rail__item[data-page=habits]')?.click());
    await page.waitForSelector('.crash');
    expect(await page.locator('.app').count()).toBe(0);
    expect(await page.locator('.crash__actions .btn').count()).toBe(2);
    expect(await page.locator('.crash__trace').textContent()).not.toBe('');
    // The copy of the data the crash screen offers is the backup file the restore reads.
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('.crash__actions .btn:not(.btn--primary)')]);
    expect(download.suggestedFilename()).toMatch(/^quorvane-export-\d{4}-\d{2}-\d{2}\.json$/);
    const saved = JSON.parse(readFileSync((await download.path())!, 'utf8')) as { version: number; tasks: unknown[]; lists: unknown[] };
    expect({ version: saved.version, tasks: Array.isArray(saved.tasks), lists: Array.isArray(saved.lists) }).toEqual({ version: BACKUP_VERSION, tasks: true, lists: true });
    await close();
  });
});
