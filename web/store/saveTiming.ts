/**
 * How long a save may wait for steady edits, how long one may take before it is called slow, and
 * how long before it counts as failed, follow what this store's saves have lately taken. While a
 * save hangs, the work since the last one that worked stands on the page alone and goes with it if
 * the program itself ends; a save called slow has it written to the file of unsaved work. A store
 * that saves in tens of milliseconds can afford to save every second and to call a save slow after
 * a few hundred milliseconds. A store whose saves take a second or more (a hundred thousand tasks)
 * keeps the longer waits: saving it more often would keep the writer busy, and calling its ordinary
 * saves slow would have its whole state written a second time, to that file, after every save,
 * holding the page and its memory for as long again.
 *
 * A save writes the whole state, so its time grows with the store. A time is therefore kept with
 * the number of tasks its state held and weighed by how far the store has grown since: an import
 * that takes a store from nothing to a hundred thousand tasks makes every save several times longer
 * than the saves before it, and each was called slow and had the whole state written to the file.
 */

/** The bounds of the waits (the longest max wait is also the one before any save has worked). */
const MAX_WAIT_MS = { floor: 1_000, ceiling: 2_000 };
const SLOW_MS = { floor: 300, ceiling: 10_000 };
/** A database whose helper process has ended may never answer at all. */
const STALL_MS = { floor: 8_000, ceiling: 60_000 };
/**
 * Before any save has worked only the load tells how large this store is: the first save writes
 * the records it read, and hands the writer every one of them. A slow one is told after three
 * times the load (a second at least), so its work goes to the file meanwhile, but the ordinary
 * first save of a large store is not: at a hundred thousand sealed tasks the load takes about three
 * seconds and the first save several, and writing the whole sealed state to the file beside it
 * held the page for seconds. Only a first save whose database has not answered for half a minute,
 * or six times the load when that is longer, is taken for a lost database: on a busy machine the
 * database took more than half a minute to take a hundred thousand sealed tasks in, and the load
 * had taken long too.
 */
const FIRST_SLOW_MS = { floor: 1_000, ceiling: SLOW_MS.ceiling };
/**
 * A store filled since its load (an import into an empty one) has no load to go by: its first save
 * is called slow only past this much a task. An import's sealed saves took 0.13–0.21 ms a task on a
 * busy machine.
 */
const FIRST_SLOW_MS_PER_TASK = 0.3;
const FIRST_STALL_MS = { floor: 30_000, ceiling: 120_000 };
/** How many of a save's recent times each wait is. */
const MAX_WAIT_TIMES = 4;
const SLOW_TIMES = 3;
const STALL_TIMES = 6;

/** How many of the latest saves that worked are looked at: a single quick one does not count. */
const SAVES_LOOKED_AT = 5;

/** Below this many tasks a save's time is mostly its fixed cost: growth from there is growth from this. */
const TASKS_FLOOR = 1_000;

/** How long a save (or the load) took, and how many tasks its state held. */
export interface SaveTime {
  readonly ms: number;
  readonly tasks: number;
}

export interface SaveWaits {
  /** A save comes at the latest this long after the first change it carries. */
  readonly maxWaitMs: number;
  /** A save not settled after this long is told as slow. */
  readonly slowMs: number;
  /** A save not settled after this long (of waiting on the database, where that is told apart) counts as failed. */
  readonly stallMs: number;
}

function clamp(value: number, bounds: { floor: number; ceiling: number }): number {
  return Math.min(bounds.ceiling, Math.max(bounds.floor, value));
}

/** `time` as it would be for a state of `tasks`: never less than it was. */
function grownTo(time: SaveTime, tasks: number): number {
  return time.ms * Math.max(1, tasks / Math.max(time.tasks, TASKS_FLOOR));
}

/**
 * The waits for a state of `tasks`, after saves that lately took `recent` (the longest of them
 * counts, grown to this state); before any has worked, after a load that took `load`. The max
 * wait never goes past `maxWaitCeilingMs`.
 */
export function saveWaits(recent: readonly SaveTime[], maxWaitCeilingMs = MAX_WAIT_MS.ceiling, load: SaveTime = { ms: 0, tasks: 0 }, tasks = 0): SaveWaits {
  const maxWait = { floor: Math.min(MAX_WAIT_MS.floor, maxWaitCeilingMs), ceiling: maxWaitCeilingMs };
  if (recent.length === 0) {
    const loadMs = grownTo(load, tasks);
    return {
      maxWaitMs: maxWait.ceiling,
      slowMs: clamp(Math.max(SLOW_TIMES * loadMs, FIRST_SLOW_MS_PER_TASK * tasks), FIRST_SLOW_MS),
      stallMs: clamp(STALL_TIMES * loadMs, FIRST_STALL_MS),
    };
  }
  const longest = Math.max(...recent.map((time) => grownTo(time, tasks)));
  return {
    maxWaitMs: clamp(MAX_WAIT_TIMES * longest, maxWait),
    slowMs: clamp(SLOW_TIMES * longest, SLOW_MS),
    stallMs: clamp(STALL_TIMES * longest, STALL_MS),
  };
}

/** The recent save times with the time of a save that just worked. */
export function withSaveTime(recent: readonly SaveTime[], time: SaveTime): SaveTime[] {
  return [...recent.slice(-(SAVES_LOOKED_AT - 1)), time];
}
