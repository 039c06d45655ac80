// The rings of all tasks kept sorted by instant, so that a poll finds what fell due with a binary
// search instead of going through every task. When the store's task map changes, only the tasks
// that changed are looked at (the persistent map tells which). A few changes are put in place at
// once; a large one (an import's batch, a restore of a hundred thousand tasks, the first index after
// a start) is taken in a thousand tasks at a time, a few milliseconds a turn: making every ring of a
// restored store in one turn held the page for a quarter second.
// Everything is made again only when the settings the rings depend on or the device's zone change.
import { deviceTimeZone, heldTaskChanges, isAwayAt, type AwayPeriod, type ConstantReminder, type Task } from '../model';
import { RecordMap } from '../store';
import { ringsOfTask, waitsForAnother, type ReminderInstant, type RingSettings } from './instants';

/** What a task's rings depend on besides the task itself. */
interface Basis {
  readonly constant: ConstantReminder | null | undefined;
  readonly sessionMinutes: number | null | undefined;
  readonly zone: string;
}

/** Up to this many changed tasks, their rings are taken out and put in one by one, at once. */
const IN_PLACE_MAX = 256;

/** Changed tasks taken in between two looks at the clock: a change this small is always taken whole. */
export const RING_CHUNK = 1_000;

/**
 * Up to this many changed tasks (an import's batch) are listed by one walk of the two maps, a few
 * milliseconds; a larger change (a restore) is found a slice at a time as it is taken in, each task
 * of the new map looked up in the old: listing the 150,000 tasks of a restore held the page for 50 ms.
 */
export const LISTED_MAX = 4 * RING_CHUNK;

type Change = readonly [string, Task | undefined];

/** A large change being taken in: where it goes, what is left of it, and the rings taken out and made so far. */
interface CatchUp {
  readonly target: ReadonlyMap<string, Task>;
  /** The changes not taken in yet, after `next`. */
  readonly pending: Iterator<Change>;
  /** The next change, fetched ahead so that the end is known as soon as the last is in. */
  next: IteratorResult<Change>;
  /** Rings of the changed tasks as they were, taken out when the catch-up ends. */
  readonly gone: Set<ReminderInstant>;
  /** Runs of the new rings, each sorted by instant. */
  readonly fresh: ReminderInstant[][];
}

function mayRing(task: Task): boolean {
  return (Array.isArray(task.reminders) && task.reminders.length > 0) || task.reminderMinutes != null || (Array.isArray(task.sessions) && task.sessions.length > 0);
}

/** The first position whose ring is later than `at` (or at `at` too, with `orEqual`). */
function positionAfter(rings: readonly ReminderInstant[], at: number, orEqual: boolean): number {
  let lo = 0;
  let hi = rings.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    const v = rings[mid]!.at;
    if (v < at || (!orEqual && v === at)) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

// Any settings edit gives new settings objects; only a change of these values changes rings.
function sameConstant(a: ConstantReminder | null | undefined, b: ConstantReminder | null | undefined): boolean {
  return a === b || (!!a && !!b && a.enabled === b.enabled && a.everyMinutes === b.everyMinutes && a.repeats === b.repeats);
}

const byInstant = (a: ReminderInstant, b: ReminderInstant) => a.at - b.at;

export interface RingIndex {
  /**
   * All rings of the task map by instant, before waiting tasks and away periods are taken out
   * (those depend on other records and are applied to the few rings a poll takes).
   */
  rings(tasks: ReadonlyMap<string, Task>, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined): readonly ReminderInstant[];
  /**
   * Takes the task map in for about `budgetMs` (a change of up to `RING_CHUNK` tasks whole); true
   * once the index is up to date with it, false when more turns are needed.
   */
  follow(tasks: ReadonlyMap<string, Task>, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined, budgetMs: number): boolean;
}

export function createRingIndex(clock: () => number = () => performance.now()): RingIndex {
  const byTask = new Map<string, readonly ReminderInstant[]>();
  let sorted: ReminderInstant[] = [];
  /** The task map `sorted` holds the rings of. */
  let seen: ReadonlyMap<string, Task> | null = null;
  let basis: Basis | null = null;
  let catchUp: CatchUp | null = null;

  const ringsOf = (task: Task, settings: RingSettings | null | undefined) => (mayRing(task) ? ringsOfTask(task, basis!.constant, settings) : []);

  function replace(id: string, task: Task | undefined, settings: RingSettings | null | undefined): void {
    for (const old of byTask.get(id) ?? []) {
      let i = positionAfter(sorted, old.at, true);
      while (i < sorted.length && sorted[i] !== old) i++;
      if (i < sorted.length) sorted.splice(i, 1);
    }
    const rings = task ? ringsOf(task, settings) : [];
    if (rings.length === 0) {
      byTask.delete(id);
      return;
    }
    byTask.set(id, rings);
    // After the rings of equal instant already there, so equal instants keep their order.
    for (const ring of rings) sorted.splice(positionAfter(sorted, ring.at, false), 0, ring);
  }

  /**
   * The tasks that changed from `from` to `tasks`: listed when there are up to `LISTED_MAX`, else
   * found as they are asked for. Null when the two maps cannot tell.
   */
  function changesBetween(from: ReadonlyMap<string, Task> | null, tasks: ReadonlyMap<string, Task>): readonly Change[] | Iterable<Change> | null {
    if (!(from instanceof RecordMap && tasks instanceof RecordMap)) return null;
    // Right after a change the views have walked it already; an older version is walked here.
    const shared = heldTaskChanges(from, tasks);
    if (shared) return shared.map((change): Change => [change.id, change.after]);
    const changes: Change[] = [];
    const listed = (tasks as RecordMap<Task>).changesSince(
      from as RecordMap<Task>,
      (id, task) => changes.push([id, task]) <= LISTED_MAX,
      (id) => changes.push([id, undefined]) <= LISTED_MAX,
    );
    return listed ? changes : lookedUp(from as RecordMap<Task>, tasks as RecordMap<Task>);
  }

  /** A catch-up toward `tasks` that takes `changes` in. */
  function toward(tasks: ReadonlyMap<string, Task>, changes: Iterable<Change>): CatchUp {
    const pending = changes[Symbol.iterator]();
    return { target: tasks, pending, next: pending.next(), gone: new Set(), fresh: [] };
  }

  /** A catch-up that makes every ring of `tasks` from nothing. */
  function fromNothing(tasks: ReadonlyMap<string, Task>): CatchUp {
    byTask.clear();
    sorted = [];
    seen = null;
    return toward(tasks, tasks instanceof RecordMap ? (tasks as RecordMap<Task>).walk() : tasks.entries());
  }

  /**
   * The catch-up under way, turned toward `tasks`: what changed since its own target, and what it
   * had not taken yet as `tasks` has it now.
   */
  function turnedTo(run: CatchUp, tasks: ReadonlyMap<string, Task>): CatchUp {
    const since = changesBetween(run.target, tasks);
    if (since === null) return fromNothing(tasks);
    return { ...toward(tasks, thenTheRest(since, run)), gone: run.gone, fresh: run.fresh };
  }

  /** Takes changes of `run` in until the clock passes `deadline` (at least one chunk); true when all are in. */
  function takeIn(run: CatchUp, settings: RingSettings | null | undefined, deadline: number): boolean {
    do {
      const fresh: ReminderInstant[] = [];
      for (let n = 0; n < RING_CHUNK && !run.next.done; n++, run.next = run.pending.next()) {
        const [id, task] = run.next.value;
        for (const old of byTask.get(id) ?? []) run.gone.add(old);
        const rings = task ? ringsOf(task, settings) : [];
        if (rings.length === 0) byTask.delete(id);
        else byTask.set(id, rings);
        for (const ring of rings) fresh.push(ring);
      }
      // Sorted stably, so equal instants keep the order of their tasks.
      if (fresh.length > 0) run.fresh.push(fresh.sort(byInstant));
    } while (!run.next.done && clock() < deadline);
    if (!run.next.done) return false;
    // New rings go after the kept ones of their instant, as `replace` puts them. A ring made by this
    // catch-up and made again later in it is among those gone.
    const kept = run.gone.size === 0 ? sorted : sorted.filter((ring) => !run.gone.has(ring));
    const runs = run.gone.size === 0 ? run.fresh : run.fresh.map((rings) => rings.filter((ring) => !run.gone.has(ring)));
    sorted = mergedByInstant(kept, mergedRuns(runs));
    seen = run.target;
    catchUp = null;
    return true;
  }

  function follow(tasks: ReadonlyMap<string, Task>, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined, budgetMs: number): boolean {
    // The walk that lists a change counts into the turn's time.
    const deadline = clock() + budgetMs;
    const zone = deviceTimeZone();
    const sessionMinutes = settings?.sessionReminderMinutes;
    const sameBasis = basis !== null && sameConstant(basis.constant, constant) && basis.sessionMinutes === sessionMinutes && basis.zone === zone;
    if (!sameBasis) {
      basis = { constant, sessionMinutes, zone };
      catchUp = fromNothing(tasks);
    } else if (catchUp === null) {
      if (tasks === seen) return true;
      const changes = changesBetween(seen, tasks);
      if (Array.isArray(changes) && changes.length <= IN_PLACE_MAX) {
        for (const [id, task] of changes) replace(id, task, settings);
        seen = tasks;
        return true;
      }
      catchUp = changes === null ? fromNothing(tasks) : toward(tasks, changes);
    } else if (catchUp.target !== tasks) catchUp = turnedTo(catchUp, tasks);
    return takeIn(catchUp, settings, deadline);
  }

  return {
    rings(tasks, constant, settings) {
      follow(tasks, constant, settings, Infinity);
      return sorted;
    },
    follow,
  };
}

/** The tasks that differ between two maps, each task of `after` looked up in `before`, then the tasks gone. */
function* lookedUp(before: RecordMap<Task>, after: RecordMap<Task>): Generator<Change> {
  for (const [id, task] of after.walk()) if (before.get(id) !== task) yield [id, task];
  for (const [id] of before.walk()) if (!after.has(id)) yield [id, undefined];
}

/** `since`, then what `run` had not taken yet and `since` does not name. */
function* thenTheRest(since: Iterable<Change>, run: CatchUp): Generator<Change> {
  const listed = new Set<string>();
  for (const change of since) {
    listed.add(change[0]);
    yield change;
  }
  // A change not yet taken holds its task as the run's target has it, and one that `since` does not
  // name is the same in `tasks`.
  for (let next = run.next; !next.done; next = run.pending.next()) {
    if (listed.has(next.value[0])) continue;
    listed.add(next.value[0]);
    yield next.value;
  }
}

/** Runs sorted by instant as one, merged in pairs; of equal instants, an earlier run's ring comes first. */
function mergedRuns(runs: readonly ReminderInstant[][]): ReminderInstant[] {
  let level = runs;
  while (level.length > 1) {
    const next: ReminderInstant[][] = [];
    for (let i = 0; i < level.length; i += 2) next.push(i + 1 < level.length ? mergedByInstant(level[i]!, level[i + 1]!) : level[i]!);
    level = next;
  }
  return level[0] ?? [];
}

/** Two runs sorted by instant as one, `first`'s rings ahead of `second`'s of the same instant. */
function mergedByInstant(first: readonly ReminderInstant[], second: readonly ReminderInstant[]): ReminderInstant[] {
  if (second.length === 0) return first as ReminderInstant[];
  const out: ReminderInstant[] = new Array(first.length + second.length);
  let i = 0;
  let j = 0;
  for (let k = 0; k < out.length; k++) out[k] = j >= second.length || (i < first.length && first[i]!.at <= second[j]!.at) ? first[i++]! : second[j++]!;
  return out;
}

/**
 * The rings with from < at ≤ to, found by binary search, without the rings of tasks that wait
 * for another open task and without those inside away periods.
 */
export function ringsBetween(rings: readonly ReminderInstant[], from: number, to: number, tasks: ReadonlyMap<string, Task>, awayPeriods: readonly AwayPeriod[] | undefined): ReminderInstant[] {
  const out: ReminderInstant[] = [];
  for (let i = positionAfter(rings, from, false); i < rings.length && rings[i]!.at <= to; i++) {
    const ring = rings[i]!;
    if (waitsForAnother(ring.task, tasks)) continue;
    if (awayPeriods && awayPeriods.length > 0 && isAwayAt(awayPeriods, ring.at)) continue;
    out.push(ring);
  }
  return out;
}
