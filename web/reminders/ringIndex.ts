// The rings of all tasks kept sorted by instant, so that a poll finds what fell due with a binary
// search instead of going through every task. When the store's task map changes, only the tasks
// that changed are looked at (the persistent map tells which), however many they are: an import
// adds a hundred thousand tasks, and making every ring again held the page for a quarter second.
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

/**
 * Up to this many changed tasks, their rings are taken out and put in one by one; beyond, the
 * rings kept are filtered once and merged with the new ones.
 */
const IN_PLACE_MAX = 256;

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

export interface RingIndex {
  /**
   * All rings of the task map by instant, before waiting tasks and away periods are taken out
   * (those depend on other records and are applied to the few rings a poll takes).
   */
  rings(tasks: ReadonlyMap<string, Task>, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined): readonly ReminderInstant[];
}

export function createRingIndex(): RingIndex {
  const byTask = new Map<string, readonly ReminderInstant[]>();
  let sorted: ReminderInstant[] = [];
  let seen: ReadonlyMap<string, Task> | null = null;
  let basis: Basis | null = null;

  const ringsOf = (task: Task, settings: RingSettings | null | undefined) => (mayRing(task) ? ringsOfTask(task, basis!.constant, settings) : []);

  function rebuild(tasks: ReadonlyMap<string, Task>, settings: RingSettings | null | undefined): void {
    byTask.clear();
    const all: ReminderInstant[] = [];
    for (const task of tasks.values()) {
      const rings = ringsOf(task, settings);
      if (rings.length === 0) continue;
      byTask.set(task.id, rings);
      for (const ring of rings) all.push(ring);
    }
    sorted = all.sort((a, b) => a.at - b.at);
  }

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

  /** The changed tasks' rings made again, in one pass over the rings kept. */
  function patchMany(changed: readonly (readonly [string, Task | undefined])[], settings: RingSettings | null | undefined): void {
    const gone = new Set<ReminderInstant>();
    const fresh: ReminderInstant[] = [];
    for (const [id, task] of changed) {
      for (const old of byTask.get(id) ?? []) gone.add(old);
      const rings = task ? ringsOf(task, settings) : [];
      if (rings.length === 0) byTask.delete(id);
      else byTask.set(id, rings);
      for (const ring of rings) fresh.push(ring);
    }
    const kept = gone.size === 0 ? sorted : sorted.filter((ring) => !gone.has(ring));
    // The sort keeps the order of equal instants, and the merge puts new rings after the kept
    // ones of their instant, as `replace` does.
    sorted = mergedByInstant(
      kept,
      fresh.sort((a, b) => a.at - b.at),
    );
  }

  return {
    rings(tasks, constant, settings) {
      const zone = deviceTimeZone();
      const sessionMinutes = settings?.sessionReminderMinutes;
      const sameBasis = basis !== null && sameConstant(basis.constant, constant) && basis.sessionMinutes === sessionMinutes && basis.zone === zone;
      if (sameBasis && tasks === seen) return sorted;
      if (!sameBasis) basis = { constant, sessionMinutes, zone };
      const changed: [string, Task | undefined][] = [];
      const patchable = sameBasis && seen instanceof RecordMap && tasks instanceof RecordMap;
      // Right after a change the views have walked it already; an older version is walked here.
      const shared = patchable ? heldTaskChanges(seen!, tasks) : null;
      if (shared) for (const change of shared) changed.push([change.id, change.after]);
      else if (patchable) {
        (tasks as RecordMap<Task>).changesSince(
          seen as RecordMap<Task>,
          (id, task) => changed.push([id, task]),
          (id) => changed.push([id, undefined]),
        );
      }
      if (!patchable) rebuild(tasks, settings);
      else if (changed.length <= IN_PLACE_MAX) for (const [id, task] of changed) replace(id, task, settings);
      else patchMany(changed, settings);
      seen = tasks;
      return sorted;
    },
  };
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
