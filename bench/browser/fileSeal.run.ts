// Sealing and opening a 20 MiB attachment in Chromium, in the file-sealing worker as the program
// does: the time each takes and the page's longest stall meanwhile (aim: no stall over 50 ms).
// Medians of BENCH_RUNS runs, each on a fresh page.
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { serve, startChromium } from '../../tests/browser/chromium';
import { SEAL_SIZE, reportSealRuns, type SealRun } from './fileSealFigures';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);

it('seals and opens a 20 MiB attachment in Chromium', { timeout: 600_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['fileSeal.html']);
  const served = await serve({ '/fixture/': fixture });
  const chromium = await startChromium();
  const runs: SealRun[] = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const page = await chromium.browser.newPage();
      await page.goto(`${served.origin}/fixture/fileSeal.html`);
      const times = await page.evaluate((size) => window.fileSealUnderTest.time(size), SEAL_SIZE);
      expect(times).toMatchObject({ sameBack: true, openedOnPage: true });
      runs.push(times);
      await page.close();
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  reportSealRuns(runs, 'browser-file-seal');
});
