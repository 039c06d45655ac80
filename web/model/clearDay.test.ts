// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { t } from '../i18n';
import { tasksDoneToday, todayClearLine } from './clearDay';
import type { Task } from './records';

const lines = (prefix: string, n: number) => Array.from({ length: n }, (_, i) => t(`today.${prefix}${i + 1}`));

describe('the clear-day line', () => {
  const days = Array.from({ length: 60 }, (_, i) => new Date(Date.UTC(2026, 0, 1 + i)).toISOString().slice(0, 10));

  it('cheers when something was done, else notes the free day, the same line all day', () => {
    for (const day of days) {
      expect(lines('allDone', 10)).toContain(todayClearLine(3, day));
      expect(lines('nothingDue', 5)).toContain(todayClearLine(0, day));
      expect(todayClearLine(1, day)).toBe(todayClearLine(7, day));
    }
  });

  it('changes from day to day', () => {
    expect(new Set(days.map((day) => todayClearLine(1, day))).size).toBeGreaterThan(5);
    expect(new Set(days.map((day) => todayClearLine(0, day))).size).toBe(5);
  });
});

describe('tasks done today', () => {
  it('counts the live tasks completed on the local day', () => {
    const now = new Date(2026, 2, 28, 12).getTime();
    const base = { deleted: false, status: 'done', completedAt: now - 3_600_000 } as Task;
    const tasks = [
      { ...base, id: 'a' },
      { ...base, id: 'yesterday', completedAt: new Date(2026, 2, 27, 23, 59).getTime() },
      { ...base, id: 'deleted', deleted: true },
      { ...base, id: 'open', status: 'open', completedAt: null },
    ] as Task[];
    expect(tasksDoneToday(tasks, now).map((task) => task.id)).toEqual(['a']);
  });
});
