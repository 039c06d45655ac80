import type { List, Task } from '../model';
import { newId, taskIndex } from '../model';
import { run, type Ctx } from './context';
import type { Tx } from './tx';
import type { FileOp, FileOpKind } from './types';

export const BIN_DAYS = 30;
export const BIN_MS = BIN_DAYS * 24 * 60 * 60 * 1000;
/** A removed attachment's file is deleted no sooner than this. */
export const FILE_DELETE_GRACE_MS = 15_000;
const DAY_MS = 24 * 60 * 60 * 1000;

/**
 * Binned tasks still recoverable at `now`, most recently binned first. The tasks map's index
 * holds them apart, so this does not walk every task.
 */
export function binnedTasks(tasks: ReadonlyMap<string, Task>, now: number): Task[] {
  return taskIndex(tasks).binned.filter((t) => (t.binnedAt as number) + BIN_MS > now);
}

/** Whole days left in the bin, rounded up and at least 1; 0 when never binned. */
export function binDaysLeft(task: Task, now: number): number {
  if (typeof task.binnedAt !== 'number') return 0;
  return Math.max(1, Math.ceil((task.binnedAt + BIN_MS - now) / DAY_MS));
}

export function binListName(task: Task, lists: ReadonlyMap<string, List>): string | null {
  const list = task.listId ? lists.get(task.listId) : undefined;
  return list && !list.deleted ? list.name : null;
}

export function enqueueFileOpsTx(tx: Tx, fileIds: readonly string[], op: FileOpKind, notBefore: number, share: string | null = null): void {
  if (fileIds.length === 0) return;
  const ops: FileOp[] = fileIds.map((fileId) => ({ id: newId(12), op, fileId, share, notBefore, tries: 0 }));
  tx.setField('fileOps', [...tx.field('fileOps'), ...ops]);
}

function fileIdsOf(task: Task): string[] {
  // The id names the file on the service; `key` is its secret key and never leaves the record.
  return (task.attachments ?? []).map((a) => a.id);
}

/** The file id of a photo reference (bucket items, countdowns), when it is one. */
export function photoFileId(photo: unknown): string | null {
  if (typeof photo !== 'object' || photo === null) return null;
  const id = (photo as { id?: unknown }).id;
  return typeof id === 'string' && id !== '' ? id : null;
}

/** Empties binned tombstones for good; the tombstones stay so the deletion syncs. */
export function deleteForeverTx(tx: Tx, ids: readonly string[]): number {
  let count = 0;
  for (const id of ids) {
    const task = tx.get('tasks', id);
    if (!task || !task.deleted || typeof task.binnedAt !== 'number') continue;
    enqueueFileOpsTx(tx, fileIdsOf(task), 'delete', tx.stamp);
    const emptied: Task = tx.touch(task, { title: '', notes: '', subtasks: [], binnedAt: null });
    delete emptied.attachments;
    delete emptied.progressLog;
    delete emptied.sessions;
    if (tx.write('tasks', emptied)) count += 1;
  }
  return count;
}

export function sweepBinTx(tx: Tx, now: number): number {
  const expired: string[] = [];
  for (const t of taskIndex(tx.map('tasks')).binned) if ((t.binnedAt as number) + BIN_MS <= now) expired.push(t.id);
  return expired.length > 0 ? deleteForeverTx(tx, expired) : 0;
}

export function binActions(ctx: Ctx) {
  return {
    deleteForever(ids: readonly string[]): number {
      return run(ctx, (tx) => deleteForeverTx(tx, ids));
    },
    sweepBin(now: number = ctx.clock()): number {
      return run(ctx, (tx) => sweepBinTx(tx, now));
    },
    enqueueFileOps(fileIds: readonly string[], op: FileOpKind, options: { delayMs?: number; share?: string | null } = {}): void {
      run(ctx, (tx) => enqueueFileOpsTx(tx, fileIds, op, tx.stamp + (options.delayMs ?? 0), options.share ?? null));
    },
    /** Operations due at `now`, each counted as one more try. */
    takeFileOps(now: number = ctx.clock()): FileOp[] {
      const due: FileOp[] = [];
      const ops = ctx.get().fileOps.map((op) => {
        if (op.notBefore > now) return op;
        const next = { ...op, tries: op.tries + 1 };
        due.push(next);
        return next;
      });
      if (due.length > 0) ctx.set({ fileOps: ops });
      return due;
    },
    /** Removes a finished operation from the queue. */
    settleFileOp(id: string): void {
      const ops = ctx.get().fileOps;
      if (ops.some((op) => op.id === id)) ctx.set({ fileOps: ops.filter((op) => op.id !== id) });
    },
    /** Takes every file off a task; the number of files taken off. */
    detachAttachments(taskId: string): number {
      return run(ctx, (tx) => detachAttachmentsTx(tx, taskId));
    },
    /** Drops pending deletions of the given files (the task came back), or their operations of another kind. */
    cancelFileOps(fileIds: readonly string[], op: FileOpKind = 'delete'): void {
      run(ctx, (tx) => cancelDeletesTx(tx, fileIds, op));
    },
    /** Puts a queued operation off until `notBefore` (the service asked to wait or was failing). */
    rescheduleFileOp(id: string, notBefore: number): void {
      const ops = ctx.get().fileOps;
      if (ops.some((op) => op.id === id)) ctx.set({ fileOps: ops.map((op) => (op.id === id ? { ...op, notBefore } : op)) });
    },
  };
}

/**
 * Takes every file off a task without deleting what another record may still use: each file is
 * deleted after the grace period only when nothing references it by then.
 */
function detachAttachmentsTx(tx: Tx, taskId: string): number {
  const task = tx.live('tasks', taskId);
  const files = fileIdsOf(task ?? ({} as Task));
  if (!task || files.length === 0) return 0;
  const next = tx.touch(task, {});
  delete next.attachments;
  if (!tx.write('tasks', next)) return 0;
  enqueueFileOpsTx(tx, files, 'deleteIfUnreferenced', tx.stamp + FILE_DELETE_GRACE_MS);
  return files.length;
}

export function cancelDeletesTx(tx: Tx, fileIds: readonly string[], kind: FileOpKind = 'delete'): void {
  if (fileIds.length === 0) return;
  const ids = new Set(fileIds);
  const ops = tx.field('fileOps');
  const kept = ops.filter((op) => !(op.op === kind && ids.has(op.fileId)));
  if (kept.length !== ops.length) tx.setField('fileOps', kept);
}

export { fileIdsOf };
