// What the page and the reading worker say to each other. A read result goes back in pieces, so
// that taking in tens of thousands of tasks is many short turns for the page, not one long one.
import { setLocale, type TranslationTable } from '../i18n';
import { chosenOf, readChosenFiles, type ReadImport } from './chosenFiles';
import { mergeRepeats } from './repeats';
import { importSource } from './sources';
import type { ImportedTask, ImportOptions, ImportSourceId } from './types';

/** Tasks in one piece of a reply. */
export const TASKS_PER_PIECE = 1000;

export interface ReadRequest {
  readonly source: ImportSourceId;
  readonly files: readonly File[];
  readonly options: ImportOptions;
  /** The page's language, in which the warnings are written. */
  readonly language: string;
  readonly table: TranslationTable;
}

export type ReadReply =
  /** What was read, its tasks still to come. */
  { readonly op: 'head'; readonly read: ReadImport; readonly count: number } | { readonly op: 'tasks'; readonly tasks: ImportedTask[] } | { readonly op: 'end' } | { readonly op: 'failed' };

/** The files read as `readChosenFiles` reads them, with copies of repeating tasks merged. */
export async function readMerged(source: ImportSourceId, files: readonly File[], options: ImportOptions): Promise<ReadImport> {
  const read = await readChosenFiles(importSource(source), files.map(chosenOf), options);
  return { ...read, result: mergeRepeats(read.result) };
}

/** A read result as the replies that carry it. */
export function* repliesOf(read: ReadImport): Generator<ReadReply> {
  const { tasks } = read.result;
  yield { op: 'head', read: { ...read, result: { ...read.result, tasks: [] } }, count: tasks.length };
  for (let at = 0; at < tasks.length; at += TASKS_PER_PIECE) yield { op: 'tasks', tasks: tasks.slice(at, at + TASKS_PER_PIECE) };
  yield { op: 'end' };
}

/** The worker's side: reads what it is asked and posts the replies. */
export async function answerReadRequest(request: ReadRequest, post: (reply: ReadReply) => void): Promise<void> {
  let read: ReadImport;
  try {
    setLocale(request.language, request.table);
    read = await readMerged(request.source, request.files, request.options);
  } catch {
    post({ op: 'failed' });
    return;
  }
  for (const reply of repliesOf(read)) post(reply);
}

function isReply(data: unknown): data is ReadReply {
  if (typeof data !== 'object' || data === null) return false;
  const r = data as { op?: unknown; read?: unknown; count?: unknown; tasks?: unknown };
  switch (r.op) {
    case 'head':
      return typeof r.read === 'object' && r.read !== null && typeof r.count === 'number';
    case 'tasks':
      return Array.isArray(r.tasks);
    case 'end':
    case 'failed':
      return true;
    default:
      return false;
  }
}

/**
 * The page's side: takes replies one at a time and gives the whole read once its last piece came,
 * 'failed' when the reading failed or a reply does not fit (and from then on), and null while more
 * is to come.
 */
export function joinReplies(): (reply: unknown) => ReadImport | 'failed' | null {
  let head: { readonly read: ReadImport; readonly count: number } | null = null;
  const tasks: ImportedTask[] = [];
  let failed = false;
  const take = (reply: unknown): ReadImport | 'failed' | null => {
    if (!isReply(reply)) return 'failed';
    if (head === null) {
      if (reply.op !== 'head') return 'failed';
      head = reply;
      return null;
    }
    if (reply.op === 'tasks') {
      for (const task of reply.tasks) tasks.push(task);
      return null;
    }
    if (reply.op === 'end' && tasks.length === head.count) return { ...head.read, result: { ...head.read.result, tasks } };
    return 'failed';
  };
  // Once a reply did not fit, nothing after it makes a whole.
  return (reply) => {
    const outcome = failed ? 'failed' : take(reply);
    failed = outcome === 'failed';
    return outcome;
  };
}
