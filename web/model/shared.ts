import type { Activity, Comment, Task } from './records';

/** Live comments of a task by creation, then id. */
export function commentsForTask(comments: Iterable<Comment>, taskId: string): Comment[] {
  const out: Comment[] = [];
  for (const c of comments) if (!c.deleted && c.taskId === taskId) out.push(c);
  return out.sort((a, b) => a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
}

/** Live comments per task. */
export function commentCounts(comments: Iterable<Comment>): Map<string, number> {
  const out = new Map<string, number>();
  for (const c of comments) if (!c.deleted) out.set(c.taskId, (out.get(c.taskId) ?? 0) + 1);
  return out;
}

interface ShareState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly comments: ReadonlyMap<string, Comment>;
  readonly activity: ReadonlyMap<string, Activity>;
}

/** The latest time someone else touched a share: their activity, tasks they wrote last, their comments. */
export function lastActivityByOthers(state: ShareState, shareId: string, me: string | null): number {
  let latest = 0;
  for (const a of state.activity.values()) if (!a.deleted && a.shareId === shareId && a.actorId !== me) latest = Math.max(latest, a.updatedAt);
  for (const t of state.tasks.values()) {
    if (t.deleted || t.shareId !== shareId) continue;
    const by = t.updatedBy ?? t.createdBy;
    if (by !== undefined && by !== me) latest = Math.max(latest, t.updatedAt);
  }
  for (const c of state.comments.values()) if (!c.deleted && c.shareId === shareId && c.authorId !== me) latest = Math.max(latest, c.updatedAt);
  return latest;
}

/** The newest live entries of a share (ties by id, descending). */
export function activityForShare(activity: Iterable<Activity>, shareId: string, limit = 200): Activity[] {
  const out: Activity[] = [];
  for (const a of activity) if (!a.deleted && a.shareId === shareId) out.push(a);
  out.sort((a, b) => b.createdAt - a.createdAt || (a.id < b.id ? 1 : a.id > b.id ? -1 : 0));
  return out.slice(0, limit);
}
