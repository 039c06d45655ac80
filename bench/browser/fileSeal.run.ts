// Sealing and opening a 20 MiB attachment in Chromium: the time each takes and the page's longest
// stall meanwhile (aim: no stall over 50 ms). Medians of BENCH_RUNS runs, each on a fresh page.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { serve, startChromium } from '../../tests/browser/chromium';
import type { FileSealTimes } from './fixture/fileSeal';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const SIZE = 20 * 1024 * 1024;
const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it('seals and opens a 20 MiB attachment in Chromium', { timeout: 600_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['fileSeal.html']);
  const served = await serve({ '/fixture/': fixture });
  const chromium = await startChromium();
  const runs: FileSealTimes[] = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const page = await chromium.browser.newPage();
      await page.goto(`${served.origin}/fixture/fileSeal.html`);
      const times = await page.evaluate((size) => window.fileSealUnderTest.time(size), SIZE);
      expect(times.sameBack).toBe(true);
      runs.push(times);
      await page.close();
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  const fig = (step: 'seal' | 'open', f: 'ms' | 'stallMs') => Math.round(median(runs.map((r) => r[step][f])) * 10) / 10;
  const result = { runs: RUNS, sealMs: fig('seal', 'ms'), sealStallMs: fig('seal', 'stallMs'), openMs: fig('open', 'ms'), openStallMs: fig('open', 'stallMs') };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/browser-file-seal.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
