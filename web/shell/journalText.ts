import { formatWeekdayDate } from '../model';

export interface SnippetPart {
  readonly text: string;
  readonly match: boolean;
}

/** A snippet cut into plain runs and the runs that match the query (ignoring case), for marking. */
export function markedParts(snippet: string, query: string): SnippetPart[] {
  const q = query.trim().toLowerCase();
  if (q === '') return [{ text: snippet, match: false }];
  const lower = snippet.toLowerCase();
  const parts: SnippetPart[] = [];
  let from = 0;
  for (let at = lower.indexOf(q); at >= 0; at = lower.indexOf(q, at + q.length)) {
    if (at > from) parts.push({ text: snippet.slice(from, at), match: false });
    parts.push({ text: snippet.slice(at, at + q.length), match: true });
    from = at + q.length;
  }
  if (from < snippet.length) parts.push({ text: snippet.slice(from), match: false });
  return parts;
}

/** A journal entry's date: weekday, day and month, with the year only when it is not this year's. */
export function journalDate(day: string, today: string): string {
  const text = formatWeekdayDate(day);
  return day.slice(0, 4) === today.slice(0, 4) ? text : `${text} ${day.slice(0, 4)}`;
}
