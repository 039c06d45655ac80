import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { buildPages } from './buildPages';
import { DIST, serve, startChromium, type Chromium, type Served } from './chromium';

let chromium: Chromium;
let served: Served;

beforeAll(async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['store.html']);
  served = await serve({ '/': DIST, '/fixture/': fixture });
  chromium = await startChromium();
});

afterAll(async () => {
  await chromium?.close();
  await served?.close();
});

async function openFilled(): Promise<{ page: Page; close(): Promise<void> }> {
  const context = await chromium.browser.browser()!.newContext();
  const page = await context.newPage();
  await page.goto(`${served.origin}/fixture/store.html`);
  await page.evaluate(() => window.storeUnderTest.writeSnapshot(60, true));
  await page.goto(`${served.origin}/index.html`);
  await page.getByRole('heading', { level: 1, name: 'Today' }).waitFor();
  await page.locator('li[data-task-id]').nth(3).waitFor();
  return { page, close: () => context.close() };
}

const order = (page: Page) => page.locator('li[data-task-id]').evaluateAll((all) => all.map((li) => li.getAttribute('data-task-id')));

async function centre(page: Page, n: number): Promise<{ x: number; y: number }> {
  const box = (await page.locator('li[data-task-id]').nth(n).boundingBox())!;
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

describe('dragging rows with a real mouse', () => {
  it('takes a press that moves 3 px as a click: the row opens and nothing moves', async () => {
    const { page, close } = await openFilled();
    const before = await order(page);
    const at = await centre(page, 1);
    await page.mouse.move(at.x, at.y);
    await page.mouse.down();
    await page.mouse.move(at.x + 3, at.y + 3);
    await page.mouse.up();
    await expect.poll(() => page.locator('li[data-task-id]').nth(1).getAttribute('aria-current')).toBe('true');
    expect(await order(page)).toEqual(before);
    await close();
  });

  it('drops nothing after Escape, and shows the ghost only while the drag lasts', async () => {
    const { page, close } = await openFilled();
    const before = await order(page);
    const from = await centre(page, 3);
    const to = await centre(page, 0);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y - 8, { steps: 6 });
    await expect.poll(() => page.locator('.drag-ghost').count()).toBe(1);
    expect(await page.evaluate(() => document.documentElement.classList.contains('is-dragging-task'))).toBe(true);
    await page.keyboard.press('Escape');
    await page.mouse.up();
    expect(await page.locator('.drag-ghost').count()).toBe(0);
    expect(await page.evaluate(() => document.documentElement.classList.contains('is-drag-cancelled'))).toBe(true);
    expect(await order(page)).toEqual(before);
    await close();
  });
});
