// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { FocusSession } from '../model';
import { MAX_LEVEL, levelForXp, levelTitle, nextLevelReward, xpEarned, xpForFocusSession, xpForLevel, xpForTask, xpLevel } from './xp';

const session = (minutes: number, patch: Partial<FocusSession> = {}) => ({ deleted: false, kind: 'focus', completed: true, startedAt: 0, endedAt: minutes * 60_000, ...patch });

describe('experience points', () => {
  it.each([
    ['14:59 of focus', session(14 + 59 / 60), 2],
    ['15 minutes', session(15), 3],
    ['a break', session(30, { kind: 'break' }), 0],
    ['a stopped session', session(30, { completed: false }), 0],
    ['a deleted session', session(30, { deleted: true }), 0],
    ['a session whose end is before its start', session(-30), 0],
  ])('%s', (_, s, xp) => expect(xpForFocusSession(s)).toBe(xp));

  it('adds the on-time points only on or before the due date', () => {
    const at = (day: string) => new Date(`${day}T18:00:00`).getTime();
    const due = { date: '2026-03-10', time: null };
    expect(xpForTask({ due, completedAt: at('2026-03-11') })).toBe(10);
    expect(xpForTask({ due, completedAt: at('2026-03-10') })).toBe(15);
    expect(xpForTask({ due: null, completedAt: at('2026-03-10') })).toBe(10);
  });

  it('sums tasks, habit days and focus', () => {
    expect(xpEarned([{ due: null, completedAt: 1 }], 2, [session(25)])).toBe(10 + 10 + 5);
  });
});

describe('levels', () => {
  it.each<[number, number]>([
    [1, 0],
    [2, 50],
    [3, 150],
    [4, 300],
    // 50·9·10/2: the formula, not the 2,450 once written beside it.
    [10, 2_250],
    [99, 242_550],
    [150, 242_550],
    [0, 0],
    [-3, 0],
    [10.9, 2_250],
    [Number.NaN, 0],
  ])('level %d starts at %d XP', (level, xp) => expect(xpForLevel(level)).toBe(xp));

  it.each<[number, number, number, number]>([
    // xp, level, levelXp, levelSpan
    [0, 1, 0, 50],
    [49, 1, 49, 50],
    [50, 2, 0, 100],
    [149, 2, 99, 100],
    [150, 3, 0, 150],
    [2_249, 9, 449, 450],
    [2_250, 10, 0, 500],
    [242_549, 98, 4_899, 4_900],
  ])('%d XP is level %d, %d into a span of %d', (xp, level, levelXp, levelSpan) => {
    expect(levelForXp(xp)).toBe(level);
    const fields = xpLevel(xp);
    expect([fields.level, fields.levelXp, fields.levelSpan]).toEqual([level, levelXp, levelSpan]);
    expect(fields.progress).toBeCloseTo(levelXp / levelSpan);
  });

  it('stops at level 99 with nothing left to fill, however much more is earned', () => {
    for (const xp of [242_550, 1_000_000]) expect(xpLevel(xp)).toMatchObject({ level: MAX_LEVEL, levelSpan: 0, progress: 1, levelXp: xp - 242_550 });
  });

  it.each<[number, string]>([
    [1, 'Newcomer'],
    [2, 'Newcomer'],
    [3, 'Starter'],
    [5, 'Regular'],
    [8, 'Organiser'],
    [11, 'Organiser'],
    [12, 'Planner'],
    [16, 'Achiever'],
    [20, 'Finisher'],
    [25, 'Expert'],
    [30, 'Master'],
    [40, 'Grandmaster'],
    [50, 'Legend'],
    [99, 'Legend'],
  ])('level %d is called %s', (level, title) => expect(levelTitle(level)).toBe(title));

  it.each<[number, string | null]>([
    [1, 'Level 5 brings a new picture for when Today is done.'],
    [12, 'Level 15 brings a new picture for when Today is done.'],
    [19, 'Level 20 brings a new picture and the Ruby app icon.'],
    [20, 'Level 25 brings a new picture for when Today is done.'],
    [45, 'Level 50 brings a new picture and the Diamond app icon.'],
    [50, null],
    [99, null],
  ])('after level %d: %s', (level, text) => expect(nextLevelReward(level)).toBe(text));
});
