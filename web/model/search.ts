import { addDays, addMonths, dayOfMonth, startOfWeek, toDateStr, yearOf } from './days';
import type { Subtask, Task } from './records';
import { byCompletionNewest } from './taskIndex';

// Searches and saved filters test the same records over and over; the lower-cased text of a record
// whose title or notes are not plain ASCII is kept per record (a new record after an edit gets its
// own).
const lowered = new WeakMap<Task, { title: string; notes: string }>();

function lowerOf(task: Task): { title: string; notes: string } {
  let text = lowered.get(task);
  if (!text) {
    text = { title: task.title.toLowerCase(), notes: task.notes ? task.notes.toLowerCase() : '' };
    lowered.set(task, text);
  }
  return text;
}

// Printable ASCII, with tabs and line breaks: most titles, notes and tags.
const PLAIN = /^[\t\n\r -~]*$/;

/** A lower-cased query, and a case-blind expression that finds it in ASCII text. */
interface Needle {
  readonly lower: string;
  readonly caseBlind: RegExp;
}

function needleOf(lower: string): Needle {
  // Without the `u` flag the expression folds only ASCII letters into ASCII: in ASCII text it
  // matches exactly where the lower-cased text holds the query, without making that copy.
  return { lower, caseBlind: new RegExp(lower.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'), 'i') };
}

/** Whether the text, lower-cased, holds the needle. */
function holds(text: string, needle: Needle): boolean {
  return PLAIN.test(text) ? needle.caseBlind.test(text) : text.toLowerCase().includes(needle.lower);
}

/**
 * A test of whether the trimmed query is found, case-blind, in the title, notes, a tag or a
 * subtask's title: the query's forms are worked out once for the many tasks it is tried on.
 */
export function searchMatcher(query: string): (task: Task) => boolean {
  const q = query.trim().toLowerCase();
  if (q === '') return () => false;
  const needle = needleOf(q);
  const tagNeedle = q.startsWith('#') ? needleOf(q.slice(1)) : needle;
  // Made once per query: a search tries a hundred thousand tasks, and a test made per task is
  // garbage per task.
  const inTag = (tag: string) => holds(tag, tagNeedle);
  const inSubtask = (s: Subtask) => holds(s.title, needle);
  return (task) => {
    const notes = task.notes ?? '';
    if (PLAIN.test(task.title) && PLAIN.test(notes)) {
      if (needle.caseBlind.test(task.title) || (notes !== '' && needle.caseBlind.test(notes))) return true;
    } else {
      const text = lowerOf(task);
      if (text.title.includes(q) || text.notes.includes(q)) return true;
    }
    return task.tags.some(inTag) || task.subtasks.some(inSubtask);
  };
}

export const DONE_PERIODS = ['last week', 'this week', 'last month', 'this month', 'last year', 'this year', 'yesterday', 'today'] as const;
export type DonePeriod = (typeof DONE_PERIODS)[number];

const DONE_WORDS = ['completed', 'complete', 'finished', 'finish', 'done', 'ticked off', 'got done', 'did'];

/** The period a query asks about when it asks what was done in it; null for an ordinary search. */
export function doneSearchPeriod(query: string): DonePeriod | null {
  const text = ` ${query
    .toLowerCase()
    .replace(/[^\p{L}\p{N}]+/gu, ' ')
    .trim()} `;
  if (!DONE_WORDS.some((w) => text.includes(` ${w} `))) return null;
  return DONE_PERIODS.find((p) => text.includes(` ${p} `)) ?? null;
}

/** The first and last day of a period, both included. */
export function donePeriodDays(period: DonePeriod, today: string, weekStartsOn = 1): { from: string; to: string } {
  const weekStart = startOfWeek(today, weekStartsOn);
  const monthStart = addDays(today, 1 - dayOfMonth(today));
  const yearStart = `${String(yearOf(today)).padStart(4, '0')}-01-01`;
  switch (period) {
    case 'today':
      return { from: today, to: today };
    case 'yesterday': {
      const day = addDays(today, -1);
      return { from: day, to: day };
    }
    case 'this week':
      return { from: weekStart, to: today };
    case 'last week':
      return { from: addDays(weekStart, -7), to: addDays(weekStart, -1) };
    case 'this month':
      return { from: monthStart, to: today };
    case 'last month':
      return { from: addMonths(monthStart, -1), to: addDays(monthStart, -1) };
    case 'this year':
      return { from: yearStart, to: today };
    case 'last year':
      return { from: `${String(yearOf(today) - 1).padStart(4, '0')}-01-01`, to: addDays(yearStart, -1) };
  }
}

export { byCompletionNewest };

/** Live done tasks completed on a local day from `from` to `to` (both included), newest first. */
export function doneBetween(tasks: Iterable<Task>, from: string, to: string): Task[] {
  const out: Task[] = [];
  for (const t of tasks) {
    if (t.deleted || t.status !== 'done' || t.completedAt == null) continue;
    const day = toDateStr(t.completedAt);
    if (day >= from && day <= to) out.push(t);
  }
  return out.sort(byCompletionNewest);
}
