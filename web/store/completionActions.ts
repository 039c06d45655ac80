import type { CompletionSnapshot, Task } from '../model';
import { completionSnapshot, logProgress, planAhead, planCompletion, planSkip, taskStep, tickAddsProgress, todayStr } from '../model';
import { run, type Ctx } from './context';
import { settingsOf } from './settingsActions';
import { writeTask } from './taskActions';
import type { Tx } from './tx';

/** What settling one occurrence of a series did, for `undoOccurrence`. */
export interface OccurrenceResult {
  id: string;
  snapshot: CompletionSnapshot;
  doneId: string | null;
}

function isCountable(task: Task): task is Task & { target: number } {
  return typeof task.target === 'number' && task.target > 0;
}

function writeRows(tx: Tx, rows: readonly Task[]): void {
  for (const row of rows) writeTask(tx, { ...row, updatedAt: tx.stamp });
}

/** Completes a live open task; null when refused, else the done copy's id (or null). */
export function completeTaskTx(tx: Tx, id: string): { doneId: string | null } | null {
  const task = tx.live('tasks', id);
  if (!task || task.status === 'done') return null;
  if (settingsOf(tx).subtasksFirst && task.subtasks.some((s) => !s.done)) return null;
  const plan = planCompletion(task, tx.stamp);
  if (!plan) return null;
  writeRows(tx, plan.rows);
  tx.logActivity(task.shareId, 'task.completed', { taskId: id, title: task.title });
  return { doneId: plan.doneId };
}

export function reopenTaskTx(tx: Tx, id: string): void {
  const task = tx.live('tasks', id);
  if (!task || task.status === 'open') return;
  if (writeTask(tx, tx.touch(task, { status: 'open', completedAt: null, importedDone: false }))) {
    tx.logActivity(task.shareId, 'task.reopened', { taskId: id, title: task.title });
  }
}

/** Lays a completion snapshot back onto the task and buries the done copy. */
function undoCompleteTx(tx: Tx, id: string, snapshot: CompletionSnapshot, doneId: string | null): void {
  const task = tx.get('tasks', id);
  if (!task || task.deleted) return;
  const next = { ...task } as Record<string, unknown>;
  for (const [key, value] of Object.entries(snapshot)) {
    // An absent field in the snapshot (no sessions, never rolled) is absent again.
    if (value === undefined) delete next[key];
    else next[key] = value;
  }
  const restored = tx.touch(next as unknown as Task, {});
  const wasDone = task.status === 'done';
  writeTask(tx, restored);
  if (wasDone && restored.status === 'open') {
    tx.logActivity(task.shareId, 'task.reopened', { taskId: id, title: task.title });
  }
  const copy = doneId ? tx.live('tasks', doneId) : undefined;
  if (copy) writeTask(tx, tx.touch(copy, { deleted: true }));
}

function skipOccurrenceTx(tx: Tx, id: string): boolean {
  const task = tx.live('tasks', id);
  if (!task || task.status === 'done') return false;
  const series = planSkip(task, tx.stamp);
  if (!series) return false;
  writeRows(tx, [series]);
  return true;
}

function setTaskProgressTx(tx: Tx, id: string, value: number): boolean {
  const task = tx.live('tasks', id);
  if (!task || !isCountable(task) || !Number.isFinite(value)) return false;
  const current = typeof task.progress === 'number' ? task.progress : 0;
  const next = Math.min(task.target, Math.max(0, Math.round(value)));
  if (next === current) return false;
  const log = logProgress(task.progressLog, todayStr(tx.stamp), next - current);
  const written = tx.touch(task, { progress: next });
  if (log.length > 0) written.progressLog = log;
  else delete written.progressLog;
  if (!writeTask(tx, written)) return false;
  if (next >= task.target && task.status === 'open') completeTaskTx(tx, id);
  return true;
}

function toggleTaskTx(tx: Tx, id: string): void {
  const task = tx.live('tasks', id);
  if (!task) return;
  if (task.status === 'done') reopenTaskTx(tx, id);
  else completeTaskTx(tx, id);
}

function occurrenceDay(task: Task): string | null {
  return task.due?.date ?? task.deadline?.date ?? null;
}

export function completionActions(ctx: Ctx) {
  return {
    /** The done copy's id for a repeating task, else null (also when refused). */
    completeTask(id: string): string | null {
      return run(ctx, (tx) => completeTaskTx(tx, id)?.doneId ?? null);
    },
    /** The tasks that were completed, each with its done copy's id (or null). */
    completeTasks(ids: readonly string[]): Map<string, string | null> {
      return run(ctx, (tx) => {
        const done = new Map<string, string | null>();
        for (const id of ids) {
          const result = completeTaskTx(tx, id);
          if (result) done.set(id, result.doneId);
        }
        return done;
      });
    },
    undoComplete(id: string, snapshot: CompletionSnapshot, doneId: string | null = null): void {
      run(ctx, (tx) => undoCompleteTx(tx, id, snapshot, doneId));
    },
    reopenTask(id: string): void {
      run(ctx, (tx) => reopenTaskTx(tx, id));
    },
    toggleTask(id: string): void {
      run(ctx, (tx) => toggleTaskTx(tx, id));
    },
    /** A countable task with room gains one step (completing it at the target); any other task toggles. */
    tickTask(id: string): void {
      run(ctx, (tx) => {
        const task = tx.live('tasks', id);
        if (!task) return;
        if (tickAddsProgress(task)) setTaskProgressTx(tx, id, (task.progress ?? 0) + taskStep(task));
        else toggleTaskTx(tx, id);
      });
    },
    /** Adds a value, clamped to the target; reaching it completes an open task. */
    addTaskProgress(id: string, amount: number): boolean {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', id);
        if (!task || !Number.isFinite(amount)) return false;
        return setTaskProgressTx(tx, id, (task.progress ?? 0) + amount);
      });
    },
    setTaskProgress(id: string, value: number): boolean {
      return run(ctx, (tx) => setTaskProgressTx(tx, id, value));
    },
    /** Skips the current occurrence of a repeating task; false when it has none. */
    skipOccurrence(id: string): boolean {
      return run(ctx, (tx) => skipOccurrenceTx(tx, id));
    },
    /** Marks one occurrence (current or later) done or skipped. */
    settleOccurrence(id: string, day: string, mode: 'skip' | 'done'): OccurrenceResult | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', id);
        if (!task || task.status === 'done' || !task.recurrence) return null;
        const snapshot = completionSnapshot(task);
        if (day === occurrenceDay(task)) {
          if (mode === 'skip') return skipOccurrenceTx(tx, id) ? { id, snapshot, doneId: null } : null;
          const result = completeTaskTx(tx, id);
          return result ? { id, snapshot, doneId: result.doneId } : null;
        }
        const plan = planAhead(task, day, mode, tx.stamp);
        if (!plan) return null;
        writeRows(tx, plan.rows);
        if (mode === 'done') tx.logActivity(task.shareId, 'task.completed', { taskId: id, title: task.title });
        return { id, snapshot, doneId: plan.doneId };
      });
    },
    undoOccurrence(result: OccurrenceResult): void {
      run(ctx, (tx) => undoCompleteTx(tx, result.id, result.snapshot, result.doneId));
    },
  };
}
