// The done picture in Chromium: the scene for a day drawn on the card's canvas, then encoded as the
// JPEG that is saved, over a run of days reaching every everyday and unlocked scene and the
// seasonal ones. Medians over the days of BENCH_RUNS runs; a fresh page per run.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { buildPages } from '../../tests/browser/buildPages';
import { serve, startChromium } from '../../tests/browser/chromium';
import { addDays } from '../../web/model';
import type { DoneCardTimes } from './fixture/doneCard';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const DAYS = [...Array.from({ length: 18 }, (_, i) => addDays('2026-03-01', i)), '2026-12-20', '2026-12-24', '2026-12-25', '2026-12-31', '2027-01-01'];

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it('done picture in Chromium', { timeout: 600_000 }, async () => {
  const fixture = await buildPages(resolve(import.meta.dirname, 'fixture'), ['doneCard.html']);
  const served = await serve({ '/fixture/': fixture });
  const chromium = await startChromium();
  const times: DoneCardTimes[] = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      const page = await chromium.browser.newPage();
      await page.goto(`${served.origin}/fixture/doneCard.html`);
      for (const day of DAYS) times.push(await page.evaluate((d) => window.doneCardUnderTest.time(d), day));
      await page.close();
    }
  } finally {
    await chromium.close();
    await served.close();
  }
  expect(times.every((t) => t.bytes > 10_000)).toBe(true);
  const round = (ms: number) => Math.round(ms * 10) / 10;
  const result = {
    runs: RUNS,
    pictures: times.length,
    drawMedianMs: round(median(times.map((t) => t.drawMs))),
    drawMaxMs: round(Math.max(...times.map((t) => t.drawMs))),
    encodeMedianMs: round(median(times.map((t) => t.encodeMs))),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/browser-doneCard.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
