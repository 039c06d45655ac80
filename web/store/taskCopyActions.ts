import type { Subtask, Task } from '../model';
import { canWaitFor, dueInstant, isWaiting, newId, todayStr } from '../model';
import { collaborators } from './collaborators';
import { run, type Ctx } from './context';
import { addTaskTx, byOrder, writeTask, type AddTaskInput } from './taskActions';
import type { Tx } from './tx';

/** Fields a duplicate may take in place of the original's (a new due, say). */
export type DuplicateOverrides = Pick<AddTaskInput, 'due' | 'listId' | 'title'>;

function freshSubtasks(subtasks: readonly Subtask[]): Subtask[] {
  return subtasks.map((s) => ({ ...s, id: newId(12) }));
}

/**
 * What every copy of a task takes over: its words, plan and target, with the progress started
 * anew. Where it goes, its subtasks and its deadline are each copy's own choice.
 */
export function copiedContent(task: Task): Omit<AddTaskInput, 'listId' | 'subtasks'> {
  return {
    title: task.title,
    notes: task.notes,
    priority: task.priority,
    due: task.due,
    recurrence: task.recurrence,
    reminders: task.reminders,
    durationMinutes: task.durationMinutes,
    tags: task.tags,
    target: task.target,
    targetUnit: task.targetUnit,
    targetStep: task.targetStep,
    progress: task.target ? 0 : null,
  };
}

function duplicateTaskTx(tx: Tx, id: string, overrides: DuplicateOverrides): Task | null {
  const task = tx.live('tasks', id);
  if (!task) return null;
  const input: AddTaskInput = {
    ...copiedContent(task),
    listId: task.listId,
    subtasks: freshSubtasks(task.subtasks),
    deadline: task.deadline,
    ...(task.sectionId ? { sectionId: task.sectionId } : {}),
    ...overrides,
  };
  return addTaskTx(tx, input) ?? null;
}

/** True when the task is live and the user may write it. */
function writable(tx: Tx, task: Task | undefined): task is Task {
  return !!task && !task.deleted && !tx.isViewer(task.shareId);
}

function makeSubtasksTx(tx: Tx, ids: readonly string[], parentId: string): number {
  const parent = tx.live('tasks', parentId);
  if (!writable(tx, parent)) return 0;
  const merged: Task[] = [];
  for (const id of new Set(ids)) {
    if (id === parentId) continue;
    const task = tx.live('tasks', id);
    if (writable(tx, task) && (task.attachments?.length ?? 0) === 0) merged.push(task);
  }
  if (merged.length === 0) return 0;
  merged.sort(byOrder);
  const subtasks = [...parent.subtasks];
  const notes: string[] = parent.notes.trim() ? [parent.notes] : [];
  for (const task of merged) {
    subtasks.push({ id: newId(12), title: task.title, done: task.status === 'done' });
    subtasks.push(...freshSubtasks(task.subtasks));
    if (task.notes.trim()) notes.push(`${task.title}: ${task.notes}`);
  }
  if (!writeTask(tx, tx.touch(parent, { subtasks, notes: notes.join('\n\n') }))) return 0;
  for (const task of merged) {
    if (writeTask(tx, tx.touch(task, { deleted: true }))) {
      tx.logActivity(task.shareId, 'task.deleted', { taskId: task.id, title: task.title });
    }
  }
  return merged.length;
}

function setTaskAfterTx(tx: Tx, id: string, afterId: string | null): boolean {
  const task = tx.live('tasks', id);
  if (!task) return false;
  if (afterId === null) {
    if (!task.afterId) return false;
    const next = tx.touch(task, {});
    delete next.afterId;
    return writeTask(tx, next);
  }
  const candidate = tx.live('tasks', afterId);
  if (task.status !== 'open' || !candidate || task.afterId === afterId) return false;
  if (!canWaitFor(task, candidate, tx.map('tasks'))) return false;
  return writeTask(tx, tx.touch(task, { afterId }));
}

/** Overdue open tasks come to today; a timed one whose hour has passed becomes an all-day task. */
function rescheduleOverdueTx(tx: Tx): number {
  const today = todayStr(tx.stamp);
  const tasks = tx.map('tasks');
  const overdue: Task[] = [];
  for (const task of tasks.values()) {
    if (task.deleted || task.status !== 'open' || !task.due || !(task.due.date < today)) continue;
    if (collaborators().isClosedLockedList(task.listId) || isWaiting(task, tasks, today)) continue;
    overdue.push(task);
  }
  let moved = 0;
  for (const task of overdue) {
    const due = { ...task.due!, date: today };
    const next = tx.touch(task, { due, postponeCount: (task.postponeCount ?? 0) + 1 });
    if (due.time && !task.recurrence && dueInstant(due) <= tx.stamp) {
      next.due = { date: today, time: null };
      next.reminders = [];
      next.reminderMinutes = null;
    }
    if (writeTask(tx, next)) moved += 1;
  }
  return moved;
}

export function taskCopyActions(ctx: Ctx) {
  return {
    /** A copy of a task at the end of its list, with fresh subtask ids and no progress. */
    duplicateTask(id: string, overrides: DuplicateOverrides = {}): Task | null {
      return run(ctx, (tx) => duplicateTaskTx(tx, id, overrides));
    },
    /** Merges tasks into a parent as subtasks (with their notes); returns how many were merged. */
    makeSubtasks(ids: readonly string[], parentId: string): number {
      return run(ctx, (tx) => makeSubtasksTx(tx, ids, parentId));
    },
    /** Makes a task wait for another (or, with null, stop waiting); false when refused. */
    setTaskAfter(id: string, afterId: string | null): boolean {
      return run(ctx, (tx) => setTaskAfterTx(tx, id, afterId));
    },
    /** Adds a task to the same list and makes the given one wait for it. */
    addTaskBefore(id: string, title: string): Task | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', id);
        if (!task || task.status !== 'open' || !String(title ?? '').trim()) return null;
        const before = addTaskTx(tx, { title, listId: task.listId });
        if (!before) return null;
        setTaskAfterTx(tx, id, before.id);
        return before;
      });
    },
    rescheduleOverdueToToday(): number {
      return run(ctx, (tx) => rescheduleOverdueTx(tx));
    },
    /** Assigns a task of a shared list to a member (or nobody). */
    assignTask(id: string, userId: string | null): void {
      run(ctx, (tx) => {
        const task = tx.live('tasks', id);
        if (!task || !task.shareId || (task.assigneeId ?? null) === userId) return;
        if (writeTask(tx, tx.touch(task, { assigneeId: userId }))) {
          tx.logActivity(task.shareId, 'task.assigned', { taskId: id, title: task.title, detail: userId });
        }
      });
    },
  };
}
