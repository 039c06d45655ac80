// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { FILE_BEFORE_RELOAD_MS, FRESH_RELOAD_BOUND_MS, agentCallsOpen, loadingUnsaved, newerUnsaved, noteStorage, type PageSaving } from './app';
import { createVeskStore, savingOf, whenStoreHydrated, type StorageEvent, type VeskStore } from './createVeskStore';
import { memoryPersistence } from './memoryPersistence';
import type { Snapshot } from './types';
import { nextTask, type Steps } from './steps';
import {
  FILE_PIECE_CHARS,
  UNSAVED_FILE_EVERY_MIN_MS,
  UNSAVED_FILE_EVERY_MS,
  filePieces,
  readUnsavedFileText,
  shellUnsavedFile,
  unsavedFileKeeper,
  unsavedFileText,
  unsavedFileTextSteps,
  type KeptUnsaved,
  type UnsavedFileShell,
} from './unsavedFile';
import type { Stash } from './unsavedStash';

const snap = (title: string) => ({ title }) as unknown as Snapshot;

/** A state's snapshot as the keeper takes it: in steps (here, one). */
function* inSteps<T>(value: T): Steps<T> {
  yield;
  return value;
}

/** A shell whose writes land when the test lets them, as the real one's land when the disk is done. */
function fakeShell() {
  const calls: string[] = [];
  let file: string | null = null;
  const pending: (() => void)[] = [];
  const shell: UnsavedFileShell & { failAside: boolean } = {
    failAside: false,
    write: (parts) =>
      new Promise((resolve) => {
        const text = parts.join('');
        calls.push(`write ${(readUnsavedFileText(text).value as { title: string }).title}`);
        pending.push(() => {
          file = text;
          resolve(null);
        });
      }),
    read: async () => file,
    remove: async () => {
      calls.push('remove');
      file = null;
    },
    setAside: async () => {
      if (shell.failAside) throw new Error('read-only folder');
      calls.push('setAside');
      file = null;
      return 'unsaved-work-unreadable-1.json';
    },
  };
  return {
    shell,
    calls,
    put: (text: string | null) => (file = text),
    text: () => file,
    content: () => (file === null ? null : (readUnsavedFileText(file).value as { title: string }).title),
    /** Lets the oldest write under way land. */
    land: async () => {
      pending.shift()?.();
      await vi.advanceTimersByTimeAsync(0);
    },
  };
}

const plain = { read: async (v: unknown) => v, write: async (s: Snapshot) => s as unknown };

/** The base64url text the file gives a field of bytes. */
// Bytes that make `chars` characters of text, of every value.
function largeBytes(chars: number): Uint8Array {
  return Uint8Array.from({ length: Math.floor((chars * 3) / 4) }, (_, i) => (i * 2654435761) >>> 24);
}

function readBackBytes(bytes: Uint8Array): string {
  return Buffer.from(bytes).toString('base64url');
}

function keeperOn(f: ReturnType<typeof fakeShell>, codec = plain) {
  const page = { title: 'none', changes: 0 };
  const log = vi.fn();
  const keeper = unsavedFileKeeper({ shell: f.shell, codec, state: () => ({ snapshot: inSteps(snap(page.title)), changes: page.changes }), log });
  const change = (title: string) => {
    page.title = title;
    page.changes += 1;
    keeper.changed();
  };
  return { keeper, change, log };
}

describe("the file's text", () => {
  it.each<[string, unknown]>([
    ['a plain state', { tasks: [{ id: 't1', title: 'a "quoted" title' }], settings: {} }],
    ['a sealed state', { qvenc: 1, iv: new Uint8Array([0, 1, 254, 255]), ct: new Uint8Array([9, 8, 7]).buffer }],
    ['records whose keys look like tags', { a: { $bytes: 'AAEC' }, b: { $$buffer: 'x', c: 1 }, $: [] }],
  ])('carries %s unchanged', (_name, value) => {
    const back = readUnsavedFileText(unsavedFileText(42, value));
    expect(back.at).toBe(42);
    expect(back.value).toEqual(value);
  });

  // Written a few members at a time, the text must still be exactly what writing it at once gives.
  it.each<[string, Record<string, unknown>]>([
    ['many records', { tasks: Array.from({ length: 300 }, (_, i) => ({ id: `t${i}`, title: `"${i}"\n`, due: i % 2 ? null : undefined })), lists: [] }],
    ['records by key', { shadow: Object.fromEntries(Array.from({ length: 150 }, (_, i) => [`tasks:${i}`, { id: i, gone: undefined }])), cursor: 7 }],
    ['members that are not written', { a: undefined, b: [undefined, () => 1, Symbol('s')], c: { d: undefined } }],
    ['values that write themselves', { when: new Date(5), kinds: null, tags: new Map([['a', 1]]), n: 1.5 }],
    ['bytes beside', { tasks: [{ id: 'x' }], iv: new Uint8Array([1, 2]), ct: new Uint8Array([3]).buffer }],
    ['bytes over several pieces', { qvenc: 1, iv: new Uint8Array(12).fill(7), ct: largeBytes(2.5 * FILE_PIECE_CHARS), tag: largeBytes(FILE_PIECE_CHARS).buffer }],
  ])('writes %s as JSON.stringify writes the whole form', (_name, stored) => {
    const value = Object.fromEntries(Object.entries(stored).filter(([, v]) => !(v instanceof Uint8Array) && !(v instanceof ArrayBuffer)));
    const bytes = Object.fromEntries(Object.entries(stored).flatMap(([k, v]) => (v instanceof Uint8Array ? [[k, readBackBytes(v)]] : [])));
    const buffers = Object.fromEntries(Object.entries(stored).flatMap(([k, v]) => (v instanceof ArrayBuffer ? [[k, readBackBytes(new Uint8Array(v))]] : [])));
    const text = unsavedFileText(42, stored);
    expect(text).toBe(JSON.stringify({ v: 1, at: 42, value, bytes, buffers }));
  });

  // A sealed store is tens of megabytes of bytes: written at once, they held the page for seconds.
  it('writes large bytes a piece at a time', () => {
    const steps = unsavedFileTextSteps(42, { qvenc: 1, ct: largeBytes(10 * FILE_PIECE_CHARS) });
    let yields = 0;
    while (!steps.next().done) yields += 1;
    expect(yields).toBeGreaterThanOrEqual(10);
  });

  it.each([
    '',
    'not json',
    'null',
    '{"v":2,"at":1,"value":{},"bytes":{},"buffers":{}}',
    '{"v":1,"at":"1","value":{},"bytes":{},"buffers":{}}',
    '{"v":1,"at":1,"value":null,"bytes":{},"buffers":{}}',
    '{"v":1,"at":1,"value":{},"bytes":{"iv":3},"buffers":{}}',
    '{"v":1,"at":1,"value":{},"bytes":{"iv":"*"},"buffers":{}}',
    '{"v":1,"at":1,"value":{},"bytes":{}}',
  ])('rejects %j', (text) => {
    expect(() => readUnsavedFileText(text)).toThrow();
  });
});

describe('handing a large text to the shell', () => {
  afterEach(() => vi.unstubAllGlobals());

  const emoji = '\u{1F600}';
  it.each<[string, string[], number, (string | undefined)[]]>([
    ['a small text, whole', ['a', 'bc'], 4, [undefined]],
    ['a text of exactly one piece, whole', ['abcd'], 4, [undefined]],
    ['a larger one in pieces', ['abcdefghij'], 4, ['first', 'next', 'last']],
    ['parts gathered into pieces', ['ab', 'c', 'defg', 'h', '', 'ij'], 4, ['first', 'next', 'last']],
    ['a part that fills a piece to its end', ['abcd', 'efgh', 'i'], 4, ['first', 'next', 'last']],
    ['a character of two halves kept whole', [`abc${emoji}def`], 4, ['first', 'next', 'last']],
    ['a character of two halves kept whole after a part', ['ab', `c${emoji}de`], 4, ['first', 'last']],
    ['a last piece of one character', ['abcde'], 4, ['first', 'last']],
  ])('cuts %s', (_name, parts, size, kinds) => {
    const pieces = [...filePieces(parts, size)];
    expect(pieces.map((p) => p.piece)).toEqual(kinds);
    expect(pieces.map((p) => p.data).join('')).toBe(parts.join(''));
    for (const p of pieces) {
      expect(p.data.length).toBeLessThanOrEqual(size);
      // A lone half of a character cannot be encoded.
      expect(() => encodeURIComponent(p.data)).not.toThrow();
    }
  });

  it('cuts random parts into pieces that give the text back', () => {
    const next = seededRandom(7);
    const pick = (s: string) => s[Math.floor(next() * s.length)]!;
    for (let round = 0; round < 200; round++) {
      const parts = Array.from({ length: Math.floor(next() * 12) }, () => Array.from({ length: Math.floor(next() * 9) }, () => (next() < 0.3 ? emoji : pick('abc,"{}'))).join(''));
      const size = 2 + Math.floor(next() * 6);
      const pieces = [...filePieces(parts, size)];
      expect(pieces.map((p) => p.data).join('')).toBe(parts.join(''));
      for (const p of pieces) {
        expect(p.data.length).toBeLessThanOrEqual(size);
        expect(() => encodeURIComponent(p.data)).not.toThrow();
      }
      if (pieces.length > 1) expect(pieces.map((p) => p.piece)).toEqual(['first', ...pieces.slice(2).map(() => 'next'), 'last']);
    }
  });

  it('asks the shell for the pieces in order, each once the one before is answered', async () => {
    const calls: { cmd: string; args: Record<string, unknown> }[] = [];
    let answer = () => undefined as void;
    const invoke = (cmd: string, args: Record<string, unknown>) => {
      calls.push({ cmd, args });
      return new Promise<void>((resolve) => (answer = resolve));
    };
    vi.stubGlobal('window', { __QUORVANE__: { invoke } });
    const parts = ['x'.repeat(FILE_PIECE_CHARS), 'y'.repeat(FILE_PIECE_CHARS), 'z'];
    let done = false;
    const writing = shellUnsavedFile.write(parts).then(() => (done = true));
    for (let asked = 1; asked <= 3; asked++) {
      await vi.waitFor(() => expect(calls).toHaveLength(asked));
      await nextTask();
      expect([calls.length, done]).toEqual([asked, false]);
      answer();
    }
    await writing;
    expect(calls.map((c) => [c.cmd, c.args.piece])).toEqual([
      ['unsaved_write', 'first'],
      ['unsaved_write', 'next'],
      ['unsaved_write', 'last'],
    ]);
    expect(calls.map((c) => c.args.data).join('')).toBe(parts.join(''));
  });

  it('writes a large state in turns, the page running between them', async () => {
    const written: string[] = [];
    const shell = { write: async (parts: readonly string[]) => void written.push(parts.join('')), read: async () => null, remove: async () => null, setAside: async () => null };
    const tasks = Array.from({ length: 200_000 }, (_, i) => ({ id: `task-${i}`, title: `a task of the imported file, row ${i}`, done: i % 3 === 0 }));
    const keeper = unsavedFileKeeper({ shell, codec: plain, state: () => ({ snapshot: inSteps({ tasks } as unknown as Snapshot), changes: 1 }) });
    let turns = 0;
    let writing = true;
    const counting = (async () => {
      while (writing) {
        await nextTask();
        turns += 1;
      }
    })();
    await keeper.saveFailed();
    writing = false;
    await counting;
    expect(readUnsavedFileText(written[0]!).value).toEqual({ tasks });
    expect(turns).toBeGreaterThan(1);
  });
});

describe('keeping the unsaved state in the file while saves fail', () => {
  afterEach(() => vi.useRealTimers());

  it('writes at the first failure, then the latest state at most every interval, one write at a time', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    change('before any failure');
    await vi.advanceTimersByTimeAsync(10 * UNSAVED_FILE_EVERY_MS);
    expect(f.calls).toEqual([]);

    change('one');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls).toEqual(['write one']);
    // A write under way: further failures and changes wait for it, and for the interval.
    change('two');
    void keeper.saveFailed();
    change('three');
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS * 3);
    expect(f.calls).toEqual(['write one']);
    await f.land();
    expect(f.calls).toEqual(['write one', 'write three']);
    await f.land();
    expect(f.content()).toBe('three');

    // Quiet while nothing changes; the next change comes within the interval of the last write,
    // a few times as long as that write took, within the bounds.
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS * 3);
    expect(f.calls).toHaveLength(2);
    change('four');
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls).toEqual(['write one', 'write three', 'write four']);
    await vi.advanceTimersByTimeAsync(400);
    await f.land();
    change('five');
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS - 400 - 1);
    expect(f.calls).toHaveLength(3);
    await vi.advanceTimersByTimeAsync(1);
    expect(f.calls.at(-1)).toBe('write five');
    await f.land();
    change('six');
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MIN_MS - 1);
    expect(f.calls).toHaveLength(4);
    await vi.advanceTimersByTimeAsync(1);
    expect(f.calls.at(-1)).toBe('write six');
  });

  it('writes what the file lacks at once when the page is about to go, and nothing when it lacks nothing', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    change('one');
    await keeper.flush();
    expect(f.calls).toEqual([]);

    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    // Taken in while the first write is under way: it would wait for the interval.
    change('two');
    let flushed = false;
    void keeper.flush().then(() => (flushed = true));
    await f.land();
    expect(f.calls).toEqual(['write one', 'write two']);
    expect(flushed).toBe(false);
    await f.land();
    expect(flushed).toBe(true);
    expect(f.content()).toBe('two');
    // Nothing new since: no write.
    await keeper.flush();
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS * 3);
    expect(f.calls).toHaveLength(2);
  });

  it('removes the file only once a save holding all it holds has worked, and never before a write under way lands', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    change('one');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    // A save that began before the change the file holds: the file stays.
    keeper.saved(0);
    await f.land();
    expect(f.calls).toEqual(['write one']);
    expect(f.content()).toBe('one');

    change('two');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls.at(-1)).toBe('write two');
    keeper.saved(2);
    await vi.advanceTimersByTimeAsync(0);
    // The removal waits for the write.
    expect(f.calls.at(-1)).toBe('write two');
    await f.land();
    expect(f.calls.at(-1)).toBe('remove');
    expect(f.content()).toBeNull();
    // Saving works again: no writes.
    change('three');
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS * 2);
    expect(f.calls.at(-1)).toBe('remove');
  });

  it('is settled once the removal the last save asked for is done, after the write under way', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    await keeper.settled();
    change('one');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    keeper.saved(1);
    let settled = false;
    void keeper.settled().then(() => (settled = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(settled).toBe(false);
    await f.land();
    expect(f.calls).toEqual(['write one', 'remove']);
    expect(settled).toBe(true);
  });

  it('goes with the local data, after a write under way of the state before lands', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    change('the data removed');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    let gone = false;
    void keeper.forget().then(() => (gone = true));
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls).toEqual(['write the data removed']);
    expect(gone).toBe(false);
    await f.land();
    expect(f.calls).toEqual(['write the data removed', 'remove']);
    expect(f.content()).toBeNull();
    expect(gone).toBe(true);
    // Saves still failing: what the page holds after the removal is kept from then on.
    change('after');
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS);
    await f.land();
    expect(f.content()).toBe('after');
  });

  it('seals the file as the store seals its data', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const sealed = {
      read: async () => snap('x'),
      write: async (s: Snapshot) => ({ qvenc: 1, iv: new Uint8Array([1]), ct: new TextEncoder().encode(JSON.stringify(s)).buffer }),
      open: async (v: unknown) => JSON.parse(new TextDecoder().decode((v as { ct: ArrayBuffer }).ct)) as unknown,
    };
    const written: string[] = [];
    f.shell.write = async (parts) => void written.push(parts.join(''));
    const { keeper, change } = keeperOn(f, sealed);
    change('a secret title');
    await keeper.saveFailed();
    expect(written).toHaveLength(1);
    expect(written[0]).not.toContain('a secret title');
    f.put(written[0]!);
    const again = keeperOn(f, sealed).keeper;
    expect(await again.take()).toEqual({ at: 1_000_000, snapshot: snap('a secret title') });
  });
});

describe('reading the file back before the page goes to a new process', () => {
  afterEach(() => vi.useRealTimers());

  /** A keeper whose saves failed, with its first state written. */
  async function writtenOnce() {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    const { keeper, change } = keeperOn(f);
    change('one');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    await f.land();
    return { f, keeper, change };
  }

  // The next page loads the file alone: a text that is not the last one written, whole, or one
  // that lacks a change, must not count as kept.
  it.each<[string, (f: ReturnType<typeof fakeShell>) => void, boolean]>([
    ['the last text written, whole', () => undefined, true],
    ['a text cut short', (f) => f.put(f.text()!.slice(0, -1)), false],
    ['an older text in its place', (f) => f.put(unsavedFileText(1, snap('older'))), false],
    ['no file', (f) => f.put(null), false],
  ])('%s', async (_name, spoil, kept) => {
    const { f, keeper, change } = await writtenOnce();
    change('two');
    const read = f.shell.read;
    f.shell.read = () => {
      spoil(f);
      return read();
    };
    const reading = keeper.readBack();
    await vi.advanceTimersByTimeAsync(0);
    // What came in since the last write goes to the file before it is read.
    expect(f.calls).toEqual(['write one', 'write two']);
    await f.land();
    expect(await reading).toBe(kept ? 2 : null);
  });

  it('counts nothing as kept when the file cannot be read, or once saves work', async () => {
    const { f, keeper } = await writtenOnce();
    expect(await keeper.readBack()).toBe(1);
    const read = f.shell.read;
    f.shell.read = async () => {
      throw new Error('gone');
    };
    expect(await keeper.readBack()).toBeNull();
    f.shell.read = read;
    keeper.saved(1);
    expect(await keeper.readBack()).toBeNull();
  });
});

describe('the file at start', () => {
  afterEach(() => vi.useRealTimers());

  it('gives the kept state, and its first save that works removes it', async () => {
    const f = fakeShell();
    expect(await keeperOn(f).keeper.take()).toBeNull();
    f.put(unsavedFileText(77, snap('kept')));
    const { keeper } = keeperOn(f);
    expect(await keeper.take()).toEqual({ at: 77, snapshot: snap('kept') });
    expect(f.calls).toEqual([]);
    keeper.saved(1);
    await Promise.resolve();
    expect(f.calls).toEqual(['remove']);
  });

  // A page loaded again over a reload brings its own state: a file taken no later is not opened.
  it.each<[string, number, KeptUnsaved | null]>([
    ["taken before the page's state", 76, null],
    ["taken when the page's state was", 77, null],
    ["taken after the page's state", 78, { at: 78, snapshot: snap('kept') }],
  ])('a file %s', async (_name, fileAt, expected) => {
    const f = fakeShell();
    f.put(unsavedFileText(fileAt, snap('kept')));
    const open = vi.fn(plain.read);
    const { keeper } = keeperOn(f, { ...plain, read: open });
    expect(await keeper.take(77)).toEqual(expected);
    expect(open).toHaveBeenCalledTimes(expected ? 1 : 0);
    // Loaded or not, the first save that works makes it needless.
    keeper.saved(1);
    await Promise.resolve();
    expect(f.calls).toEqual(['remove']);
  });

  it.each<[string, string, (typeof plain & { open?: (v: unknown) => Promise<unknown> }) | undefined]>([
    ['damaged text', '{"v":1,"at":5,"value":{"tit', undefined],
    ['a value the key does not open', unsavedFileText(5, { qvenc: 1 }), { ...plain, open: async () => Promise.reject(new Error('wrong key')) }],
  ])('keeps %s aside, says so and loads nothing', async (_name, text, codec) => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    f.put(text);
    const { keeper, log } = keeperOn(f, codec);
    expect(await keeper.take()).toBeNull();
    expect(f.calls).toEqual(['setAside']);
    expect(log.mock.calls[0]![0]).toContain('kept aside as "unsaved-work-unreadable-1.json"');
    // Set aside, the name is free for this session's work.
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls).toEqual(['setAside', 'write none']);
  });

  it('writes nothing over a file it could neither open nor set aside', async () => {
    vi.useFakeTimers({ now: 1_000_000 });
    const f = fakeShell();
    f.put('{"v":1');
    f.shell.failAside = true;
    const { keeper, change, log } = keeperOn(f);
    expect(await keeper.take()).toBeNull();
    expect(log.mock.calls[0]![0]).toContain('stays where it is');
    change('new work');
    void keeper.saveFailed();
    await vi.advanceTimersByTimeAsync(UNSAVED_FILE_EVERY_MS * 2);
    keeper.saved(5);
    await vi.advanceTimersByTimeAsync(0);
    expect(f.calls).toEqual([]);
  });

  const stash = (at: number): Stash => ({ at, reloads: 1, snapshot: snap('stash') });
  const kept = (at: number): KeptUnsaved => ({ at, snapshot: snap('file') });
  it.each<[string, Stash | null, KeptUnsaved | null, string | null]>([
    ['neither: the stored state', null, null, null],
    ['only the stash', stash(10), null, 'stash'],
    ['only the file', null, kept(10), 'file'],
    ['a newer stash wins', stash(20), kept(10), 'stash'],
    ['a newer file wins', stash(10), kept(20), 'file'],
    ['a stash as old as the file wins: the reload carries what the file was written from', stash(10), kept(10), 'stash'],
  ])('%s', (_name, s, k, expected) => {
    expect((newerUnsaved(s, k) as unknown as { title: string } | null)?.title ?? null).toBe(expected);
  });
});

describe('the page loaded with unsaved work', () => {
  function withTask(title: string): Snapshot {
    const source = createVeskStore();
    source.getState().addTask({ title });
    return source.getState().toSnapshot();
  }

  // Until a save works, work that came only in the window's stash goes with the window when the
  // program aborts: it is handed to the file as soon as the store holds it.
  it.each<[string, number | null, number | null, string, boolean]>([
    ['a stash newer than the file', 20, 10, 'in the stash', true],
    ['a stash and no file', 20, null, 'in the stash', true],
    ['a file newer than the stash', 10, 20, 'in the file', false],
    ['neither', null, null, 'stored', false],
  ])('%s', async (_name, stashAt, fileAt, shown, handedToFile) => {
    const stash: Stash | null = stashAt === null ? null : { at: stashAt, reloads: 1, snapshot: withTask('in the stash') };
    const kept: KeptUnsaved | null = fileAt === null ? null : { at: fileAt, snapshot: withTask('in the file') };
    const titlesWhenHanded: string[][] = [];
    let data: VeskStore | null = null;
    const titles = () => [...data!.getState().tasks.values()].map((t) => t.title);
    const file = {
      take: async () => kept,
      saveFailed: vi.fn(async () => void titlesWhenHanded.push(titles())),
      changed: () => undefined,
      saved: () => undefined,
      flush: async () => undefined,
      readBack: async () => null,
      settled: async () => undefined,
      forget: async () => undefined,
    };
    const unsaved = loadingUnsaved(memoryPersistence(withTask('stored')), stash, file, () => whenStoreHydrated(data!));
    data = createVeskStore({ persistence: unsaved.persistence, unsavedAtLoad: unsaved.loadedUnsaved });
    await whenStoreHydrated(data);
    await vi.waitFor(() => expect(titles()).toEqual([shown]));
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(titlesWhenHanded).toEqual(handedToFile ? [[shown]] : []);
    expect(unsaved.loadedUnsaved()).toBe(shown !== 'stored');
  });
});

describe('a reload after a failed save', () => {
  afterEach(() => vi.useRealTimers());

  function page(write: () => Promise<void>, flush: () => Promise<void> = async () => undefined) {
    const win = Object.assign(new EventTarget(), { name: '', location: { reload: vi.fn() } });
    const data = createVeskStore();
    const file = {
      take: async () => null,
      saveFailed: vi.fn(write),
      changed: () => undefined,
      saved: vi.fn(),
      flush: vi.fn(flush),
      readBack: async () => null,
      settled: async () => undefined,
      forget: async () => undefined,
    };
    const saving: PageSaving = { restored: null, saved: false, reload: null, file };
    return { win, file, tell: (event: StorageEvent) => noteStorage(event, data, win as unknown as Window, saving) };
  }

  it('waits for the file to be written, but no longer than its bound', async () => {
    vi.useFakeTimers({ now: 5_000_000 });
    let land = () => undefined as void;
    const quick = page(() => new Promise<void>((resolve) => (land = resolve)));
    quick.tell('saveFailing');
    expect(quick.file.saveFailed).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(100);
    expect(quick.win.location.reload).not.toHaveBeenCalled();
    land();
    await vi.advanceTimersByTimeAsync(0);
    expect(quick.win.location.reload).toHaveBeenCalledTimes(1);

    const stuck = page(() => new Promise<void>(() => undefined));
    stuck.tell('saveFailing');
    await vi.advanceTimersByTimeAsync(FILE_BEFORE_RELOAD_MS - 1);
    expect(stuck.win.location.reload).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(stuck.win.location.reload).toHaveBeenCalledTimes(1);
  });

  // What came in after the file was written would otherwise ride only in the window's name,
  // which goes with the program if it ends before the next page has written the file.
  it('hands the file what came in since its write before reloading, unless a save works meanwhile', async () => {
    vi.useFakeTimers({ now: 5_000_000 });
    let land = () => undefined as void;
    const p = page(
      async () => undefined,
      () => new Promise<void>((resolve) => (land = resolve)),
    );
    p.tell('saveFailing');
    await vi.advanceTimersByTimeAsync(0);
    expect(p.file.flush).toHaveBeenCalledTimes(1);
    expect(p.win.location.reload).not.toHaveBeenCalled();
    land();
    await vi.advanceTimersByTimeAsync(0);
    expect(p.win.location.reload).toHaveBeenCalledTimes(1);

    const stuck = page(
      async () => undefined,
      () => new Promise<void>(() => undefined),
    );
    stuck.tell('saveFailing');
    await vi.advanceTimersByTimeAsync(FILE_BEFORE_RELOAD_MS - 1);
    expect(stuck.win.location.reload).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(stuck.win.location.reload).toHaveBeenCalledTimes(1);

    const rescued = page(
      async () => undefined,
      () => new Promise<void>((resolve) => (land = resolve)),
    );
    rescued.tell('saveFailing');
    await vi.advanceTimersByTimeAsync(0);
    rescued.tell('saved');
    land();
    await vi.advanceTimersByTimeAsync(FILE_BEFORE_RELOAD_MS * 2);
    expect(rescued.win.location.reload).not.toHaveBeenCalled();
  });

  it('hands the state to the file when a save hangs, without reloading', async () => {
    vi.useFakeTimers({ now: 5_000_000 });
    const p = page(async () => undefined);
    p.tell('saveSlow');
    await vi.advanceTimersByTimeAsync(FILE_BEFORE_RELOAD_MS * 2);
    expect(p.file.saveFailed).toHaveBeenCalledTimes(1);
    expect(p.win.location.reload).not.toHaveBeenCalled();
  });

  // A reload in the page's own process leaves the old page's memory there; a new process does
  // not, but the file is then the only copy of the work.
  describe('in a new web process', () => {
    async function freshPage(readBack: (changes: number) => Promise<number | null>, reloadFresh: (mark: string) => Promise<unknown>) {
      const win = Object.assign(new EventTarget(), { name: '', location: { reload: vi.fn() } });
      const data = createVeskStore({ persistence: memoryPersistence() });
      await whenStoreHydrated(data);
      data.getState().addTask({ title: 'unsaved' });
      const changes = () => savingOf(data)!.changes();
      const file = {
        take: async () => null,
        saveFailed: async () => undefined,
        changed: () => undefined,
        saved: vi.fn(),
        flush: async () => undefined,
        readBack: () => readBack(changes()),
        settled: async () => undefined,
        forget: async () => undefined,
      };
      const fresh = vi.fn(reloadFresh);
      const saving: PageSaving = { restored: null, saved: false, reload: null, file, reloadFresh: fresh };
      noteStorage('saveFailing', data, win as unknown as Window, saving);
      return { win, fresh, data };
    }

    const agentsWaiting = async () => {
      let through = false;
      void agentCallsOpen().then(() => (through = true));
      await vi.advanceTimersByTimeAsync(0);
      return !through;
    };

    it('is asked for once the file holds every change, agents held from the read on', async () => {
      vi.useFakeTimers({ now: 5_000_000 });
      let answer = (_: number | null) => undefined as void;
      const p = await freshPage(
        (n) => new Promise((resolve) => (answer = () => resolve(n))),
        () => new Promise(() => undefined),
      );
      await vi.advanceTimersByTimeAsync(0);
      expect(await agentsWaiting()).toBe(true);
      answer(null);
      await vi.advanceTimersByTimeAsync(0);
      expect(p.fresh).toHaveBeenCalledWith(`${Date.now()}-1`);
      expect(p.win.location.reload).not.toHaveBeenCalled();
      expect(p.win.name).toBe('');
      expect(await agentsWaiting()).toBe(true);
      // Still here long after: the process was not ended, the page reloads in it as before.
      await vi.advanceTimersByTimeAsync(FRESH_RELOAD_BOUND_MS);
      expect(p.win.location.reload).toHaveBeenCalledTimes(1);
      expect(p.win.name).toMatch(/^quorvane-unsaved:/);
      expect(await agentsWaiting()).toBe(false);
    });

    it.each<[string, (changes: number) => Promise<number | null>, (mark: string) => Promise<unknown>]>([
      ['a change came in after the read', async (n) => n - 1, async () => null],
      ['the file was not as written', async () => null, async () => null],
      ['the read never ends', () => new Promise(() => undefined), async () => null],
      ['the shell cannot', async (n) => n, async () => Promise.reject(new Error('no page to load again'))],
    ])('reloads in its own process with its state when %s', async (_name, readBack, reloadFresh) => {
      vi.useFakeTimers({ now: 5_000_000 });
      const p = await freshPage(readBack, reloadFresh);
      await vi.advanceTimersByTimeAsync(FRESH_RELOAD_BOUND_MS + FILE_BEFORE_RELOAD_MS);
      expect(p.win.location.reload).toHaveBeenCalledTimes(1);
      expect(p.win.name).toMatch(/^quorvane-unsaved:/);
      expect(await agentsWaiting()).toBe(false);
    });
  });

  it('tells the file which changes a save that worked carried', () => {
    const p = page(async () => undefined);
    p.tell('saved');
    expect(p.file.saved).toHaveBeenCalledWith(0);
  });
});
