import { EN_MESSAGES } from './locales/en';
import { pluralRulesFor, type PluralRule } from './plural';
import type { Message, MessageValues, TranslationTable } from './types';

interface LocaleState {
  language: string;
  table: TranslationTable;
  plural: PluralRule;
  generation: number;
}

const state: LocaleState = {
  language: 'en',
  table: EN_MESSAGES,
  plural: pluralRulesFor('en'),
  generation: 0,
};

// One formatter per language, null where the platform cannot format for the tag; built once
// because `formatNumber` runs per row per render.
const numberFormats = new Map<string, Intl.NumberFormat | null>();

function numberFormatFor(tag: string): Intl.NumberFormat | null {
  let format = numberFormats.get(tag);
  if (format === undefined) {
    try {
      format = Intl.NumberFormat.supportedLocalesOf([tag]).length > 0 ? new Intl.NumberFormat(tag) : null;
    } catch {
      format = null;
    }
    numberFormats.set(tag, format);
  }
  return format;
}

const listeners = new Set<() => void>();

const PLACEHOLDER = /\{(\w+)\}/g;

// "{unit}" and "{hintUnit}" take one neighbouring space with them when empty, so that
// "Aim for {target} {unit}" never ends in a stray space.
const VANISHING = (['unit', 'hintUnit'] as const).map((name) => ({
  name,
  afterSpace: new RegExp(`[ \\u00A0\\u202F]\\{${name}\\}`, 'g'),
  atStart: new RegExp(`^\\{${name}\\}[ \\u00A0\\u202F]`),
}));

function lookup(key: string): Message | undefined {
  if (Object.hasOwn(state.table, key)) return state.table[key];
  return Object.hasOwn(EN_MESSAGES, key) ? EN_MESSAGES[key] : undefined;
}

function chooseForm(entry: Message | undefined, count: number): string {
  if (entry === undefined) return '';
  if (typeof entry === 'string') return entry;
  if (count === 0 && entry.zero !== undefined) return entry.zero;
  const form = state.plural(count);
  const text = form === 'one' || form === 'many' || form === 'zero' ? entry[form] : undefined;
  return text ?? entry.other;
}

/** The text of a key in the active language (else English, else ""), with its placeholders filled. */
export function t(key: string, values?: MessageValues): string {
  const count = values?.count;
  let text = chooseForm(lookup(key), count === undefined || count === null ? 0 : Number(count));
  if (!values) return text;
  for (const { name, afterSpace, atStart } of VANISHING) {
    if (values[name] === '') text = text.replace(afterSpace, '').replace(atStart, '');
  }
  // One pass: a value that itself holds "{count}" (a task title, say) is never expanded again.
  return text.replace(PLACEHOLDER, (whole, name: string) => {
    const value = Object.hasOwn(values, name) ? values[name] : undefined;
    return value === undefined ? whole : String(value);
  });
}

/**
 * The pieces of a message whose placeholders hold values of any kind (links, buttons, emphasis):
 * text pieces and the values themselves, in order, without empty text pieces.
 */
export function tParts<V>(key: string, values: Readonly<Record<string, V>>): Array<string | V> {
  const count: unknown = values.count;
  const text = chooseForm(lookup(key), typeof count === 'number' ? count : 0);
  const pieces: Array<string | V> = [];
  let last = 0;
  for (const match of text.matchAll(PLACEHOLDER)) {
    const name = match[1] ?? '';
    if (!Object.hasOwn(values, name)) continue;
    const start = match.index ?? 0;
    if (start > last) pieces.push(text.slice(last, start));
    pieces.push(values[name] as V);
    last = start + match[0].length;
  }
  if (last < text.length) pieces.push(text.slice(last));
  return pieces;
}

/** The active language tag. */
export function getLocale(): string {
  return state.language;
}

/** The active language's table, for a worker that writes texts in the page's language. */
export function getLocaleTable(): TranslationTable {
  return state.table;
}

/** Grows by 1 on every switch of language; `lazily` rebuilds when it changes. */
export function localeGeneration(): number {
  return state.generation;
}

/** A number written for the active language; the plain number when the platform cannot. */
export function formatNumber(n: number): string {
  const format = numberFormatFor(state.language);
  return format ? format.format(n) : String(n);
}

/** Makes a table active for a tag and tells every listener. */
export function setLocale(tag: string, table: TranslationTable): void {
  state.language = tag;
  state.table = table;
  state.plural = pluralRulesFor(tag);
  state.generation += 1;
  for (const listener of [...listeners]) listener();
}

/** Registers a function called after every switch of language; returns its remover. */
export function onLocaleChange(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}
