// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import { createVeskStore } from '../store';
import type { FileOp } from '../store';
import { fileId, storeHoldingFiles } from './fileHolders.testkit';
import { backoffMs, runFileOps, _resetNamedPhotos } from './fileOps';
import type { FileOpsApi } from './fileOps';

const NOW = Date.UTC(2026, 5, 1, 12);
const MIN = 60_000;

function failure(status: number, retryAfterMs?: number) {
  return Object.assign(new Error(`refused ${status}`), { status, ...(retryAfterMs ? { retryAfterMs } : {}) });
}

function setup(ops: Partial<FileOp>[], answer: (op: string, id: string) => Promise<void>) {
  const store = createVeskStore({ now: () => NOW });
  store.setState({ fileOps: ops.map((o, i) => ({ id: `op${i}`, op: 'delete', fileId: `f${i}`, share: null, notBefore: NOW, tries: 0, ...o })) });
  const calls: string[] = [];
  const api: FileOpsApi = {
    deleteFile: (id) => (calls.push(`delete ${id}`), answer('delete', id)),
    setFileScope: (id, share) => (calls.push(`scope ${id} ${share}`), answer('scope', id)),
    markPhotos: (ids) => (calls.push(`photos ${ids.length}`), Promise.resolve()),
  };
  return { store, calls, api };
}

describe('the file queue', () => {
  // The first operation gets the answer; the second is always answered 204, so the table also
  // shows whether the run went on past the failure.
  it.each([
    ['unreachable (0)', 0, undefined, 0, { op0: NOW }, false, false],
    ['signed out (401)', 401, undefined, 0, { op0: NOW }, false, false],
    ['forbidden (403)', 403, undefined, 0, {}, true, true],
    ['missing (404)', 404, undefined, 0, {}, true, false],
    ['purged (410)', 410, undefined, 0, {}, true, false],
    ['too many (429) with Retry-After', 429, 30_000, 0, { op0: NOW + 30_000 }, false, false],
    ['too many (429) without Retry-After', 429, undefined, 0, { op0: NOW + MIN }, false, false],
    ['failing (503) after 3 tries', 503, undefined, 3, { op0: NOW + 8 * MIN }, true, false],
    ['failing (503) after 7 tries', 503, undefined, 7, { op0: NOW + 60 * MIN }, true, false],
  ])('%s', async (_name, status, retryAfterMs, tries, left, wentOn, reported) => {
    const { store, calls, api } = setup([{ tries }, {}], (_op, id) => (id === 'f0' ? Promise.reject(failure(status, retryAfterMs)) : Promise.resolve()));
    const onFailed = vi.fn();
    await runFileOps(store, api, { now: () => NOW, onFailed });
    const queued = Object.fromEntries(
      store
        .getState()
        .fileOps.filter((o) => o.id === 'op0')
        .map((o) => [o.id, o.notBefore]),
    );
    expect(queued).toEqual(left);
    expect(calls.includes('delete f1')).toBe(wentOn);
    expect(store.getState().fileOps.some((o) => o.id === 'op1')).toBe(!wentOn);
    expect(onFailed).toHaveBeenCalledTimes(reported ? 1 : 0);
  });

  it('shows the message of a refused scope change and drops it', async () => {
    const { store, api } = setup([{ op: 'scope', share: 's1' }], () => Promise.reject(failure(403)));
    const onFailed = vi.fn();
    await runFileOps(store, api, { now: () => NOW, onFailed });
    expect(onFailed).toHaveBeenCalledWith(expect.objectContaining({ op: 'scope', fileId: 'f0' }), expect.objectContaining({ status: 403, message: 'refused 403' }));
    expect(store.getState().fileOps).toEqual([]);
  });

  it('leaves operations not yet due, keeps every file a record holds and refreshes usage when the queue shrank', async () => {
    const held = ['live1', 'binned', 'bucket', 'countdown', 'resolution'];
    const ops: Partial<FileOp>[] = [...held, 'forgotten'].map((name) => ({ op: 'deleteIfUnreferenced', fileId: fileId(name) }));
    const { store, calls, api } = setup([...ops, { op: 'delete', fileId: 'later', notBefore: NOW + 1 }], () => Promise.resolve());
    const queued = store.getState().fileOps;
    const holders = storeHoldingFiles(NOW).getState();
    store.setState({ tasks: holders.tasks, lists: holders.lists, countdowns: holders.countdowns, goals: holders.goals, fileOps: queued });
    const onShorter = vi.fn();
    await runFileOps(store, api, { now: () => NOW, onShorter });
    expect(calls.filter((c) => c.startsWith('delete'))).toEqual([`delete ${fileId('forgotten')}`]);
    expect(store.getState().fileOps.map((o) => o.fileId)).toEqual(['later']);
    expect(onShorter).toHaveBeenCalledOnce();
  });

  it('runs once at a time and names bucket photos in chunks of 200', async () => {
    _resetNamedPhotos();
    const { store, calls, api } = setup([{}], () => Promise.resolve());
    const lists = new Map(Array.from({ length: 450 }, (_, i) => [`l${i}`, { id: `l${i}`, deleted: false, bucketPhoto: { id: `p${i}` } }]));
    store.setState({ lists: lists as never });
    const first = runFileOps(store, api, { now: () => NOW });
    expect(runFileOps(store, api, { now: () => NOW })).toBe(first);
    await first;
    await runFileOps(store, api, { now: () => NOW });
    expect(calls).toEqual(['photos 200', 'photos 200', 'photos 50', 'delete f0']);
  });

  it('backs off in doubling minutes up to an hour', () => {
    expect([0, 1, 3, 5, 6, 7, 20].map((t) => backoffMs(t) / MIN)).toEqual([1, 2, 8, 32, 60, 60, 60]);
  });
});
