import { describe, expect, it } from 'vitest';
import type { FocusSession } from '../model';
import { xpEarned, xpForFocusSession, xpForTask } from './xp';

const session = (minutes: number, patch: Partial<FocusSession> = {}) => ({ deleted: false, kind: 'focus', completed: true, startedAt: 0, endedAt: minutes * 60_000, ...patch });

describe('experience points', () => {
  it.each([
    ['14:59 of focus', session(14 + 59 / 60), 2],
    ['15 minutes', session(15), 3],
    ['a break', session(30, { kind: 'break' }), 0],
    ['a stopped session', session(30, { completed: false }), 0],
    ['a deleted session', session(30, { deleted: true }), 0],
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
