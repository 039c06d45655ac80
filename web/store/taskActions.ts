import type { Entity, List, Task, TaskInput } from '../model';
import { isDeviceOnlyList, newId as newTaskId, resolveTagName, sameValue, taskRowFrom } from '../model';
import { FILE_DELETE_GRACE_MS, cancelDeletesTx, enqueueFileOpsTx, fileIdsOf } from './binActions';
import { run, type Ctx } from './context';
import { taskWriteHooks } from './taskWriteHooks';
import { settingsOf } from './settingsActions';
import { addTagTx } from './tagActions';
import { maxOrders } from './orderIndex';
import { RecordMap } from './recordMap';
import { liveTagNames } from './tagIndex';
import type { Tx } from './tx';
import { loadedPart } from './whileLoading';

export interface AddTaskInput extends TaskInput {
  tags?: readonly string[];
  done?: boolean;
  completedAt?: number | null;
}

export type TaskPatch = Partial<Omit<Task, 'id' | 'createdAt'>>;

function liveList(tx: Tx, listId: string | null | undefined): List | undefined {
  return tx.live('lists', listId);
}

function resolveTags(tx: Tx, typed: readonly string[] | undefined): string[] {
  // While loading, typed names resolve against the tags loaded so far.
  const existing = liveTagNames(loadedPart(tx.map('tags')));
  const out: string[] = [];
  for (const name of typed ?? []) {
    const resolved = resolveTagName(name, existing);
    if (resolved && !out.includes(resolved)) out.push(resolved);
  }
  return out;
}

/** Writes a task through the resolution hooks and the shared writer. */
export function writeTask(tx: Tx, next: Task): boolean {
  const previous = tx.get('tasks', next.id);
  const hooks = taskWriteHooks();
  const rec = hooks.before(tx, previous, next);
  if (!tx.write('tasks', rec)) return false;
  hooks.after(tx, previous, rec);
  return true;
}

function buildTask(tx: Tx, input: AddTaskInput, order: number): Task {
  const list = liveList(tx, input.listId);
  const tags = resolveTags(tx, input.tags);
  const settings = settingsOf(tx);
  const sectionValid = !!(list && input.sectionId && (list.sections ?? []).some((s) => s.id === input.sectionId));
  const task = taskRowFrom(input, {
    now: tx.stamp,
    defaultReminders: settings.defaultReminders,
    shareId: list?.shareId ?? null,
    me: tx.field('currentUserId'),
    sortOrder: order,
    tags,
    sectionValid,
  });
  for (const name of tags) addTagTx(tx, name);
  return task;
}

export function addTaskTx(tx: Tx, input: AddTaskInput): Task | undefined {
  if (input.id) {
    const existing = tx.get('tasks', input.id);
    if (existing) return existing;
  }
  const list = liveList(tx, input.listId);
  if (list?.shareId && tx.isViewer(list.shareId)) return undefined;
  const order = (maxOrders(tx.map('tasks')).get(list ? list.id : '') ?? 0) + 1;
  const task = buildTask(tx, { ...input, listId: list ? list.id : (input.listId ?? null) }, order);
  if (!writeTask(tx, task)) return undefined;
  tx.logActivity(task.shareId, 'task.added', { taskId: task.id, title: task.title });
  return task;
}

/** The fields that differ between two copies of a record, leaving out the stamp and writer of the write. */
export function changedFields(before: Entity, after: Entity): string[] {
  const names = new Set([...Object.keys(before), ...Object.keys(after)]);
  const out: string[] = [];
  for (const name of names) {
    if (name === 'updatedAt' || name === 'updatedBy') continue;
    if (!sameValue((before as unknown as Record<string, unknown>)[name], (after as unknown as Record<string, unknown>)[name])) out.push(name);
  }
  return out;
}

function applyPatch(tx: Tx, task: Task, patch: TaskPatch): Task {
  const next = { ...task } as Record<string, unknown>;
  for (const [k, v] of Object.entries(patch)) {
    if (v === undefined) delete next[k];
    else next[k] = v;
  }
  const out = next as unknown as Task;
  if ('tags' in patch && patch.tags) {
    out.tags = resolveTags(tx, patch.tags);
    for (const name of out.tags) addTagTx(tx, name);
  }
  if ('reminders' in patch) {
    out.reminders = patch.reminders ?? [];
    out.reminderMinutes = out.reminders[0] ?? null;
  } else if ('reminderMinutes' in patch) {
    out.reminders = typeof patch.reminderMinutes === 'number' ? [patch.reminderMinutes] : [];
    out.reminderMinutes = out.reminders[0] ?? null;
  }
  if (!out.due && (out.reminders.length > 0 || out.reminderMinutes != null)) {
    // Reminders ring relative to the due: a task without one keeps none.
    out.reminders = [];
    out.reminderMinutes = null;
  }
  if ('due' in patch) {
    const wasTimed = !!task.due?.time;
    const isTimed = !!out.due?.time;
    if (out.due && !('reminders' in patch) && !('reminderMinutes' in patch) && task.due && wasTimed !== isTimed) {
      out.reminders = isTimed ? [...settingsOf(tx).defaultReminders] : [];
      out.reminderMinutes = out.reminders[0] ?? null;
    }
    if (out.due && !('startDate' in patch) && !('someday' in patch)) {
      if (out.someday) out.someday = false;
      if (out.startDate && out.startDate > out.due.date) out.startDate = null;
    }
    if (task.status === 'open' && task.due && out.due && out.due.date > task.due.date) {
      out.postponeCount = (task.postponeCount ?? 0) + 1;
    }
  }
  if ('target' in patch) {
    const target = patch.target;
    if (typeof target !== 'number' || !(target > 0)) {
      out.target = null;
      out.targetUnit = null;
      out.progress = null;
    } else {
      out.target = Math.round(target);
      out.progress = Math.min(out.target, Math.max(0, Math.round(out.progress ?? 0)));
    }
  }
  return out;
}

export function updateTaskTx(tx: Tx, id: string, patch: TaskPatch): boolean {
  let task = tx.live('tasks', id);
  if (!task) return false;
  if ('listId' in patch && (patch.listId ?? null) !== (task.listId ?? null)) {
    const from = liveList(tx, task.listId);
    const to = liveList(tx, patch.listId);
    const crosses = isDeviceOnlyList(from) !== isDeviceOnlyList(to) || (from?.shareId ?? null) !== (to?.shareId ?? null);
    if (crosses) {
      // A move that is refused takes the rest of the edit with it: nothing changes.
      if (moveRefused(tx, task, patch.listId ?? null)) return false;
      const movedId = moveTaskToListTx(tx, id, patch.listId ?? null);
      const rest = { ...patch };
      delete rest.listId;
      task = tx.live('tasks', movedId);
      if (!task) return false;
      if (Object.keys(rest).length === 0) return true;
      patch = rest;
    }
  }
  const next = applyPatch(tx, task, patch);
  const fields = changedFields(task, next);
  if (fields.length === 0) return false;
  if (!writeTask(tx, tx.touch(next, {}))) return false;
  if (task.shareId) tx.logActivity(task.shareId, 'task.edited', { taskId: task.id, title: next.title, fields });
  return true;
}

/** Why the store refuses a move: a list the person only views, or files that may not stay on one device. */
export type MoveRefusal = 'viewOnly' | 'filesStayOut';

/**
 * A move the user may not make: out of or into a list they only view (the writer would drop
 * one half of it), or a task with files into a list that never leaves this device. Null when
 * the move may be made. `to` is the live list moved into, undefined for no list.
 */
export function moveRefusal(task: Task, to: List | undefined, isViewer: (shareId: string | null | undefined) => boolean): MoveRefusal | null {
  if (isViewer(task.shareId) || isViewer(to?.shareId)) return 'viewOnly';
  return isDeviceOnlyList(to) && (task.attachments?.length ?? 0) > 0 ? 'filesStayOut' : null;
}

function moveRefused(tx: Tx, task: Task, listId: string | null): boolean {
  return moveRefusal(task, liveList(tx, listId), (shareId) => tx.isViewer(shareId)) !== null;
}

export interface MoveOptions {
  /** Log the move in the shares' activity (default true). */
  log?: boolean;
  /** Keep the task's section: the whole list moves, sections included. */
  keepSection?: boolean;
}

/** Moves a task; gives the id it has afterwards (new when it was re-created, the old one when refused). */
export function moveTaskToListTx(tx: Tx, id: string, listId: string | null, options: MoveOptions = {}): string {
  const task = tx.live('tasks', id);
  if (!task || (task.listId ?? null) === listId || moveRefused(tx, task, listId)) return id;
  const from = liveList(tx, task.listId);
  const to = liveList(tx, listId);
  const toShare = to?.shareId ?? null;
  const fromShare = task.shareId ?? null;
  const toDeviceOnly = isDeviceOnlyList(to);
  const order = (maxOrders(tx.map('tasks')).get(to ? to.id : '') ?? 0) + 1;
  const recreate = toShare !== fromShare || (toDeviceOnly && !isDeviceOnlyList(from));
  if (!recreate) {
    const moved = tx.touch(task, { listId, sortOrder: order });
    if (!options.keepSection) delete moved.sectionId;
    writeTask(tx, moved);
    if (isDeviceOnlyList(from) && !toDeviceOnly) {
      for (const s of tx.map('focusSessions').values()) {
        if (s.taskId === id && !s.deleted) tx.write('focusSessions', tx.touch(s, {}));
      }
    }
    return id;
  }
  const me = tx.field('currentUserId');
  const copy: Task = { ...task, id: newTaskId(), listId, shareId: toShare, assigneeId: null, sortOrder: order, updatedAt: tx.stamp };
  if (!options.keepSection) delete copy.sectionId;
  delete copy.afterId;
  delete copy.createdBy;
  delete copy.updatedBy;
  if (toShare && me) {
    copy.createdBy = me;
    copy.updatedBy = me;
  }
  // The original goes only once its copy is safely written.
  if (!writeTask(tx, copy)) return id;
  tx.write('tasks', tx.touch(task, { deleted: true }));
  enqueueFileOpsTx(tx, fileIdsOf(task), 'scope', tx.stamp, toShare);
  for (const s of tx.map('focusSessions').values()) {
    if (s.taskId === id && !s.deleted) tx.write('focusSessions', tx.touch(s, { taskId: copy.id }));
  }
  for (const c of tx.map('comments').values()) {
    if (c.taskId !== id || c.deleted) continue;
    tx.write('comments', tx.touch(c, { deleted: true }));
    if (toShare) tx.write('comments', { ...c, id: newTaskId(), taskId: copy.id, shareId: toShare, updatedAt: tx.stamp });
  }
  if (options.log !== false) {
    tx.logActivity(fromShare, 'task.deleted', { taskId: id, title: task.title });
    tx.logActivity(toShare, 'task.moved_in', { taskId: copy.id, title: copy.title });
  }
  return copy.id;
}

export function taskActions(ctx: Ctx) {
  return {
    addTask(input: AddTaskInput): Task | undefined {
      return run(ctx, (tx) => addTaskTx(tx, input));
    },
    /**
     * Several adds in one change of the store: each input's task as made, or undefined where the
     * store refused it (a list the person only views), in the order given.
     */
    addEachTask(inputs: readonly AddTaskInput[]): (Task | undefined)[] {
      return run(ctx, (tx) => inputs.map((input) => addTaskTx(tx, input)));
    },
    addTasks(inputs: readonly AddTaskInput[], options: { imported?: boolean } = {}): Task[] {
      return run(ctx, (tx) => {
        const orders = new Map(maxOrders(tx.map('tasks')));
        const hooks = taskWriteHooks();
        const fresh: Task[] = [];
        const ids = new Set<string>();
        for (const input of inputs) {
          if (input.id && (tx.get('tasks', input.id) || ids.has(input.id))) continue;
          const list = liveList(tx, input.listId);
          if (list?.shareId && tx.isViewer(list.shareId)) continue;
          const k = list ? list.id : '';
          const order = (orders.get(k) ?? 0) + 1;
          orders.set(k, order);
          let task = buildTask(tx, { ...input, listId: list ? list.id : (input.listId ?? null) }, order);
          if (input.done) {
            task = { ...task, status: 'done', completedAt: input.completedAt ?? tx.stamp, importedDone: true };
          }
          ids.add(task.id);
          fresh.push(hooks.before(tx, undefined, task));
        }
        // One write of them all: thousands of tasks change the task map and the marks once.
        const created = tx.writeAll('tasks', fresh);
        for (const task of created) hooks.after(tx, undefined, task);
        if (options.imported && created.length > 0) {
          // A persistent map: an import's batches each add theirs without copying all before them.
          const imported = RecordMap.from(tx.field('imported')).withAll(created.map((task): [string, true] => [task.id, true]));
          tx.setField('imported', imported);
        }
        return created;
      });
    },
    updateTask(id: string, patch: TaskPatch): void {
      run(ctx, (tx) => updateTaskTx(tx, id, patch));
    },
    updateTasks(ids: readonly string[], patch: TaskPatch & { addTags?: readonly string[]; removeTags?: readonly string[] }): number {
      return run(ctx, (tx) => {
        const { addTags, removeTags, ...rest } = patch;
        let count = 0;
        for (const id of ids) {
          const task = tx.live('tasks', id);
          if (!task) continue;
          const own: TaskPatch = { ...rest };
          if (addTags || removeTags) {
            const drop = new Set(removeTags ?? []);
            own.tags = [...(rest.tags ?? task.tags).filter((t) => !drop.has(t)), ...(addTags ?? [])];
          }
          if (updateTaskTx(tx, id, own)) count += 1;
        }
        return count;
      });
    },
    /** Each task gets its own patch, all in one write (an undo of a bulk edit). */
    updateEachTask(patches: ReadonlyMap<string, TaskPatch>): number {
      return run(ctx, (tx) => [...patches].filter(([id, patch]) => updateTaskTx(tx, id, patch)).length);
    },
    moveTaskToList(id: string, listId: string | null): string {
      return run(ctx, (tx) => moveTaskToListTx(tx, id, listId));
    },
    moveTasksToList(ids: readonly string[], listId: string | null): Map<string, string> {
      return run(ctx, (tx) => new Map(ids.map((id) => [id, moveTaskToListTx(tx, id, listId)])));
    },
    deleteTask(id: string, options: { bin?: boolean } = {}): void {
      run(ctx, (tx) => deleteTaskTx(tx, id, options.bin !== false));
    },
    deleteTasks(ids: readonly string[], options: { bin?: boolean } = {}): void {
      run(ctx, (tx) => {
        for (const id of ids) deleteTaskTx(tx, id, options.bin !== false);
      });
    },
    undeleteTask(id: string): void {
      run(ctx, (tx) => {
        const task = tx.get('tasks', id);
        if (!task || !task.deleted) return;
        writeTask(tx, tx.touch(task, { deleted: false, binnedAt: null }));
        cancelDeletesTx(tx, fileIdsOf(task));
      });
    },
    reorderTask(id: string, beforeId: string | null): void {
      run(ctx, (tx) => reorderTaskTx(tx, id, beforeId));
    },
  };
}

export function deleteTaskTx(tx: Tx, id: string, bin: boolean): void {
  const task = tx.live('tasks', id);
  if (!task) return;
  if (bin) {
    if (writeTask(tx, tx.touch(task, { deleted: true, binnedAt: tx.stamp }))) {
      tx.logActivity(task.shareId, 'task.deleted', { taskId: id, title: task.title });
    }
    return;
  }
  if (writeTask(tx, tx.touch(task, { deleted: true }))) {
    enqueueFileOpsTx(tx, fileIdsOf(task), 'delete', tx.stamp + FILE_DELETE_GRACE_MS);
    tx.logActivity(task.shareId, 'task.deleted', { taskId: id, title: task.title });
  }
}

export function byOrder(a: Task, b: Task): number {
  // The id settles full ties, so every device orders them alike.
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

export function reorderTaskTx(tx: Tx, id: string, beforeId: string | null): void {
  const task = tx.live('tasks', id);
  if (!task) return;
  const listKey = task.listId ?? null;
  const others: Task[] = [];
  for (const t of tx.map('tasks').values()) {
    if (!t.deleted && t.status === 'open' && t.id !== id && (t.listId ?? null) === listKey) others.push(t);
  }
  others.sort(byOrder);
  let at = others.length;
  if (beforeId !== null) {
    at = others.findIndex((t) => t.id === beforeId);
    if (at < 0) return;
  }
  const prev = others[at - 1];
  const next = others[at];
  let order: number;
  if (prev && next) order = (prev.sortOrder + next.sortOrder) / 2;
  else if (next) order = next.sortOrder - 1;
  else if (prev) order = prev.sortOrder + 1;
  else order = 1;
  if (prev && next && !(order > prev.sortOrder && order < next.sortOrder)) {
    const ordered = [...others.slice(0, at), task, ...others.slice(at)];
    ordered.forEach((t, i) => {
      const want = (i + 1) * 100;
      if (t.sortOrder !== want || t.id === id) writeTask(tx, tx.touch(t, { sortOrder: want }));
    });
  } else {
    writeTask(tx, tx.touch(task, { sortOrder: order }));
  }
  const list = liveList(tx, listKey);
  if (list && list.sortMode !== 'manual') tx.write('lists', tx.touch(list, { sortMode: 'manual' }));
}
