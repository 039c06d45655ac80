// Every ring of every open task: due rings with their repeats, planned-session rings, the start
// date and away periods applied. Pure: the same tasks and settings give the same rings.
import { t } from '../i18n';
import {
  addDays,
  blockerOf,
  byTaskId,
  describeOffset,
  dueInstant,
  formatDuration,
  formatTime12,
  fromDateStr,
  isAwayAt,
  sessionDue,
  timeOfMinutes,
  type ConstantReminder,
  type Due,
  type Settings,
  type Task,
} from '../model';

export const CONSTANT_MIN_GAP_MINUTES = 0.5;
export const CONSTANT_REPEAT_GAPS = [0.5, 1, 2, 5, 10, 15, 30, 60] as const;
export const CONSTANT_REPEAT_COUNTS = [1, 2, 3, 5, 10, 20, 30] as const;

const MINUTE = 60_000;
const DAY_MINUTES = 1440;

/** One ring of a task. */
export interface ReminderInstant {
  readonly task: Task;
  /** Minutes before the due instant or the session start. */
  readonly minutes: number;
  readonly at: number;
  readonly key: string;
  /** 0 for the ring itself, 1..n for the repeats after it. */
  readonly repeat: number;
  /** The due the ring refers to: the task's due, or the session as a due. */
  readonly when: Due;
  readonly sessionId?: string;
}

/** The settings fields the rings depend on; any of them may be missing. */
export type RingSettings = Partial<Pick<Settings, 'awayPeriods'>> & {
  readonly sessionReminderMinutes?: number | null;
};

function offsetsOf(task: Task): number[] {
  if (Array.isArray(task.reminders) && task.reminders.length > 0) {
    return [...new Set(task.reminders.filter((m) => typeof m === 'number' && Number.isFinite(m)))];
  }
  return typeof task.reminderMinutes === 'number' && Number.isFinite(task.reminderMinutes) ? [task.reminderMinutes] : [];
}

function dueKey(task: Task, minutes: number, due: Due): string {
  return `${task.id}:${minutes}:${due.date}T${due.time ?? 'null'}`;
}

/** The repeats that follow a task's nearest ring: how many, and how far apart in minutes. */
function repeatPlan(task: Task, constant: ConstantReminder | null | undefined): { count: number; gap: number } {
  const on = constant?.enabled === true || task.keepReminding === true;
  if (!on) return { count: 0, gap: 0 };
  const repeats = typeof constant?.repeats === 'number' && Number.isFinite(constant.repeats) ? constant.repeats : 3;
  const every = typeof constant?.everyMinutes === 'number' && Number.isFinite(constant.everyMinutes) ? constant.everyMinutes : 10;
  return { count: Math.max(0, Math.floor(repeats)), gap: Math.max(CONSTANT_MIN_GAP_MINUTES, every) };
}

function sessionOffsets(offsets: readonly number[], task: Task, extra: number | null): number[] {
  const own = offsets.length === 0 ? [] : typeof task.due?.time === 'string' ? offsets.filter((m) => m >= 0 && m < DAY_MINUTES) : [0];
  return [...new Set(extra === null ? own : [...own, extra])];
}

function sessionExtra(settings: RingSettings | null | undefined): number | null {
  const m = settings?.sessionReminderMinutes;
  return typeof m === 'number' && Number.isFinite(m) ? m : null;
}

/**
 * The instant of a ring so many minutes before a due. A timed due rings that long before its
 * instant; an all-day due's offset names a wall-clock time on a day (see `allDayOffset`), which
 * is found on that day's own clock, so that a day with a clock change does not shift it.
 */
function dueRingAt(due: Due, minutes: number): number {
  if (typeof due.time === 'string') return dueInstant(due) - minutes * MINUTE;
  const daysEarly = Math.ceil(minutes / DAY_MINUTES);
  const wall = daysEarly * DAY_MINUTES - minutes;
  const whole = Math.floor(wall);
  return dueInstant({ date: addDays(due.date, -daysEarly), time: timeOfMinutes(whole) }) + (wall - whole) * MINUTE;
}

/**
 * The rings of one task before the away periods are applied, in generation order. Whether the
 * task waits for another one is for the caller to say, because it depends on the other tasks.
 */
export function ringsOfTask(task: Task, constant: ConstantReminder | null | undefined, settings: RingSettings | null | undefined): ReminderInstant[] {
  if (task.deleted || task.status !== 'open' || task.someday) return [];
  const offsets = offsetsOf(task);
  const sessions = Array.isArray(task.sessions) ? task.sessions : [];
  const extra = sessionExtra(settings);
  if (offsets.length === 0 && (sessions.length === 0 || extra === null)) return [];

  const rings: ReminderInstant[] = [];
  const due = task.due;
  if (due && typeof due.date === 'string') {
    let nearest: ReminderInstant | null = null;
    for (const minutes of offsets) {
      const ring: ReminderInstant = { task, minutes, at: dueRingAt(due, minutes), key: dueKey(task, minutes, due), repeat: 0, when: due };
      rings.push(ring);
      if (!nearest || minutes < nearest.minutes) nearest = ring;
    }
    const plan = repeatPlan(task, constant);
    if (nearest) {
      for (let p = 1; p <= plan.count; p++) {
        rings.push({ ...nearest, at: nearest.at + p * plan.gap * MINUTE, key: `${nearest.key}:r${p}`, repeat: p });
      }
    }
  }
  for (const session of sessions) {
    const when = sessionDue(session);
    const start = dueInstant(when);
    for (const minutes of sessionOffsets(offsets, task, extra)) {
      rings.push({
        task,
        minutes,
        at: start - minutes * MINUTE,
        key: `${task.id}:${minutes}:s${session.id}:${session.date}T${session.time}`,
        repeat: 0,
        when,
        sessionId: session.id,
      });
    }
  }
  if (typeof task.startDate === 'string' && task.startDate !== '') {
    const from = fromDateStr(task.startDate).getTime();
    return rings.filter((r) => r.at >= from);
  }
  return rings;
}

function byInstant(a: ReminderInstant, b: ReminderInstant): number {
  return a.at - b.at;
}

/** Drops rings inside away periods and sorts by instant; equal instants keep their order. */
export function finishRings(rings: ReminderInstant[], settings: RingSettings | null | undefined): ReminderInstant[] {
  const away = settings?.awayPeriods;
  const kept = away && away.length > 0 ? rings.filter((r) => !isAwayAt(away, r.at)) : rings;
  return kept.sort(byInstant);
}

/** Whether the task waits for an open task; only asked when some task of the set waits at all. */
export function waitsForAnother(task: Task, byId: ReadonlyMap<string, Task>): boolean {
  return !!task.afterId && blockerOf(task, byId) !== null;
}

/** Every ring of the given tasks, by instant. */
export function reminderInstants(tasks: readonly Task[], constantReminder?: ConstantReminder | null, settings?: RingSettings | null): ReminderInstant[] {
  const someWait = tasks.some((task) => !!task.afterId);
  const byId = someWait ? byTaskId(tasks) : null;
  const rings: ReminderInstant[] = [];
  for (const task of tasks) {
    if (byId && waitsForAnother(task, byId)) continue;
    for (const ring of ringsOfTask(task, constantReminder, settings)) rings.push(ring);
  }
  return finishRings(rings, settings);
}

/** The rings with from < at ≤ to. */
export function dueReminders(tasks: readonly Task[], from: number, to: number, constantReminder?: ConstantReminder | null, settings?: RingSettings | null): ReminderInstant[] {
  return reminderInstants(tasks, constantReminder, settings).filter((r) => r.at > from && r.at <= to);
}

/** A ring's key without its repeat number: the same for a ring and all its repeats. */
export function chainOf(key: string): string {
  return key.replace(/:r\d+$/, '');
}

export function reminderTitle(instant: ReminderInstant): string {
  const title = instant.task.title;
  if (instant.repeat > 0) return t('reminders.titleStillOpen', { title });
  if (instant.minutes === 0 || typeof instant.when.time !== 'string') return title;
  return t('reminders.titleIn', { title, when: formatDuration(instant.minutes) });
}

function minutesOf(time: string): number {
  const [h, m] = time.split(':').map(Number);
  return (h ?? 0) * 60 + (m ?? 0);
}

/** The offset of an all-day reminder so many days early at a time of day. */
export function allDayOffset(daysEarly: number, time: string): number {
  return daysEarly * DAY_MINUTES - minutesOf(time);
}

function clockText(minutes: number): string {
  const h = Math.floor(minutes / 60);
  const m = minutes % 60;
  return `${String(h).padStart(2, '0')}:${String(m).padStart(2, '0')}`;
}

/** "9am on the day", "6pm, 1 day before": an all-day reminder in words. */
export function describeAllDayReminder(offset: number): string {
  const ceiling = Math.ceil(offset / DAY_MINUTES);
  const daysEarly = Number.isFinite(ceiling) ? ceiling : 0;
  const time = formatTime12(clockText(daysEarly * DAY_MINUTES - offset));
  if (daysEarly === 0) return t('duration.onTheDayAt', { time });
  return t('duration.timeBefore', { time, before: describeOffset(daysEarly * DAY_MINUTES) });
}

/** The label of a gap between repeated rings. */
export function repeatGapLabel(gap: number): string {
  return gap < 1 ? t('notifications.thirtySeconds') : t('common.min', { m: gap });
}
