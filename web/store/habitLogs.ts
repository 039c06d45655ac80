import { newerHabitLog, type HabitLog } from '../model';

/** The newest live log of a habit's day; several devices may have written one. */
export function findHabitLog(logs: Iterable<HabitLog>, habitId: string, date: string): HabitLog | undefined {
  let found: HabitLog | undefined;
  for (const log of logs) {
    if (log.deleted || log.habitId !== habitId || log.date !== date) continue;
    if (!found || newerHabitLog(log, found)) found = log;
  }
  return found;
}
