// Reading a chosen backup file off the page's thread: a backup of a hundred thousand tasks is tens
// of megabytes of JSON, and parsing and checking it on the page would hold every frame until done.
// The worker sends the records back in slices, each one short turn for the page; progress is told
// as the file is read and as the slices come; the reading can be cancelled at any point.
import { RESTORED_KINDS, readBackupText, type ReadBackup, type ReadBackupResult, type RestoredKind } from './backupText';
import { eachSlice } from './fileSlices';

/** The largest backup file a restore reads: about 375,000 tasks. */
export const RESTORE_FILE_MAX = 200 * 1024 * 1024;

/** Records in one slice of a reply. */
export const RECORDS_PER_SLICE = 2_000;

export interface RestoreReadRequest {
  readonly file: Blob;
  /** The newest backup version the page reads. */
  readonly newest: number;
}

export type RestoreReadReply =
  | { readonly op: 'progress'; readonly fraction: number }
  /** What was read, its records still to come: how many of each kind. */
  | { readonly op: 'head'; readonly backup: ReadBackup; readonly counts: Readonly<Record<RestoredKind, number>> }
  | { readonly op: 'rows'; readonly kind: RestoredKind; readonly rows: unknown[] }
  | { readonly op: 'end' }
  | { readonly op: 'problem'; readonly result: ReadBackupResult }
  | { readonly op: 'failed' };

/** A file's text, read a slice at a time so that progress can be told and the page is held only briefly. */
async function textOf(file: Blob, progress: (fraction: number) => void): Promise<string> {
  if (typeof TextDecoder !== 'function') return file.text();
  const decoder = new TextDecoder();
  const parts: string[] = [];
  await eachSlice(file, (bytes, end) => {
    parts.push(decoder.decode(bytes, { stream: true }));
    progress(end / file.size);
  });
  parts.push(decoder.decode());
  return parts.join('');
}

/** A read backup as the replies that carry it: the head, its records in slices, the end. */
export function* restoreReplies(read: ReadBackupResult): Generator<RestoreReadReply> {
  if (!('backup' in read)) {
    yield { op: 'problem', result: read };
    return;
  }
  const counts = {} as Record<RestoredKind, number>;
  const empty = {} as Record<RestoredKind, never[]>;
  for (const kind of RESTORED_KINDS) {
    counts[kind] = read.backup.rows[kind].length;
    empty[kind] = [];
  }
  yield { op: 'head', backup: { ...read.backup, rows: empty }, counts };
  for (const kind of RESTORED_KINDS) {
    const rows = read.backup.rows[kind] as unknown[];
    for (let at = 0; at < rows.length; at += RECORDS_PER_SLICE) yield { op: 'rows', kind, rows: rows.slice(at, at + RECORDS_PER_SLICE) };
  }
  yield { op: 'end' };
}

/** The worker's side: reads the file it is asked for and posts the replies. */
export async function answerRestoreRead(request: RestoreReadRequest, post: (reply: RestoreReadReply) => void): Promise<void> {
  let read: ReadBackupResult;
  try {
    // Reading the file is most of the wait; parsing and checking it come after.
    let told = 0;
    const text = await textOf(request.file, (fraction) => {
      // A message per hundredth at most: a large file is thousands of chunks.
      if (fraction - told < 0.01 && fraction < 1) return;
      told = fraction;
      post({ op: 'progress', fraction: fraction * 0.8 });
    });
    read = readBackupText(text, request.newest);
  } catch {
    post({ op: 'failed' });
    return;
  }
  for (const reply of restoreReplies(read)) post(reply);
}

/**
 * The page's side: takes replies one at a time; the whole read once its last slice came, 'failed'
 * when a reply does not fit (and from then on), else null while more is to come.
 */
export function joinRestoreReplies(progress: (fraction: number) => void): (reply: unknown) => ReadBackupResult | 'failed' | null {
  let head: { readonly backup: ReadBackup; readonly counts: Readonly<Record<RestoredKind, number>>; total: number; got: number } | null = null;
  let failed = false;
  const take = (data: unknown): ReadBackupResult | 'failed' | null => {
    if (typeof data !== 'object' || data === null) return 'failed';
    const reply = data as RestoreReadReply;
    if (reply.op === 'progress' && head === null) {
      progress(reply.fraction);
      return null;
    }
    if (reply.op === 'problem' && head === null) return reply.result;
    if (reply.op === 'failed') return 'failed';
    if (reply.op === 'head' && head === null) {
      const total = RESTORED_KINDS.reduce((sum, kind) => sum + reply.counts[kind], 0);
      head = { backup: reply.backup, counts: reply.counts, total, got: 0 };
      return null;
    }
    if (head === null) return 'failed';
    if (reply.op === 'rows' && RESTORED_KINDS.includes(reply.kind) && Array.isArray(reply.rows)) {
      (head.backup.rows[reply.kind] as unknown[]).push(...reply.rows);
      head.got += reply.rows.length;
      progress(0.8 + (0.2 * head.got) / Math.max(1, head.total));
      return null;
    }
    if (reply.op === 'end' && RESTORED_KINDS.every((kind) => head!.backup.rows[kind].length === head!.counts[kind])) return { backup: head.backup };
    return 'failed';
  };
  return (reply) => {
    const outcome = failed ? 'failed' : take(reply);
    failed = outcome === 'failed';
    return outcome;
  };
}

/** The operations of a started worker this module uses (a real Worker, or a stand-in in tests). */
export interface RestorePort {
  postMessage(message: RestoreReadRequest): void;
  addEventListener(type: 'message' | 'error' | 'messageerror', listener: (event: { data?: unknown }) => void): void;
  terminate(): void;
}

export type StartRestoreWorker = () => RestorePort | null;

const startRestoreWorker: StartRestoreWorker = () => (typeof Worker === 'function' ? new Worker(new URL('./restore.worker.ts', import.meta.url), { type: 'module', name: 'backup-reader' }) : null);

/** A backup file being read: its result (null once cancelled), and the way to stop it. */
export interface RestoreReading {
  readonly result: Promise<ReadBackupResult | 'tooLarge' | 'failed' | null>;
  cancel(): void;
}

/** Lets the page draw between two turns of reading on the page. */
const pause = () => new Promise((resolve) => setTimeout(resolve, 0));

/**
 * Reads a chosen backup file: refused as too large over `RESTORE_FILE_MAX`, else read in a worker
 * (on the page, between pauses, where no worker starts), with its progress told as it goes.
 */
export function readBackupFile(file: Blob, newest: number, progress: (fraction: number) => void, start: StartRestoreWorker = startRestoreWorker): RestoreReading {
  if (file.size > RESTORE_FILE_MAX) return { result: Promise.resolve('tooLarge'), cancel: () => undefined };
  let port: RestorePort | null;
  try {
    port = start();
  } catch {
    port = null;
  }
  let cancelled = false;
  if (port === null) {
    const onPage = async () => {
      await pause();
      const text = await file.text();
      if (cancelled) return null;
      await pause();
      return cancelled ? null : readBackupText(text, newest);
    };
    return { result: onPage().catch(() => 'failed' as const), cancel: () => void (cancelled = true) };
  }
  const worker = port;
  let settle: (value: ReadBackupResult | 'failed' | null) => void = () => undefined;
  const result = new Promise<ReadBackupResult | 'failed' | null>((resolve) => (settle = resolve));
  let over = false;
  const finish = (value: ReadBackupResult | 'failed' | null) => {
    if (over) return;
    over = true;
    worker.terminate();
    settle(value);
  };
  const join = joinRestoreReplies(progress);
  worker.addEventListener('message', ({ data }) => {
    if (over) return;
    const joined = join(data);
    if (joined !== null) finish(joined);
  });
  worker.addEventListener('error', () => finish('failed'));
  worker.addEventListener('messageerror', () => finish('failed'));
  try {
    worker.postMessage({ file, newest });
  } catch {
    finish('failed');
  }
  return { result, cancel: () => finish(null) };
}
