// Which lists are locked. A lock hides a list's tasks until it is opened; these rules are shared by
// the views, the reminders and the agents, so they sit with the records.
import { validPasscodeHash, type PasscodeHash } from './settings';
import type { List, Task } from './records';

/** A list's lock: the app passcode opens it, or a passcode of its own. */
export type ListLock = { readonly kind: 'app' } | ({ readonly kind: 'passcode' } & PasscodeHash);

/**
 * The lock that holds a list, or null. Deleted and shared lists hold none, and a passcode lock
 * whose hash cannot be checked counts as no lock, so a damaged record never makes a list unopenable.
 */
export function listLock(list: List | null | undefined): ListLock | null {
  if (!list || list.deleted || list.shareId) return null;
  const lock = list.lock;
  if (typeof lock !== 'object' || lock === null) return null;
  const { kind } = lock as { kind?: unknown };
  if (kind === 'app') return { kind: 'app' };
  if (kind !== 'passcode' || !validPasscodeHash(lock)) return null;
  const { hash, salt, kdf, c } = lock;
  return { kind: 'passcode', hash, salt, ...(kdf !== undefined ? { kdf } : {}), ...(c !== undefined ? { c } : {}) };
}

export function isLockedList(list: List | null | undefined): list is List {
  return listLock(list) !== null;
}

/** Ids of every locked list, opened or not. */
export function lockedListIds(lists: ReadonlyMap<string, List> | readonly List[]): Set<string> {
  const ids = new Set<string>();
  for (const list of lists.values()) if (isLockedList(list)) ids.add(list.id);
  return ids;
}

export function withoutLists<T extends Pick<Task, 'listId'>>(tasks: readonly T[], ids: ReadonlySet<string>): T[] {
  return ids.size === 0 ? [...tasks] : tasks.filter((task) => !task.listId || !ids.has(task.listId));
}

/** The tasks outside every locked list, opened or not: what agents and rings may name. */
export function withoutLockedLists<T extends Pick<Task, 'listId'>>(tasks: readonly T[], lists: ReadonlyMap<string, List> | readonly List[]): T[] {
  return withoutLists(tasks, lockedListIds(lists));
}
