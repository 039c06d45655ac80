// The rings of all tasks kept sorted by instant, so that a poll finds what fell due with a binary
// search instead of going through every task. The index is rebuilt only when the task map, the
// settings or the device's zone change, and even then a task's own rings are reused while the
// task record is the same.
import { deviceTimeZone, type ConstantReminder, type Task } from '../model';
import { finishRings, ringsOfTask, waitsForAnother, type ReminderInstant, type RingSettings } from './instants';

interface TaskRings {
  readonly basis: Basis;
  readonly rings: readonly ReminderInstant[];
}

/** What a task's rings depend on besides the task itself. */
interface Basis {
  readonly constant: ConstantReminder | null | undefined;
  readonly sessionMinutes: number | null | undefined;
  readonly zone: string;
}

interface Built {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly constant: ConstantReminder | null | undefined;
  readonly settings: RingSettings | null | undefined;
  readonly zone: string;
  readonly rings: readonly ReminderInstant[];
}

function mayRing(task: Task): boolean {
  return (
    (Array.isArray(task.reminders) && task.reminders.length > 0) ||
    task.reminderMinutes != null ||
    (Array.isArray(task.sessions) && task.sessions.length > 0)
  );
}

export interface RingIndex {
  /** All rings by instant, for this task map and these settings. */
  rings(tasks: ReadonlyMap<string, Task>, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined): readonly ReminderInstant[];
}

export function createRingIndex(): RingIndex {
  const perTask = new WeakMap<Task, TaskRings>();
  let built: Built | null = null;
  let basis: Basis | null = null;

  const basisFor = (constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined, zone: string): Basis => {
    const sessionMinutes = settings?.sessionReminderMinutes;
    if (!basis || basis.constant !== constant || basis.sessionMinutes !== sessionMinutes || basis.zone !== zone) {
      basis = { constant, sessionMinutes, zone };
    }
    return basis;
  };

  const ringsOf = (task: Task, current: Basis, settings: RingSettings | null | undefined): readonly ReminderInstant[] => {
    const known = perTask.get(task);
    if (known && known.basis === current) return known.rings;
    const rings = ringsOfTask(task, current.constant, settings);
    perTask.set(task, { basis: current, rings });
    return rings;
  };

  return {
    rings(tasks, constant, settings) {
      const zone = deviceTimeZone();
      if (built && built.tasks === tasks && built.constant === constant && built.settings === settings && built.zone === zone) {
        return built.rings;
      }
      const current = basisFor(constant, settings, zone);
      const all: ReminderInstant[] = [];
      let someWait = false;
      for (const task of tasks.values()) {
        if (task.afterId) someWait = true;
        if (!mayRing(task)) continue;
        for (const ring of ringsOf(task, current, settings)) all.push(ring);
      }
      const ready = someWait ? all.filter((ring) => !waitsForAnother(ring.task, tasks)) : all;
      built = { tasks, constant, settings, zone, rings: finishRings(ready, settings) };
      return built.rings;
    },
  };
}

/** The rings with from < at ≤ to, found by binary search in rings sorted by instant. */
export function ringsBetween(rings: readonly ReminderInstant[], from: number, to: number): ReminderInstant[] {
  let lo = 0;
  let hi = rings.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (rings[mid]!.at <= from) lo = mid + 1;
    else hi = mid;
  }
  const out: ReminderInstant[] = [];
  for (let i = lo; i < rings.length && rings[i]!.at <= to; i++) out.push(rings[i]!);
  return out;
}
