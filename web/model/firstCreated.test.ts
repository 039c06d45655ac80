import { describe, expect, it, vi } from 'vitest';
import { earliestTaskCreation, earliestTaskCreationInSteps, type Created } from './firstCreated';

const tasksCreated = (times: readonly number[]) => new Map(times.map((createdAt, i): [string, Created] => [`t${i}`, { createdAt }]));

describe('the earliest creation of the tasks', () => {
  it('of a map no patch can tell is found over several turns, and then asked for without a walk', () => {
    const times = Array.from({ length: 25_000 }, (_, i) => 5_000 + ((i * 7_919) % 25_000));
    times[17_321] = 0;
    times[20_001] = 4_000;
    const tasks = tasksCreated(times);
    const steps = earliestTaskCreationInSteps(tasks);
    let turns = 1;
    let step = steps.next();
    for (; !step.done; step = steps.next()) turns += 1;
    expect(step.value).toBe(4_000);
    expect(turns).toBeGreaterThan(2);
    const walked = vi.spyOn(tasks, 'values');
    expect(earliestTaskCreation(tasks)).toBe(4_000);
    expect(walked).not.toHaveBeenCalled();
  });

  it('is 0 for tasks with no creation time', () => {
    expect(earliestTaskCreation(tasksCreated([0, 0, -5]))).toBe(0);
  });
});
