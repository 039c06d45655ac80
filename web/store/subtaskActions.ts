import type { FocusSession, PlannedSession, Subtask, Task } from '../model';
import { SESSIONS_PER_TASK, TITLE_MAX, cutText, dueInstant, newId, plannableMinutes, validSession } from '../model';
import { run, type Ctx } from './context';
import { writeTask } from './taskActions';
import type { Tx } from './tx';

const MINUTE_MS = 60_000;

function cleanTitle(title: string): string {
  return cutText(String(title ?? '').trim(), TITLE_MAX);
}

function withSubtasks(tx: Tx, task: Task, subtasks: Subtask[]): boolean {
  return writeTask(tx, tx.touch(task, { subtasks }));
}

function withSessions(tx: Tx, task: Task, sessions: PlannedSession[]): boolean {
  const next = tx.touch(task, {});
  if (sessions.length > 0) next.sessions = sessions;
  else delete next.sessions;
  return writeTask(tx, next);
}

/** Given ids first, in the given order, then the others as they were. */
function arranged<T extends { id: string }>(items: readonly T[], ids: readonly string[]): T[] {
  const byId = new Map(items.map((i) => [i.id, i]));
  const first: T[] = [];
  for (const id of ids) {
    const item = byId.get(id);
    if (item && !first.includes(item)) first.push(item);
  }
  return [...first, ...items.filter((i) => !first.includes(i))];
}

/** A completed focus session of kind "focus" for the span; null when it is empty. */
export function addWorkedTimeTx(tx: Tx, taskId: string | null, startedAt: number, endedAt: number): FocusSession | null {
  if (!(endedAt > startedAt)) return null;
  const session: FocusSession = {
    id: newId(),
    taskId,
    kind: 'focus',
    startedAt,
    endedAt,
    plannedMinutes: Math.round((endedAt - startedAt) / MINUTE_MS),
    completed: true,
    createdAt: tx.stamp,
    updatedAt: tx.stamp,
    deleted: false,
  };
  return tx.write('focusSessions', session) ? session : null;
}

export function subtaskActions(ctx: Ctx) {
  return {
    addSubtask(taskId: string, title: string): Subtask | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const clean = cleanTitle(title);
        if (!task || !clean) return null;
        const subtask: Subtask = { id: newId(12), title: clean, done: false };
        return withSubtasks(tx, task, [...task.subtasks, subtask]) ? subtask : null;
      });
    },
    updateSubtask(taskId: string, subtaskId: string, patch: Partial<Pick<Subtask, 'title' | 'done'>>): void {
      run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const current = task?.subtasks.find((s) => s.id === subtaskId);
        if (!task || !current) return;
        const next: Subtask = { ...current };
        if (patch.title !== undefined) {
          const clean = cleanTitle(patch.title);
          if (!clean) return;
          next.title = clean;
        }
        if (patch.done !== undefined) next.done = patch.done === true;
        if (next.title === current.title && next.done === current.done) return;
        withSubtasks(
          tx,
          task,
          task.subtasks.map((s) => (s.id === subtaskId ? next : s)),
        );
      });
    },
    /** The removed subtask and where it was, for `restoreSubtask`. */
    removeSubtask(taskId: string, subtaskId: string): { subtask: Subtask; index: number } | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const index = task ? task.subtasks.findIndex((s) => s.id === subtaskId) : -1;
        if (!task || index < 0) return null;
        const subtask = task.subtasks[index]!;
        return withSubtasks(
          tx,
          task,
          task.subtasks.filter((s) => s.id !== subtaskId),
        )
          ? { subtask, index }
          : null;
      });
    },
    restoreSubtask(taskId: string, subtask: Subtask, index: number): void {
      run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        if (!task || task.subtasks.some((s) => s.id === subtask.id)) return;
        const subtasks = [...task.subtasks];
        const at = Math.min(subtasks.length, Math.max(0, Math.trunc(Number.isFinite(index) ? index : subtasks.length)));
        subtasks.splice(at, 0, subtask);
        withSubtasks(tx, task, subtasks);
      });
    },
    arrangeSubtasks(taskId: string, ids: readonly string[]): void {
      run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        if (!task) return;
        const subtasks = arranged(task.subtasks, ids);
        if (subtasks.every((s, i) => s === task.subtasks[i])) return;
        withSubtasks(tx, task, subtasks);
      });
    },

    /** Plans a work block on a task; null when it is invalid (its length too), or the task is full. */
    addSession(taskId: string, session: Omit<PlannedSession, 'id'> & { id?: string }): PlannedSession | null {
      if (!plannableMinutes(session.minutes)) return null;
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const clean = validSession({ ...session, id: session.id || newId(12) });
        const sessions = task?.sessions ?? [];
        if (!task || !clean || sessions.length >= SESSIONS_PER_TASK || sessions.some((s) => s.id === clean.id)) return null;
        return withSessions(tx, task, [...sessions, clean]) ? clean : null;
      });
    },
    /** Changes a planned session; false when the change is refused (an unusable length among them). */
    updateSession(taskId: string, sessionId: string, patch: Partial<Omit<PlannedSession, 'id'>>): boolean {
      if ('minutes' in patch && !plannableMinutes(patch.minutes)) return false;
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const sessions = task?.sessions ?? [];
        const current = sessions.find((s) => s.id === sessionId);
        const clean = current ? validSession({ ...current, ...patch, id: sessionId }) : null;
        if (!task || !clean) return false;
        return withSessions(
          tx,
          task,
          sessions.map((s) => (s.id === sessionId ? clean : s)),
        );
      });
    },
    /** The removed session, for an undo through `addSession`. */
    removeSession(taskId: string, sessionId: string): PlannedSession | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const sessions = task?.sessions ?? [];
        const session = sessions.find((s) => s.id === sessionId);
        if (!task || !session) return null;
        return withSessions(
          tx,
          task,
          sessions.filter((s) => s.id !== sessionId),
        )
          ? session
          : null;
      });
    },
    /** Records a planned session as worked, up to now at most; the focus session's id or null. */
    logSessionAsWorked(taskId: string, sessionId: string): string | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const session = task?.sessions?.find((s) => s.id === sessionId);
        if (!task || !session) return null;
        const start = dueInstant({ date: session.date, time: session.time, ...(session.tz ? { tz: session.tz } : {}) });
        const end = Math.min(start + session.minutes * MINUTE_MS, tx.stamp);
        return addWorkedTimeTx(tx, taskId, start, end)?.id ?? null;
      });
    },
  };
}
