import { normalizeTagName, type Priority } from '../../model';

/** The priority after a press of the priority button: 0 → 1 → 2 → 3 → 0. */
export function nextPriority(priority: Priority): Priority {
  return ((priority + 1) % 4) as Priority;
}

/** The tags typed in a field: split at commas and white space, without "#", each once. */
export function typedTags(text: string): string[] {
  return [...new Set(text.split(/[\s,]+/).map(normalizeTagName).filter((name) => name !== ''))];
}

/** The task's tags with the new ones added at the end, none twice. */
export function withTags(tags: readonly string[], added: readonly string[]): string[] {
  const have = new Set(tags);
  return [...tags, ...added.filter((name) => !have.has(name))];
}

/** A subtask or task title as edited: a blank one keeps the previous title. */
export function committedTitle(previous: string, typed: string): string {
  const trimmed = typed.trim();
  return trimmed === '' ? previous : trimmed;
}

export const ESTIMATE_MINUTES: readonly (number | null)[] = [null, 15, 30, 45, 60, 90, 120, 240];
