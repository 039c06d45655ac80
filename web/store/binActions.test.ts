import { describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { binDaysLeft, binnedTasks } from './binActions';

const DAY = 86_400_000;
const NOW = Date.UTC(2026, 0, 31);
const binned = (id: string, daysAgo: number | null, deleted = true) =>
  ({ id, deleted, binnedAt: daysAgo === null ? null : NOW - daysAgo * DAY }) as Task;

describe('bin', () => {
  it('lists recoverable tombstones, most recently binned first', () => {
    const tasks = [binned('a', 31), binned('b', 2), binned('c', 10), binned('d', null), binned('e', 1, false)];
    expect(binnedTasks(tasks, NOW).map((t) => t.id)).toEqual(['b', 'c']);
  });

  it.each<[number | null, number]>([
    [29.5, 1],
    [0, 30],
    [10.2, 20],
    [40, 1],
    [null, 0],
  ])('binned %s days ago leaves %s days', (daysAgo, left) => {
    expect(binDaysLeft(binned('x', daysAgo), NOW)).toBe(left);
  });
});
