// Comments on shared tasks and the events of a share's activity.
import type { Comment, EntityOfKind } from '../model';
import { newId } from '../model';
import { run, type Ctx } from './context';

const ACTIVITY_DETAIL_MAX = 140;

export interface ShareEventEntry {
  id?: string;
  title?: string;
  detail?: string | null;
  at?: number;
}

export function commentActions(ctx: Ctx) {
  return {
    addComment(taskId: string, body: string): Comment | null {
      return run(ctx, (tx) => {
        const task = tx.live('tasks', taskId);
        const me = tx.field('currentUserId');
        const text = String(body ?? '').trim();
        if (!task || !task.shareId || !me || !text || tx.isViewer(task.shareId)) return null;
        const comment: Comment = {
          id: newId(),
          taskId,
          shareId: task.shareId,
          authorId: me,
          body: text,
          editedAt: null,
          createdAt: tx.stamp,
          updatedAt: tx.stamp,
          deleted: false,
        };
        if (!tx.write('comments', comment)) return null;
        const firstLine = text.split('\n')[0]!.slice(0, ACTIVITY_DETAIL_MAX);
        tx.logActivity(task.shareId, 'comment.added', { taskId, title: task.title, detail: firstLine });
        return comment;
      });
    },
    updateComment(id: string, body: string): void {
      run(ctx, (tx) => {
        const comment = tx.live('comments', id);
        const text = String(body ?? '').trim();
        if (!comment || comment.authorId !== tx.field('currentUserId') || !text || text === comment.body) return;
        tx.write('comments', tx.touch(comment, { body: text, editedAt: tx.stamp }));
      });
    },
    /** The author, or the owner of the share, may delete a comment. */
    deleteComment(id: string): void {
      run(ctx, (tx) => {
        const comment = tx.live('comments', id);
        const me = tx.field('currentUserId');
        if (!comment || !me) return;
        if (comment.authorId !== me && tx.roleOf(comment.shareId) !== 'owner') return;
        tx.write('comments', tx.touch(comment, { deleted: true }));
      });
    },
    /** A member or list event in a share's activity; an entry with a given id is written once. */
    logShareEvent(shareId: string, kind: EntityOfKind['activity']['kind'], entry: ShareEventEntry = {}): void {
      run(ctx, (tx) => {
        if (entry.id && tx.get('activity', entry.id)) return;
        tx.logActivity(shareId, kind, {
          title: entry.title ?? '',
          detail: entry.detail ?? null,
          ...(entry.id ? { id: entry.id } : {}),
          ...(entry.at !== undefined ? { at: entry.at } : {}),
        });
      });
    },
  };
}
