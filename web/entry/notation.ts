// A small phrase notation for the language tables, compiled to regular expressions.
//
//   words     stand for themselves (matched ignoring case)
//   a, b      alternatives at the top level of a column
//   (a/b)     alternatives inside a phrase
//   [x]       an optional part
//   {á,a}     interchangeable letters (or short strings)
//   ' '       white space (bounded, so blanked pieces between words still join)
//   N H MM YYYY NUM DAY MONTH UNIT   placeholders, each a capture group
//
// Every construct produces at most one bounded quantifier, and alternatives are literal words, so the
// compiled expressions cannot backtrack catastrophically.

export type Slot = 'N' | 'N3' | 'H' | 'MM' | 'YYYY' | 'NUM' | 'DAY' | 'MONTH' | 'UNIT';

export interface Phrase {
  readonly source: string;
  /** The placeholders, in the order of their capture groups. */
  readonly slots: readonly Slot[];
}

export const SP = '\\s{1,24}';
export const SP0 = '\\s{0,24}';
const WORD_CHAR = '[\\p{L}\\p{N}]';
export const BEFORE = `(?<!${WORD_CHAR})`;
export const AFTER = `(?!${WORD_CHAR})`;

const SLOT_NAMES: readonly Slot[] = ['YYYY', 'UNIT', 'MONTH', 'NUM', 'DAY', 'MM', 'N3', 'N', 'H'];

/** Splits at a separator that stands outside every bracket. */
export function splitTop(text: string, sep: string): string[] {
  const out: string[] = [];
  let depth = 0;
  let cur = '';
  for (let i = 0; i < text.length; i++) {
    const ch = text[i]!;
    if (ch === '(' || ch === '[' || ch === '{') depth++;
    else if (ch === ')' || ch === ']' || ch === '}') depth--;
    if (depth === 0 && text.startsWith(sep, i)) {
      out.push(cur);
      cur = '';
      i += sep.length - 1;
      continue;
    }
    cur += ch;
  }
  out.push(cur);
  return out.map((s) => s.trim()).filter((s) => s.length > 0);
}

function escapeChar(ch: string): string {
  if (ch === "'" || ch === '’') return "['’]";
  return /[.*+?^$|\\/]/.test(ch) ? `\\${ch}` : ch;
}

/** Placeholder sub-expressions supplied by the language being compiled. */
export interface SlotSources {
  readonly NUM?: string;
  readonly DAY?: string;
  readonly MONTH?: string;
  readonly UNIT?: string;
}

const DIGIT_SLOTS: Partial<Record<Slot, string>> = {
  N: '\\d{1,2}',
  N3: '\\d{1,3}',
  H: '\\d{1,2}',
  MM: '\\d{2}',
  YYYY: '\\d{4}',
};

/** Compiles one phrase (no top-level commas) to a regular-expression source. */
export function compilePhrase(text: string, sources: SlotSources = {}): Phrase {
  const slots: Slot[] = [];
  let out = '';
  let i = 0;
  const parenStack: string[] = [];
  while (i < text.length) {
    const ch = text[i]!;
    const slot = SLOT_NAMES.find((s) => text.startsWith(s, i) && !/[A-Za-z]/.test(text[i + s.length] ?? ''));
    if (slot && !/[a-z]/.test(text[i - 1] ?? '')) {
      const src = DIGIT_SLOTS[slot] ?? sources[slot as keyof SlotSources];
      if (src === undefined) throw new Error(`no source for ${slot}`);
      out += `(${src})`;
      slots.push(slot);
      i += slot.length;
      continue;
    }
    if (ch === '{') {
      const close = text.indexOf('}', i);
      const alts = text.slice(i + 1, close).split(',');
      out += `(?:${alts.map((a) => [...a].map(escapeChar).join('')).join('|')})`;
      i = close + 1;
      continue;
    }
    if (ch === '[') {
      out += '(?:';
      parenStack.push(']');
    } else if (ch === ']') {
      out += ')?';
      parenStack.pop();
    } else if (ch === '(') {
      out += '(?:';
      parenStack.push(')');
    } else if (ch === ')') {
      out += ')';
      parenStack.pop();
    } else if (ch === '/' && parenStack.length > 0) {
      out += '|';
    } else if (ch === ' ') {
      out += SP;
      while (text[i + 1] === ' ') i++;
    } else {
      out += escapeChar(ch);
    }
    i++;
  }
  return { source: out, slots };
}

/** A column: comma-separated phrases, compiled to one alternation (longest phrases first). */
export function compileList(column: string, sources: SlotSources = {}): string {
  const phrases = splitTop(column, ',').sort((a, b) => b.length - a.length);
  if (phrases.length === 0) return '(?!)';
  return `(?:${phrases.map((p) => compilePhrase(p, sources).source).join('|')})`;
}

/** A regular expression over a column with word boundaries on both sides. */
export function wordRegex(source: string, flags = 'giu'): RegExp {
  return new RegExp(`${BEFORE}(?:${source})${AFTER}`, flags);
}
