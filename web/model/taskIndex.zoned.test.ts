import { describe, expect, it } from 'vitest';
import type { Task } from './records';
import { bySmartOrder, taskIndex } from './taskIndex';

// Open tasks whose keys tie in every way the order looks at (due, priority, sort order, creation),
// so the ids decide among them, beside timed, all-day and undated ones, across a clock change
// (02:30 on 29 March does not exist in Berlin).
function tasks(): Map<string, Task> {
  const out = new Map<string, Task>();
  for (let i = 0; i < 600; i++) {
    const due = i % 4 === 0 ? null : { date: `2026-03-${String(28 + (i % 3)).padStart(2, '0')}`, time: i % 4 === 1 ? '02:30' : i % 4 === 2 ? null : '23:59' };
    const task = { id: `t${(i * 7919) % 1009}`, title: `${i}`, status: 'open', priority: i % 2, sortOrder: i % 3, createdAt: 1_700_000_000_000 + (i % 5), due } as unknown as Task;
    out.set(task.id, task);
  }
  return out;
}

describe('the task index', () => {
  // Sorted with each task's key looked up once: the same order as comparing task by task.
  it('holds the open tasks in the open-task order, ties broken by id', () => {
    const map = tasks();
    const expected = [...map.values()].sort(bySmartOrder).map((t) => t.id);
    expect([...taskIndex(map).open].map((t) => t.id)).toEqual(expected);
  });
});
