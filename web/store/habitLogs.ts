import { indexHabitLogs, newerHabitLog, settleHabitLogs, type HabitLog, type HabitLogIndex } from '../model';
import { RecordMap } from './recordMap';

/** The newest live log of a habit's day; several devices may have written one. */
export function findHabitLog(logs: Iterable<HabitLog>, habitId: string, date: string): HabitLog | undefined {
  let found: HabitLog | undefined;
  for (const log of logs) {
    if (log.deleted || log.habitId !== habitId || log.date !== date) continue;
    if (!found || newerHabitLog(log, found)) found = log;
  }
  return found;
}

// The store's record maps never change once made, so every reader of the same version (an agent
// asking again, the achievements after a change elsewhere) shares one index rather than sorting
// every log out afresh.
const logIndexes = new WeakMap<object, HabitLogIndex>();

/** Habit id → date → newest live log, kept per version of the store's log map. */
export function habitLogIndex(logs: ReadonlyMap<string, HabitLog>): HabitLogIndex {
  if (!(logs instanceof RecordMap)) return indexHabitLogs(logs.values());
  let index = logIndexes.get(logs);
  if (!index) {
    logIndexes.set(logs, (index = indexHabitLogs(logs.values())));
    settleHabitLogs(index);
  }
  return index;
}
