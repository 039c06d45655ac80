// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { perRange } from './scheduleData';
import { neighbourRanges, shownRange, stepAnchor, type ScheduleMode } from './scheduleRange';

describe('the days each mode shows', () => {
  it.each<[ScheduleMode, string, number, string, string]>([
    // March 2026 holds Europe's spring clock change, starts on a Sunday: a Monday page begins in February.
    ['month', '2026-03-01', 1, '2026-02-23', '2026-04-05'],
    ['month', '2026-03-01', 0, '2026-03-01', '2026-04-11'],
    // October's autumn change; November (America's change) starts on a Sunday.
    ['month', '2026-10-01', 1, '2026-09-28', '2026-11-08'],
    ['month', '2026-11-01', 0, '2026-11-01', '2026-12-12'],
    ['week', '2026-10-25', 1, '2026-10-19', '2026-10-25'],
    ['week', '2026-10-25', 0, '2026-10-25', '2026-10-31'],
    ['week', '2026-04-05', 6, '2026-04-04', '2026-04-10'],
    ['day', '2026-03-29', 1, '2026-03-29', '2026-03-29'],
  ])('%s of %s, weeks from day %i: %s to %s', (mode, anchor, weekStartsOn, from, to) => {
    expect(shownRange(mode, anchor, weekStartsOn)).toEqual({ from, to });
  });

  it.each<[ScheduleMode, string, number, string]>([
    ['month', '2026-12-01', 1, '2027-01-01'],
    ['month', '2026-01-01', -1, '2025-12-01'],
    ['week', '2026-10-22', 1, '2026-10-29'],
    ['week', '2026-03-02', -1, '2026-02-23'],
    ['day', '2026-03-28', 1, '2026-03-29'],
    ['day', '2026-03-01', -1, '2026-02-28'],
  ])('a step from a %s anchor %s by %i lands on %s', (mode, anchor, by, to) => {
    expect(stepAnchor(mode, anchor, by)).toBe(to);
  });

  it('works out the next range first, then the previous', () => {
    expect(neighbourRanges('month', '2026-12-01', 1)).toEqual([shownRange('month', '2027-01-01', 1), shownRange('month', '2026-11-01', 1)]);
  });
});

describe('per-range memory', () => {
  it('answers a range again without working, starts afresh for new data, and keeps only a few ranges', () => {
    const work = vi.fn((input: { readonly n: number }, from: string, to: string) => ({ n: input.n, from, to }));
    const cached = perRange(work);
    const first = { n: 1 };
    const shown = cached(first, '2026-06-01', '2026-07-12');
    expect(cached(first, '2026-06-01', '2026-07-12')).toBe(shown);
    expect(work).toHaveBeenCalledTimes(1);
    // Changed data is a new input: its answer is its own, never the old one's.
    expect(cached({ n: 2 }, '2026-06-01', '2026-07-12')).toEqual({ n: 2, from: '2026-06-01', to: '2026-07-12' });
    // Visiting many months lets the oldest go; it is worked out again when wanted.
    for (let m = 1; m <= 8; m++) cached(first, `2027-0${m}-01`, `2027-0${m}-28`);
    work.mockClear();
    expect(cached(first, '2026-06-01', '2026-07-12')).toEqual(shown);
    expect(work).toHaveBeenCalledTimes(1);
  });
});
