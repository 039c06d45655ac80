import { SECTION_NAME_MAX, cutText, DAY_NOTE_MAX } from './limits';
import type { DayNote, List, Section, Tag, Task } from './records';

/** Runs of white space made one space, trimmed, at most 60 characters. */
export function cleanSectionName(name: string): string {
  return cutText(
    String(name ?? '')
      .replace(/\s+/g, ' ')
      .trim(),
    SECTION_NAME_MAX,
  );
}

/** A list's sections by sort order, then name. */
export function listSections(list: Pick<List, 'sections'> | null | undefined): Section[] {
  const sections = Array.isArray(list?.sections) ? list.sections : [];
  return [...sections].sort((a, b) => a.sortOrder - b.sortOrder || a.name.localeCompare(b.name));
}

export function taskSection(task: Pick<Task, 'sectionId'>, list: Pick<List, 'sections'> | null | undefined): Section | null {
  if (!task.sectionId || !Array.isArray(list?.sections) || list.sections.length === 0) return null;
  return list.sections.find((s) => s.id === task.sectionId) ?? null;
}

/** The list opened at start when it can still be opened. */
export function startListFor(listId: string | null | undefined, lists: readonly List[]): string | null {
  if (!listId) return null;
  const list = lists.find((l) => l.id === listId);
  if (!list || list.deleted || list.archived || list.lock || list.bucket) return null;
  return list.id;
}

export function isDeviceOnlyList(list: Pick<List, 'deviceOnly' | 'shareId'> | null | undefined): boolean {
  return !!list && list.deviceOnly === true && !list.shareId;
}

function listById(lists: readonly List[], id: string | null | undefined): List | undefined {
  return id ? lists.find((l) => l.id === id) : undefined;
}

function taskInDeviceOnlyList(task: Pick<Task, 'listId'> | undefined, lists: readonly List[]): boolean {
  return !!task && isDeviceOnlyList(listById(lists, task.listId));
}

/** Whether a record must stay on this device. */
export function isDeviceOnlyRow(kind: string, record: unknown, lists: readonly List[], tasks: readonly Task[]): boolean {
  if (typeof record !== 'object' || record === null) return false;
  const r = record as Record<string, unknown>;
  if (kind === 'lists') return isDeviceOnlyList(r as unknown as List);
  if (kind === 'tasks') return taskInDeviceOnlyList(r as unknown as Task, lists);
  if (kind === 'focusSessions') {
    const taskId = r.taskId;
    if (typeof taskId !== 'string') return false;
    return taskInDeviceOnlyList(
      tasks.find((t) => t.id === taskId),
      lists,
    );
  }
  return false;
}

/** True when live tasks carry the tag and every one of them sits in a device-only list. */
export function isDeviceOnlyTag(tag: Pick<Tag, 'name'>, tasks: readonly Task[], lists: readonly List[]): boolean {
  let carried = false;
  for (const task of tasks) {
    if (task.deleted || !Array.isArray(task.tags) || !task.tags.includes(tag.name)) continue;
    carried = true;
    if (!taskInDeviceOnlyList(task, lists)) return false;
  }
  return carried;
}

/** Line ends "\n", spaces collapsed per line, lines trimmed, at most one blank line, cut to 1,000. */
export function cleanDayNote(text: string): string {
  const cleaned = String(text ?? '')
    .replace(/\r\n?/g, '\n')
    .split('\n')
    .map((line) => line.replace(/[ \t]+/g, ' ').trim())
    .join('\n')
    .replace(/\n{3,}/g, '\n\n')
    .trim();
  return cutText(cleaned, DAY_NOTE_MAX);
}

/** The live note's text of a day, or the empty text. */
export function dayNoteFor(notes: readonly DayNote[], date: string): string {
  const note = notes.find((n) => n.date === date && !n.deleted);
  return note ? note.text : '';
}
