import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';
import { buildPages } from './buildPages';
import { serve, startChromium, type Chromium, type Served } from './chromium';

let chromium: Chromium;
let served: Served;
let devapi: DevApi;
let service: Listening;
let page: Page;

beforeAll(async () => {
  const out = await buildPages(resolve(import.meta.dirname, 'fixture'), ['service.html']);
  served = await serve({ '/': out });
  // The stand-in answers only the page origins it knows, as the service does.
  devapi = createDevApi({ origins: [served.origin] });
  service = await listen(devapi, 0);
  chromium = await startChromium();
  page = await chromium.browser.newPage();
  await page.goto(`${served.origin}/service.html`);
});

afterAll(async () => {
  await chromium?.close();
  await service?.close();
  await served?.close();
});

it('signs in, uploads with progress, downloads and reads a back-off hint across origins', async () => {
  devapi.inject({ path: '/me', status: 429, retryAfter: '12' });
  const run = await page.evaluate((base) => window.serviceUnderTest(base), service.origin);
  expect(run).toEqual({
    email: 'web@example.com',
    used: 300_000,
    lastProgress: [300_000, 300_000],
    bytesBack: 300_000,
    // Readable only because the stand-in exposes Retry-After to the page's origin.
    refused: { status: 429, code: 'http_429', retryAfterMs: 12_000 },
  });
});

it('is refused by the engine for an origin the stand-in does not know', async () => {
  const other = createDevApi({ origins: ['https://elsewhere.example'] });
  const listening = await listen(other, 0);
  try {
    const failure = await page.evaluate(
      (base) => window.serviceUnderTest(base).then(() => 'reached', (e: { status?: number; code?: string }) => `${e.status} ${e.code}`),
      listening.origin,
    );
    expect(failure).toBe('0 network');
  } finally {
    await listening.close();
  }
});
