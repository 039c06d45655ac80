// The built pages in Chromium over a stored snapshot of seeded tasks: runs a measuring script in the
// page and keeps its figures under bench/results.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { buildPages } from '../../tests/browser/buildPages';
import { DIST, serve, startChromium } from '../../tests/browser/chromium';

/** Runs `script` (the body of an async function) on the pages over `tasks` stored tasks; writes its result to `resultFile`. */
export async function runOnSeededPage(tasks: number, script: string, resultFile: string): Promise<unknown> {
  const fixture = await buildPages(resolve(import.meta.dirname, '../../tests/browser/fixture'), ['store.html']);
  const served = await serve({ '/': DIST, '/fixture/': fixture });
  const chromium = await startChromium();
  try {
    const page = await chromium.browser.browser()!.newPage();
    await page.setViewportSize({ width: 1280, height: 800 });
    await page.goto(`${served.origin}/fixture/store.html`);
    await page.evaluate((n) => window.storeUnderTest.writeSnapshot(n, true), tasks);
    await page.goto(`${served.origin}/index.html`);
    const result = await page.evaluate(`(async () => { ${script} })()`);
    mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
    writeFileSync(resolve(import.meta.dirname, '../results', resultFile), JSON.stringify(result, null, 2));
    console.log(JSON.stringify(result, null, 2));
    return result;
  } finally {
    await chromium.close();
    await served.close();
  }
}
