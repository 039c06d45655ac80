import { addDays, daysBetween, todayStr } from './days';
import { newId } from './ids';
import { logProgress } from './progress';
import type { Due, PlannedSession, Recurrence, Task } from './records';
import { nextOccurrenceAfterCompletion, occurrenceOnOrAfter, pruneExcept, withMonthDayAnchor } from './recurrence';
import { dueInstant } from './zones';

const EXCEPT_MAX = 500;

export interface CompletionPlan {
  /** Rows to write, in order. */
  rows: Task[];
  /** The id of the separate done copy, or null when the task itself became done. */
  doneId: string | null;
}

/** What undo of a completion writes back onto the series task. */
export interface CompletionSnapshot {
  status: Task['status'];
  completedAt: number | null;
  due: Due | null;
  deadline: Due | null;
  subtasks: Task['subtasks'];
  progress: number | null;
  sessions: PlannedSession[] | undefined;
  progressLog: Task['progressLog'];
  recurrence: Recurrence | null;
  rolledAt: number | undefined;
}

function sessionEnd(s: PlannedSession): number {
  return dueInstant({ date: s.date, time: s.time, tz: s.tz }) + s.minutes * 60_000;
}

function isCountable(task: Task): task is Task & { target: number } {
  return typeof task.target === 'number' && task.target > 0;
}

function setOrDrop<K extends 'sessions' | 'progressLog' | 'attachments'>(task: Task, key: K, value: Task[K]): void {
  if (Array.isArray(value) && value.length > 0) task[key] = value;
  else delete task[key];
}

/** The anchor of a series: its due, else its deadline. */
function anchorOf(task: Task): { anchor: Due; onDeadline: boolean } | null {
  if (task.due && typeof task.due.date === 'string') return { anchor: task.due, onDeadline: false };
  if (task.deadline && typeof task.deadline.date === 'string') return { anchor: task.deadline, onDeadline: true };
  return null;
}

/** Moves the task's dates to an occurrence; a deadline keeps its distance from the due. */
function movedDates(task: Task, occurrence: Due, onDeadline: boolean): Pick<Task, 'due' | 'deadline'> {
  if (onDeadline) return { due: task.due, deadline: occurrence };
  let deadline = task.deadline;
  if (deadline && task.due) {
    deadline = { ...deadline, date: addDays(deadline.date, daysBetween(task.due.date, occurrence.date)) };
  }
  return { due: occurrence, deadline };
}

function doneCopyBase(task: Task, now: number): Task {
  const copy: Task = {
    ...task,
    id: newId(),
    recurrence: null,
    status: 'done',
    completedAt: now,
    importedDone: false,
    seriesId: task.id,
    createdAt: now,
    updatedAt: now,
  };
  delete copy.attachments;
  delete copy.afterId;
  delete copy.repeatOfferDeclined;
  delete copy.rolledAt;
  return copy;
}

/** The rows that completing a task writes: a done copy and the rolled series, or the task itself done. */
export function planCompletion(task: Task, now: number = Date.now()): CompletionPlan | null {
  if (task.deleted || task.status === 'done') return null;
  const a = anchorOf(task);
  if (task.recurrence && a) {
    const rule = withMonthDayAnchor(task.recurrence, a.anchor);
    const next = nextOccurrenceAfterCompletion(a.anchor, rule, now);
    if (next) {
      const sessions = Array.isArray(task.sessions) ? task.sessions : [];
      const copy = doneCopyBase(task, now);
      setOrDrop(
        copy,
        'sessions',
        sessions.filter((s) => sessionEnd(s) <= now),
      );

      const series: Task = {
        ...task,
        ...movedDates(task, next, a.onDeadline),
        recurrence: pruneExcept(rule, next.date),
        subtasks: (Array.isArray(task.subtasks) ? task.subtasks : []).map((s) => (s.done ? { ...s, done: false } : s)),
        rolledAt: now,
        updatedAt: now,
      };
      setOrDrop(
        series,
        'sessions',
        sessions.filter((s) => sessionEnd(s) > now),
      );
      if (isCountable(task)) {
        series.progress = 0;
        delete series.progressLog;
      }
      return { rows: [copy, series], doneId: copy.id };
    }
  }

  const done: Task = { ...task, status: 'done', completedAt: now, importedDone: false, updatedAt: now };
  if (isCountable(task)) {
    const had = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
    const missing = Math.round(task.target - had);
    done.progress = task.target;
    if (missing > 0) setOrDrop(done, 'progressLog', logProgress(task.progressLog, todayStr(now), missing));
  }
  return { rows: [done], doneId: null };
}

/** Skips the current occurrence: the series row alone, its sessions untouched. */
export function planSkip(task: Task, now: number = Date.now()): Task | null {
  const plan = planCompletion(task, now);
  if (!plan || plan.doneId === null) return null;
  const series = plan.rows[plan.rows.length - 1]!;
  setOrDrop(series, 'sessions', task.sessions);
  return series;
}

/** Skips or completes a later occurrence of a series ahead of time. */
export function planAhead(task: Task, day: string, mode: 'skip' | 'done', now: number = Date.now()): CompletionPlan | null {
  const a = anchorOf(task);
  if (task.deleted || !task.recurrence || !a || !(a.anchor.date < day)) return null;
  const rule = withMonthDayAnchor(task.recurrence, a.anchor);
  const occurrence = occurrenceOnOrAfter(a.anchor, rule, day);
  if (!occurrence || occurrence.date !== day) return null;

  // Days not after the anchor can never be reached again; dropping them keeps the list within bounds.
  const except = (Array.isArray(task.recurrence.except) ? task.recurrence.except : []).filter((d) => d > a.anchor.date && d !== day);
  except.push(day);
  except.sort();
  const series: Task = {
    ...task,
    recurrence: { ...task.recurrence, except: except.slice(-EXCEPT_MAX) },
    updatedAt: now,
  };
  if (mode === 'skip') return { rows: [series], doneId: null };

  const copy = doneCopyBase(task, now);
  Object.assign(copy, movedDates(task, occurrence, a.onDeadline));
  copy.subtasks = (Array.isArray(task.subtasks) ? task.subtasks : []).map((s) => (s.done ? s : { ...s, done: true }));
  if (isCountable(task)) copy.progress = task.target;
  delete copy.sessions;
  delete copy.progressLog;
  return { rows: [series, copy], doneId: copy.id };
}

export function completionSnapshot(task: Task): CompletionSnapshot {
  return {
    status: task.status,
    completedAt: task.completedAt,
    due: task.due,
    deadline: task.deadline,
    subtasks: task.subtasks,
    progress: task.progress,
    sessions: task.sessions,
    progressLog: task.progressLog,
    recurrence: task.recurrence,
    rolledAt: task.rolledAt,
  };
}
