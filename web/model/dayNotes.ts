import type { DayNote } from './records';

function written(notes: Iterable<DayNote>): DayNote[] {
  const out: DayNote[] = [];
  for (const n of notes) if (!n.deleted && n.text.trim() !== '') out.push(n);
  return out;
}

const oldestFirst = (a: DayNote, b: DayNote) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0);

/** Live, non-empty notes of the days from `from` to `to`, oldest first. */
export function dayNotesBetween(notes: Iterable<DayNote>, from: string, to: string): DayNote[] {
  return written(notes)
    .filter((n) => n.date >= from && n.date <= to)
    .sort(oldestFirst);
}

/** Every live, non-empty note, newest first. */
export function allDayNotes(notes: Iterable<DayNote>): DayNote[] {
  return written(notes).sort(oldestFirst).reverse();
}

/** Notes grouped by year and month ("YYYY-MM"), newest first. */
export function dayNotesByMonth(notes: Iterable<DayNote>): { month: string; notes: DayNote[] }[] {
  const out: { month: string; notes: DayNote[] }[] = [];
  for (const note of allDayNotes(notes)) {
    const month = note.date.slice(0, 7);
    const last = out.at(-1);
    if (last?.month === month) last.notes.push(note);
    else out.push({ month, notes: [note] });
  }
  return out;
}

/**
 * Where the query (trimmed, ignoring case) occurs in the text, as [start, end) in the text itself.
 * Lower-casing can change a string's length ("İ" becomes two characters), so a place found in the
 * lower-cased text is carried back to the letters of the text that produced it.
 */
export function foldedMatches(text: string, query: string): [number, number][] {
  const q = query.trim().toLowerCase();
  if (q === '') return [];
  const lower = text.toLowerCase();
  const starts: number[] = [];
  const ends: number[] = [];
  let i = 0;
  for (const ch of text) {
    for (let k = ch.toLowerCase().length; k > 0; k--) {
      starts.push(i);
      ends.push(i + ch.length);
    }
    i += ch.length;
  }
  // Letter by letter gives the whole text's length in every case but the rarest; then no mapping.
  const mapped = starts.length === lower.length;
  const out: [number, number][] = [];
  for (let at = lower.indexOf(q); at >= 0; at = lower.indexOf(q, at + q.length)) {
    const span: [number, number] = mapped ? [starts[at]!, ends[at + q.length - 1]!] : [at, Math.min(text.length, at + q.length)];
    const last = out.at(-1);
    if (!last || span[0] >= last[1]) out.push(span);
  }
  return out;
}

export function searchDayNotes(notes: Iterable<DayNote>, query: string): DayNote[] {
  const q = query.trim().toLowerCase();
  if (q === '') return [];
  return allDayNotes(notes).filter((n) => n.text.toLowerCase().includes(q));
}

function cutAtWord(text: string, width: number): string {
  if (text.length <= width) return text;
  const cut = text.slice(0, width);
  const space = cut.lastIndexOf(' ');
  return `${(space > width / 2 ? cut.slice(0, space) : cut).trimEnd()}…`;
}

/** A short piece of a note around the first match of the query. */
export function dayNoteSnippet(text: string, query: string, width = 140): string {
  const flat = text.replace(/\s+/g, ' ').trim();
  const first = foldedMatches(flat, query)[0];
  if (!first) return cutAtWord(flat, width);
  const [at, matchEnd] = first;
  let start = Math.max(0, at - Math.max(0, Math.floor((width - (matchEnd - at)) / 3)));
  if (start > 0) {
    const nextWord = flat.indexOf(' ', start - 1) + 1;
    if (nextWord > 0 && nextWord < at) start = nextWord;
  }
  const end = Math.max(matchEnd, start + width);
  let tail = flat.slice(start, end);
  if (end < flat.length) {
    const space = tail.lastIndexOf(' ');
    if (space > matchEnd - start) tail = tail.slice(0, space);
    tail = `${tail.trimEnd()}…`;
  }
  return `${start > 0 ? '…' : ''}${tail}`;
}
