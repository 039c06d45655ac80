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
const FIRST_STALL_MS = { floor: 30_000, ceiling: 120_000 };
/** How many of a save's recent times each wait is. */
const MAX_WAIT_TIMES = 4;
const SLOW_TIMES = 3;
const STALL_TIMES = 6;

/** How many of the latest saves that worked are looked at: a single quick one does not count. */
const SAVES_LOOKED_AT = 5;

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

/**
 * The waits for saves that lately took `recentMs` (the longest of them counts); before any has
 * worked, for a store whose stored data took `loadMs` to read. The max wait never goes past
 * `maxWaitCeilingMs`.
 */
export function saveWaits(recentMs: readonly number[], maxWaitCeilingMs = MAX_WAIT_MS.ceiling, loadMs = 0): SaveWaits {
  const maxWait = { floor: Math.min(MAX_WAIT_MS.floor, maxWaitCeilingMs), ceiling: maxWaitCeilingMs };
  if (recentMs.length === 0) return { maxWaitMs: maxWait.ceiling, slowMs: clamp(SLOW_TIMES * loadMs, FIRST_SLOW_MS), stallMs: clamp(STALL_TIMES * loadMs, FIRST_STALL_MS) };
  const longest = Math.max(...recentMs);
  return {
    maxWaitMs: clamp(MAX_WAIT_TIMES * longest, maxWait),
    slowMs: clamp(SLOW_TIMES * longest, SLOW_MS),
    stallMs: clamp(STALL_TIMES * longest, STALL_MS),
  };
}

/** The recent save times with the time of a save that just worked. */
export function withSaveTime(recentMs: readonly number[], ms: number): number[] {
  return [...recentMs.slice(-(SAVES_LOOKED_AT - 1)), ms];
}
