// The rows benchmark of bench/rowsTick.run.ts in Chromium: the built pages over a stored snapshot
// of 10,000 tasks, the same steps in the page.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';
import { rowsTickScript } from '../rowsTickScript';

const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const RUNS = Number(process.env.BENCH_RUNS ?? 5);

it('a 200-row list draws, ticks and drags within frames in Chromium', { timeout: 600_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, '../../tests/browser/fixture'), ['store.html']);
  const served = await serve({ '/': DIST, '/fixture/': fixture });
  const chromium = await startChromium();
  try {
    const page = await chromium.browser.browser()!.newPage();
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(`${served.origin}/fixture/store.html`);
    await page.evaluate((n) => window.storeUnderTest.writeSnapshot(n, true), TASKS);
    await page.goto(`${served.origin}/index.html`);
    const result = await page.evaluate(`(async () => { ${rowsTickScript(RUNS)} })()`);
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results/browser-rows-tick.json'), JSON.stringify(result, null, 2));
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await chromium.close();
    await served.close();
  }
});
