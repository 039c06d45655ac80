// Printed pages in Chromium: what fits one sheet stays on one, and a heading is never the last
// thing on a page with its list on the next.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { bucketPostcardHtml } from '../../web/review/printables';
import { reviewHtml } from '../../web/review/exportText';
import { defaultSettings } from '../../web/model';
import type { Review } from '../../web/review';
import { at, done, list, task } from '../kit/reviewRecords';
import { useBrowser } from './browserKit';

const kit = useBrowser();
let page: Page;
const work = mkdtempSync(join(tmpdir(), 'quorvane-print-'));
const NOW = at('2026-03-30', '12:00');

beforeAll(async () => {
  page = await kit.browser.newPage();
});
afterAll(async () => {
  await page.close();
  rmSync(work, { recursive: true, force: true });
});

/** The page printed as Chromium prints it, one text per sheet (poppler reads the PDF back). */
async function printed(name: string, html: string): Promise<string[]> {
  await page.setContent(html, { waitUntil: 'load' });
  const pdf = join(work, `${name}.pdf`);
  writeFileSync(pdf, await page.pdf({ preferCSSPageSize: true, printBackground: true }));
  return execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8', timeout: 60_000 }).split('\f').slice(0, -1);
}

describe('the postcard', () => {
  const steps = (item: { id: string }, n: number, title: (i: number) => string) =>
    Array.from({ length: n }, (_, i) => done(title(i), '2026-03-01', { completedAt: at('2026-03-01') + i * 1000, listId: item.id }));

  it.each([
    ['a short name', 'See the Northern Lights', '', ''],
    ['a 62-character name', 'Walk the whole length of the coast path from Minehead to Poole', 'Cold feet, warm heart.', 'Because Dad always wanted to.'],
    [
      'the longest name with a long memory and note',
      'W'.repeat(20) + ' Drive the whole Pan-American Highway from Prudhoe Bay in Alaska down to Ushuaia at the end of the world'.slice(0, 100),
      'Every single mile of it was worth the dust, the flat tyres and the border queues. '.repeat(4),
      'Because a long road is the best teacher there is, and I wanted to learn all it had to say. '.repeat(3),
    ],
  ])('prints %s on one A5 sheet, its foot included', async (_, name, memory, why) => {
    const item = list(name, { bucket: true, bucketDoneAt: NOW, color: '#10b981', icon: '🌌', bucketMemory: memory, bucketNote: why });
    const pages = await printed(
      `postcard-${name.length}`,
      bucketPostcardHtml(
        item,
        steps(item, 8, (i) => `Step ${i + 1} of the long way round, with a title that wraps`),
        null,
        undefined,
        NOW,
      ),
    );
    expect(pages).toHaveLength(1);
    expect(pages[0]).toContain('Quorvane');
  });
});

describe('the printed review', () => {
  const review = (completed: number, unscheduled: number): Review =>
    ({
      window: { from: '2026-03-23', to: '2026-03-29', key: '2026-03-30' },
      period: 'week',
      away: [],
      completed: Array.from({ length: completed }, (_, i) => done(`Finished task ${i + 1}`, '2026-03-24')),
      created: 0,
      xpEarned: 0,
      focusMinutes: 0,
      focusSessions: 0,
      habits: [],
      goals: [],
      targets: [],
      progress: [],
      timeSpent: new Map(),
      estimates: null,
      lines: [],
      deadlines: [],
      slipping: [],
      overdue: [],
      unscheduled: Array.from({ length: unscheduled }, (_, i) => task(`Undated task ${i + 1}`)),
      stale: [],
      upcoming: [],
      deadlinesAhead: [],
      streak: 0,
      bestDay: null,
      headline: 'You completed some tasks last week.',
    }) as unknown as Review;

  // Each length of the list before puts the next heading at another height on the first sheet,
  // down to its very foot.
  it('keeps every heading and its note on the sheet where its list starts', async () => {
    const options = { name: null, export: defaultSettings().reviewExport };
    const split: string[] = [];
    for (let completed = 6; completed <= 16; completed++) {
      const pages = await printed(`review-${completed}`, reviewHtml(review(completed, 6), NOW, options));
      for (const [i, sheet] of pages.entries()) {
        const last = sheet.trimEnd().split('\n').at(-1)!.trim();
        if (/^(UNSCHEDULED|OVERDUE|COMING UP THIS WEEK|COMPLETED)\b|^Open tasks with no date/.test(last)) split.push(`${completed} done, sheet ${i + 1}: ${last}`);
      }
    }
    expect(split).toEqual([]);
  });
});
