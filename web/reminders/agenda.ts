// The daily summary: what today holds, counted and said in one line.
import { t } from '../i18n';
import { byTaskId, formatTime12, formatWeekdayDate, isAwayAt, isWaiting, localizeDue, sessionLocal, todayStr, weekdayOf, type AwayPeriod, type DailyAgenda, type Due, type Task } from '../model';

export interface AgendaCounts {
  readonly timed: number;
  readonly allDay: number;
  readonly overdue: number;
  readonly habits: number;
  /** Open tasks with a deadline today, by deadline time. */
  readonly deadlines: readonly Task[];
  /** The timed task that comes first today. */
  readonly next: Task | null;
  readonly total: number;
}

function localDay(due: Due): Due {
  return localizeDue(due) as Due;
}

/**
 * Counts one day: timed, all-day and overdue tasks, the habits left and today's deadlines. The
 * habits left are counted by the caller, which knows the habit rules.
 */
export function dailyAgenda(tasks: readonly Task[], agenda: DailyAgenda, date: string, habitsLeft = 0): AgendaCounts {
  const byId = byTaskId(tasks);
  let timed = 0;
  let allDay = 0;
  let overdue = 0;
  let next: Task | null = null;
  let nextTime = '';
  const compete = (task: Task, time: string) => {
    timed += 1;
    if (next === null || time < nextTime) {
      next = task;
      nextTime = time;
    }
  };
  for (const task of tasks) {
    if (task.deleted || task.status !== 'open' || isWaiting(task, byId, date)) continue;
    const due = task.due ? localDay(task.due) : null;
    if (due && due.date < date) overdue += 1;
    const sessionTimes = (task.sessions ?? []).map(sessionLocal).flatMap((at) => (at.date === date ? [at.time] : []));
    if (sessionTimes.length > 0) {
      compete(task, sessionTimes.sort()[0]!);
      continue;
    }
    if (due?.date !== date) continue;
    if (typeof due.time === 'string') compete(task, due.time);
    else allDay += 1;
  }
  const deadlines = tasks
    .filter((task) => !task.deleted && task.status === 'open' && task.deadline?.date === date)
    .sort((a, b) => ((a.deadline?.time ?? '99') < (b.deadline?.time ?? '99') ? -1 : (a.deadline?.time ?? '99') > (b.deadline?.time ?? '99') ? 1 : 0));
  const total = timed + (agenda.includeAllDay ? allDay : 0) + (agenda.includeOverdue ? overdue : 0) + habitsLeft + deadlines.length;
  return { timed, allDay, overdue, habits: habitsLeft, deadlines, next, total };
}

/** "3 today · 1 overdue · 2 habits · 1 deadline", or null when the day holds nothing. */
export function describeAgenda(counts: AgendaCounts, agenda: DailyAgenda): string | null {
  if (counts.total === 0) return null;
  const parts: string[] = [];
  const today = counts.timed + (agenda.includeAllDay ? counts.allDay : 0);
  if (today > 0) parts.push(`${today} today`);
  if (agenda.includeOverdue && counts.overdue > 0) parts.push(`${counts.overdue} overdue`);
  if (counts.habits > 0) parts.push(`${counts.habits}${counts.habits === 1 ? ' habit' : ' habits'}`);
  if (counts.deadlines.length > 0) parts.push(t('agenda.deadlinesToday', { count: counts.deadlines.length }));
  return parts.join(' · ');
}

/** What to look at first: the next timed task, else today's first deadline. */
export function describeAgendaNext(counts: AgendaCounts): string {
  const next = counts.next;
  if (next === null) {
    const deadline = counts.deadlines[0];
    return deadline && deadline.title ? t('agenda.deadlineToday', { title: deadline.title }) : t('agenda.checkTodaysTasks');
  }
  const time = next.due && typeof next.due.time === 'string' ? localDay(next.due).time : null;
  return t('agenda.next', { title: next.title, at: time ? ` at ${formatTime12(time)}` : '' });
}

/** The counts without anything that names a task. */
export function withoutNames(counts: AgendaCounts): AgendaCounts {
  return { ...counts, next: null, deadlines: [] };
}

export function agendaTitle(now: number): string {
  return formatWeekdayDate(todayStr(now));
}

/** The summary is on, today is one of its weekdays and the user is not away. */
export function agendaRunsToday(agenda: DailyAgenda, now: number, awayPeriods: readonly AwayPeriod[]): boolean {
  return agenda.enabled && agenda.weekdays.includes(weekdayOf(todayStr(now))) && !isAwayAt(awayPeriods, now);
}
