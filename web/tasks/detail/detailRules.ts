import { formatTimeRange, normalizeTagName, type Priority } from '../../model';

/** "09:00" and 90 minutes as the start, an en dash and the end in the user's clock (wrapping past midnight). */
export function formatTimeSpan(time: string, minutes: number): string {
  return formatTimeRange(time, minutes);
}

/** The priority after a press of the priority button: 0 → 1 → 2 → 3 → 0. */
export function nextPriority(priority: Priority): Priority {
  return ((priority + 1) % 4) as Priority;
}

/** The tags typed in a field: split at commas and white space, without "#", each once. */
export function typedTags(text: string): string[] {
  return [
    ...new Set(
      text
        .split(/[\s,]+/)
        .map(normalizeTagName)
        .filter((name) => name !== ''),
    ),
  ];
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

/** Reminder presets of a timed due, in minutes before it. */
export const TIMED_REMINDERS: readonly number[] = [0, 10, 30, 60, 1440];
/** Reminder presets of an all-day due, in days before it (at 09:00). */
export const ALL_DAY_REMINDER_DAYS: readonly number[] = [0, 1, 2, 7];
/** The days-before choices of a custom all-day reminder. */
export const CUSTOM_REMINDER_DAYS: readonly number[] = [0, 1, 2, 3, 4, 5, 6, 7, 14];
export { CUSTOM_MINUTES_MAX, customMinutes } from '../../ui';

/** The reminders with one more, each once and in ascending order. */
export function withReminder(reminders: readonly number[], minutes: number): number[] {
  return [...new Set([...reminders, minutes])].sort((a, b) => a - b);
}

export const AFTER_OPTIONS_MAX = 8;

export type AfterOption = { readonly kind: 'task'; readonly id: string; readonly title: string } | { readonly kind: 'add'; readonly title: string };

/** The wait-for picker's options: the candidates, then adding the typed title unless one matches it exactly. */
export function afterOptions(candidates: readonly { id: string; title: string }[], query: string): AfterOption[] {
  const typed = query.trim();
  const options: AfterOption[] = candidates.slice(0, AFTER_OPTIONS_MAX).map((c) => ({ kind: 'task', id: c.id, title: c.title }));
  const exact = candidates.some((c) => c.title.trim().toLowerCase() === typed.toLowerCase());
  if (typed !== '' && !exact) options.push({ kind: 'add', title: typed });
  return options;
}

/** The highlight moved by the arrow keys, wrapping at both ends. */
export function movedHighlight(index: number, by: number, count: number): number {
  return count === 0 ? 0 : (((index + by) % count) + count) % count;
}

/** The ids with one moved to stand where another stood (or to the end for null). */
export function movedBefore(ids: readonly string[], id: string, target: string | null): string[] {
  if (id === target || !ids.includes(id)) return [...ids];
  const rest = ids.filter((x) => x !== id);
  const at = target === null ? rest.length : rest.indexOf(target);
  if (at < 0) return [...ids];
  const from = ids.indexOf(id);
  // Dropped on a later item, it lands after that item.
  const place = target !== null && from < ids.indexOf(target) ? at + 1 : at;
  return [...rest.slice(0, place), id, ...rest.slice(place)];
}
