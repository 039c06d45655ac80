import type { ChangeKind, FocusSession, List, Task } from '../model';
import { isDeviceOnlyList, isDeviceOnlyRow } from '../model';

const NONE: readonly never[] = [];

function one<T>(value: T | undefined): readonly T[] {
  return value === undefined ? NONE : [value];
}

/**
 * Whether a record stays on this device. Only the list and task the record
 * points at can decide it, so the check hands over those alone instead of
 * every record: writes stay constant-time with tens of thousands of tasks.
 */
export function isDeviceOnly(kind: ChangeKind | string, record: unknown, lists: ReadonlyMap<string, List>, tasks: ReadonlyMap<string, Task>): boolean {
  if (typeof record !== 'object' || record === null) return false;
  const r = record as { listId?: unknown; taskId?: unknown };
  if (kind === 'lists') return isDeviceOnlyRow(kind, record, NONE, NONE);
  if (kind === 'tasks') {
    const list = typeof r.listId === 'string' ? lists.get(r.listId) : undefined;
    return isDeviceOnlyRow(kind, record, one(list), NONE);
  }
  if (kind === 'focusSessions') {
    const task = typeof r.taskId === 'string' ? tasks.get(r.taskId) : undefined;
    const list = task && typeof task.listId === 'string' ? lists.get(task.listId) : undefined;
    return isDeviceOnlyRow(kind, record, one(list), one(task));
  }
  return false;
}

/** The collections the account-wide view narrows. */
export interface AccountData {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly focusSessions: ReadonlyMap<string, FocusSession>;
}

const accountViews = new WeakMap<
  ReadonlyMap<string, Task>,
  { lists: ReadonlyMap<string, List>; sessions: ReadonlyMap<string, FocusSession>; tasks: ReadonlyMap<string, Task>; focus: ReadonlyMap<string, FocusSession> }
>();

/**
 * The state as the account sees it: the tasks of device-only lists, and the focus sessions on those
 * tasks, left out. Figures shown to the person (reviews, statistics, experience) count only what
 * every device of the account counts, so they agree across devices. Without device-only lists the
 * state itself is answered; a narrowed view is remembered for the maps it came from.
 */
export function accountWide<S extends AccountData>(state: S): S {
  const deviceLists = new Set<string>();
  for (const list of state.lists.values()) if (!list.deleted && isDeviceOnlyList(list)) deviceLists.add(list.id);
  if (deviceLists.size === 0) return state;
  const held = accountViews.get(state.tasks);
  if (held && held.lists === state.lists && held.sessions === state.focusSessions) return { ...state, tasks: held.tasks, focusSessions: held.focus };
  const tasks = new Map<string, Task>();
  for (const [id, task] of state.tasks) if (!(task.listId && deviceLists.has(task.listId))) tasks.set(id, task);
  const focus = new Map<string, FocusSession>();
  for (const [id, session] of state.focusSessions) {
    const task = session.taskId ? state.tasks.get(session.taskId) : undefined;
    if (!(task?.listId && deviceLists.has(task.listId))) focus.set(id, session);
  }
  accountViews.set(state.tasks, { lists: state.lists, sessions: state.focusSessions, tasks, focus });
  return { ...state, tasks, focusSessions: focus };
}
