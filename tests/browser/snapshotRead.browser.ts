import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { buildPages } from './buildPages';
import { serve, startChromium, type Chromium, type Served } from './chromium';

let chromium: Chromium;
let served: Served;
let page: Page;

beforeAll(async () => {
  const out = await buildPages(resolve(import.meta.dirname, 'fixture'), ['store.html']);
  served = await serve({ '/': out });
  chromium = await startChromium();
  page = await chromium.browser.newPage();
  await page.goto(`${served.origin}/store.html`);
});

afterAll(async () => {
  await chromium?.close();
  await served?.close();
});

it('reads the stored snapshot through the built reader worker, in pieces, the same as a read on the page', async () => {
  // More tasks than one piece holds, so the value is put back together from several.
  expect(await page.evaluate(() => window.storeUnderTest.writeSnapshot(2_500))).toBe(2_500);
  expect(await page.evaluate(() => window.storeUnderTest.readThroughWorker())).toEqual({ fellBack: false, same: true, tasks: 2_500 });
});
