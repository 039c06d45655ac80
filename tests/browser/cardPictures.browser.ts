import { resolve } from 'node:path';
import type { Page } from 'playwright-core';
import { beforeAll, describe } from 'vitest';
import type { CardFixture } from '../kit/cardPictures';
import { testCardPictures, type CheckInPage } from '../kit/cardPictureSuite';
import { useBrowser } from './browserKit';

declare global {
  interface Window {
    cardsUnderTest: { check: CheckInPage };
  }
}

const kit = useBrowser();
let page: Page;

beforeAll(async () => {
  page = await kit.browser.newPage();
  await page.goto(`${kit.origin}/fixture/cards.html`);
});

describe('share pictures in Chromium', () => {
  testCardPictures(resolve(import.meta.dirname, 'cardPictures'), (fixture, stored, limit) =>
    page.evaluate(([f, s, l]) => window.cardsUnderTest.check(f, s, l), [fixture, stored, limit] as [CardFixture, string | null, number]),
  );
});
