// The reading state of parseTaskInput and the markers that mean the same in every language: tags
// (#), a list (~), a priority (!) and the text no step may read (links, phrases kept as text).
import { fill, typedSpan } from './workText';
import type { WorkText } from './workText';

export type MatchKind = 'tag' | 'list' | 'estimate' | 'target' | 'priority' | 'recurrence' | 'date' | 'deadline';

export interface ParseMatch {
  readonly kind: MatchKind;
  readonly start: number;
  readonly end: number;
  readonly text: string;
}

/** Stands in for text no step may read (links, phrases kept as text). */
export const PROTECT = '\uE000';
export const B = '(?<![\\p{L}\\p{N}])';
export const E = '(?![\\p{L}\\p{N}])';
export const S = '\\s{1,24}';

export function escapeRe(s: string): string {
  return s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

/** The text being read and the pieces recognised in it so far. */
export class Parse {
  readonly w: WorkText;
  readonly matches: ParseMatch[] = [];
  constructor(w: WorkText) {
    this.w = w;
  }
  get text(): string {
    return this.w.text;
  }
  /**
   * Records a recognised piece (working positions) and blanks it. A trailing comma belongs to
   * the sentence, not the piece: the title keeps it after the word before the piece.
   */
  take(kind: MatchKind, start: number, end: number): void {
    while (end > start && /[\s,]/.test(this.w.text[end - 1]!)) end--;
    const [s, e] = typedSpan(this.w, start, end);
    this.matches.push({ kind, start: s, end: e, text: this.w.typed.slice(s, e) });
    fill(this.w, start, end, ' ');
  }
}

const URL = /(?:https?:\/\/|www\.)[^\s<>"']*/giu;

/** Blanks the phrases kept as text and the links, so that no later step reads them. */
export function protect(p: Parse, keepAsText: readonly string[]): void {
  const spans: [number, number][] = [];
  for (const phrase of keepAsText) {
    const t = phrase.normalize('NFC');
    if (!t.trim()) continue;
    const re = new RegExp(escapeRe(t), 'giu');
    for (let m = re.exec(p.text); m; m = re.exec(p.text)) spans.push([m.index, m.index + m[0].length]);
  }
  URL.lastIndex = 0;
  for (let m = URL.exec(p.text); m; m = URL.exec(p.text)) spans.push([m.index, m.index + m[0].length]);
  for (const [s, e] of spans) fill(p.w, s, e, PROTECT);
}

export function readTags(p: Parse, tags: string[]): void {
  const re = /(?<=^|\s)#[\p{L}\p{N}_]+/gu;
  for (const m of [...p.text.matchAll(re)]) {
    const name = m[0].slice(1);
    if (!/\p{L}/u.test(name)) continue;
    const lower = name.toLowerCase();
    if (!tags.includes(lower)) tags.push(lower);
    p.take('tag', m.index, m.index + m[0].length);
  }
}

export function readList(p: Parse, knownLists: readonly string[]): string | null {
  const m = /(?<=^|\s)~(?:"([^"\n]{1,200})"|([\p{L}\p{N}_]+))/u.exec(p.text);
  if (!m) return null;
  const typed = (m[1] ?? m[2]!).trim();
  p.take('list', m.index, m.index + m[0].length);
  if (!typed) return null;
  const lower = typed.toLowerCase();
  const exact = knownLists.find((n) => n.toLowerCase() === lower);
  if (exact !== undefined) return exact;
  const prefix = knownLists.find((n) => n.toLowerCase().startsWith(lower));
  return prefix ?? typed;
}

export function readPriority(p: Parse): 0 | 1 | 2 | 3 {
  const m = /(?<=^|\s)!(high|hi|h|medium|med|m|low|l|1|2|3)(?![\p{L}\p{N}])/iu.exec(p.text);
  if (m) {
    const w = m[1]!.toLowerCase();
    p.take('priority', m.index, m.index + m[0].length);
    if (w === '3' || w.startsWith('h')) return 3;
    if (w === '2' || w.startsWith('m')) return 2;
    return 1;
  }
  const end = /(?<=^|\s)(!{1,3})\s*$/u.exec(p.text);
  if (!end) return 0;
  p.take('priority', end.index, end.index + end[1]!.length);
  return end[1]!.length as 1 | 2 | 3;
}
