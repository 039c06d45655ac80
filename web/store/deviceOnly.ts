import type { ChangeKind, List, Task } from '../model';
import { isDeviceOnlyRow } from '../model';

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
