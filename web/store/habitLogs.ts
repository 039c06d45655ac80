import { carryHabitCounts, indexHabitLogs, newerHabitLog, settleHabitLogs, type HabitLog, type HabitLogIndex } from '../model';
import { RecordMap } from './recordMap';

/** The newest live log of a habit's day; several devices may have written one. */
export function findHabitLog(logs: Iterable<HabitLog>, habitId: string, date: string): HabitLog | undefined {
  let found: HabitLog | undefined;
  for (const log of logs) {
    if (log.deleted || log.habitId !== habitId || log.date !== date) continue;
    if (!found || newerHabitLog(log, found)) found = log;
  }
  return found;
}

/** Habit id → date → the live logs of that day that another log outranks (after a sync merge). */
type Outranked = ReadonlyMap<string, ReadonlyMap<string, readonly HabitLog[]>>;

interface IndexedLogs {
  readonly logs: RecordMap<HabitLog>;
  readonly index: HabitLogIndex;
  readonly outranked: Outranked;
}

const NO_INDEX: IndexedLogs = { logs: RecordMap.empty(), index: new Map(), outranked: new Map() };

/**
 * Logs leaving and joining an index. A habit's day map is copied the first time a change gives
 * one of its days another log, and never changed once handed out, so the habits no change touched
 * keep their day maps, and with them the counts laid out from those.
 */
class IndexChange {
  private readonly days = new Map<string, Map<string, HabitLog>>();
  private readonly losers = new Map<string, Map<string, readonly HabitLog[]>>();
  /** Habit id → the dates whose log may have changed; not kept when indexing afresh. */
  private readonly touched = new Map<string, Set<string>>();

  constructor(
    private readonly from: IndexedLogs,
    private readonly tracked: boolean,
  ) {}

  private daysOf(habitId: string): Map<string, HabitLog> {
    let days = this.days.get(habitId);
    if (!days) this.days.set(habitId, (days = new Map(this.from.index.get(habitId))));
    return days;
  }

  private losersOf(habitId: string): Map<string, readonly HabitLog[]> {
    let losers = this.losers.get(habitId);
    if (!losers) this.losers.set(habitId, (losers = new Map(this.from.outranked.get(habitId))));
    return losers;
  }

  private touch(log: HabitLog): void {
    if (!this.tracked) return;
    let dates = this.touched.get(log.habitId);
    if (!dates) this.touched.set(log.habitId, (dates = new Set()));
    dates.add(log.date);
  }

  /** The log that counts for the log's day so far. */
  private heldFor(log: HabitLog): HabitLog | undefined {
    return (this.days.get(log.habitId) ?? this.from.index.get(log.habitId))?.get(log.date);
  }

  /** A live log gone: the newest log it outranked on its day, if any, counts in its place. */
  remove(log: HabitLog): void {
    if (log.deleted) return;
    this.touch(log);
    const others = this.from.outranked.has(log.habitId) || this.losers.has(log.habitId) ? this.losersOf(log.habitId) : null;
    const rest = (others?.get(log.date) ?? []).filter((l) => l !== log);
    if (this.heldFor(log) === log) {
      const next = rest.reduce<HabitLog | undefined>((best, l) => (!best || newerHabitLog(l, best) ? l : best), undefined);
      const days = this.daysOf(log.habitId);
      if (next) {
        days.set(log.date, next);
        rest.splice(rest.indexOf(next), 1);
      } else days.delete(log.date);
    }
    if (!others) return;
    if (rest.length > 0) others.set(log.date, rest);
    else others.delete(log.date);
  }

  /** A live log come: it counts for its day unless a newer one already does. */
  add(log: HabitLog): void {
    if (log.deleted) return;
    this.touch(log);
    const held = this.heldFor(log);
    if (!held || newerHabitLog(log, held)) this.daysOf(log.habitId).set(log.date, log);
    if (!held) return;
    const loser = newerHabitLog(log, held) ? held : log;
    const losers = this.losersOf(log.habitId);
    losers.set(log.date, [...(losers.get(log.date) ?? []), loser]);
  }

  /** The index after the changes; each changed habit's laid-out counts are carried over. */
  result(logs: RecordMap<HabitLog>): IndexedLogs {
    const index = new Map(this.from.index);
    const outranked = new Map(this.from.outranked);
    for (const [habitId, days] of this.days) {
      if (days.size > 0) index.set(habitId, days);
      else index.delete(habitId);
    }
    for (const [habitId, losers] of this.losers) {
      if (losers.size > 0) outranked.set(habitId, losers);
      else outranked.delete(habitId);
    }
    settleHabitLogs(this.days);
    for (const [habitId, dates] of this.touched) {
      const before = this.from.index.get(habitId);
      const after = index.get(habitId);
      if (before && after) carryHabitCounts(before, after, dates);
    }
    return { logs, index, outranked };
  }
}

/** Indexing the changed logs costs more than indexing afresh once they reach this share of them. */
const AFRESH_SHARE = 4;

function indexAfresh(logs: RecordMap<HabitLog>): IndexedLogs {
  const change = new IndexChange(NO_INDEX, false);
  for (const log of logs.values()) change.add(log);
  return change.result(logs);
}

/** Thrown to stop comparing two versions once they differ too much to be worth it. */
class TooManyChanges extends Error {}

/**
 * The index of `logs` from that of another version of them, by the logs that differ; afresh when
 * they differ in too many (another store's logs, a whole backup restored).
 */
function indexSince(earlier: IndexedLogs, logs: RecordMap<HabitLog>): IndexedLogs {
  const limit = Math.max(earlier.logs.size, logs.size) / AFRESH_SHARE;
  const gone: HabitLog[] = [];
  const come: HabitLog[] = [];
  let changed = 0;
  const count = () => {
    if (++changed > limit) throw new TooManyChanges();
  };
  try {
    logs.changesSince(
      earlier.logs,
      (key, log) => {
        const was = earlier.logs.get(key);
        if (was) gone.push(was);
        come.push(log);
        count();
      },
      (key) => {
        gone.push(earlier.logs.get(key)!);
        count();
      },
    );
  } catch (e) {
    if (e instanceof TooManyChanges) return indexAfresh(logs);
    throw e;
  }
  const change = new IndexChange(earlier, true);
  for (const log of gone) change.remove(log);
  for (const log of come) change.add(log);
  return change.result(logs);
}

// The store's record maps never change once made, so every reader of the same version (an agent
// asking again, the achievements after a change elsewhere) shares one index. A written log makes
// a new version a few entries apart from the last one indexed, so its index is made from that one.
const logIndexes = new WeakMap<object, IndexedLogs>();
let lastIndexed: IndexedLogs | null = null;

/** Habit id → date → newest live log, kept per version of the store's log map. */
export function habitLogIndex(logs: ReadonlyMap<string, HabitLog>): HabitLogIndex {
  if (!(logs instanceof RecordMap)) return indexHabitLogs(logs.values());
  let indexed = logIndexes.get(logs);
  if (!indexed) {
    indexed = lastIndexed ? indexSince(lastIndexed, logs) : indexAfresh(logs);
    logIndexes.set(logs, indexed);
  }
  lastIndexed = indexed;
  return indexed.index;
}
