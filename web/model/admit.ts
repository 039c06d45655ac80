// The one gate for records that come from outside this page: a stored snapshot, a sync reply, a
// restored backup. Every path that brings a record in passes it here, so that what one path lets
// in cannot break a page, a save or an upload that another path would have kept out.
import { DAY_NOTE_MAX, TITLE_MAX, cutText } from './limits';
import { normalizeGoal } from './goals';
import { isRecord } from './keepValid';
import type { ChangeKind, EntityOfKind } from './kinds';
import type { Goal, Task } from './records';
import { normalizeTask } from './tasks';

/**
 * How deep a record's values may nest. The deepest record this program writes is a few levels
 * deep; a value nested thousands deep can be read but not copied into storage again, and then
 * every later save fails.
 */
export const RECORD_DEPTH_MAX = 32;

/**
 * The largest record, in characters of its JSON: the most the service takes sealed. A larger one
 * would stay waiting for upload for good, and hold back everything behind it.
 */
export const RECORD_CHARS_MAX = 262_144;

/** Why a record is kept out: not a record with an id, nested too deep, or too large. */
export type RecordFault = 'shape' | 'deep' | 'large';

/**
 * Whether a value could be written back: nested at most `RECORD_DEPTH_MAX` deep and at most
 * `RECORD_CHARS_MAX` characters as JSON (counted roughly, from above: texts, keys and a few
 * characters of punctuation per value). Walks without recursion and stops at the first fault.
 */
export function recordFault(value: unknown): 'deep' | 'large' | null {
  const stack: unknown[] = [value];
  const depths: number[] = [1];
  let chars = 0;
  while (stack.length > 0) {
    const item = stack.pop();
    const depth = depths.pop()!;
    if (typeof item === 'string') chars += item.length + 2;
    else if (typeof item !== 'object' || item === null) chars += 24;
    else {
      if (depth > RECORD_DEPTH_MAX) return 'deep';
      const array = Array.isArray(item);
      const keys = array ? null : Object.keys(item);
      const count = array ? item.length : keys!.length;
      chars += 2 + count;
      if (chars > RECORD_CHARS_MAX) return 'large';
      for (let i = 0; i < count; i++) {
        const key = keys ? keys[i]! : null;
        if (key !== null) chars += key.length + 3;
        stack.push(key === null ? (item as unknown[])[i] : (item as Record<string, unknown>)[key]);
        depths.push(depth + 1);
      }
    }
    if (chars > RECORD_CHARS_MAX) return 'large';
  }
  return null;
}

const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

/** Each member a text, cut to `max`; anything else made empty. */
function texts(r: Record<string, unknown>, keys: readonly string[], max = Infinity): void {
  for (const key of keys) r[key] = typeof r[key] === 'string' ? cutText(r[key], max) : '';
}

function num(r: Record<string, unknown>, key: string, fallback: number | null = 0): void {
  if (!isNum(r[key])) r[key] = fallback;
}

function flag(r: Record<string, unknown>, key: string): void {
  if (typeof r[key] !== 'boolean') r[key] = r[key] === true;
}

function sectionsOk(sections: unknown): boolean {
  return Array.isArray(sections) && sections.every((s) => isRecord(s) && typeof s.id === 'string' && typeof s.name === 'string' && isNum(s.sortOrder));
}

/** Members every record carries. */
function stamps(r: Record<string, unknown>): void {
  num(r, 'createdAt');
  num(r, 'updatedAt');
  flag(r, 'deleted');
}

/**
 * The members the readers of each kind take as given, brought to their type in place: a missing
 * one gets its default, a text is cut to its limit. Members a reader tests for are left alone.
 */
const SHAPES: Partial<Record<ChangeKind, (r: Record<string, unknown>) => void>> = {
  tasks: (r) => void normalizeTask(r as unknown as Task),
  goals: (r) => {
    normalizeGoal(r as unknown as Goal);
    texts(r, ['title'], TITLE_MAX);
    texts(r, ['notes']);
  },
  lists: (r) => {
    texts(r, ['name'], TITLE_MAX);
    texts(r, ['color']);
    num(r, 'sortOrder');
    flag(r, 'archived');
    if ('sections' in r && !sectionsOk(r.sections)) delete r.sections;
  },
  tags: (r) => {
    texts(r, ['name'], TITLE_MAX);
    texts(r, ['color']);
  },
  habits: (r) => {
    texts(r, ['name'], TITLE_MAX);
    texts(r, ['icon', 'color']);
    if (!isRecord(r.frequency) || typeof r.frequency.type !== 'string') r.frequency = { type: 'daily' };
    num(r, 'goal', 1);
    num(r, 'sortOrder');
    flag(r, 'archived');
  },
  habitLogs: (r) => {
    texts(r, ['habitId', 'date', 'note']);
    num(r, 'count', 1);
  },
  countdowns: (r) => {
    texts(r, ['title'], TITLE_MAX);
    texts(r, ['date', 'icon', 'color', 'notes']);
    num(r, 'sortOrder');
    flag(r, 'yearly');
  },
  dayNotes: (r) => {
    texts(r, ['date']);
    texts(r, ['text'], DAY_NOTE_MAX);
  },
};

/**
 * Brings a record of `kind` to the shape its readers expect, in place, and gives it; never throws
 * on a malformed one. The caller has checked that it is an object with a text id.
 */
export function normalizeRecord<K extends ChangeKind>(kind: K, record: Record<string, unknown>): EntityOfKind[K] {
  stamps(record);
  SHAPES[kind]?.(record);
  return record as unknown as EntityOfKind[K];
}

export type Admitted<K extends ChangeKind> = { readonly record: EntityOfKind[K] } | { readonly fault: RecordFault };

/**
 * A record from outside as the store may hold it: a shallow copy brought to its shape (the
 * original is left as it came), or the fault that keeps it out. The caller counts the faults and
 * says how many records were left out.
 */
export function admitRecord<K extends ChangeKind>(kind: K, raw: unknown): Admitted<K> {
  if (!isRecord(raw) || typeof raw.id !== 'string') return { fault: 'shape' };
  // Brought to shape first: a title or notes over their limit are cut, not a reason to refuse.
  let record: EntityOfKind[K];
  try {
    record = normalizeRecord(kind, { ...raw });
  } catch {
    return { fault: 'shape' };
  }
  const fault = recordFault(record);
  return fault ? { fault } : { record };
}
