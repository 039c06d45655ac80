// The built pages in Chromium over a stored snapshot of seeded tasks: runs a measuring script in the
// page and keeps its figures under bench/results.
import { mkdirSync, writeFileSync } from 'node:fs';
import type { CDPSession, Page } from 'playwright-core';
import { resolve } from 'node:path';
import { buildPages } from '../../tests/browser/buildPages';
import { DIST, serve, startChromium, type Chromium } from '../../tests/browser/chromium';
import type { VeskStore } from '../../web/store';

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

/** A new page of the built pages at `origin`, sized `viewport`, with `store`'s data loaded once the page's own store is in. */
export async function pageWithStore(chromium: Chromium, origin: string, store: VeskStore, viewport: { width: number; height: number }) {
  const page = await chromium.browser.newPage();
  await page.setViewportSize(viewport);
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => window.__quorvaneAutomation?.store.getState().hydrated === true, undefined, { timeout: 120_000 });
  const snapshot = JSON.parse(JSON.stringify(store.getState().toSnapshot())) as unknown;
  await page.evaluate((s) => window.__quorvaneAutomation!.store.getState().loadSnapshot(s), snapshot);
  return page;
}

/**
 * The built pages (BENCH_DIST names another build's) served and opened in Chromium over `store` as
 * the page-open benchmark starts: its size, once the first task rows show and three quiet seconds
 * have passed. `body` gets the page and a DevTools session on it; all is closed after it.
 */
export async function onSettledPage(store: VeskStore, body: (page: Page, cdp: CDPSession) => Promise<void>): Promise<void> {
  const served = await serve({ '/': process.env.BENCH_DIST ?? DIST });
  const chromium = await startChromium();
  try {
    const page = await pageWithStore(chromium, served.origin, store, { width: 1280, height: 800 });
    await page.waitForFunction(() => document.querySelector('main li[data-task-id]') !== null, undefined, { timeout: 120_000 });
    await new Promise((r) => setTimeout(r, 3000));
    await body(page, await chromium.browser.newCDPSession(page));
  } finally {
    await chromium.close();
    await served.close();
  }
}
