import { DAY_PATTERN } from './days';
import { isValidId, newId } from './ids';
import { isRecord, keepValid } from './keepValid';
import { cutText, NOTES_MAX, TITLE_MAX } from './limits';
import { cleanProgressLog } from './progress';
import type { Attachment, Due, Priority, Recurrence, Subtask, Task } from './records';
import { SESSIONS_PER_TASK, sessionOk, validSession } from './sessions';

export const ATTACHMENTS_PER_TASK = 10;
export const DEFAULT_MIME = 'application/octet-stream';

/** The fields a new task may be given. */
export interface TaskInput {
  id?: string | null;
  listId?: string | null;
  title?: string;
  notes?: string;
  priority?: number;
  due?: Due | null;
  recurrence?: Recurrence | null;
  reminders?: number[] | null;
  reminderMinutes?: number | null;
  durationMinutes?: number | null;
  subtasks?: Subtask[];
  deadline?: Due | null;
  target?: number | null;
  targetUnit?: string | null;
  progress?: number | null;
  targetStep?: number | null;
  sectionId?: string | null;
}

/** What the store knows when it creates a task. */
export interface TaskContext {
  now: number;
  defaultReminders: readonly number[];
  shareId?: string | null;
  me?: string | null;
  sortOrder: number;
  /** Already resolved against the existing tags. */
  tags: readonly string[];
  /** Whether the input's section exists in the input's list. */
  sectionValid?: boolean | ((listId: string, sectionId: string) => boolean);
}

const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

function priorityOf(v: unknown): Priority {
  return v === 1 || v === 2 || v === 3 ? v : 0;
}

function remindersFor(input: TaskInput, ctx: TaskContext): number[] {
  if (Array.isArray(input.reminders)) return input.reminders.filter(isNum);
  if (isNum(input.reminderMinutes)) return [input.reminderMinutes];
  if (input.due && typeof input.due.time === 'string' && Array.isArray(ctx.defaultReminders)) {
    return ctx.defaultReminders.filter(isNum);
  }
  return [];
}

/**
 * The one way a task comes into being from fields (typed entry, quick add,
 * imports, duplicates, agents). Fields are written in the record's order.
 */
export function taskRowFrom(input: TaskInput, ctx: TaskContext): Task {
  const reminders = remindersFor(input, ctx);
  const shareId = ctx.shareId ?? null;
  const listId = typeof input.listId === 'string' ? input.listId : null;
  const task = {
    id: isValidId(input.id) ? input.id : newId(),
    listId,
    shareId,
    assigneeId: null,
  } as Task;
  if (shareId) {
    task.createdBy = ctx.me ?? '';
    task.updatedBy = ctx.me ?? '';
  }
  task.title = cutText(typeof input.title === 'string' ? input.title.trim() : '', TITLE_MAX);
  task.notes = cutText(typeof input.notes === 'string' ? input.notes : '', NOTES_MAX);
  task.status = 'open';
  task.priority = priorityOf(input.priority);
  task.due = input.due ?? null;
  task.recurrence = input.recurrence ?? null;
  task.reminderMinutes = reminders[0] ?? null;
  task.reminders = reminders;
  task.durationMinutes = isNum(input.durationMinutes) ? input.durationMinutes : null;
  task.tags = [...ctx.tags];
  task.subtasks = Array.isArray(input.subtasks) ? input.subtasks : [];
  task.deadline = input.deadline ?? null;
  task.postponeCount = 0;
  if (isNum(input.target) && input.target > 0) {
    const unit = typeof input.targetUnit === 'string' ? input.targetUnit.trim() : '';
    task.target = Math.round(input.target);
    task.targetUnit = unit === '' ? null : unit;
    task.progress = isNum(input.progress) ? Math.max(0, Math.round(input.progress)) : 0;
    task.targetStep = isNum(input.targetStep) && input.targetStep > 0 ? Math.round(input.targetStep) : null;
  } else {
    task.target = null;
    task.targetUnit = null;
    task.progress = null;
    task.targetStep = null;
  }
  task.sortOrder = ctx.sortOrder;
  const section = input.sectionId;
  if (typeof section === 'string' && section !== '' && listId !== null) {
    const ok = typeof ctx.sectionValid === 'function' ? ctx.sectionValid(listId, section) : ctx.sectionValid === true;
    if (ok) task.sectionId = section;
  }
  task.completedAt = null;
  task.createdAt = ctx.now;
  task.updatedAt = ctx.now;
  task.deleted = false;
  return task;
}

const MIME = /^[\w.+-]+\/[\w.+-]+$/;

function attachmentOk(v: unknown): boolean {
  if (!isRecord(v)) return false;
  return (
    typeof v.id === 'string' &&
    typeof v.key === 'string' &&
    typeof v.name === 'string' &&
    v.name !== '' &&
    v.name.length <= 255 &&
    isNum(v.size) &&
    Number.isInteger(v.size) &&
    v.size >= 0 &&
    typeof v.type === 'string' &&
    v.type.length <= 100 &&
    MIME.test(v.type) &&
    v.type === v.type.toLowerCase() &&
    isNum(v.addedAt) &&
    (v.addedBy === undefined || typeof v.addedBy === 'string')
  );
}

function repairAttachment(v: Record<string, unknown>): Attachment | null {
  // Without its key a file cannot be opened; such an entry is dropped.
  if (typeof v.key !== 'string' || v.key === '') return null;
  const name = typeof v.name === 'string' ? v.name.trim().slice(0, 255) : '';
  const type = typeof v.type === 'string' ? v.type.toLowerCase() : '';
  const out: Attachment = {
    ...(v as object),
    id: v.id as string,
    key: v.key,
    name: name === '' ? 'file' : name,
    size: isNum(v.size) && v.size >= 0 ? Math.round(v.size) : 0,
    type: type.length <= 100 && MIME.test(type) ? type : DEFAULT_MIME,
    addedAt: isNum(v.addedAt) ? v.addedAt : 0,
  };
  if (typeof v.addedBy !== 'string') delete out.addedBy;
  return out;
}

/** The array itself when every item passes, else a copy of those that do. */
function onlyWhen<T>(items: unknown[], ok: (item: unknown) => item is T): T[] {
  return items.every(ok) ? (items as T[]) : items.filter(ok);
}

function subtaskOk(value: unknown): value is Subtask {
  return isRecord(value) && typeof value.id === 'string' && typeof value.title === 'string' && typeof value.done === 'boolean';
}

/** A day with an optional time (and zone), or null for anything else. */
function dueOrNull(value: unknown): Due | null {
  if (!isRecord(value) || typeof value.date !== 'string' || !DAY_PATTERN.test(value.date)) return null;
  if ((value.time === null || typeof value.time === 'string') && (value.tz === undefined || typeof value.tz === 'string')) return value as unknown as Due;
  const due: Due = { date: value.date, time: typeof value.time === 'string' ? value.time : null };
  if (due.time !== null && typeof value.tz === 'string') due.tz = value.tz;
  return due;
}

const NULL_WHEN_MISSING = ['durationMinutes', 'goalId', 'goalAmount', 'goalWeek', 'target', 'targetUnit', 'progress', 'deadline', 'shareId', 'assigneeId'] as const;

/**
 * Brings a task from a snapshot or the service up to the current shape,
 * in place. Never throws on a malformed record.
 */
export function normalizeTask(task: Task): Task {
  const t = task as unknown as Record<string, unknown>;
  if (!Array.isArray(t.reminders)) {
    t.reminders = isNum(t.reminderMinutes) ? [t.reminderMinutes] : [];
  }
  for (const key of NULL_WHEN_MISSING) if (t[key] === undefined) t[key] = null;
  if (t.reminderMinutes === undefined) t.reminderMinutes = (t.reminders as unknown[])[0] ?? null;
  if (t.postponeCount === undefined) t.postponeCount = 0;
  if ('keepReminding' in t && typeof t.keepReminding !== 'boolean') delete t.keepReminding;
  // Members every reader takes as given: a missing or wrong one would break every page that
  // draws the task, on every device it reaches.
  t.title = typeof t.title === 'string' ? cutText(t.title, TITLE_MAX) : '';
  t.notes = typeof t.notes === 'string' ? cutText(t.notes, NOTES_MAX) : '';
  if (t.status !== 'open' && t.status !== 'done') t.status = 'open';
  t.priority = priorityOf(t.priority);
  if (typeof t.listId !== 'string') t.listId = null;
  t.due = dueOrNull(t.due);
  t.deadline = dueOrNull(t.deadline);
  if (t.recurrence !== null && !(isRecord(t.recurrence) && typeof t.recurrence.freq === 'string' && isNum(t.recurrence.interval))) t.recurrence = null;
  if (!isNum(t.sortOrder)) t.sortOrder = 0;
  if (!isNum(t.completedAt)) t.completedAt = null;
  if (!isNum(t.createdAt)) t.createdAt = 0;
  if (!isNum(t.updatedAt)) t.updatedAt = 0;
  if (typeof t.deleted !== 'boolean') t.deleted = t.deleted === true;
  if ('sectionId' in t && typeof t.sectionId !== 'string') delete t.sectionId;
  // Arrays every reader iterates: a wrong type, or a wrong item, would break them all.
  t.tags = Array.isArray(t.tags) ? onlyWhen(t.tags, (tag): tag is string => typeof tag === 'string') : [];
  t.reminders = onlyWhen(t.reminders as unknown[], isNum);
  t.subtasks = Array.isArray(t.subtasks) ? onlyWhen(t.subtasks, subtaskOk) : [];

  if ('attachments' in t) {
    const a = keepValid(t.attachments, attachmentOk, repairAttachment);
    if (a.length === 0) delete t.attachments;
    else t.attachments = a;
  }
  if ('sessions' in t) {
    const s = keepValid(t.sessions, sessionOk, validSession);
    if (s.length === 0) delete t.sessions;
    else t.sessions = s.length > SESSIONS_PER_TASK ? s.slice(0, SESSIONS_PER_TASK) : s;
  }
  if ('progressLog' in t) {
    const p = cleanProgressLog(t.progressLog);
    if (p === null) delete t.progressLog;
    else t.progressLog = p;
  }
  return task;
}
