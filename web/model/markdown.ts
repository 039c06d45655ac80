// Notes are a small Markdown dialect turned into a tree for the views to
// draw; nothing here produces HTML, and only safe links become links.
import { cutText } from './limits';

export type InlineNode =
  { type: 'text'; text: string } | { type: 'code'; text: string } | { type: 'link'; href: string; children: InlineNode[] } | { type: 'bold' | 'strike' | 'italic'; children: InlineNode[] };

export interface NoteListItem {
  inline: InlineNode[];
  checked: boolean | null;
  line: number;
  depth: number;
}

export type NoteBlock =
  | { type: 'paragraph'; inline: InlineNode[] }
  | { type: 'quote'; inline: InlineNode[] }
  | { type: 'heading'; level: 1 | 2 | 3; inline: InlineNode[] }
  | { type: 'rule' }
  | { type: 'code'; text: string }
  | { type: 'list'; ordered: boolean; start: number; items: NoteListItem[] };

export interface TitlePart {
  text: string;
  href?: string;
}

const FENCE = /^\s*```/;
const BLANK = /^\s*$/;
const HEADING = /^(#{1,3}) +(.*)$/;
const RULE = /^\s*([-*_])(?:\s*\1){2,}\s*$/;
const QUOTE = /^\s*>/;
const BULLET = /^(\s*)[-*+] +(?:\[([ xX])\] +)?(.*)$/;
const ORDERED = /^(\s*)(\d{1,9})[.)] +(?:\[([ xX])\] +)?(.*)$/;

function depthOf(indent: string): number {
  let width = 0;
  for (const ch of indent) width += ch === '\t' ? 2 : 1;
  return Math.floor(width / 2);
}

function lines(notes: string): string[] {
  return String(notes ?? '')
    .replace(/\r\n?/g, '\n')
    .split('\n');
}

/** The block tree of a task's notes, in text order. */
export function parseNotes(notes: string): NoteBlock[] {
  const src = lines(notes);
  const blocks: NoteBlock[] = [];
  let para: string[] | null = null;
  let quote: string[] | null = null;

  const endParagraph = () => {
    if (para) blocks.push({ type: 'paragraph', inline: parseInline(para.join('\n')) });
    para = null;
  };
  const endQuote = () => {
    if (quote) blocks.push({ type: 'quote', inline: parseInline(quote.join('\n')) });
    quote = null;
  };

  for (let i = 0; i < src.length; i++) {
    const line = src[i]!;
    if (FENCE.test(line)) {
      endParagraph();
      endQuote();
      const body: string[] = [];
      let j = i + 1;
      while (j < src.length && !FENCE.test(src[j]!)) body.push(src[j++]!);
      blocks.push({ type: 'code', text: body.join('\n') });
      i = j;
      continue;
    }
    if (BLANK.test(line)) {
      endParagraph();
      endQuote();
      continue;
    }
    const heading = HEADING.exec(line);
    if (heading) {
      endParagraph();
      endQuote();
      const text = heading[2]!.replace(/[\s#]+$/, '');
      blocks.push({ type: 'heading', level: heading[1]!.length as 1 | 2 | 3, inline: parseInline(text) });
      continue;
    }
    if (RULE.test(line)) {
      endParagraph();
      endQuote();
      blocks.push({ type: 'rule' });
      continue;
    }
    if (QUOTE.test(line)) {
      endParagraph();
      (quote ??= []).push(line.replace(/^\s*> ?/, ''));
      continue;
    }
    const bullet = BULLET.exec(line);
    const ordered = bullet ? null : ORDERED.exec(line);
    if (bullet || ordered) {
      endParagraph();
      endQuote();
      const isOrdered = !!ordered;
      const indent = (bullet ?? ordered)![1]!;
      const box = bullet ? bullet[2] : ordered![3];
      const text = bullet ? bullet[3]! : ordered![4]!;
      const item: NoteListItem = {
        inline: parseInline(text),
        checked: box === undefined ? null : box !== ' ',
        line: i,
        depth: depthOf(indent),
      };
      const last = blocks[blocks.length - 1];
      if (last && last.type === 'list' && last.ordered === isOrdered) last.items.push(item);
      else blocks.push({ type: 'list', ordered: isOrdered, start: isOrdered ? Number(ordered![2]) : 1, items: [item] });
      continue;
    }
    endQuote();
    (para ??= []).push(line);
  }
  endParagraph();
  endQuote();
  return blocks;
}

const UNSAFE_CHARS = /[\s<>"']/;

/** A link target that is safe to open, or null (script addresses, relative paths…). */
export function safeNoteHref(candidate: string): string | null {
  if (typeof candidate !== 'string') return null;
  const s = candidate.trim();
  if (/^https?:\/\/[^\s<>"']+$/i.test(s)) return s;
  if (/^mailto:[^\s<>"']+@[^\s<>"']+$/i.test(s)) return s;
  if (/^www\./i.test(s) && s.indexOf('.', 4) !== -1 && !UNSAFE_CHARS.test(s)) return `https://${s}`;
  return null;
}

const isSpace = (ch: string | undefined): boolean => ch !== undefined && /\s/.test(ch);
const isWord = (ch: string | undefined): boolean => ch !== undefined && /[\p{L}\p{N}_]/u.test(ch);
const BARE_TRAILING = /[.,;:!?'"]+$/;

function pushText(out: InlineNode[], text: string): void {
  if (text === '') return;
  const last = out[out.length - 1];
  if (last && last.type === 'text') last.text += text;
  else out.push({ type: 'text', text });
}

function appendAll(out: InlineNode[], nodes: InlineNode[]): void {
  for (const n of nodes) {
    if (n.type === 'text') pushText(out, n.text);
    else out.push(n);
  }
}

/** The end (exclusive) of a link target starting at `from`, or -1. */
function targetEnd(s: string, from: number): number {
  let depth = 0;
  for (let k = from; k < s.length; k++) {
    const ch = s[k]!;
    if (/\s/.test(ch)) return -1;
    if (ch === '(') {
      if (++depth > 1) return -1;
    } else if (ch === ')') {
      if (depth === 0) return k > from ? k : -1;
      depth--;
    }
  }
  return -1;
}

function bareLink(s: string, i: number): { end: number; text: string } | null {
  const prev = s[i - 1];
  if (i > 0 && !isSpace(prev) && prev !== '(') return null;
  const head = s.slice(i, i + 8).toLowerCase();
  const kind = head.startsWith('http://') || head.startsWith('https://') ? 'web' : head.startsWith('www.') ? 'www' : head.startsWith('mailto:') ? 'mail' : null;
  if (!kind) return null;
  let end = i;
  while (end < s.length && !/[\s<>()]/.test(s[end]!)) end++;
  const text = s.slice(i, end).replace(BARE_TRAILING, '');
  if (kind === 'www' && text.indexOf('.', 4) === -1) return null;
  if (kind === 'mail' && !text.includes('@')) return null;
  return { end: i + text.length, text };
}

function closingPair(s: string, pair: string, from: number): number {
  let j = s.indexOf(pair, from);
  while (j !== -1 && isSpace(s[j - 1])) j = s.indexOf(pair, j + 1);
  return j;
}

function closingSingle(s: string, c: string, from: number): number {
  for (let j = s.indexOf(c, from); j !== -1; j = s.indexOf(c, j + 1)) {
    if (isSpace(s[j - 1]) || s[j - 1] === c || s[j + 1] === c) continue;
    if (c === '_' && isWord(s[j + 1])) continue;
    return j;
  }
  return -1;
}

/** Inline markup of one text: code, links, bold, strike and italics. */
export function parseInline(text: string): InlineNode[] {
  const s = String(text ?? '');
  const out: InlineNode[] = [];
  let i = 0;
  while (i < s.length) {
    const ch = s[i]!;
    if (ch === '`') {
      const j = s.indexOf('`', i + 2);
      if (j !== -1) {
        out.push({ type: 'code', text: s.slice(i + 1, j) });
        i = j + 1;
        continue;
      }
    }
    if (ch === '[') {
      const close = s.indexOf(']', i + 1);
      if (close !== -1 && s[close + 1] === '(' && !s.slice(i + 1, close).includes('\n')) {
        const end = targetEnd(s, close + 2);
        if (end !== -1) {
          const label = parseInline(s.slice(i + 1, close));
          const href = safeNoteHref(s.slice(close + 2, end));
          if (href !== null) out.push({ type: 'link', href, children: label });
          else appendAll(out, label);
          i = end + 1;
          continue;
        }
      }
    }
    if (ch === 'h' || ch === 'H' || ch === 'w' || ch === 'W' || ch === 'm' || ch === 'M') {
      const link = bareLink(s, i);
      if (link) {
        const href = safeNoteHref(link.text);
        if (href !== null) {
          out.push({ type: 'link', href, children: [{ type: 'text', text: link.text }] });
          i = link.end;
          continue;
        }
      }
    }
    const pair = s.slice(i, i + 2);
    if ((pair === '**' || pair === '__' || pair === '~~') && s[i + 2] !== undefined && !isSpace(s[i + 2])) {
      const j = closingPair(s, pair, i + 3);
      if (j !== -1) {
        out.push({ type: pair === '~~' ? 'strike' : 'bold', children: parseInline(s.slice(i + 2, j)) });
        i = j + 2;
        continue;
      }
    }
    if ((ch === '*' || ch === '_') && s[i + 1] !== undefined && !isSpace(s[i + 1]) && s[i + 1] !== ch) {
      if (ch === '*' || !isWord(s[i - 1])) {
        const j = closingSingle(s, ch, i + 2);
        if (j !== -1) {
          out.push({ type: 'italic', children: parseInline(s.slice(i + 1, j)) });
          i = j + 1;
          continue;
        }
      }
    }
    pushText(out, ch);
    i++;
  }
  return out;
}

const CHECKBOX_LINE = /^(\s*(?:[-*+]|\d{1,9}[.)]) +)\[([ xX])\](?= )/;

/** Flips the checkbox of a checklist line; any other line leaves the notes as they are. */
export function toggleNoteCheckbox(notes: string, line: number): string {
  const src = String(notes ?? '').split('\n');
  const isItem = parseNotes(notes).some((b) => b.type === 'list' && b.items.some((it) => it.line === line && it.checked !== null));
  const text = src[line];
  if (!isItem || text === undefined) return notes;
  const m = CHECKBOX_LINE.exec(text);
  if (!m) return notes;
  src[line] = `${m[1]}[${m[2] === ' ' ? 'x' : ' '}]${text.slice(m[0].length)}`;
  return src.join('\n');
}

/** Ticked and total checklist items. */
export function noteChecklist(notes: string): { done: number; total: number } {
  let done = 0;
  let total = 0;
  for (const block of parseNotes(notes)) {
    if (block.type !== 'list') continue;
    for (const item of block.items) {
      if (item.checked === null) continue;
      total++;
      if (item.checked) done++;
    }
  }
  return { done, total };
}

export function inlinePlainText(nodes: readonly InlineNode[]): string {
  let out = '';
  for (const n of nodes) out += n.type === 'text' || n.type === 'code' ? n.text : inlinePlainText(n.children);
  return out;
}

/** The notes without markup. */
export function notesPlainText(notes: string): string {
  const parts: string[] = [];
  for (const b of parseNotes(notes)) {
    let text = '';
    if (b.type === 'code') text = b.text;
    else if (b.type === 'list') text = b.items.map((it) => inlinePlainText(it.inline)).join('\n');
    else if (b.type !== 'rule') text = inlinePlainText(b.inline);
    if (text !== '') parts.push(text);
  }
  return parts.join('\n');
}

/** One line of the notes for a row: lines joined by " · ", cut with "…". */
export function notesPreview(notes: string, limit = 200): string {
  if (!notes || String(notes).trim() === '') return '';
  const text = notesPlainText(notes)
    .split('\n')
    .map((l) => l.replace(/\s+/g, ' ').trim())
    .filter((l) => l !== '')
    .join(' · ');
  if (text.length <= limit) return text;
  return `${cutText(text, Math.max(0, limit - 1)).trimEnd()}…`;
}

const TITLE_LINK = /(?:https?:\/\/|www\.)[^\s<>"']+/gi;
const TITLE_TRAILING = new Set(['.', ',', ';', ':', '!', '?', ')', ']', '}', '"', "'", '“', '”', '‘', '’', '«', '»', '‹', '›']);

function trimTitleLink(run: string): string {
  let end = run.length;
  while (end > 0) {
    const c = run[end - 1]!;
    if (!TITLE_TRAILING.has(c)) break;
    if (c === ')') {
      const body = run.slice(0, end);
      const opens = body.split('(').length - 1;
      const closes = body.split(')').length - 1;
      if (opens >= closes) break;
    }
    end--;
  }
  return run.slice(0, end);
}

/** A title cut into text and link pieces that together cover it in order. */
export function titleParts(title: string): TitlePart[] {
  const s = String(title ?? '');
  const parts: TitlePart[] = [];
  const text = (t: string) => {
    if (t === '') return;
    const last = parts[parts.length - 1];
    if (last && last.href === undefined) last.text += t;
    else parts.push({ text: t });
  };
  let at = 0;
  for (const m of s.matchAll(TITLE_LINK)) {
    const run = trimTitleLink(m[0]);
    const href = run.length >= 5 ? safeNoteHref(run) : null;
    if (href === null) continue;
    text(s.slice(at, m.index));
    parts.push({ text: run, href });
    at = m.index + run.length;
  }
  text(s.slice(at));
  return parts;
}
