// The first start on a device: three sample tasks for someone who has no data yet.
import { sampleTasks } from '../model';
import type { VeskStore } from '../store';

export const SEEDED_KEY = 'quorvane.seeded.v1';

/** Adds the samples, but only to a store that has never held a task, not even a deleted one. */
export function seedSampleTasks(store: VeskStore, now: number): boolean {
  if (store.getState().tasks.size > 0) return false;
  for (const input of sampleTasks(now)) store.getState().addTask(input);
  return true;
}

/** Runs once per device, on the loaded store; a signed-in account brings its own tasks instead. */
export function seedOnFirstStart(store: VeskStore, storage: Pick<Storage, 'getItem' | 'setItem'>, signedIn: boolean, now: number): void {
  if (storage.getItem(SEEDED_KEY) === '1') return;
  storage.setItem(SEEDED_KEY, '1');
  if (!signedIn) seedSampleTasks(store, now);
}
