import { t } from '../i18n';
import { newId, type Priority, type Subtask } from '../model';
import { WARNINGS_SHOWN } from './constants';
import type { ImportedTask, ImportResult } from './types';

/** The text without a leading byte-order mark. */
export function withoutBom(text: string): string {
  return text.charCodeAt(0) === 0xfeff ? text.slice(1) : text;
}

/** "#Deep  Work" and "@home" as tags: trimmed, marker off, lower-cased, spaces as "-". */
export function importTagName(name: string): string {
  return name
    .trim()
    .replace(/^[#@]+/, '')
    .trim()
    .toLowerCase()
    .replace(/\s+/g, '-');
}

/** Tag names cleaned, empty ones and repeats left out. */
export function importTags(names: readonly string[]): string[] {
  return [...new Set(names.map(importTagName).filter(Boolean))];
}

/** A list name as the import keeps it: "inbox" in any case means the Inbox (null). */
export function importListName(name: string | null | undefined): string | null {
  const trimmed = (name ?? '').trim();
  return trimmed === '' || trimmed.toLowerCase() === 'inbox' ? null : trimmed;
}

const TRUE_WORDS = new Set(['true', 'yes', 'y', '1', '✓', '✔', 'x', 'done', 'completed', 'complete', 'on', 'checked']);
const FALSE_WORDS = new Set(['false', 'no', 'n', '0', 'off', 'open', 'incomplete', 'unchecked', 'not completed', 'pending']);

/** A yes/no cell: true, false, or null when it is neither (it may then be a date). */
export function parseBool(value: string | undefined): boolean | null {
  const v = (value ?? '').trim().toLowerCase();
  if (TRUE_WORDS.has(v)) return true;
  if (FALSE_WORDS.has(v)) return false;
  return null;
}

/** A subtask with a fresh id. */
export function newSubtask(title: string, done = false): Subtask {
  return { id: newId(12), title: title.trim(), done };
}

/** An open task with nothing set but its title and list. */
export function importedTask(title: string, listName: string | null): ImportedTask {
  return {
    title: title.trim(),
    notes: '',
    listName: importListName(listName),
    tags: [],
    priority: 0,
    due: null,
    deadline: null,
    recurrence: null,
    status: 'open',
    completedAt: null,
    createdAt: null,
    subtasks: [],
  };
}

/** High/medium/low words, "!!!" marks and 1–9 numbers as a priority. */
export function wordPriority(value: string | undefined): Priority {
  const v = (value ?? '').trim().toLowerCase();
  if (v === '' || v === 'none') return 0;
  if (['high', 'urgent', 'important', '!!!'].includes(v)) return 3;
  if (['medium', 'med', '!!'].includes(v)) return 2;
  if (['low', '!'].includes(v)) return 1;
  return applePriority(v);
}

/** The 1–9 scale of calendar programs: 1–4 high, 5 medium, 6–9 low. */
export function applePriority(value: string): Priority {
  if (!/^\d+$/.test(value)) return 0;
  const n = Number(value);
  if (n >= 1 && n <= 4) return 3;
  if (n === 5) return 2;
  if (n >= 6 && n <= 9) return 1;
  return 0;
}

/** Collects warnings: the first ten as texts, the rest counted. */
export class Warnings {
  private readonly shown: string[] = [];
  private more = 0;
  /** Put before each warning (the file's name when several are read). */
  prefix = '';

  add(text: string): void {
    if (this.shown.length < WARNINGS_SHOWN) this.shown.push(this.prefix + text);
    else this.more += 1;
  }

  /** A warning naming the row (1-based, as a spreadsheet numbers it). */
  row(row: number, key: string, values: Record<string, string | number> = {}): void {
    this.add(t(key, { row, ...values }));
  }

  list(): string[] {
    return this.more > 0 ? [...this.shown, t('import.moreWarnings', { count: this.more })] : [...this.shown];
  }
}

/** The result of a set of tasks: their list and tag names in first-seen order. */
export function resultOf(tasks: ImportedTask[], warnings: Warnings, skipped = 0): ImportResult {
  const lists = new Set<string>();
  const tags = new Set<string>();
  for (const task of tasks) {
    if (task.listName) lists.add(task.listName);
    for (const tag of task.tags) tags.add(tag);
  }
  return { tasks, lists: [...lists], tags: [...tags], skipped, warnings: warnings.list() };
}

/** An empty result with one warning: the file is not what the source writes. */
export function notAnExport(key: string, values?: Record<string, string>): ImportResult {
  const warnings = new Warnings();
  warnings.add(t(key, values));
  return resultOf([], warnings);
}

/** Cells split at any of the separators, trimmed, empty ones left out. */
export function splitCell(value: string, separators: RegExp): string[] {
  return value
    .split(separators)
    .map((s) => s.trim())
    .filter(Boolean);
}

/** Reads JSON without throwing: undefined when the text is not JSON. */
export function readJson(text: string): unknown {
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return undefined;
  }
}

export function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** A text field of a parsed JSON object, '' when absent or not text. */
export function textField(record: Record<string, unknown>, name: string): string {
  const value = record[name];
  return typeof value === 'string' ? value : '';
}
