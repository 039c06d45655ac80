import type { Page } from 'playwright-core';
import { beforeAll, expect, it } from 'vitest';
import { useBrowser } from './browserKit';

let page: Page;

const kit = useBrowser();

beforeAll(async () => {
  page = await kit.browser.newPage();
  await page.goto(`${kit.origin}/fixture/store.html`);
});

it('reads the stored snapshot through the built reader worker, in pieces, the same as a read on the page', async () => {
  // More tasks than one piece holds, so the value is put back together from several.
  expect(await page.evaluate(() => window.storeUnderTest.writeSnapshot(2_500))).toBe(2_500);
  expect(await page.evaluate(() => window.storeUnderTest.readThroughWorker())).toEqual({ fellBack: false, same: true, tasks: 2_500 });
});
