// The line a clear day shows: chosen by the date, so it stays the same all day and changes daily.
import { t } from '../i18n';
import { toDateStr } from './days';
import type { Task } from './records';

const ALL_DONE_LINES = 10;
const NOTHING_DUE_LINES = 5;

/** Tasks ticked off on the local day of `now`. */
export function tasksDoneToday(tasks: Iterable<Task>, now: number = Date.now()): Task[] {
  const today = toDateStr(now);
  const out: Task[] = [];
  for (const task of tasks) {
    if (!task.deleted && task.status === 'done' && typeof task.completedAt === 'number' && toDateStr(task.completedAt) === today) out.push(task);
  }
  return out;
}

function dayHash(date: string): number {
  let h = 0;
  for (let i = 0; i < date.length; i++) h = (Math.imul(h, 31) + date.charCodeAt(i)) >>> 0;
  return h;
}

/** One clear-day line for the date: a cheer when something was done, else a calm note. */
export function todayClearLine(doneCount: number, date: string): string {
  const h = dayHash(date);
  return doneCount > 0 ? t(`today.allDone${(h % ALL_DONE_LINES) + 1}`) : t(`today.nothingDue${(h % NOTHING_DUE_LINES) + 1}`);
}

/** What is still ahead today on the Today page. */
export interface TodayCounts {
  readonly tasks: number;
  readonly events: number;
  readonly habits: number;
  readonly deadlinesSoon: number;
}

/** The day is finished when no task, event, habit or close deadline is left. */
export function todayFinished(counts: TodayCounts): boolean {
  return counts.tasks === 0 && counts.events === 0 && counts.habits === 0 && counts.deadlinesSoon === 0;
}
