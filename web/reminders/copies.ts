// The copies of a task's next rings that travel with a sync push, sealed for the scope, so that
// the service can ring them on the user's other devices.
import { describeReminder, fnv1a, formatDue, isLockedList, type List, type Settings, type Task } from '../model';
import { reminderInstants, waitsForAnother, type ReminderInstant } from './instants';
import { hiddenReminderText, sessionBody } from './texts';

export const COPIES_PER_TASK = 20;
export const COPY_KIND = 'reminderCopies';

/** One ring as another device needs it. */
export interface ReminderCopy {
  readonly id: string;
  readonly updatedAt: 0;
  readonly deleted: false;
  /** Task id. */
  readonly t: string;
  /** Offset in minutes. */
  readonly m: number;
  /** Session id, for a session ring only. */
  readonly s?: string;
  /** The ring's chain. */
  readonly c: string;
  readonly at: number;
  readonly title: string;
  readonly body: string;
}

/** What sealing one copy gives: the sealed record and, for a shared list, its key version. */
export interface SealedCopy {
  readonly enc: object;
  readonly kv?: number;
}

/** The part of the scope's entity cipher the copies need. */
export interface CopyCipher {
  encryptEntity(kind: string, entity: ReminderCopy): SealedCopy;
}

export interface CopyEntry {
  /** The copy id. */
  readonly k: string;
  readonly at: number;
  readonly enc: object;
}

export interface CopyContext {
  readonly now: number;
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly settings: Settings;
}

const CONSTANT_OFF = { enabled: false, everyMinutes: 10, repeats: 0 } as const;

/** Two FNV-1a hashes of the text's UTF-16 units, 16 hexadecimal digits in all. */
export function fnvPair(text: string): string {
  return fnv1a(text, 2166136261) + fnv1a(text, 2538058380);
}

function copyText(ring: ReminderInstant, hidden: boolean): { title: string; body: string } {
  if (hidden) return hiddenReminderText();
  const session = ring.sessionId ? ring.task.sessions?.find((s) => s.id === ring.sessionId) : undefined;
  if (session && session.time) return { title: ring.task.title, body: sessionBody(session, ring.at) };
  const due = formatDue(ring.when, { now: ring.at });
  const offset = ring.minutes !== 0 && typeof ring.when.time === 'string' ? ` · ${describeReminder(ring.minutes)}` : '';
  return { title: ring.task.title, body: due + offset };
}

function copyOf(ring: ReminderInstant, hidden: boolean): ReminderCopy {
  const chain = ring.key;
  const { title, body } = copyText(ring, hidden);
  return {
    id: fnvPair(`copy:${chain}`),
    updatedAt: 0,
    deleted: false,
    t: ring.task.id,
    m: ring.minutes,
    ...(ring.sessionId ? { s: ring.sessionId } : {}),
    c: chain,
    at: ring.at,
    title,
    body,
  };
}

/** The copies of one task's coming rings, not yet sealed. */
export function copiesOfTask(task: Task, context: CopyContext): ReminderCopy[] {
  const shared = !!task.shareId;
  if (!shared && !context.settings.remindersEnabled) return [];
  if (task.deleted || task.status !== 'open' || waitsForAnother(task, context.tasks)) return [];
  // A shared list's members may be away at other times than this user.
  const settings = shared ? { ...context.settings, awayPeriods: [] } : context.settings;
  const list = task.listId ? context.lists.get(task.listId) : undefined;
  const hidden = isLockedList(list) && list.lockShowsNames !== true;
  return reminderInstants([task], CONSTANT_OFF, settings)
    .filter((ring) => ring.repeat === 0 && ring.at > context.now)
    .slice(0, COPIES_PER_TASK)
    .map((ring) => copyOf(ring, hidden));
}

/** Task id → the sealed copies of its coming rings, for the tasks a sync push carries. */
export function reminderCopies(tasks: readonly Task[], context: CopyContext, cipher: CopyCipher): Map<string, CopyEntry[]> {
  const out = new Map<string, CopyEntry[]>();
  for (const task of tasks) {
    out.set(
      task.id,
      copiesOfTask(task, context).map((copy) => {
        const sealed = cipher.encryptEntity(COPY_KIND, copy);
        const enc = typeof sealed.kv === 'number' ? { ...sealed.enc, kv: sealed.kv } : sealed.enc;
        return { k: copy.id, at: copy.at, enc };
      }),
    );
  }
  return out;
}
