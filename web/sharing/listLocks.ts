// Which lists are locked, and which of them this page session has opened.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { isLockedList, lockedListIds, withoutLists, type List, type Task } from '../model';

export interface LockSessionState {
  /** Ids of locked lists opened in this page session. */
  readonly open: ReadonlySet<string>;
}

export const lockSession = createStore<LockSessionState>()(() => ({ open: new Set<string>() }));

function setOpen(change: (open: Set<string>) => void): void {
  lockSession.setState((s) => {
    const open = new Set(s.open);
    change(open);
    return { open };
  });
}

export function openLockedList(id: string): void {
  if (!lockSession.getState().open.has(id)) setOpen((open) => open.add(id));
}

export function closeLockedList(id: string): void {
  if (lockSession.getState().open.has(id)) setOpen((open) => open.delete(id));
}

export function closeAllLockedLists(): void {
  if (lockSession.getState().open.size > 0) lockSession.setState({ open: new Set() });
}

/** Whether the list's tasks may be shown: it is unlocked, or opened in this session. */
export function isListOpen(list: List | null | undefined): boolean {
  return !isLockedList(list) || lockSession.getState().open.has(list.id);
}

/** Ids of the locked lists not opened in this session. */
export function closedListIds(lists: ReadonlyMap<string, List> | readonly List[], open: ReadonlySet<string> = lockSession.getState().open): Set<string> {
  const ids = lockedListIds(lists);
  for (const id of open) ids.delete(id);
  return ids;
}

/** Export data without the tasks of locked lists that are not opened in this session. */
export function withoutClosedLists<D extends { readonly tasks: readonly Task[]; readonly lists: readonly List[] }>(data: D): D {
  const closed = closedListIds(data.lists);
  return closed.size === 0 ? data : { ...data, tasks: withoutLists(data.tasks, closed) };
}

export function useOpenLists(): ReadonlySet<string> {
  return useStore(lockSession, (s) => s.open);
}
