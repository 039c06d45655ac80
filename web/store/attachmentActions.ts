// Files attached to tasks.
import type { Attachment } from '../model';
import { ATTACHMENTS_PER_TASK } from '../model';
import { FILE_DELETE_GRACE_MS, cancelDeletesTx, enqueueFileOpsTx } from './binActions';
import { run, type Ctx } from './context';
import { writeTask } from './taskActions';

export function attachmentActions(ctx: Ctx) {
  return {
    addAttachment(taskId: string, attachment: Attachment): boolean {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const files = task?.attachments ?? [];
        if (!task || files.length >= ATTACHMENTS_PER_TASK || files.some((a) => a.id === attachment.id)) return false;
        // A device-only list keeps nothing on the service, so it cannot hold a file that lives there.
        const list = task.listId ? tx.live('lists', task.listId) : undefined;
        if (list?.deviceOnly) return false;
        const me = tx.field('currentUserId');
        const added: Attachment = { ...attachment };
        if (task.shareId && me) added.addedBy = me;
        else delete added.addedBy;
        if (!writeTask(tx, tx.touch(task, { attachments: [...files, added] }))) return false;
        // The upload's safety net is no longer needed once a task holds the file.
        cancelDeletesTx(tx, [attachment.id], 'deleteIfUnreferenced');
        return true;
      });
    },
    /** Takes a file off a task; the file itself is deleted after a grace period. */
    removeAttachment(taskId: string, attachmentId: string): Attachment | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const removed = task?.attachments?.find((a) => a.id === attachmentId);
        if (!task || !removed) return null;
        const next = tx.touch(task, {});
        const rest = (task.attachments ?? []).filter((a) => a.id !== attachmentId);
        if (rest.length > 0) next.attachments = rest;
        else delete next.attachments;
        if (!writeTask(tx, next)) return null;
        enqueueFileOpsTx(tx, [removed.id], 'delete', tx.stamp + FILE_DELETE_GRACE_MS);
        return removed;
      });
    },
  };
}
