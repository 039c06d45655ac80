// One edit's snapshot save, and the load at start, with 10,000 and 100,000 tasks in Chromium's
// real IndexedDB: plain and sealed (the writer worker sealing with the page's key). Medians of
// BENCH_RUNS runs; the ratios sealed / plain are what is tracked.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { serve, startChromium } from '../../tests/browser/chromium';
import type { SealedSaveTimes } from './fixture/sealedSave';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it('sealed and plain snapshot saves and loads in Chromium', { timeout: 900_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['sealedSave.html']);
  const served = await serve({ '/fixture/': fixture });
  const chromium = await startChromium();
  const rows: Record<string, SealedSaveTimes[]> = { tasks10k: [], tasks100k: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const [name, tasks] of [
        ['tasks10k', 10_000],
        ['tasks100k', 100_000],
      ] as const) {
        const page = await chromium.browser.newPage();
        await page.goto(`${served.origin}/fixture/sealedSave.html`);
        const times = await page.evaluate((n) => window.sealedSaveUnderTest.time(n), tasks);
        expect(times.tasksBack).toBe(tasks);
        rows[name]!.push(times);
        await page.close();
      }
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  const fig = (rs: SealedSaveTimes[], k: 'plainEdit' | 'sealedEdit' | 'plainLoad' | 'sealedLoad', f: 'ms' | 'stallMs') => Math.round(median(rs.map((r) => r[k][f])) * 10) / 10;
  const result = Object.fromEntries(
    Object.entries(rows).map(([name, rs]) => [
      name,
      Object.fromEntries(
        (['plainEdit', 'sealedEdit', 'plainLoad', 'sealedLoad'] as const).flatMap((k) => [
          [`${k}Ms`, fig(rs, k, 'ms')],
          [`${k}StallMs`, fig(rs, k, 'stallMs')],
        ]),
      ),
    ]),
  );
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/browser-sealed-save.json'), JSON.stringify({ runs: RUNS, ...result }, null, 2));
  console.log(JSON.stringify({ runs: RUNS, ...result }, null, 2));
});
