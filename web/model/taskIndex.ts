// The sorted sets every view starts from, made once per tasks map. After an edit the store hands
// out a new map that shares all but the edited records with the old one; when the map can say
// what changed since the last one indexed, the index is patched instead of sorted again.
import type { Task } from './records';
import { dueDay } from './sessions';
import { STEP_RECORDS, type Steps } from './steps';
import { TaskRun, type TaskSeq } from './taskRun';
import { patchSorted, type TaskOrder } from './viewPatch';
import { deviceTimeZone, dueSortKey } from './zones';

interface SortKey {
  readonly due: number;
  readonly priority: number;
  readonly order: number;
  readonly created: number;
}

// Due keys are instants in the device's zone: the keys and the orders made from them are kept
// for one zone and dropped when the device moves to another.
let keys = new WeakMap<Task, SortKey>();

function keyOf(task: Task): SortKey {
  let key = keys.get(task);
  if (!key) {
    key = { due: dueSortKey(task.due), priority: task.priority, order: task.sortOrder, created: task.createdAt };
    keys.set(task, key);
  }
  return key;
}

function compareKeys(a: SortKey, b: SortKey): number {
  if (a.due !== b.due) return a.due < b.due ? -1 : 1;
  return b.priority - a.priority || a.order - b.order || a.created - b.created;
}

const byId = (a: Task, b: Task): number => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);

/** The open-task order: due (none last, all day first), priority high first, sort order, creation. */
export function bySmartOrder(a: Task, b: Task): number {
  return compareKeys(keyOf(a), keyOf(b)) || byId(a, b);
}

export function byCompletionNewest(a: Task, b: Task): number {
  return (b.completedAt ?? 0) - (a.completedAt ?? 0) || byId(a, b);
}

/** The open-task order's keys alone, without the id that makes it total. */
export function bySmartKey(a: Task, b: Task): number {
  return compareKeys(keyOf(a), keyOf(b));
}

/** The order of the live tasks: the open ones in the open-task order, then the done ones newest first. */
export function byLiveOrder(a: Task, b: Task): number {
  const openA = a.status === 'open';
  if (openA !== (b.status === 'open')) return openA ? -1 : 1;
  return openA ? bySmartOrder(a, b) : byCompletionNewest(a, b);
}

/** Soonest deadline day first, then the timed ones by time before the all-day ones. */
export function byDeadline(a: Task, b: Task): number {
  const da = dueDay(a.deadline!);
  const db = dueDay(b.deadline!);
  if (da !== db) return da < db ? -1 : 1;
  const ta = a.deadline!.time ?? '\uffff';
  const tb = b.deadline!.time ?? '\uffff';
  return ta < tb ? -1 : ta > tb ? 1 : byId(a, b);
}

function byBinnedNewest(a: Task, b: Task): number {
  return (b.binnedAt ?? 0) - (a.binnedAt ?? 0) || byId(a, b);
}

/** The due's sort key of a task (kept per record). */
export function dueKeyOf(task: Task): number {
  return keyOf(task).due;
}

export interface TaskIndex {
  /** Live open tasks in the open-task order. */
  readonly open: readonly Task[];
  /** The same, in pieces: read by range, it is not copied whole after each edit. */
  readonly openRun: TaskRun;
  /** Live done tasks, newest completion first. */
  readonly done: readonly Task[];
  /** Open tasks with planned sessions, in the open-task order. */
  readonly withSessions: readonly Task[];
  /** Open tasks that may wait (for another task, a start day or someday), in the open-task order. */
  readonly mayWait: readonly Task[];
  /** Open tasks with a deadline, soonest deadline first. */
  readonly withDeadline: readonly Task[];
  /** Deleted tasks still in the bin (or expired from it, not yet emptied), most recently binned first. */
  readonly binned: readonly Task[];
  /** Every live task: the open ones, then the done ones. */
  readonly live: readonly Task[];
  /** How many open tasks there are, told without making their sorted array. */
  readonly openCount: number;
  /** How many done tasks there are, told without making their array. */
  readonly doneCount: number;
}

type Part = 'open' | 'done' | 'withSessions' | 'mayWait' | 'withDeadline' | 'binned';
const PARTS: readonly Part[] = ['open', 'done', 'withSessions', 'mayWait', 'withDeadline', 'binned'];
const ORDER: Readonly<Record<Part, (a: Task, b: Task) => number>> = {
  open: bySmartOrder,
  done: byCompletionNewest,
  withSessions: bySmartOrder,
  mayWait: bySmartOrder,
  withDeadline: byDeadline,
  binned: byBinnedNewest,
};

/** The parts of the index a task belongs in. */
function partsOf(task: Task | undefined): Part[] {
  if (!task) return [];
  if (task.deleted) return typeof task.binnedAt === 'number' ? ['binned'] : [];
  if (task.status !== 'open') return ['done'];
  const parts: Part[] = ['open'];
  if (task.sessions?.length) parts.push('withSessions');
  if (task.afterId || task.startDate || task.someday) parts.push('mayWait');
  if (task.deadline) parts.push('withDeadline');
  return parts;
}

/** A map that can list what changed since an earlier version of itself (the store's maps can). */
interface Diffable {
  changesSince(earlier: unknown, set: (key: string, value: never) => unknown, del: (key: string) => unknown): unknown;
}

function isDiffable<V>(map: ReadonlyMap<string, V>): map is ReadonlyMap<string, V> & Diffable {
  return typeof (map as Partial<Diffable>).changesSince === 'function';
}

/**
 * Past this many changes a fresh sort is quicker than patching: the most changes two versions of
 * a tasks map tell, and so the most an index or a view is patched with. An import writes 2,000
 * tasks a batch, and a count or a part of the index not read for a few batches while the page was
 * busy is patched over all of them: sorting a hundred thousand open tasks afresh held the page for
 * a third of a second.
 */
export const PATCH_MAX = 8000;

function emptyParts(): Record<Part, Task[]> {
  return { open: [], done: [], withSessions: [], mayWait: [], withDeadline: [], binned: [] };
}

/** The runs of parts already sorted. */
function runsOf(parts: Record<Part, Task[]>): Record<Part, TaskRun> {
  const runs = {} as Record<Part, TaskRun>;
  for (const part of PARTS) runs[part] = TaskRun.of(parts[part]);
  return runs;
}

/** A part made for one tasks map: the start a later map's part is patched from. */
interface PartAt {
  readonly sorted: TaskRun;
  readonly map: ReadonlyMap<string, Task>;
}

// Each index's parts, made or to be patched from an earlier map's part when first read: after
// an edit only the parts something reads are copied and patched, and a part read after several
// edits is patched once, from the last map it was made for.
const partsOfIndex = new WeakMap<
  TaskIndex,
  { readonly map: ReadonlyMap<string, Task>; readonly made: Partial<Record<Part, TaskRun>>; readonly sizes: Readonly<Record<Part, number>>; readonly from: Partial<Record<Part, PartAt>> }
>();

/**
 * `tasks` sorted in the order of `part`, in place. The open-task order compares keys kept in a weak
 * map: a sort of a hundred thousand tasks looks each one's up once, not at every comparison (in
 * WebKit the lookups were two thirds of such a sort).
 */
function sortedFor(part: Part, tasks: Task[]): Task[] {
  if (ORDER[part] !== bySmartOrder) return tasks.sort(ORDER[part]);
  const keyed = tasks.map((task) => ({ task, key: keyOf(task) }));
  keyed.sort((a, b) => compareKeys(a.key, b.key) || byId(a.task, b.task));
  for (let i = 0; i < keyed.length; i++) tasks[i] = keyed[i]!.task;
  return tasks;
}

function builtPart(part: Part, tasks: ReadonlyMap<string, Task>): TaskRun {
  const sorted: Task[] = [];
  for (const task of tasks.values()) if (partsOf(task).includes(part)) sorted.push(task);
  return TaskRun.of(sortedFor(part, sorted));
}

/**
 * A sorted array after a change: the records before it that `holds` took in leave, and the records
 * after it that `holds` takes in come back in their places.
 */
export function patchedByChanges<S extends TaskSeq>(sorted: S, changes: readonly TaskChange[], holds: (task: Task) => boolean, order: TaskOrder): S {
  const gone: Task[] = [];
  const come: Task[] = [];
  for (const { before, after } of changes) {
    if (before && holds(before)) gone.push(before);
    if (after && holds(after)) come.push(after);
  }
  return patchSorted(sorted, gone, come, order, order);
}

function patchedPart(part: Part, from: PartAt, after: ReadonlyMap<string, Task>): TaskRun {
  const changes = taskChanges(from.map, after);
  if (!changes) return builtPart(part, after);
  return patchedByChanges(from.sorted, changes, (task) => partsOf(task).includes(part), ORDER[part]);
}

/**
 * The parts' sizes after a change, from those before it: told at every change, so a part nobody
 * reads (the open tasks while an import's batches patch the views instead) is never sorted for its
 * size alone, however far its last sorting lies behind.
 */
function sizesAfter(sizes: Readonly<Record<Part, number>>, changes: readonly TaskChange[]): Record<Part, number> {
  const next = { ...sizes };
  for (const { before, after } of changes) {
    for (const part of partsOf(before)) next[part]--;
    for (const part of partsOf(after)) next[part]++;
  }
  return next;
}

function makeIndex(map: ReadonlyMap<string, Task>, made: Partial<Record<Part, TaskRun>>, sizes: Readonly<Record<Part, number>>, from: Partial<Record<Part, PartAt>> = {}): TaskIndex {
  const part = (name: Part): TaskRun => {
    if (made[name]) return made[name];
    made[name] = patchedPart(name, from[name]!, map);
    // A made part no longer needs the earlier map's: held on, it would chain every earlier map,
    // index and part to this one (a copy of each part at every edit, never collected).
    delete from[name];
    return made[name];
  };
  let live: Task[] | null = null;
  const index: TaskIndex = {
    get open() {
      return part('open').toArray();
    },
    get openRun() {
      return part('open');
    },
    get done() {
      return part('done').toArray();
    },
    get withSessions() {
      return part('withSessions').toArray();
    },
    get mayWait() {
      return part('mayWait').toArray();
    },
    get withDeadline() {
      return part('withDeadline').toArray();
    },
    get binned() {
      return part('binned').toArray();
    },
    get live() {
      live ??= part('open').toArray().concat(part('done').toArray());
      return live;
    },
    get openCount() {
      return sizes.open;
    },
    get doneCount() {
      return sizes.done;
    },
  };
  partsOfIndex.set(index, { map, made, sizes, from });
  return index;
}

function build(tasks: ReadonlyMap<string, Task>): TaskIndex {
  const parts = emptyParts();
  for (const task of tasks.values()) for (const part of partsOf(task)) parts[part].push(task);
  for (const part of PARTS) sortedFor(part, parts[part]);
  return indexOfParts(tasks, parts);
}

/** The index of parts made whole and sorted. */
function indexOfParts(tasks: ReadonlyMap<string, Task>, parts: Record<Part, Task[]>): TaskIndex {
  const sizes = {} as Record<Part, number>;
  for (const part of PARTS) sizes[part] = parts[part].length;
  return makeIndex(tasks, runsOf(parts), sizes);
}

/** One task's records before and after a change: undefined where it was not, or is no more. */
export interface TaskChange<V = Task> {
  readonly id: string;
  readonly before: V | undefined;
  readonly after: V | undefined;
}

/**
 * The records of the tasks added, changed or removed from one version of a tasks map to a later
 * one; null when the maps cannot tell or when there are more than a patch is worth. Each reader of
 * a change (the index's parts, the views and their counts, the lists' and tags' counts, the tasks
 * by goal, the watchers of the store) takes them from here: an import's batch of thousands is
 * looked up in the two maps once, not once per reader.
 */
export function taskChanges<V = Task>(before: ReadonlyMap<string, V>, after: ReadonlyMap<string, V>): readonly TaskChange<V>[] | null {
  const held = changesHeld(before, after);
  if (!held?.ids) return null;
  held.records ??= held.ids.map((id, i) => ({ id, before: before.get(id), after: held.afters[i] }));
  return held.records as readonly TaskChange<V>[];
}

/**
 * The changes between two versions when a reader has just walked them, or null: for a reader that
 * walks the change itself otherwise, so that its older version neither walks part of a change
 * again nor takes the held walk from the readers of the latest change.
 */
export function heldTaskChanges<V = Task>(before: ReadonlyMap<string, V>, after: ReadonlyMap<string, V>): readonly TaskChange<V>[] | null {
  const held = lastChanges;
  return held && held.before === before && held.after === after ? taskChanges(before, after) : null;
}

interface HeldChanges {
  readonly before: object;
  readonly after: object;
  readonly ids: readonly string[] | null;
  /** The later map's record of each id (undefined where it went), as the walk met them. */
  readonly afters: readonly unknown[];
  records: readonly TaskChange<unknown>[] | null;
}

let lastChanges: HeldChanges | null = null;

function changesHeld<V>(before: ReadonlyMap<string, V>, after: ReadonlyMap<string, V>): HeldChanges | null {
  if (!isDiffable(after) || !isDiffable(before) || before.constructor !== after.constructor) return null;
  // Maps this far apart in size cannot be a few changes apart: no need to walk them.
  if (Math.abs(before.size - after.size) > PATCH_MAX) return null;
  // The index's parts, the views, the groups and the counts all ask about the same two versions
  // after a change: the walk is made once for them.
  const held = lastChanges;
  if (held && held.before === before && held.after === after) return held;
  const changed: string[] = [];
  const afters: unknown[] = [];
  let tooMany = false;
  const note = (id: string, value?: unknown): boolean => {
    if (changed.length < PATCH_MAX) {
      afters.push(value);
      return changed.push(id) > 0;
    }
    tooMany = true;
    return false;
  };
  after.changesSince(before, note, (id) => note(id));
  lastChanges = { before, after, ids: tooMany ? null : changed, afters, records: null };
  return lastChanges;
}

/** The index of a later map, each part to be patched from the last map its earlier one was made for. */
function patch(prev: TaskIndex, before: ReadonlyMap<string, Task>, after: ReadonlyMap<string, Task>): TaskIndex | null {
  // Many changes at once (a load, a sync) are sorted afresh, in steps where the caller can.
  const changes = taskChanges(before, after);
  if (!changes) return null;
  const kept = partsOfIndex.get(prev)!;
  const from: Partial<Record<Part, PartAt>> = {};
  for (const part of PARTS) {
    const sorted = kept.made[part];
    from[part] = sorted ? { sorted, map: kept.map } : kept.from[part];
  }
  return makeIndex(after, {}, sizesAfter(kept.sizes, changes), from);
}

/** A tasks map rather than a plain run of tasks: only a map has an index. */
export function isTaskMap(tasks: ReadonlyMap<string, Task> | Iterable<Task>): tasks is ReadonlyMap<string, Task> {
  return typeof (tasks as Partial<ReadonlyMap<string, Task>>).get === 'function';
}

let indexes = new WeakMap<ReadonlyMap<string, Task>, TaskIndex>();
let last: { map: ReadonlyMap<string, Task>; index: TaskIndex } | null = null;
let keyZone = '';

/** Forgets the keys and indexes made in another zone than the device's present one. */
function followZone(): void {
  const zone = deviceTimeZone();
  if (zone === keyZone) return;
  keyZone = zone;
  keys = new WeakMap();
  indexes = new WeakMap();
  last = null;
}

/** The index of a tasks map, patched from the last one made when the map can tell its changes. */
export function taskIndex(tasks: ReadonlyMap<string, Task>): TaskIndex {
  followZone();
  let index = indexes.get(tasks);
  if (index) return index;
  if (last) index = patch(last.index, last.map, tasks) ?? undefined;
  index ??= build(tasks);
  indexes.set(tasks, index);
  last = { map: tasks, index };
  return index;
}

/**
 * `items` sorted by `compare` in steps of bounded work: sorted runs merged two by two. The order
 * is the one a whole sort gives (every order here is total).
 */
function* sortedInSteps(items: Task[], compare: (a: Task, b: Task) => number): Steps<Task[]> {
  let runs: Task[][] = [];
  for (let at = 0; at < items.length; at += STEP_RECORDS) {
    runs.push(items.slice(at, at + STEP_RECORDS).sort(compare));
    yield;
  }
  while (runs.length > 1) {
    const merged: Task[][] = [];
    for (let r = 0; r < runs.length; r += 2) {
      const a = runs[r]!;
      const b = runs[r + 1];
      if (!b) {
        merged.push(a);
        continue;
      }
      const out: Task[] = new Array<Task>(a.length + b.length);
      let i = 0;
      let j = 0;
      let k = 0;
      while (i < a.length && j < b.length) {
        out[k++] = compare(b[j]!, a[i]!) < 0 ? b[j++]! : a[i++]!;
        if (k % STEP_RECORDS === 0) yield;
      }
      while (i < a.length) out[k++] = a[i++]!;
      while (j < b.length) out[k++] = b[j++]!;
      merged.push(out);
      yield;
    }
    runs = merged;
  }
  return runs[0] ?? [];
}

/**
 * The index of a tasks map made in steps, for a map too large to sort in one go on the page's
 * thread; kept like the one `taskIndex` makes, which then hands it back at once.
 */
export function* taskIndexInSteps(tasks: ReadonlyMap<string, Task>): Steps<TaskIndex> {
  followZone();
  const zone = keyZone;
  let index = indexes.get(tasks) ?? (last ? patch(last.index, last.map, tasks) : null);
  if (!index) {
    const parts = emptyParts();
    let n = 0;
    for (const task of tasks.values()) {
      keyOf(task);
      for (const part of partsOf(task)) parts[part].push(task);
      if (++n % STEP_RECORDS === 0) yield;
    }
    for (const part of PARTS) parts[part] = yield* sortedInSteps(parts[part], ORDER[part]);
    // An index made meanwhile for the same map is the same: that one is kept.
    index = indexes.get(tasks) ?? indexOfParts(tasks, parts);
    // The device moved to another zone meanwhile: this order is not kept for the new one.
    if (keyZone !== zone) return index;
  }
  indexes.set(tasks, index);
  last = { map: tasks, index };
  return index;
}
