import type { Page } from 'playwright-core';
import { afterAll, beforeAll, expect, it } from 'vitest';
import { createDevApi, listen, type DevApi, type Listening } from '../../devapi';
import { useBrowser } from './browserKit';

let devapi: DevApi;
let service: Listening;
let page: Page;

const kit = useBrowser();

beforeAll(async () => {
  // The stand-in answers only the page origins it knows, as the service does.
  devapi = createDevApi({ origins: [kit.origin] });
  service = await listen(devapi, 0);
  page = await kit.browser.newPage();
  await page.goto(`${kit.origin}/fixture/service.html`);
});

afterAll(async () => {
  await service?.close();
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
      (base) =>
        window.serviceUnderTest(base).then(
          () => 'reached',
          (e: { status?: number; code?: string }) => `${e.status} ${e.code}`,
        ),
      listening.origin,
    );
    expect(failure).toBe('0 network');
  } finally {
    await listening.close();
  }
});
