// @vitest-environment node
import { expect, it, vi } from 'vitest';
import { createVeskStore } from '../store';
import { taskIndex } from '../model';
import { QUICK_ADD_EXAMPLE_UNTIL, tasksMadeForPlaceholder } from './chips';

const NOW = Date.UTC(2026, 2, 15, 10);

// The add field asks how many tasks were made after every change. Below the example's end it is
// the open and done tasks together; past it, batch after batch of an import, the answer must come
// without a walk of every task (the done or open tasks sorted afresh, which an import paid after
// every other batch), whether or not a view keeps the open tasks sorted meanwhile: the views patch
// their own answers, and nothing else may read the open tasks for many batches.
it.each([
  ['the open tasks sorted after every batch', true],
  ['the open tasks read by nothing', false],
])('counts the tasks made for the placeholder, past the example without going through every task: %s', (_name, sortedEachBatch) => {
  const store = createVeskStore({ now: () => NOW });
  const s = () => store.getState();
  const add = (n: number, from: number) => s().addTasks(Array.from({ length: n }, (_, i) => ({ title: `Task ${from + i}` })));
  for (const task of add(QUICK_ADD_EXAMPLE_UNTIL - 2, 0).slice(0, 4)) s().toggleTask(task.id);
  expect(tasksMadeForPlaceholder(taskIndex(s().tasks))).toBe(QUICK_ADD_EXAMPLE_UNTIL - 2);
  for (let round = 1; round <= 4; round++) {
    for (const task of add(1500, round * 1500).slice(0, 100)) s().toggleTask(task.id);
    const tasks = s().tasks;
    if (sortedEachBatch) void taskIndex(tasks).openRun;
    const walked = vi.spyOn(tasks, 'values');
    const made = tasksMadeForPlaceholder(taskIndex(tasks));
    expect(walked, `round ${round}`).not.toHaveBeenCalled();
    walked.mockRestore();
    expect(made).toBeGreaterThanOrEqual(QUICK_ADD_EXAMPLE_UNTIL);
    expect(taskIndex(tasks).openCount).toBe([...tasks.values()].filter((t) => t.status === 'open' && !t.deleted).length);
  }
});
