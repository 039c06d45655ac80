import type { Due } from '../model';
import type { AddTaskInput, VeskState } from '../store';
import { parseTaskInput } from './parseTaskInput';
import type { ParsedTaskInput } from './parseTaskInput';

/** The due to store: the parsed one when it named a day (or there is no default), else the default's day. */
export function resolveDue(parsed: Due | null, explicit: boolean, defaultDue: Due | null | undefined): Due | null {
  if (explicit || !defaultDue) return parsed;
  return { date: defaultDue.date, time: parsed?.time ?? defaultDue.time };
}

/** The part of the store's state `buildQuickAddInput` reads and calls: the lists and `addList`. */
export type QuickAddState = Pick<VeskState, 'lists' | 'addList'>;

export interface QuickAddOptions {
  now?: number | Date;
  keepAsText?: readonly string[];
  defaultDue?: Due | null;
  estimates?: boolean;
  defaultListId?: string | null;
  defaultSectionId?: string | null;
  defaultTag?: string | null;
  defaultPriority?: number | null;
  createLists?: boolean;
}

export interface QuickAddInput extends AddTaskInput {
  title: string;
  listId: string | null;
  sectionId: string | null;
  tags: string[];
  due: Due | null;
  priority: number;
}

/** Parses typed text into the input of the store's addTask, creating a named list on the way. */
export function buildQuickAddInput(state: QuickAddState, text: string, options: QuickAddOptions = {}): { input: QuickAddInput; parsed: ParsedTaskInput } | null {
  if (typeof text !== 'string' || !text.trim()) return null;
  const live = [...state.lists.values()].filter((l) => !l.deleted);
  const parsed = parseTaskInput(text, {
    ...(options.now !== undefined ? { now: options.now } : {}),
    knownLists: live.map((l) => l.name),
    keepAsText: options.keepAsText ?? [],
    day: options.defaultDue?.date ?? null,
    ...(options.estimates !== undefined ? { estimates: options.estimates } : {}),
  });
  const defaultListId = options.defaultListId ?? null;
  let listId = defaultListId;
  if (parsed.listName) {
    const lower = parsed.listName.toLowerCase();
    const found = live.find((l) => l.name.toLowerCase() === lower);
    if (found) listId = found.id;
    // A text with no title adds nothing, so it makes no list either.
    else if (options.createLists !== false && parsed.title) listId = state.addList(parsed.listName).id;
  }
  const tags = [...parsed.tags];
  const defaultTag = options.defaultTag?.trim().toLowerCase();
  if (defaultTag && !tags.includes(defaultTag)) tags.push(defaultTag);
  const input: QuickAddInput = {
    title: parsed.title || text.trim(),
    listId,
    sectionId: listId === defaultListId ? (options.defaultSectionId ?? null) : null,
    tags,
    due: resolveDue(parsed.due, parsed.hasExplicitDate, options.defaultDue),
    deadline: parsed.deadline,
    recurrence: parsed.recurrence,
    target: parsed.target,
    targetUnit: parsed.targetUnit,
    priority: parsed.priority || options.defaultPriority || 0,
  };
  if (parsed.estimateMinutes !== null) input.durationMinutes = parsed.estimateMinutes;
  return { input, parsed };
}
