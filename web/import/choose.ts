import type { List, Task } from '../model';
import { AGENT_NEW_TASKS_PER_DAY } from '../model';
import { IMPORT_TASKS_PER_30_DAYS, NEW_TASKS_PER_DAY } from './constants';
import { mergeRepeats, titleKey } from './repeats';
import type { ImportedTask, ImportResult } from './types';

/** The part of the store's state that says what is already here. */
export interface HereState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
}

/** The result holding only these tasks, with the lists and tags they use. */
export function withTasks(result: ImportResult, tasks: ImportedTask[]): ImportResult {
  const lists = new Set<string>();
  const tags = new Set<string>();
  for (const task of tasks) {
    if (task.listName) lists.add(task.listName);
    for (const tag of task.tags) tags.add(tag);
  }
  return { ...result, tasks, lists: result.lists.filter((l) => lists.has(l)), tags: result.tags.filter((t) => tags.has(t)) };
}

const key = (list: string | null, title: string) => `${(list ?? '').toLowerCase()}\u0000${titleKey(title)}`;

/**
 * Copies of repeating tasks merged, then what the store already holds left out: each live task
 * there answers for one imported task of the same list and title, so a second run adds nothing
 * and a file that really holds a task twice still brings the second one the first time.
 */
export function withoutAlreadyImported(state: HereState, result: ImportResult): ImportResult {
  return withoutWhatIsHere(state, mergeRepeats(result));
}

/** `withoutAlreadyImported` of a result whose copies of repeating tasks are merged already. */
export function withoutWhatIsHere(state: HereState, merged: ImportResult): ImportResult {
  const listNames = new Map<string, string>();
  for (const list of state.lists.values()) if (!list.deleted) listNames.set(list.id, list.name);
  const listExists = new Set([...listNames.values()].map((n) => n.toLowerCase()));
  const counts = new Map<string, number>();
  for (const task of state.tasks.values()) {
    if (task.deleted) continue;
    const k = key(task.listId ? (listNames.get(task.listId) ?? null) : null, task.title);
    counts.set(k, (counts.get(k) ?? 0) + 1);
  }
  // Into a store with no live task, nothing is here: no key need be made for each imported task.
  if (counts.size === 0) return { ...withTasks(merged, merged.tasks), alreadyHere: merged.alreadyHere ?? 0 };
  const useUp = (k: string) => {
    const n = counts.get(k) ?? 0;
    if (n > 0) counts.set(k, n - 1);
    return n > 0;
  };
  let alreadyHere = 0;
  const tasks = merged.tasks.filter((task) => {
    const here = useUp(key(task.listName, task.title)) || (task.listName !== null && !listExists.has(task.listName.toLowerCase()) && useUp(key(null, task.title)));
    if (here) alreadyHere += 1;
    return !here;
  });
  return { ...withTasks(merged, tasks), alreadyHere: (merged.alreadyHere ?? 0) + alreadyHere };
}

export interface ImportListChoice {
  /** Null for the Inbox. */
  readonly name: string | null;
  readonly tasks: number;
  readonly done: number;
}

/** One choice per list the import fills, the Inbox first when any task has no list. */
export function importListChoices(result: ImportResult): ImportListChoice[] {
  const counts = new Map<string | null, { tasks: number; done: number }>();
  if (result.tasks.some((t) => t.listName === null)) counts.set(null, { tasks: 0, done: 0 });
  for (const name of result.lists) counts.set(name, { tasks: 0, done: 0 });
  for (const task of result.tasks) {
    const c = counts.get(task.listName) ?? { tasks: 0, done: 0 };
    c.tasks += 1;
    if (task.status === 'done') c.done += 1;
    counts.set(task.listName, c);
  }
  return [...counts].map(([name, c]) => ({ name, ...c }));
}

/** The import without the unticked lists, and without finished tasks unless they are brought. */
export function narrowImport(result: ImportResult, leftOut: ReadonlySet<string | null>, bringFinished: boolean): ImportResult {
  return withTasks(
    result,
    result.tasks.filter((t) => !leftOut.has(t.listName) && (bringFinished || t.status !== 'done')),
  );
}

/**
 * Days the service needs to take an import of this many tasks: one up to the monthly allowance,
 * then one more per daily allowance (smaller while AI agents are on).
 */
export function importDays(count: number, agentsOn = false): number {
  if (count <= IMPORT_TASKS_PER_30_DAYS) return 1;
  const perDay = agentsOn ? AGENT_NEW_TASKS_PER_DAY : NEW_TASKS_PER_DAY;
  return 1 + Math.ceil((count - IMPORT_TASKS_PER_30_DAYS) / perDay);
}
