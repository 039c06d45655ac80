import type { Task } from './records';

type Countable = Pick<Task, 'target' | 'progress' | 'targetStep'>;

function positive(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0;
}

/** The automatic step of a target: round amounts that make a few dozen ticks at most. */
export function progressStep(target: number): number {
  if (target <= 20) return 1;
  if (target <= 100) return 5;
  if (target <= 500) return 10;
  if (target <= 2000) return 50;
  if (target <= 10_000) return 100;
  if (target <= 50_000) return 500;
  return 1000;
}

/** What one tick adds to a countable task: its own step, else the automatic one, never past the target. */
export function taskStep(task: Countable): number {
  if (!positive(task.target)) return 0;
  const step = positive(task.targetStep) ? task.targetStep : progressStep(task.target);
  const done = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
  return Math.max(0, Math.min(step, task.target - done));
}

/** Whether ticking the task adds a step instead of completing it. */
export function tickAddsProgress(task: Countable & Pick<Task, 'status'>): boolean {
  if (task.status !== 'open' || !positive(task.target)) return false;
  const done = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
  return done < task.target;
}
