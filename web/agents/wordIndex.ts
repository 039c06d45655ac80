// The words of every live task, for searches: a search looks up the tasks holding its words
// instead of trying every task. Made once (in steps) and then patched by the tasks each change
// touched, so a search after a write costs the changed tasks, not the store.
import type { Steps, Task } from '../model';
import { taskChanges } from '../model';
import { runStepsInTurns } from '../store';

const WORD = /[\p{L}\p{N}]+/gu;

/** Past this many tasks that may match, a search tries the view's tasks in steps instead. */
export const CANDIDATES_MAX = 5_000;

/**
 * The tasks holding each word; `COMMON` for a word held by more than a search would look through
 * (it stays so until the index is made again: what it would name is never used).
 */
type Postings = Map<string, Task[] | typeof COMMON>;
const COMMON = 0;

/** Tasks read per step while the index is made. */
const STEP = 500;

/**
 * The postings, and the words in order for a query cut at one side: those a part starts (the
 * words sorted) or ends (each word spelled backwards, sorted) are found by a binary search
 * instead of trying every word. Each is sorted when a search first needs it, then kept in order.
 */
interface Words {
  readonly postings: Postings;
  starts: string[] | null;
  ends: string[] | null;
}

/** A word spelled backwards, by UTF-16 units: the ends of words are the starts of these. */
function backwards(word: string): string {
  let out = '';
  for (let i = word.length - 1; i >= 0; i--) out += word[i];
  return out;
}

/** The first place in a sorted array of words not before `word`. */
function firstFrom(sorted: readonly string[], word: string): number {
  let lo = 0;
  let hi = sorted.length;
  while (lo < hi) {
    const mid = (lo + hi) >>> 1;
    if (sorted[mid]! < word) lo = mid + 1;
    else hi = mid;
  }
  return lo;
}

function putSorted(sorted: string[] | null, word: string): void {
  sorted?.splice(firstFrom(sorted, word), 0, word);
}

function takeSorted(sorted: string[] | null, word: string): void {
  const at = sorted ? firstFrom(sorted, word) : -1;
  if (sorted?.[at] === word) sorted.splice(at, 1);
}

/** Each word of a task's texts, a word met twice listed twice. */
function wordsOf(task: Task): string[] {
  const words: string[] = [];
  const read = (text: string) => {
    const found = text.toLowerCase().match(WORD);
    if (found) for (const word of found) words.push(word);
  };
  read(task.title);
  if (task.notes) read(task.notes);
  for (const tag of task.tags) read(tag);
  for (const subtask of task.subtasks) read(subtask.title);
  return words;
}

function put(index: Words, task: Task): void {
  if (task.deleted) return;
  for (const word of wordsOf(task)) {
    const tasks = index.postings.get(word);
    if (tasks === undefined) {
      index.postings.set(word, [task]);
      putSorted(index.starts, word);
      putSorted(index.ends, backwards(word));
    } else if (tasks === COMMON || tasks[tasks.length - 1] === task) continue;
    else if (tasks.length >= CANDIDATES_MAX) index.postings.set(word, COMMON);
    else tasks.push(task);
  }
}

function take(index: Words, task: Task): void {
  if (task.deleted) return;
  for (const word of wordsOf(task)) {
    const tasks = index.postings.get(word);
    if (!tasks) continue;
    const at = tasks.indexOf(task);
    if (at < 0) continue;
    tasks.splice(at, 1);
    if (tasks.length > 0) continue;
    index.postings.delete(word);
    takeSorted(index.starts, word);
    takeSorted(index.ends, backwards(word));
  }
}

const startsOf = (index: Words): string[] => [...index.postings.keys()].sort();
const endsOf = (index: Words): string[] => [...index.postings.keys()].map(backwards).sort();

function* madeInSteps(tasks: ReadonlyMap<string, Task>): Steps<Words> {
  const index: Words = { postings: new Map(), starts: null, ends: null };
  let n = 0;
  for (const task of tasks.values()) {
    put(index, task);
    if (++n % STEP === 0) yield;
  }
  // Each sort is one step: a hundred thousand words take tens of milliseconds.
  yield;
  index.starts = startsOf(index);
  yield;
  index.ends = endsOf(index);
  return index;
}

// One index, for the last tasks map it was brought to: agents read the store as it is now.
let held: { map: ReadonlyMap<string, Task>; index: Words } | null = null;
let making: Promise<void> | null = null;

/**
 * Makes the index, in steps, unless there is one that the changes since tell how to bring to the
 * store as it is now (it is brought up to date when read).
 */
export async function wordIndexReady(tasks: () => ReadonlyMap<string, Task>): Promise<void> {
  while (!held || !wordsFor(tasks())) {
    making ??= (async () => {
      const map = tasks();
      const index = await runStepsInTurns(madeInSteps(map));
      held = { map, index };
    })().finally(() => (making = null));
    await making;
  }
}

/** The index for this tasks map, patched from the last one; null when it has to be made again. */
function wordsFor(map: ReadonlyMap<string, Task>): Words | null {
  if (!held) return null;
  if (held.map === map) return held.index;
  const changes = taskChanges(held.map, map);
  if (!changes) {
    held = null;
    return null;
  }
  for (const change of changes) {
    if (change.before) take(held.index, change.before);
    if (change.after) put(held.index, change.after);
  }
  held.map = map;
  return held.index;
}

/** The parts of a query each match must hold as a whole word, the start of one, its end, or a piece of one. */
interface WordTest {
  readonly part: string;
  readonly holds: (word: string, part: string) => boolean;
}

const isWhole = (word: string, part: string) => word === part;
const isStart = (word: string, part: string) => word.startsWith(part);
const isEnd = (word: string, part: string) => word.endsWith(part);
const isPiece = (word: string, part: string) => word.includes(part);

/**
 * What a lower-cased query asks of a task's words: a word of the query met inside a text is a
 * whole word there when the query goes on at both sides of it, else the end or start of one.
 */
function wordTests(query: string): WordTest[] {
  const found = [...query.matchAll(WORD)];
  return found.map((m, i) => {
    const open = i === 0 && m.index === 0;
    const last = i === found.length - 1 && m.index + m[0].length === query.length;
    return { part: m[0], holds: open && last ? isPiece : open ? isEnd : last ? isStart : isWhole };
  });
}

/** The words of the index that hold a part of a query as the test asks. */
function* wordsHolding(index: Words, test: WordTest): Iterable<string> {
  const { part, holds } = test;
  if (holds === isWhole) {
    yield part;
  } else if (holds === isStart) {
    const starts = (index.starts ??= startsOf(index));
    for (let i = firstFrom(starts, part); i < starts.length && starts[i]!.startsWith(part); i++) yield starts[i]!;
  } else if (holds === isEnd) {
    const ends = (index.ends ??= endsOf(index));
    const back = backwards(part);
    for (let i = firstFrom(ends, back); i < ends.length && ends[i]!.startsWith(back); i++) yield backwards(ends[i]!);
  } else {
    for (const word of index.postings.keys()) if (holds(word, part)) yield word;
  }
}

/**
 * The live tasks that may hold the query, the fewest the words tell (a superset of those that do;
 * every match is still tried in full): null when the query has no word to look up, when every
 * word of it names more tasks than a search looks through, or when the index is not made.
 */
export function searchCandidates(map: ReadonlyMap<string, Task>, query: string): ReadonlySet<Task> | null {
  // A query that starts with # is also met by a tag holding the rest anywhere.
  const tests = wordTests(query.trim().toLowerCase().replace(/^#/, ''));
  if (tests.length === 0) return null;
  const index = wordsFor(map);
  if (!index) return null;
  let best: Task[][] | null = null;
  let bestSize = CANDIDATES_MAX + 1;
  for (const test of tests) {
    const sets: Task[][] = [];
    let size = 0;
    for (const word of wordsHolding(index, test)) {
      const tasks = index.postings.get(word);
      if (tasks === undefined) continue;
      size += tasks === COMMON ? Infinity : tasks.length;
      if (size >= bestSize) break;
      sets.push(tasks as Task[]);
    }
    if (size < bestSize) {
      best = sets;
      bestSize = size;
    }
    if (size === 0) break;
  }
  if (!best) return null;
  const out = new Set<Task>();
  for (const tasks of best) for (const task of tasks) out.add(task);
  return out;
}
