// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fromDateStr } from './days';
import { shelfOpen } from './finishes';
import { cleanFinishNote, normalizeGoal } from './goals';
import type { Goal } from './records';

const at = (day: string, hour = 12) => fromDateStr(day).getTime() + hour * 3_600_000;

describe('the shelf of finished resolutions', () => {
  const finishes = [{ at: at('2026-03-20') }, { at: at('2026-03-25', 22) }];
  it.each<[string, readonly { at: number }[], { open: boolean; at: number } | null, number, boolean]>([
    ['no finishes', [], { open: true, at: at('2026-03-26') }, at('2026-03-26'), false],
    ['a finish this week, no choice', finishes, null, at('2026-03-31'), true],
    ['seven days after the newest finish', finishes, null, at('2026-04-01'), false],
    ['closed on the day of the newest finish', finishes, { open: false, at: at('2026-03-25', 8) }, at('2026-03-26'), false],
    ['opened again after it grew old', finishes, { open: true, at: at('2026-04-10') }, at('2026-04-20'), true],
    ['closed before a newer finish came', finishes, { open: false, at: at('2026-03-24') }, at('2026-03-26'), true],
  ])('%s', (_, list, choice, now, open) => expect(shelfOpen(list, choice, now)).toBe(open));
});

describe('a finish note as it is kept', () => {
  it.each<[unknown, string | null]>([
    ['  Worth every early morning.  ', 'Worth every early morning.'],
    ['   ', null],
    ['', null],
    [42, null],
    [null, null],
    ['x'.repeat(200), 'x'.repeat(140)],
    // A pair of surrogates is never cut in half at the limit.
    [`${'a'.repeat(139)}😀`, 'a'.repeat(139)],
  ])('%j', (value, kept) => expect(cleanFinishNote(value)).toBe(kept));

  it('brings a synced resolution into shape: a bad mark or note is dropped, good ones kept', () => {
    const base = { id: 'g1', title: 'Run', target: 1 } as Goal;
    expect(normalizeGoal({ ...base, celebratedAt: 'yesterday', finishNote: 7 } as unknown as Goal)).toMatchObject({ celebratedAt: null, finishNote: null });
    expect(normalizeGoal({ ...base, celebratedAt: 1_700_000_000_000, finishNote: ' Done ' })).toMatchObject({ celebratedAt: 1_700_000_000_000, finishNote: 'Done' });
    expect(normalizeGoal({ ...base })).not.toHaveProperty('celebratedAt');
  });
});
