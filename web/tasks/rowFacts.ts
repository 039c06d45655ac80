import type { Comment, FocusSession } from '../model';

// Rows look up their task's focused minutes and comment count in indexes made once per version of
// the store's maps, rather than each row walking every session or comment.
const focusIndex = new WeakMap<object, ReadonlyMap<string, number>>();
const commentIndex = new WeakMap<object, ReadonlyMap<string, number>>();

/** Focused minutes per task id. */
export function focusMinutesByTask(sessions: ReadonlyMap<string, FocusSession>): ReadonlyMap<string, number> {
  let index = focusIndex.get(sessions);
  if (!index) {
    const ms = new Map<string, number>();
    for (const f of sessions.values()) if (!f.deleted && f.kind === 'focus' && f.taskId) ms.set(f.taskId, (ms.get(f.taskId) ?? 0) + Math.max(0, f.endedAt - f.startedAt));
    index = new Map([...ms].map(([id, total]) => [id, Math.round(total / 60_000)]));
    focusIndex.set(sessions, index);
  }
  return index;
}

/** Live comments per task id. */
export function commentsByTask(comments: ReadonlyMap<string, Comment>): ReadonlyMap<string, number> {
  let index = commentIndex.get(comments);
  if (!index) {
    const counts = new Map<string, number>();
    for (const c of comments.values()) if (!c.deleted) counts.set(c.taskId, (counts.get(c.taskId) ?? 0) + 1);
    index = counts;
    commentIndex.set(comments, index);
  }
  return index;
}
