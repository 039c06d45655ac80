import { createStore as createIdbStore, get, set } from 'idb-keyval';
import { describe, expect, it, vi } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import type { Entity, Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';
import { SNAPSHOT_KEY, idbPersistence, type SnapshotWorker } from './idbPersistence';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { SnapshotDeltas, SnapshotMirror, writerTransfers, type WriterMessage, type WriterNote, type WriterReply } from './snapshotDelta';
import { toSnapshot, toSnapshotInSteps } from './snapshot';
import { snapshotJson } from './snapshotJson';
import { keptAsText, serveSnapshotWriter } from './snapshotWriter';
import type { Snapshot, VeskData } from './types';

const T0 = Date.UTC(2026, 2, 10, 12);

/** A snapshot with its record arrays in id order, so two of the same data compare equal. */
function comparable(snapshot: Snapshot): Snapshot {
  const byId = (records: readonly unknown[]) => [...(records as Entity[])].sort((a, b) => (a.id < b.id ? -1 : 1));
  const out = { ...snapshot } as Record<string, unknown>;
  for (const [field, value] of Object.entries(snapshot))
    if (Array.isArray(value) && field !== 'dirty' && field !== 'imported' && field !== 'kindsKnown' && field !== 'fileOps') out[field] = byId(value);
  out.shadow = Object.fromEntries(Object.entries(snapshot.shadow).sort(([a], [b]) => (a < b ? -1 : 1)));
  // The imported ids are a set: the copy keeps them in the order they came.
  out.imported = [...snapshot.imported].sort();
  return out as unknown as Snapshot;
}

/** Hands the state to a mirror the way the page hands it to the worker (each message cloned). */
function handOver(deltas: SnapshotDeltas, mirror: SnapshotMirror, data: VeskData, seq = 1): Snapshot {
  for (const message of deltas.messages(data, seq)) mirror.apply(structuredClone(message));
  return mirror.snapshot();
}

describe('RecordMap.changesSince', () => {
  it('reports exactly the keys set or removed between two versions, however far apart', () => {
    const rnd = seededRandom(7);
    let base = RecordMap.empty<number>();
    for (let i = 0; i < 3000; i++) base = base.with(`k${i}`, i);
    // Few edits, many edits, everything removed, and a rebuilt map sharing nothing.
    for (const edits of [1, 20, 2000, 6000]) {
      let next = base;
      for (let e = 0; e < edits; e++) {
        const key = `k${Math.floor(rnd() * 4000)}`;
        next = rnd() < 0.3 ? next.without(key) : next.with(key, rnd() < 0.2 ? (next.get(key) ?? -1) : e + 10_000);
      }
      const set = new Map<string, number>();
      const removed: string[] = [];
      next.changesSince(
        base,
        (k, v) => set.set(k, v),
        (k) => removed.push(k),
      );
      const expectedSet = [...next].filter(([k, v]) => base.get(k) !== v || !base.has(k));
      const expectedRemoved = [...base.keys()].filter((k) => !next.has(k));
      expect(new Map(expectedSet)).toEqual(set);
      expect(removed.sort()).toEqual(expectedRemoved.sort());
    }
    const emptied = RecordMap.empty<number>();
    const gone: string[] = [];
    emptied.changesSince(
      base,
      () => expect.fail('nothing was set'),
      (k) => gone.push(k),
    );
    expect(gone).toHaveLength(3000);
  });
});

describe('the dirty keys in the mirror', () => {
  it('keep the marking order through clears, re-marks and compaction', () => {
    const deltas = new SnapshotDeltas();
    const mirror = new SnapshotMirror();
    const store = createVeskStore();
    let keys = OrderedKeys.empty();
    const check = () => {
      store.setState({ dirty: keys });
      expect(handOver(deltas, mirror, store.getState()).dirty).toEqual([...keys.keys()]);
    };
    for (let i = 0; i < 200; i++) keys = keys.with(`tasks:${i}`);
    check();
    keys = keys.without('tasks:5').with('tasks:5').with('tasks:new');
    check();
    // Clearing most keys compacts the set and renumbers what is left.
    for (let i = 0; i < 180; i++) keys = keys.without(`tasks:${i}`);
    check();
    keys = keys.with('tasks:3').without('tasks:190');
    check();
    keys = OrderedKeys.empty();
    check();
    // Random marks and clears between saves.
    const next = seededRandom(11);
    const rnd = (m: number) => Math.floor(next() * m);
    for (let save = 0; save < 60; save++) {
      for (let op = rnd(300); op > 0; op--) keys = rnd(3) === 0 ? keys.with(`tasks:${rnd(150)}`) : keys.without(`tasks:${rnd(150)}`);
      check();
    }
  });

  it('go whole, in slices, when thousands are marked or cleared at once, and in order', () => {
    const deltas = new SnapshotDeltas();
    const mirror = new SnapshotMirror();
    const store = createVeskStore();
    let keys = OrderedKeys.empty().withAll(Array.from({ length: 100 }, (_, i) => `tasks:${i}`));
    const handed = () => {
      store.setState({ dirty: keys });
      const sent = [...deltas.messages(store.getState(), 1)].filter((m) => m.op === 'dirty');
      for (const message of sent) mirror.apply(structuredClone(message));
      expect(mirror.snapshot().dirty).toEqual([...keys.keys()]);
      return sent;
    };
    handed();
    // An import's tasks, with one marked earlier marked again.
    keys = keys.with('tasks:7').withAll(Array.from({ length: 6_000 }, (_, i) => `tasks:new-${i}`));
    const marked = handed();
    expect(marked[0]).toMatchObject({ full: true });
    expect(marked.length).toBeGreaterThan(10);
    expect(Math.max(...marked.map((m) => m.appended.length))).toBeLessThanOrEqual(500);
    // A few more: only the change goes.
    keys = keys.without('tasks:3').with('tasks:3');
    expect(handed()).toEqual([{ op: 'dirty', full: false, removed: ['tasks:3'], appended: ['tasks:3'] }]);
    // A sync round that clears most of them.
    for (let i = 0; i < 5_000; i++) keys = keys.without(`tasks:new-${i}`);
    expect(handed()[0]).toMatchObject({ full: true });
  });
});

function seeded(): VeskStore {
  const store = createVeskStore({ now: () => T0 });
  const s = store.getState();
  const list = s.addList('Home');
  const tasks = s.addTasks(Array.from({ length: 40 }, (_, i) => ({ title: `task ${i}`, listId: i % 2 ? list.id : null, tags: i % 5 ? [] : ['work'] })));
  store.getState().clearDirty(store.getState().takeDirty().taken);
  store.getState().updateTask(tasks[3]!.id, { title: 'renamed' });
  store.getState().deleteTask(tasks[4]!.id, { bin: true });
  store.getState().updateSettings({ journal: true });
  return store;
}

describe('toSnapshotInSteps', () => {
  it('copies out the state it was given, though the store changes between its steps', () => {
    const store = seeded();
    store.getState().addTasks(Array.from({ length: 2_500 }, (_, i) => ({ title: `more ${i}` })));
    store.getState().markAllDirty();
    store.setState({ imported: new Map(Array.from({ length: 2_500 }, (_, i) => [`imported-${i}`, true as const])) });
    const before = store.getState();
    const expected = structuredClone(toSnapshot(before));
    const steps = toSnapshotInSteps(before);
    let taken = 0;
    for (let next = steps.next(); ; next = steps.next(), taken++) {
      if (next.done) {
        expect(next.value).toEqual(expected);
        break;
      }
      // Edits, removals and a new mark while the copy is under way.
      const id = `${[...store.getState().tasks.keys()][taken]}`;
      store.getState().updateTask(id, { title: `edited ${taken}` });
      store.getState().deleteTask(id, { bin: false });
      store.getState().addTask({ title: `added ${taken}` });
      store.setState({ imported: new Map(store.getState().imported).set(`late-${taken}`, true) });
    }
    expect(taken).toBeGreaterThan(3);
  });
});

describe('SnapshotDeltas and SnapshotMirror', () => {
  it('give the same stored value as a whole snapshot after every kind of change, with records sent as themselves or as text, kept as either', () => {
    const store = seeded();
    // Records sent as themselves and as their text, each into a copy that keeps records and one
    // that keeps texts.
    const links = (['records', 'text'] as const).map((form) => ({
      form,
      deltas: new SnapshotDeltas(form),
      mirror: new SnapshotMirror(),
      jsonMirror: new SnapshotMirror(keptAsText),
    }));
    const text = new TextDecoder();
    const ids = [...store.getState().tasks.keys()];
    const steps: [string, () => void][] = [
      ['first hand-over', () => undefined],
      ['an edit', () => store.getState().updateTask(ids[7]!, { title: 'seven', notes: 'n' })],
      ['a task to the bin and back', () => (store.getState().deleteTask(ids[8]!, { bin: true }), store.getState().undeleteTask(ids[8]!))],
      ['a sync round', () => store.getState().clearDirty(store.getState().takeDirty().taken)],
      ['everything dirty', () => store.getState().markAllDirty()],
      ['a cursor and share cursors', () => store.setState({ cursor: 42, shareCursors: new Map([['share1', 7]]) })],
      ['imports and known kinds', () => store.setState({ imported: new Map([[ids[9]!, true as const]]), kindsKnown: ['tasks', 'lists'] })],
      ['an import’s first batch', () => store.getState().addTasks([{ title: 'imported one' }, { title: 'imported two' }], { imported: true })],
      ['an import’s next batch, sent as what it added', () => store.getState().addTasks([{ title: 'imported three' }], { imported: true })],
      ['a plain map in place of a persistent one', () => store.setState({ lists: new Map(store.getState().lists) })],
      ['records removed', () => store.setState({ tasks: (store.getState().tasks as RecordMap<Task>).without(ids[10]!).without(ids[11]!) })],
      ['text JSON escapes, beyond one byte a character', () => store.getState().updateTask(ids[12]!, { title: 'quote " slash \\ tab \t ünï 日本 🦘 \u2028', notes: '</script>' })],
      [
        'shadows, one keyed like a number',
        () => store.setState({ shadow: RecordMap.empty<Entity>().with(`tasks:${ids[13]!}`, store.getState().tasks.get(ids[13]!)!).with('7', store.getState().tasks.get(ids[14]!)!) }),
      ],
      ['a reset', () => store.getState().reset()],
      ['new data after the reset', () => store.getState().addTask({ title: 'after reset' })],
    ];
    for (const [step, change] of steps) {
      change();
      for (const { form, deltas, mirror, jsonMirror } of links) {
        const name = `${step}, sent as ${form}`;
        for (const message of deltas.messages(store.getState(), 1)) {
          // Moved as the page moves it: a buffer sent is the worker's alone.
          const moved = structuredClone(message, { transfer: writerTransfers(message) });
          mirror.apply(moved);
          jsonMirror.apply(moved);
        }
        const stored = mirror.snapshot();
        expect(text.decode(snapshotJson(jsonMirror.source())), name).toBe(JSON.stringify(stored));
        expect(comparable(stored), name).toEqual(comparable(store.getState().toSnapshot()));
        expect(Object.keys(stored), name).toEqual(Object.keys(store.getState().toSnapshot()));
      }
    }
  });

  it('send only what changed after the first hand-over, in slices', () => {
    const store = createVeskStore();
    store.getState().addTasks(Array.from({ length: 1200 }, (_, i) => ({ title: `t${i}` })));
    const deltas = new SnapshotDeltas();
    const first = [...deltas.messages(store.getState(), 1)];
    const taskPuts = first.filter((m): m is Extract<WriterMessage, { op: 'put' }> => m.op === 'put' && m.field === 'tasks');
    expect(taskPuts.map((m) => m.entries.length)).toEqual([500, 500, 200]);
    const id = [...store.getState().tasks.keys()][0]!;
    store.getState().updateTask(id, { title: 'edited' });
    const second = [...deltas.messages(store.getState(), 2)];
    // The task was dirty already and has no shadow: only its record travels.
    expect(second.map((m) => m.op)).toEqual(['put', 'write']);
    expect(second.find((m) => m.op === 'put' && m.field === 'tasks')).toMatchObject({ entries: [[id, { title: 'edited' }]] });
    // An import's batches: after the first, only the ids a batch adds travel, not the whole list.
    store.getState().addTasks(
      Array.from({ length: 700 }, (_, i) => ({ title: `i${i}` })),
      { imported: true },
    );
    void [...deltas.messages(store.getState(), 3)];
    const [late] = store.getState().addTasks([{ title: 'late' }], { imported: true });
    const third = [...deltas.messages(store.getState(), 4)];
    expect(third.filter((m) => m.op === 'imported')).toEqual([{ op: 'imported', full: false, removed: [], added: [late!.id] }]);
  });
});

/** A worker in this process: messages are cloned and delivered on later turns, as between threads. */
function inProcessWorker(db: ReturnType<typeof createIdbStore>, fail = false, seal?: (json: Uint8Array) => Promise<unknown>): SnapshotWorker {
  const toPage: ((event: { data: WriterNote }) => void)[] = [];
  const toWorker: ((event: { data: WriterMessage }) => void)[] = [];
  const onError: ((event: unknown) => void)[] = [];
  serveSnapshotWriter(
    {
      postMessage: (reply) => setTimeout(() => toPage.forEach((l) => l({ data: structuredClone(reply) }))),
      addEventListener: (_type, listener) => toWorker.push(listener),
    },
    () => db,
    SNAPSHOT_KEY,
    seal,
  );
  return {
    postMessage: (message) => {
      const data = structuredClone(message);
      setTimeout(() => (fail ? onError.forEach((l) => l(new Error('worker died'))) : toWorker.forEach((l) => l({ data }))));
    },
    addEventListener: ((type: string, listener: (event: { data: WriterNote }) => void) => {
      if (type === 'message') toPage.push(listener);
      else onError.push(listener as (event: unknown) => void);
    }) as SnapshotWorker['addEventListener'],
  };
}

let n = 0;
const freshDb = () => createIdbStore(`delta-db-${++n}`, 'keyval');

describe('saving through the writer worker', () => {
  it('stores a snapshot that the loader reads back as the same data, across edits', async () => {
    const db = freshDb();
    const persistence = idbPersistence({ db, worker: () => inProcessWorker(db) });
    const store = createVeskStore({ persistence, now: () => T0, saveDelayMs: 0 });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    const a = store.getState().addTask({ title: 'first' })!;
    await persistence.saveState!(store.getState());
    store.getState().updateTask(a.id, { title: 'second' });
    store.getState().addTask({ title: 'third', tags: ['home'] });
    await persistence.saveState!(store.getState());

    const loaded = createVeskStore({ persistence: idbPersistence({ db, worker: () => null }) });
    await vi.waitFor(() => expect(loaded.getState().hydrated).toBe(true));
    const expected = createVeskStore();
    expected.getState().loadSnapshot(store.getState().toSnapshot());
    expect(comparable(loaded.getState().toSnapshot())).toEqual(comparable(expected.getState().toSnapshot()));
    expect([...loaded.getState().tasks.values()].map((t) => t.title).sort()).toEqual(['second', 'third']);
  });

  it('carries an old snapshot forward: loaded, saved by the worker, loaded again', async () => {
    const db = freshDb();
    const old = seeded().getState().toSnapshot();
    const [t1, t2] = old.tasks;
    // An older version: singular dirty kinds, and no arrays for the kinds added later.
    const older = { ...old, dirty: [`task:${t1!.id}`, `list:${old.lists[0]!.id}`], shadow: { [`task:${t2!.id}`]: t2 } } as Record<string, unknown>;
    delete older.habits;
    delete older.dayNotes;
    await set(SNAPSHOT_KEY, older, db);

    const persistence = idbPersistence({ db, worker: () => inProcessWorker(db) });
    const store = createVeskStore({ persistence, now: () => T0 });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    await persistence.saveState!(store.getState());
    const stored = (await get(SNAPSHOT_KEY, db)) as Snapshot;
    expect(stored.dirty).toEqual([`tasks:${t1!.id}`, `lists:${old.lists[0]!.id}`]);
    expect(Object.keys(stored.shadow)).toEqual([`tasks:${t2!.id}`]);
    expect(stored.habits).toEqual([]);
    expect(stored.dayNotes).toEqual([]);
    expect(stored.tasks).toHaveLength(old.tasks.length);
  });

  it('is how the store saves on its own, 250 ms after a change', async () => {
    const db = freshDb();
    const worker = inProcessWorker(db);
    const posted = vi.spyOn(worker, 'postMessage');
    const store = createVeskStore({ persistence: idbPersistence({ db, worker: () => worker }) });
    await vi.waitFor(() => expect(store.getState().hydrated).toBe(true));
    store.getState().addTask({ title: 'saved by the store' });
    await vi.waitFor(async () => expect(((await get(SNAPSHOT_KEY, db)) as Snapshot | undefined)?.tasks.map((t) => t.title)).toEqual(['saved by the store']));
    expect(posted.mock.calls.map(([m]) => m.op)).toContain('write');
  });

  it('falls back to the page thread when the worker fails, losing no save', async () => {
    const db = freshDb();
    const persistence = idbPersistence({ db, worker: () => inProcessWorker(db, true) });
    const store = createVeskStore();
    store.getState().addTask({ title: 'kept anyway' });
    await persistence.saveState!(store.getState());
    expect(((await get(SNAPSHOT_KEY, db)) as Snapshot).tasks.map((t) => t.title)).toEqual(['kept anyway']);
  });

  it("counts as waiting on the database only the worker's store of the value, not its making", async () => {
    const db = freshDb();
    const clock = { now: 0 };
    const gate = () => {
      let open = () => undefined as void;
      return { promise: new Promise<void>((resolve) => (open = resolve)), resolve: () => open() };
    };
    const gates = { seal: gate(), store: gate() };
    const reached = { seal: false, store: false };
    // The database holds the write back until let go; the sealing likewise.
    const heldDb: typeof db = (mode, callback) => (mode === 'readwrite' ? ((reached.store = true), gates.store.promise.then(() => db(mode, callback))) : db(mode, callback));
    const seal = async (json: Uint8Array) => ((reached.seal = true), await gates.seal.promise, json);
    const persistence = idbPersistence({ db: heldDb, now: () => clock.now, worker: () => inProcessWorker(heldDb, false, seal) });
    const store = createVeskStore();
    store.getState().addTask({ title: 'large, on a busy machine' });
    const saving = persistence.saveState!(store.getState());
    await vi.waitFor(() => expect(reached.seal).toBe(true));
    clock.now = 120_000;
    expect(persistence.storageWaitMs!()).toBe(0);
    gates.seal.resolve();
    await vi.waitFor(() => expect(reached.store).toBe(true));
    // The worker's word that it waits on the database comes a turn later.
    await vi.waitFor(() => {
      clock.now += 1_000;
      expect(persistence.storageWaitMs!()).toBeGreaterThan(0);
    });
    const waited = persistence.storageWaitMs!();
    clock.now += 5_000;
    expect(persistence.storageWaitMs!()).toBe(waited + 5_000);
    gates.store.resolve();
    await saving;
    await vi.waitFor(() => expect(persistence.storageWaitMs!()).toBe(waited + 5_000));
    clock.now += 60_000;
    expect(persistence.storageWaitMs!()).toBe(waited + 5_000);
  });

  it('clears through the worker once it runs, after the writes asked for before', async () => {
    const db = freshDb();
    const persistence = idbPersistence({ db, worker: () => inProcessWorker(db) });
    const store = createVeskStore();
    store.getState().addTask({ title: 'x' });
    const saving = persistence.saveState!(store.getState());
    await persistence.clear();
    await saving;
    expect(await get(SNAPSHOT_KEY, db)).toBeUndefined();
  });
});

describe('serveSnapshotWriter', () => {
  /** The writer on a database that counts its write transactions; replies land in `answered`. */
  function writer() {
    const db = freshDb();
    const counted = { writes: 0 };
    const countingDb: typeof db = (mode, callback) => {
      if (mode === 'readwrite') counted.writes += 1;
      return db(mode, callback);
    };
    let deliver: (event: { data: WriterMessage }) => void = () => undefined;
    const answered: WriterReply[] = [];
    serveSnapshotWriter({ postMessage: (note) => 'seq' in note && answered.push(note), addEventListener: (_type, l) => (deliver = l) }, () => countingDb, SNAPSHOT_KEY);
    const deltas = new SnapshotDeltas();
    let seq = 0;
    const send = (message: WriterMessage) => deliver({ data: structuredClone(message) });
    return {
      db,
      counted,
      answered,
      write: (data: VeskData) => [...deltas.messages(data, ++seq)].forEach(send),
      clear: () => send({ op: 'clear', seq: ++seq }),
    };
  }
  const titles = async (db: ReturnType<typeof freshDb>) => ((await get(SNAPSHOT_KEY, db)) as Snapshot | undefined)?.tasks.map((t) => t.title);

  it('answers every write but makes those asked for during a write once, with the latest copy', async () => {
    const w = writer();
    const store = createVeskStore();
    const t = store.getState().addTask({ title: 'v1' })!;
    w.write(store.getState());
    for (const title of ['v2', 'v3', 'v4']) {
      store.getState().updateTask(t.id, { title });
      w.write(store.getState());
    }
    await vi.waitFor(() => expect(w.answered.map((a) => a.seq)).toEqual([1, 2, 3, 4]));
    expect(w.counted.writes).toBe(2);
    expect(await titles(w.db)).toEqual(['v4']);
  });

  it('keeps clears and writes in the order asked for', async () => {
    for (const [order, expected] of [
      [['write', 'clear'], undefined],
      [['write', 'clear', 'write'], ['x']],
      [['write', 'write', 'clear'], undefined],
    ] as const) {
      const w = writer();
      const store = createVeskStore();
      store.getState().addTask({ title: 'x' });
      for (const op of order) {
        if (op === 'write') w.write(store.getState());
        else w.clear();
      }
      await vi.waitFor(() => expect(w.answered).toHaveLength(order.length));
      expect(await titles(w.db), order.join(',')).toEqual(expected);
    }
  });

  it("sealing, lets go of the buffers records came in, each save's text and sealed value once stored, and what it stored still reads back", async () => {
    const db = freshDb();
    let deliver: (event: { data: WriterMessage }) => void = () => undefined;
    const answered: WriterReply[] = [];
    const texts: Uint8Array[] = [];
    const sealed: { iv: Uint8Array; ct: ArrayBuffer }[] = [];
    // As the platform's sealing does: the bytes are copied when asked, the result is a new buffer.
    const seal = async (json: Uint8Array) => {
      texts.push(json);
      const value = { iv: new Uint8Array(12), ct: json.slice().buffer };
      await Promise.resolve();
      sealed.push(value);
      return value;
    };
    serveSnapshotWriter({ postMessage: (note) => 'seq' in note && answered.push(note), addEventListener: (_type, l) => (deliver = l) }, () => db, SNAPSHOT_KEY, seal);
    const deltas = new SnapshotDeltas('text');
    const store = createVeskStore();
    const t = store.getState().addTask({ title: 'first' })!;
    const arrived: ArrayBufferLike[] = [];
    for (const [seq, title] of [
      [1, 'first'],
      [2, 'second'],
    ] as const) {
      store.getState().updateTask(t.id, { title });
      for (const message of deltas.messages(store.getState(), seq)) {
        const moved = structuredClone(message, { transfer: writerTransfers(message) });
        if (moved.op === 'putText') arrived.push(moved.texts.text.buffer);
        deliver({ data: moved });
      }
      await vi.waitFor(() => expect(answered.map((a) => a.seq)).toContain(seq));
      const stored = (await get(SNAPSHOT_KEY, db)) as { ct: ArrayBuffer };
      expect(
        (JSON.parse(new TextDecoder().decode(stored.ct)) as Snapshot).tasks.map((x) => x.title),
        title,
      ).toEqual([title]);
    }
    expect(answered.every((a) => a.error === undefined)).toBe(true);
    expect(arrived.length).toBeGreaterThan(1);
    expect(arrived.map((x) => x.byteLength)).toEqual(arrived.map(() => 0));
    expect(texts.map((x) => x.byteLength)).toEqual([0, 0]);
    expect(sealed.map((x) => [x.ct.byteLength, x.iv.byteLength])).toEqual([
      [0, 0],
      [0, 0],
    ]);
  });
});
