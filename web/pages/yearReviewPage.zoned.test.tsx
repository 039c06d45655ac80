// The year page's look ahead: when it shows, the resolutions it offers to carry over, and where its
// buttons lead, with the page table's real links between the year review and the resolutions page.
import { act } from 'react';
import { afterAll, afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { GoalsView, goalDraftFrom } from '../goals';
import type { Goal } from '../model';
import { YearReviewView } from '../review';
import { uiStore } from '../shell';
import { store, whenHydrated } from '../store';
import { goalRecord } from '../../tests/kit/goalRecords';
import { host, root, useReactHost } from '../../tests/kit/reactHost';
import { at, task } from '../../tests/kit/reviewRecords';
import './pageTable';
import { loadReview } from './reviewLinks';

useReactHost();

const DECEMBER = at('2026-12-15', '09:00');
const JANUARY = at('2027-01-10', '09:00');
const MARCH = at('2027-03-10', '09:00');

const YEAR_2026 = { startDate: '2026-01-01', endDate: '2026-12-31' };
// Unfinished: offered again. Finished: not. Already taken up in 2027: not again.
const READING = goalRecord({ id: 'reading', title: 'Read 24 books', startValue: 6, finishNote: 'Not finished yet', ...YEAR_2026 });
const SAVING = goalRecord({ id: 'saving', title: 'Save $500', unit: '$', target: 500, startValue: 500, icon: '💰', color: '#16a34a', finishNote: '  Worth every cent ', ...YEAR_2026 });
const RUNNING = goalRecord({ id: 'running', title: 'Run 100 km', unit: 'km', target: 100, startValue: 20, icon: '🏃', ...YEAR_2026 });
const RUNNING_AGAIN = goalRecord({ id: 'running-2027', title: ' run 100 KM', unit: 'km', target: 100, startDate: '2027-01-01', endDate: '2027-12-31' });

beforeAll(async () => {
  await whenHydrated();
  await loadReview();
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  uiStore.setState(uiStore.getInitialState(), true);
  const first = task('Started in 2025', { createdAt: at('2025-06-01') });
  const goals = new Map<string, Goal>([READING, SAVING, RUNNING, RUNNING_AGAIN].map((g) => [g.id, g]));
  store.setState({ goals, tasks: new Map([[first.id, first]]) });
});
afterEach(() => vi.useRealTimers());
afterAll(() => store.setState({ goals: new Map(), tasks: new Map() }));

const button = (name: string) => [...host.querySelectorAll('button')].find((b) => b.getAttribute('aria-label') === name || b.textContent?.trim() === name);

async function showYear(now: number, back = 0): Promise<void> {
  vi.setSystemTime(now);
  await act(async () => root.render(<YearReviewView />));
  for (let i = 0; i < back; i++) await act(async () => button('Previous year')!.click());
}

describe('the year page looks ahead', () => {
  it.each([
    ['in December, below this year', DECEMBER, 0, '2026 in review', "What's next for 2027?"],
    ['in January, below last year', JANUARY, 0, '2026 in review', "What's next for 2027?"],
    ['not below an earlier year paged back to', DECEMBER, 1, '2025 in review', null],
    ['not when the year after the shown one has gone by', JANUARY, 1, '2025 in review', null],
    ['not when no year is offered', MARCH, 0, '2027 in review', null],
  ])('%s', async (_, now, back, shown, heading) => {
    await showYear(now, back);
    expect(host.textContent).toContain(shown);
    const next = host.querySelector('section[aria-labelledby="year-next"] h2');
    expect(next?.textContent ?? null).toBe(heading);
  });

  it('lists only the unfinished resolutions not yet taken up, with their progress', async () => {
    await showYear(DECEMBER);
    const rows = [...host.querySelectorAll('section[aria-labelledby="year-next"] li')].map((li) => li.textContent);
    expect(rows).toEqual([expect.stringContaining('Read 24 books')]);
    expect(rows[0]).toContain('6 of 24 books');
    expect(button('Go again: Save $500')).toBeUndefined();
    expect(button('Go again: Run 100 km')).toBeUndefined();
  });

  it('"Go again" opens the resolutions page of the next year with the editor on a draft of the old one', async () => {
    await showYear(JANUARY);
    await act(async () => button('Go again: Read 24 books')!.click());
    const { page, goalsIntent } = uiStore.getState();
    expect(page).toBe('goals');
    expect(goalsIntent).toMatchObject({ year: 2027, draft: goalDraftFrom(READING, 2027, JANUARY) });

    await act(async () => root.render(<GoalsView />));
    const editor = document.querySelector<HTMLDialogElement>('dialog[aria-label="New resolution"]');
    expect(editor).not.toBeNull();
    const field = (label: string) => [...editor!.querySelectorAll('label')].find((l) => l.querySelector('.field-row__label')?.textContent === label)!.querySelector('input')!.value;
    expect(field('Title')).toBe('Read 24 books');
    expect(field('Target')).toBe('24');
    expect(field('Already done')).toBe('0');
    expect(host.querySelector('.goal-year__value')?.textContent).toBe('2027');
  });

  it('"Plan your 2027" opens the resolutions page on that year without an editor', async () => {
    await showYear(DECEMBER);
    await act(async () => button('Plan your 2027')!.click());
    const { page, goalsIntent } = uiStore.getState();
    expect(page).toBe('goals');
    expect(goalsIntent).toMatchObject({ year: 2027 });
    expect(goalsIntent?.draft).toBeUndefined();
  });
});

describe("the year page's resolutions", () => {
  it('draw a bar in each one’s colour and quote the note of a finished one only', async () => {
    await showYear(DECEMBER);
    const rows = [...host.querySelectorAll('section[aria-labelledby="year-goals"] li')];
    const saving = rows.find((li) => li.textContent?.includes('Save $500'))!;
    const reading = rows.find((li) => li.textContent?.includes('Read 24 books'))!;
    expect(saving.textContent).toContain('“Worth every cent”');
    expect(reading.textContent).not.toContain('Not finished yet');
    const bar = saving.querySelector('[role="progressbar"]')!;
    expect([bar.getAttribute('aria-valuenow'), (bar.firstElementChild as HTMLElement).style.background]).toEqual(['100', expect.stringMatching(/#16a34a|rgb\(22, 163, 74\)/)]);
  });
});
