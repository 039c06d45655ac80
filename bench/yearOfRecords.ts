// One year of an account's records for the year review and the tasks spreadsheet: a third of the
// tasks open, the rest done at hours spread over the day, 20 lists, 20 habits checked in on most
// days and 2,000 focus sessions. Every size has the same mix: only the number of tasks differs
// (and the digits of the open tasks' titles), so two sizes' times compare as their counts do.
import { addDays, type FocusSession, type HabitLog, type Task } from '../web/model';
import type { ReviewState } from '../web/review';
import { at, done, focus, habit, habitLog, list, stateOf, task } from '../tests/kit/reviewRecords';

export const YEAR_START = '2026-01-01';

export function yearOf(count: number): ReviewState {
  const lists = Array.from({ length: 20 }, (_, i) => list(`List ${i}`));
  const tasks: Task[] = [];
  for (let i = 0; i < count; i++) {
    const day = addDays(YEAR_START, i % 365);
    const created = at(day, '08:00');
    const listId = i % 4 === 0 ? null : lists[i % lists.length]!.id;
    const fields = { createdAt: created, listId, tags: i % 5 === 0 ? ['work'] : [], notes: i % 9 === 0 ? 'Call "Ann", then = the total' : '' };
    if (i % 3 === 0) tasks.push(task(`Open task ${i}`, { ...fields, due: { date: addDays(day, 3), time: '09:00' }, postponeCount: i % 7 }));
    else tasks.push(done(`Task ${i % 500}`, day, { ...fields, completedAt: at(day, `${String(6 + (i % 17)).padStart(2, '0')}:15`) }));
  }
  const habits = Array.from({ length: 20 }, (_, i) => habit(`Habit ${i}`, { createdAt: at(YEAR_START) }));
  const logs: HabitLog[] = [];
  for (const h of habits) for (let d = 0; d < 365; d += 1 + (d % 2)) logs.push(habitLog(h, addDays(YEAR_START, d)));
  const sessions: FocusSession[] = Array.from({ length: 2000 }, (_, i) => focus(addDays(YEAR_START, i % 365), 25));
  return stateOf({ tasks, lists, habits, habitLogs: logs, focusSessions: sessions });
}
