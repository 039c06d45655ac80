// @vitest-environment node
import { createStore as createIdbStore, set } from 'idb-keyval';
import { describe, expect, it, vi } from 'vitest';
import { idbPersistence, SNAPSHOT_KEY } from './idbPersistence';
import { readStoredSnapshot, type SnapshotReader } from './snapshotRead';
import { serveSnapshotReader } from './snapshotReader';
import type { ReaderMessage } from './snapshotPieces';

interface FakeReader {
  readonly reader: SnapshotReader;
  /** Every message the worker sent, as the page received it. */
  readonly sent: ReaderMessage[];
  /** The most pieces ever sent and not yet taken by the page. */
  readonly mostWaiting: () => number;
  readonly terminated: () => boolean;
  /** Raises the worker's error event. */
  readonly fail: () => void;
}

/** The reader worker in this process: messages cloned (buffers moved) and delivered on later turns, as between threads. */
function inProcessReader(read: () => Promise<unknown>, size: number, failAfter = Infinity): FakeReader {
  const sent: ReaderMessage[] = [];
  const toPage: ((event: { data: ReaderMessage }) => void)[] = [];
  const onError: (() => void)[] = [];
  const toWorker: (() => void)[] = [];
  let waiting = 0;
  let most = 0;
  let ended = false;
  const fail = () => setTimeout(() => onError.forEach((l) => l()));
  serveSnapshotReader(
    {
      postMessage(message, transfer = []) {
        if (ended) return;
        if (sent.length >= failAfter) return void fail();
        const data = structuredClone(message, { transfer });
        sent.push(data);
        if (data.op === 'items' || data.op === 'entries') most = Math.max(most, ++waiting);
        setTimeout(() => !ended && toPage.forEach((l) => l({ data })));
      },
      addEventListener: (_type, listener) => toWorker.push(listener),
    },
    read,
    size,
  );
  const reader: SnapshotReader = {
    postMessage() {
      waiting--;
      setTimeout(() => toWorker.forEach((l) => l()));
    },
    addEventListener: ((type: string, listener: (event: { data: ReaderMessage }) => void) => {
      if (type === 'message') toPage.push(listener);
      else onError.push(() => listener({ data: undefined as never }));
    }) as SnapshotReader['addEventListener'],
    terminate: () => void (ended = true),
  };
  return { reader, sent, mostWaiting: () => most, terminated: () => ended, fail };
}

const task = (i: number) => ({ id: `task${String(i).padStart(8, '0')}`, title: `Task ${i}`, tags: ['a'], due: i % 2 ? null : '2026-12-13' });
const snapshot = {
  version: 3,
  tasks: Array.from({ length: 11 }, (_, i) => task(i)),
  lists: [{ id: 'inbox', name: 'Inbox' }],
  tags: [],
  dirty: ['a', 'b', 'c', 'd', 'e'],
  cursor: 12,
  // A record of many entries goes in pieces too, its keys kept as plain keys.
  shadow: Object.fromEntries([['__proto__', { id: 'odd' }], ...Array.from({ length: 7 }, (_, i) => [`s${i}`, task(i)])]),
  kindsKnown: null,
};

describe('reading the stored snapshot through the reader worker', () => {
  it.each<[string, unknown]>([
    ['a plain snapshot with long, short and empty record arrays', snapshot],
    ['nothing stored', undefined],
    ['a stored null (a damaged database page)', null],
    ['a bare string', 'garbage'],
    ['an array', [1, 2, 3, 4, 5, 6]],
    ['a record with no long fields', { version: 3, tasks: [task(1)] }],
  ])('%s: the page gets the value as stored, key order included', async (_name, stored) => {
    const fake = inProcessReader(async () => stored, 3);
    const direct = vi.fn(async () => 'not used');
    const value = await readStoredSnapshot(direct, () => fake.reader).value;
    expect(value).toEqual(stored);
    expect(JSON.stringify(value)).toBe(JSON.stringify(stored));
    if (stored === snapshot) expect(Object.getPrototypeOf((value as typeof snapshot).shadow)).toBe(Object.prototype);
    expect(direct).not.toHaveBeenCalled();
    expect(fake.terminated()).toBe(true);
  });

  it('sends no piece over its size, never more than two ahead of the page, and a head that tells the form early', async () => {
    const fake = inProcessReader(async () => snapshot, 3);
    const read = readStoredSnapshot(
      async () => null,
      () => fake.reader,
    );
    const head = (await read.head) as Record<string, unknown>;
    expect(head.tasks).toEqual([]);
    expect(head.lists).toEqual(snapshot.lists);
    await read.value;
    const pieces = fake.sent.filter((m) => m.op === 'items' || m.op === 'entries');
    expect(pieces.map((m) => (m.op === 'items' ? m.items.length : m.op === 'entries' ? m.entries.length : 0))).toEqual([3, 3, 3, 2, 3, 2, 3, 3, 2]);
    expect(fake.mostWaiting()).toBeLessThanOrEqual(2);
  });

  it('hands a sealed value over whole in the head, its bytes moved rather than copied', async () => {
    const ct = new Uint8Array(64).fill(7).buffer;
    const iv = new Uint8Array(12).fill(1);
    const sealed = { qvenc: 1, iv, ct };
    const fake = inProcessReader(async () => sealed, 3);
    const read = readStoredSnapshot(
      async () => null,
      () => fake.reader,
    );
    const head = (await read.head) as typeof sealed;
    expect(head.ct.byteLength).toBe(64);
    expect(new Uint8Array(head.ct)[0]).toBe(7);
    expect([...head.iv]).toEqual(Array(12).fill(1));
    expect(await read.value).toBe(head);
    // Moved: the worker's own buffers are left empty.
    expect(ct.byteLength).toBe(0);
    expect(iv.byteLength).toBe(0);
  });

  it.each<[string, (direct: () => Promise<unknown>) => SnapshotReader | null]>([
    ['no worker can be started', () => null],
    [
      'starting the worker throws',
      () => {
        throw new Error('no workers here');
      },
    ],
    ['the worker fails before it has read', () => inProcessReader(async () => snapshot, 3, 0).reader],
    ['the worker fails part-way through', () => inProcessReader(async () => snapshot, 3, 4).reader],
    ['the worker cannot read the database', () => inProcessReader(() => Promise.reject(new Error('UnknownError')), 3).reader],
    [
      'a piece does not fit the head',
      () => {
        const reader = inProcessReader(async () => snapshot, 3).reader;
        // Every piece of items names a field the head does not have.
        return {
          ...reader,
          addEventListener: ((type: string, listener: (event: { data: ReaderMessage }) => void) =>
            reader.addEventListener(
              type as 'message',
              type === 'message' ? ({ data }) => listener({ data: data.op === 'items' ? { ...data, field: 'nowhere' } : data }) : listener,
            )) as SnapshotReader['addEventListener'],
        };
      },
    ],
  ])('when %s, the value is read on the page as before', async (_name, start) => {
    const direct = vi.fn(async () => snapshot);
    const value = await readStoredSnapshot(direct, () => start(direct)).value;
    expect(value).toEqual(snapshot);
    expect(direct).toHaveBeenCalledTimes(1);
  });

  it("gives the direct read's failure when that fails too, and the head fails with it", async () => {
    const fake = inProcessReader(() => Promise.reject(new Error('UnknownError')), 3);
    const read = readStoredSnapshot(
      () => Promise.reject(new Error('the database is damaged')),
      () => fake.reader,
    );
    await expect(read.head).rejects.toThrow('the database is damaged');
    await expect(read.value).rejects.toThrow('the database is damaged');
    expect(fake.terminated()).toBe(true);
  });

  it('is how the store loads, falling back to its own read when the one handed over failed', async () => {
    const db = createIdbStore('reader-test-db', 'keyval');
    await set(SNAPSHOT_KEY, snapshot, db);
    const fromWorker = idbPersistence({ db, reader: () => inProcessReader(async () => snapshot, 4).reader });
    expect(await fromWorker.load()).toEqual(snapshot);
    const afterFailure = idbPersistence({ db, reader: () => null, firstRead: () => ({ value: Promise.reject(new Error('lost')) }) });
    expect(await afterFailure.load()).toEqual(snapshot);
  });
});
