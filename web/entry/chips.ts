// What the add field works out while the user types: the token under the caret and what to suggest
// for it, the chips of the parse, and where an added task lands. Pure, so typing sessions can be
// checked without a page.
import { t } from '../i18n';
import {
  PRIORITY_LABEL,
  addDays,
  describeRecurrence,
  formatDue,
  formatDuration,
  smartListDefaultDate,
  suggestTags,
  todayStr,
  withUnit,
  type Due,
  type List,
  type Recurrence,
  type TaskIndex,
  type View,
} from '../model';
import type { MatchKind, ParsedTaskInput } from './parseTaskInput';

/** While fewer tasks than this exist, the add field shows an example sentence. */
export const QUICK_ADD_EXAMPLE_UNTIL = 10;

/**
 * How many tasks the user has made, as far as the placeholder asks: the open tasks alone once they
 * reach the example's end, the done ones added only below it. The add field asks after every change;
 * nothing else reads the done tasks then, and their count, told from where they were last sorted,
 * ends in sorting them afresh from every task once enough changes come between (every other batch
 * of a large import).
 */
export function tasksMadeForPlaceholder(index: Pick<TaskIndex, 'openCount' | 'doneCount'>): number {
  const open = index.openCount;
  return open >= QUICK_ADD_EXAMPLE_UNTIL ? open : open + index.doneCount;
}

/** The placeholder of an add field for a view, given how many tasks the user has made. */
export function quickAddPlaceholder(view: View, tasksMade: number, options: { readonly short?: boolean } = {}): string {
  if (tasksMade < QUICK_ADD_EXAMPLE_UNTIL) return t(options.short ? 'quickAdd.tryShort' : 'quickAdd.addATaskExample');
  if (view.kind === 'smart' && view.id === 'today') return t(options.short ? 'quickAdd.todayShort' : 'quickAdd.whatWouldYouLikeToDoToday');
  return t('quickAdd.addATask');
}

export type TokenKind = 'tag' | 'list' | 'priority';

export interface Token {
  readonly kind: TokenKind;
  /** Index of the "#", "~" or "!" in the text. */
  readonly start: number;
  /** What follows the sign up to the caret (for a quoted list name, without the quote). */
  readonly partial: string;
}

const TOKEN_PATTERNS: readonly { kind: TokenKind; re: RegExp }[] = [
  { kind: 'tag', re: /(?:^|\s)#([\p{L}\p{N}_]*)$/u },
  { kind: 'list', re: /(?:^|\s)~(?:"([^"]*)|([\p{L}\p{N}_]*))$/u },
  { kind: 'priority', re: /(?:^|\s)[!！](\p{L}*)$/u },
];

/** The tag, list or priority token that ends at the caret, if any. */
export function tokenAt(text: string, caret: number): Token | null {
  const before = text.slice(0, caret);
  for (const { kind, re } of TOKEN_PATTERNS) {
    const m = re.exec(before);
    if (!m) continue;
    const partial = m[1] ?? m[2] ?? '';
    const signAt = m.index + (m[0].length - m[0].trimStart().length);
    return { kind, start: signAt, partial };
  }
  return null;
}

export interface Suggestion {
  readonly key: string;
  readonly label: string;
  readonly insert: string;
  readonly create?: 'tag' | 'list';
  readonly color?: string;
  readonly priority?: 1 | 2 | 3;
  readonly hint?: string;
}

export interface SuggestionSource {
  readonly tagNames: readonly string[];
  readonly lists: readonly Pick<List, 'id' | 'name' | 'color'>[];
}

const BARE_NAME = /^[\p{L}\p{N}_]+$/u;

/** "~" and the list name, quoted unless the name is a single word (or holds a quote itself). */
export function listInsert(name: string): string {
  return BARE_NAME.test(name) || name.includes('"') ? `~${name}` : `~"${name}"`;
}

const PRIORITIES: readonly { value: 1 | 2 | 3; word: string }[] = [
  { value: 3, word: 'high' },
  { value: 2, word: 'medium' },
  { value: 1, word: 'low' },
];

export function suggestionsFor(token: Token, source: SuggestionSource): Suggestion[] {
  const partial = token.partial;
  if (token.kind === 'tag') {
    const names = suggestTags(partial, source.tagNames, 6);
    const out: Suggestion[] = names.map((name) => ({ key: `#${name}`, label: `#${name}`, insert: `#${name}` }));
    if (partial !== '' && !names.includes(partial.toLowerCase())) out.push({ key: '#new', label: t('quickAdd.create', { name: partial }), insert: `#${partial}`, create: 'tag' });
    return out;
  }
  if (token.kind === 'list') {
    const lower = partial.toLowerCase();
    const starts = source.lists.filter((l) => l.name.toLowerCase().startsWith(lower));
    const contains = lower === '' ? [] : source.lists.filter((l) => !l.name.toLowerCase().startsWith(lower) && l.name.toLowerCase().includes(lower));
    const out: Suggestion[] = [...starts, ...contains].slice(0, 6).map((l) => ({ key: `~${l.id}`, label: l.name, insert: listInsert(l.name), color: l.color }));
    const trimmed = partial.trim();
    if (trimmed !== '' && starts.length === 0) out.push({ key: '~new', label: t('quickAdd.createList', { name: trimmed }), insert: listInsert(trimmed), create: 'list' });
    return out;
  }
  const lower = partial.toLowerCase();
  return PRIORITIES.filter(({ value, word }) => lower === '' || word.startsWith(lower) || t(PRIORITY_LABEL[value]).toLowerCase().startsWith(lower)).map(({ value, word }) => ({
    key: `!${word}`,
    label: t(PRIORITY_LABEL[value]),
    insert: `!${word}`,
    priority: value,
    hint: `!${word}`,
  }));
}

/** The text and caret after a pick: the token replaced by the insert and one space. */
export function applySuggestion(text: string, caret: number, token: Token, insert: string): { text: string; caret: number } {
  const head = `${text.slice(0, token.start)}${insert} `;
  return { text: head + text.slice(caret), caret: head.length };
}

export type ChipKind = 'title' | 'due' | 'deadline' | 'repeat' | 'list' | 'tag' | 'target' | 'estimate' | 'priority';

export interface Chip {
  readonly kind: ChipKind;
  readonly key: string;
  readonly text: string;
  /** The match kind whose texts "Keep as text" leaves in the title. */
  readonly undo?: Extract<MatchKind, 'date' | 'deadline'>;
  readonly hint?: string;
  /** The title chip when the title is empty. */
  readonly untitled?: boolean;
}

/** Whether the parse read anything beyond the title, which is when chips show. */
export function hasChips(parsed: ParsedTaskInput, repeat: Recurrence | null): boolean {
  return (
    parsed.due !== null ||
    parsed.deadline !== null ||
    repeat !== null ||
    parsed.tags.length > 0 ||
    parsed.listName !== null ||
    parsed.priority > 0 ||
    parsed.target !== null ||
    parsed.estimateMinutes !== null
  );
}

/** The chips of a parse, in the order they show. `repeat` is the one in force (picked or parsed). */
export function chipsOf(parsed: ParsedTaskInput, repeat: Recurrence | null, lists: readonly Pick<List, 'name'>[], now: number): Chip[] {
  if (!hasChips(parsed, repeat)) return [];
  const chips: Chip[] = [parsed.title ? { kind: 'title', key: 'title', text: parsed.title } : { kind: 'title', key: 'title', text: t('quickAdd.untitled'), untitled: true }];
  if (parsed.due) chips.push({ kind: 'due', key: 'due', text: formatDue(parsed.due, { now }), undo: 'date' });
  if (parsed.deadline)
    chips.push({ kind: 'deadline', key: 'deadline', text: t('quickAdd.deadlineChip', { due: formatDue(parsed.deadline, { now }) }), undo: 'deadline', hint: t('quickAdd.deadlineHint') });
  if (repeat) chips.push({ kind: 'repeat', key: 'repeat', text: describeRecurrence(repeat, now, parsed.due?.date ?? null) });
  if (parsed.listName !== null) {
    const lower = parsed.listName.toLowerCase();
    const found = lists.find((l) => l.name.toLowerCase() === lower);
    chips.push({ kind: 'list', key: 'list', text: found ? found.name : t('quickAdd.newListName', { name: parsed.listName }) });
  }
  for (const tag of parsed.tags) chips.push({ kind: 'tag', key: `tag:${tag}`, text: `#${tag}` });
  if (parsed.target !== null) chips.push({ kind: 'target', key: 'target', text: withUnit(parsed.target, parsed.targetUnit) });
  if (parsed.estimateMinutes !== null) chips.push({ kind: 'estimate', key: 'estimate', text: t('quickAdd.estimateChip', { duration: formatDuration(parsed.estimateMinutes) }) });
  if (parsed.priority > 0) chips.push({ kind: 'priority', key: 'priority', text: t(PRIORITY_LABEL[parsed.priority]) });
  return chips;
}

/** The phrases to keep as text after undoing a chip: every match of that kind is added once. */
export function keepingAsText(keep: readonly string[], parsed: ParsedTaskInput, kind: 'date' | 'deadline'): string[] {
  const out = [...keep];
  for (const m of parsed.matches) if (m.kind === kind && !out.includes(m.text)) out.push(m.text);
  return out;
}

/** The due an added task gets: the built one, else the smart view's day, else today with a repeat. */
export function dueOnAdd(built: Due | null, view: View, repeat: Recurrence | null, now: number): Due | null {
  if (built) return built;
  const day = view.kind === 'smart' ? smartListDefaultDate(view.id, now) : null;
  if (day) return { date: day, time: null };
  return repeat ? { date: todayStr(now), time: null } : null;
}

/** Whether a task just added will be missing from the smart view it was typed into. */
export function hiddenFromView(view: View, task: { readonly due: Due | null; readonly listId: string | null }, now: number): boolean {
  if (view.kind !== 'smart') return false;
  const today = todayStr(now);
  if (view.id === 'today') return !task.due || task.due.date > today;
  if (view.id === 'tomorrow') return task.due?.date !== addDays(today, 1);
  if (view.id === 'inbox') return task.listId !== null;
  return false;
}
