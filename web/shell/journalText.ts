import { foldedMatches, formatWeekdayDate } from '../model';

export interface SnippetPart {
  readonly text: string;
  readonly match: boolean;
}

/** A snippet cut into plain runs and the runs that match the query (ignoring case), for marking. */
export function markedParts(snippet: string, query: string): SnippetPart[] {
  const parts: SnippetPart[] = [];
  let from = 0;
  for (const [at, end] of foldedMatches(snippet, query)) {
    if (at > from) parts.push({ text: snippet.slice(from, at), match: false });
    parts.push({ text: snippet.slice(at, end), match: true });
    from = end;
  }
  if (from < snippet.length || parts.length === 0) parts.push({ text: snippet.slice(from), match: false });
  return parts;
}

/** A journal entry's date: weekday, day and month, with the year only when it is not this year's. */
export function journalDate(day: string, today: string): string {
  const text = formatWeekdayDate(day);
  return day.slice(0, 4) === today.slice(0, 4) ? text : `${text} ${day.slice(0, 4)}`;
}
