// The queue of deferred file operations (deletions and scope changes). It survives being offline
// and signing out: an operation leaves the queue only once the service has answered it for good.
import type { List } from '../model';
import type { FileOp, VeskStore } from '../store';
import { referencedFileIds, type FileHolders } from './files';

const PHOTO_CHUNK = 200;
const RETRY_AFTER_DEFAULT_MS = 60_000;
const BACKOFF_CAP_MINUTES = 60;

export interface FileOpsApi {
  deleteFile(id: string): Promise<void>;
  setFileScope(id: string, share: string | null): Promise<void>;
  markPhotos(ids: string[]): Promise<void>;
}

export interface FileOpsOptions {
  now?: () => number;
  /** An operation the service refused for good (not a file it no longer had). */
  onFailed?: (op: FileOp, error: FailedCall) => void;
  /** The run left fewer operations than it found. */
  onShorter?: () => void;
}

export interface FailedCall {
  readonly status: number;
  readonly message: string;
  readonly retryAfterMs?: number;
}

/** How a thrown error reads to the queue: anything without a status counts as unreachable. */
export function failedCall(error: unknown): FailedCall {
  if (typeof error === 'object' && error !== null && typeof (error as { status?: unknown }).status === 'number') {
    const e = error as { status: number; message?: unknown; retryAfterMs?: unknown };
    return {
      status: e.status,
      message: typeof e.message === 'string' ? e.message : '',
      ...(typeof e.retryAfterMs === 'number' ? { retryAfterMs: e.retryAfterMs } : {}),
    };
  }
  return { status: 0, message: String(error) };
}

/** The wait before another try of an operation the service failed (5xx): doubling minutes up to an hour. */
export function backoffMs(tries: number): number {
  return Math.min(2 ** Math.max(0, tries), BACKOFF_CAP_MINUTES) * 60_000;
}

/** What to do with an operation after its call failed. */
export type FailureStep = { kind: 'stop' } | { kind: 'reschedule'; afterMs: number; stop: boolean } | { kind: 'settle'; report: boolean };

/** `tries` counts the earlier attempts, not this one. */
export function failureStep(call: FailedCall, tries: number): FailureStep {
  if (call.status === 0 || call.status === 401) return { kind: 'stop' };
  if (call.status === 429) return { kind: 'reschedule', afterMs: call.retryAfterMs ?? RETRY_AFTER_DEFAULT_MS, stop: true };
  if (call.status >= 500) return { kind: 'reschedule', afterMs: backoffMs(tries), stop: false };
  return { kind: 'settle', report: call.status !== 404 && call.status !== 410 };
}

// The scan of every holder runs once per version of the holders' maps, not once per operation.
let memo: { holders: FileHolders; ids: Set<string> } | null = null;

export function referencedIds(holders: FileHolders): Set<string> {
  const last = memo?.holders;
  if (!memo || last?.tasks !== holders.tasks || last.lists !== holders.lists || last.countdowns !== holders.countdowns || last.goals !== holders.goals) {
    memo = { holders: { tasks: holders.tasks, lists: holders.lists, countdowns: holders.countdowns, goals: holders.goals }, ids: referencedFileIds(holders) };
  }
  return memo.ids;
}

const namedPhotos = new Set<string>();

/** Forgets which bucket photos were already reported (tests; a new account). */
export function _resetNamedPhotos(): void {
  namedPhotos.clear();
}

function bucketPhotoIds(lists: ReadonlyMap<string, List>): string[] {
  const ids: string[] = [];
  for (const list of lists.values()) {
    const photo = list.bucketPhoto as { id?: unknown } | null | undefined;
    if (!list.deleted && typeof photo?.id === 'string' && !namedPhotos.has(photo.id)) ids.push(photo.id);
  }
  return ids;
}

async function namePhotos(store: VeskStore, api: FileOpsApi): Promise<void> {
  const ids = bucketPhotoIds(store.getState().lists);
  for (let i = 0; i < ids.length; i += PHOTO_CHUNK) {
    const chunk = ids.slice(i, i + PHOTO_CHUNK);
    try {
      await api.markPhotos(chunk);
      for (const id of chunk) namedPhotos.add(id);
    } catch (error) {
      const { status } = failedCall(error);
      if (status === 0 || status === 401 || status === 429 || status >= 500) return;
      // The service refused these ids for good; asking again would not change that.
      for (const id of chunk) namedPhotos.add(id);
    }
  }
}

async function perform(op: FileOp, store: VeskStore, api: FileOpsApi): Promise<void> {
  if (op.op === 'scope') return api.setFileScope(op.fileId, op.share);
  if (op.op === 'deleteIfUnreferenced') {
    if (referencedIds(store.getState()).has(op.fileId)) return;
  }
  return api.deleteFile(op.fileId);
}

async function runOnce(store: VeskStore, api: FileOpsApi, options: FileOpsOptions): Promise<void> {
  const now = options.now ?? Date.now;
  const before = store.getState().fileOps.length;
  await namePhotos(store, api);
  const due = store.getState().takeFileOps(now());
  for (const op of due) {
    if (!store.getState().fileOps.some((o) => o.id === op.id)) continue;
    try {
      await perform(op, store, api);
      store.getState().settleFileOp(op.id);
    } catch (error) {
      const call = failedCall(error);
      const step = failureStep(call, op.tries - 1);
      if (step.kind === 'stop') break;
      if (step.kind === 'reschedule') {
        store.getState().rescheduleFileOp(op.id, now() + step.afterMs);
        if (step.stop) break;
        continue;
      }
      store.getState().settleFileOp(op.id);
      if (step.report) options.onFailed?.(op, call);
    }
  }
  if (store.getState().fileOps.length < before) options.onShorter?.();
}

const running = new WeakMap<VeskStore, Promise<void>>();

/** Runs the due operations; a call while a run is on joins that run. */
export function runFileOps(store: VeskStore, api: FileOpsApi, options: FileOpsOptions = {}): Promise<void> {
  const current = running.get(store);
  if (current) return current;
  const run = runOnce(store, api, options).finally(() => running.delete(store));
  running.set(store, run);
  return run;
}
