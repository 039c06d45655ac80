// One snapshot save after an edit in Chromium's real IndexedDB, with 10,000 and 100,000 tasks:
// made whole on the page's thread, and through the writer worker (its first save, which hands
// every record over, and the save after one more edit). Medians of BENCH_RUNS runs.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { serve, startChromium } from '../../tests/browser/chromium';
import type { SaveTimes } from './fixture/save';

const RUNS = Number(process.env.BENCH_RUNS ?? 5);

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it('snapshot save in Chromium', { timeout: 900_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['save.html']);
  const served = await serve({ '/fixture/': fixture });
  const chromium = await startChromium();
  const rows: Record<string, SaveTimes[]> = { tasks10k: [], tasks100k: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const [name, tasks] of [
        ['tasks10k', 10_000],
        ['tasks100k', 100_000],
      ] as const) {
        const page = await chromium.browser.newPage();
        await page.goto(`${served.origin}/fixture/save.html`);
        const times = await page.evaluate((n) => window.saveUnderTest.timeSave(n), tasks);
        expect(times.tasksBack).toBe(tasks);
        expect(times.editBack).toBe(true);
        rows[name]!.push(times);
        await page.close();
      }
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  const fields = ['pageSaveMs', 'pageSaveStallMs', 'firstSaveMs', 'firstSaveStallMs', 'editSaveMs', 'editSaveStallMs'] as const;
  const result = {
    runs: RUNS,
    ...Object.fromEntries(Object.entries(rows).map(([k, rs]) => [k, Object.fromEntries(fields.map((f) => [f, Math.round(median(rs.map((r) => r[f])) * 10) / 10]))])),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/browser-save.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
