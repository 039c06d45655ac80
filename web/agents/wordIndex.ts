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

function wordsOf(task: Task): Set<string> {
  const words = new Set<string>();
  for (const text of [task.title, task.notes, ...task.tags, ...task.subtasks.map((s) => s.title)]) {
    if (text) for (const word of text.toLowerCase().match(WORD) ?? []) words.add(word);
  }
  return words;
}

function put(postings: Postings, task: Task): void {
  if (task.deleted) return;
  for (const word of wordsOf(task)) {
    const tasks = postings.get(word);
    if (tasks === undefined) postings.set(word, [task]);
    else if (tasks === COMMON) continue;
    else if (tasks.length >= CANDIDATES_MAX) postings.set(word, COMMON);
    else tasks.push(task);
  }
}

function take(postings: Postings, task: Task): void {
  if (task.deleted) return;
  for (const word of wordsOf(task)) {
    const tasks = postings.get(word);
    if (!tasks) continue;
    const at = tasks.indexOf(task);
    if (at < 0) continue;
    tasks.splice(at, 1);
    if (tasks.length === 0) postings.delete(word);
  }
}

function* madeInSteps(tasks: ReadonlyMap<string, Task>): Steps<Postings> {
  const postings: Postings = new Map();
  let n = 0;
  for (const task of tasks.values()) {
    put(postings, task);
    if (++n % STEP === 0) yield;
  }
  return postings;
}

// One index, for the last tasks map it was brought to: agents read the store as it is now.
let held: { map: ReadonlyMap<string, Task>; postings: Postings } | null = null;
let making: Promise<void> | null = null;

/** Makes the index, in steps, unless it is there; it is brought up to date when read. */
export async function wordIndexReady(tasks: () => ReadonlyMap<string, Task>): Promise<void> {
  while (!held) {
    making ??= (async () => {
      const map = tasks();
      const postings = await runStepsInTurns(madeInSteps(map));
      held = { map, postings };
    })().finally(() => (making = null));
    await making;
  }
}

/** The index for this tasks map, patched from the last one; null when it has to be made again. */
function postingsFor(map: ReadonlyMap<string, Task>): Postings | null {
  if (!held) return null;
  if (held.map === map) return held.postings;
  const changes = taskChanges(held.map, map);
  if (!changes) {
    held = null;
    return null;
  }
  for (const change of changes) {
    if (change.before) take(held.postings, change.before);
    if (change.after) put(held.postings, change.after);
  }
  held.map = map;
  return held.postings;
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

/**
 * The live tasks that may hold the query, the fewest the words tell (a superset of those that do;
 * every match is still tried in full): null when the query has no word to look up, when every
 * word of it names more tasks than a search looks through, or when the index is not made.
 */
export function searchCandidates(map: ReadonlyMap<string, Task>, query: string): ReadonlySet<Task> | null {
  // A query that starts with # is also met by a tag holding the rest anywhere.
  const tests = wordTests(query.trim().toLowerCase().replace(/^#/, ''));
  if (tests.length === 0) return null;
  const postings = postingsFor(map);
  if (!postings) return null;
  let best: Task[][] | null = null;
  let bestSize = CANDIDATES_MAX + 1;
  for (const test of tests) {
    const sets: Task[][] = [];
    let size = 0;
    for (const [word, tasks] of test.holds === isWhole ? [[test.part, postings.get(test.part)] as const] : postings) {
      if (tasks === undefined || !test.holds(word, test.part)) continue;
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
