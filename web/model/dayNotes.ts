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
  const q = query.trim().toLowerCase();
  const at = q === '' ? -1 : flat.toLowerCase().indexOf(q);
  if (at < 0) return cutAtWord(flat, width);
  let start = Math.max(0, at - Math.max(0, Math.floor((width - q.length) / 3)));
  if (start > 0) {
    const nextWord = flat.indexOf(' ', start - 1) + 1;
    if (nextWord > 0 && nextWord < at) start = nextWord;
  }
  const matchEnd = at + q.length;
  const end = Math.max(matchEnd, start + width);
  let tail = flat.slice(start, end);
  if (end < flat.length) {
    const space = tail.lastIndexOf(' ');
    if (space > matchEnd - start) tail = tail.slice(0, space);
    tail = `${tail.trimEnd()}…`;
  }
  return `${start > 0 ? '…' : ''}${tail}`;
}
