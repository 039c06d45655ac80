import { invoke } from '../framework';
import { fromB64url, runSteps, toB64urlPieces, type Steps } from '../model';
import type { AtRestCodec } from './idbPersistence';
import { nextTimer, runStepsInTurns } from './steps';
import type { Snapshot } from './types';

/**
 * While saving fails, the unsaved state also goes to a file the shell keeps in the program's data
 * folder. The window's name carries it over a reload, but it lives in WebKit's processes and goes
 * with them when the program itself ends (WebKit aborts the program when a storage helper dies
 * while it is being started): the file does not.
 */

/** What the shell offers for the file; each call is answered in the order it was made. */
export interface UnsavedFileShell {
  /** Writes the file's text, given as parts written one after another. */
  write(parts: readonly string[]): Promise<unknown>;
  /** The file's text; null when there is none. Rejects when it cannot be read. */
  read(): Promise<string | null>;
  remove(): Promise<unknown>;
  /** Moves the file out of the way under a name of its own (given back); it is kept, not deleted. */
  setAside(): Promise<unknown>;
  /**
   * Ends the page's web process and loads the page again in a new one, `mark` in its address; the
   * new page loads the file. Never answers when it did; rejects when it could not.
   */
  reloadFresh?(mark: string): Promise<unknown>;
}

/**
 * While saving fails, a new state is written at least this often (a state whose writes are quick
 * more often, see `unsavedFileInterval`). With the time a write takes on top, the file never lags
 * more than two seconds of work behind the page.
 */
export const UNSAVED_FILE_EVERY_MS = 1_500;

/**
 * The longest stretch the page spends on the file before it lets others run, and how it lets them:
 * few turns of a few tens of milliseconds, on timers. While a save runs slow the file is the only
 * copy of the work that outlives the program, and each turn waits for whatever else the page does
 * (an import's batches). In the program, turns asked for through a message channel came round far
 * more slowly while a slow save was under way than turns on timers. A turn, its last step's
 * overrun and a frame drawn beside it stay within a tenth of a second.
 */
export const FILE_TURN_MS = 25;

/** The shortest interval: a small state, written in milliseconds, follows the page this closely. */
export const UNSAVED_FILE_EVERY_MIN_MS = 500;

/**
 * How long after the start of a write the next may start, when that write took `lastWriteMs`: a
 * few times as long, within the bounds. A large state is not written over and over, and a small
 * one lags the page by little more than half a second, even on a machine so busy that each write
 * takes several times longer than it would.
 */
export function unsavedFileInterval(lastWriteMs: number): number {
  return Math.min(UNSAVED_FILE_EVERY_MS, Math.max(UNSAVED_FILE_EVERY_MIN_MS, 4 * lastWriteMs));
}

/** The unsaved state as the file held it. */
export interface KeptUnsaved {
  /** When the state was taken. */
  readonly at: number;
  readonly snapshot: Snapshot;
}

/**
 * The stored value's own fields that are bytes (a sealed value's) travel beside it as base64url;
 * the rest is written as it is, with no tags inside it that a record could be mistaken for.
 */
interface FileForm {
  readonly v: 1;
  readonly at: number;
  readonly value: Record<string, unknown>;
  readonly bytes: Record<string, string>;
  readonly buffers: Record<string, string>;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function isTextMap(value: unknown): value is Record<string, string> {
  return isRecord(value) && Object.values(value).every((v) => typeof v === 'string');
}

/** Members of a field written as text between two yields of `unsavedFileTextSteps`. */
const MEMBERS_PER_STEP = 64;

/** Whether a value's JSON text is written a few members at a time: an array or a record. */
function inSteps(field: unknown): field is object {
  return field !== null && typeof field === 'object' && !('toJSON' in field && typeof field.toJSON === 'function');
}

/**
 * The JSON text of an array or a record, a few members at a time, exactly as `JSON.stringify`
 * writes it whole, added to `out` as parts: the state of a large store is megabytes of text, which
 * the page never joins into one string.
 */
function* jsonInSteps(field: object, out: string[]): Steps<void> {
  const array = Array.isArray(field);
  out.push(array ? '[' : '{');
  let members: string[] = [];
  let written = false;
  // A step's members go out as one part, after a comma when members went before them.
  const flush = () => {
    if (members.length === 0) return;
    out.push((written ? ',' : '') + members.join(','));
    written = true;
    members = [];
  };
  let n = 0;
  for (const text of memberTexts(field)) {
    if (text !== undefined) members.push(text);
    if (++n % MEMBERS_PER_STEP === 0) {
      flush();
      yield;
    }
  }
  flush();
  out.push(array ? ']' : '}');
}

/** Each member's JSON text as `JSON.stringify` writes it within its array or record; undefined where it writes none. */
function* memberTexts(field: object): Generator<string | undefined, void, undefined> {
  if (Array.isArray(field)) {
    for (const member of field as unknown[]) yield JSON.stringify(member) ?? 'null';
    return;
  }
  for (const [key, member] of Object.entries(field)) {
    const text = JSON.stringify(member);
    yield text === undefined ? undefined : `${JSON.stringify(key)}:${text}`;
  }
}

/**
 * The file's text, as parts written one after another: the time the state was taken and the state
 * in the store's own form at rest. Made in steps, so that a large state can be written out without
 * holding the page.
 */
export function* unsavedFileTextSteps(at: number, stored: unknown): Steps<string[]> {
  if (!isRecord(stored)) throw new Error('the stored form is not a record');
  // The members in the order of `FileForm`.
  const parts = [`{"v":1,"at":${JSON.stringify(at)},"value":{`];
  const bytes: [string, Uint8Array][] = [];
  const buffers: [string, Uint8Array][] = [];
  let fields = 0;
  for (const [key, field] of Object.entries(stored)) {
    if (field instanceof Uint8Array) bytes.push([key, field]);
    else if (field instanceof ArrayBuffer) buffers.push([key, new Uint8Array(field)]);
    else if (inSteps(field)) {
      parts.push(`${fields++ > 0 ? ',' : ''}${JSON.stringify(key)}:`);
      yield* jsonInSteps(field, parts);
    } else {
      const text = JSON.stringify(field);
      if (text !== undefined) parts.push(`${fields++ > 0 ? ',' : ''}${JSON.stringify(key)}:${text}`);
    }
  }
  parts.push('},"bytes":');
  yield* bytesInSteps(bytes, parts);
  parts.push(',"buffers":');
  yield* bytesInSteps(buffers, parts);
  parts.push('}');
  return parts;
}

/**
 * A record of byte fields as base64url text, exactly as `JSON.stringify` writes it (the alphabet
 * needs no escapes), a piece at a time: a sealed store is tens of megabytes.
 */
function* bytesInSteps(fields: readonly [string, Uint8Array][], out: string[]): Steps<void> {
  out.push('{');
  for (const [i, [key, field]] of fields.entries()) {
    out.push(`${i > 0 ? ',' : ''}${JSON.stringify(key)}:"`);
    for (const piece of toB64urlPieces(field, FILE_PIECE_CHARS)) {
      out.push(piece);
      yield;
    }
    out.push('"');
  }
  out.push('}');
}

/** The file's text, made at once. */
export function unsavedFileText(at: number, stored: unknown): string {
  return runSteps(unsavedFileTextSteps(at, stored)).join('');
}

/** The time the file's state was taken, read from the head of its text alone; null when the head is not a file's. */
export function fileTime(text: string): number | null {
  const head = /^\{"v":1,"at":(\d+),/.exec(text.slice(0, 40));
  return head ? Number(head[1]) : null;
}

/** The time and stored value of a file's text; throws when the text is not such a file. */
export function readUnsavedFileText(text: string): { at: number; value: unknown } {
  const form = JSON.parse(text) as Partial<FileForm> | null;
  if (!isRecord(form) || form.v !== 1 || typeof form.at !== 'number' || !isRecord(form.value) || !isTextMap(form.bytes) || !isTextMap(form.buffers)) {
    throw new Error('not a file of unsaved work');
  }
  const value: Record<string, unknown> = { ...form.value };
  for (const [key, b64] of Object.entries(form.bytes)) value[key] = fromB64url(b64);
  for (const [key, b64] of Object.entries(form.buffers)) value[key] = fromB64url(b64).slice().buffer;
  return { at: form.at, value };
}

export interface UnsavedFileOptions {
  shell: UnsavedFileShell;
  /** The store's own codec: the file is never plainer than the store. */
  codec: Pick<AtRestCodec, 'write' | 'read' | 'open'>;
  /**
   * The page's state now, and how many changes the store has counted up to it. Its snapshot comes
   * in steps: that of a large store is copied out in turns.
   */
  state: () => { snapshot: Steps<Snapshot>; changes: number };
  now?: () => number;
  log?: (text: string, error?: unknown) => void;
}

export interface UnsavedFileKeeper {
  /**
   * The kept state, read once at start before the store loads; null when there is none or it
   * cannot be opened (then it is set aside, and nothing is written over it this session), or when
   * it was taken no later than `after` (the time of a state the page already has).
   */
  take(after?: number): Promise<KeptUnsaved | null>;
  /** A save failed: the state goes to the file now, unless a write since this streak began is under way. Resolves once written (or failed). */
  saveFailed(): Promise<void>;
  /** The saved state changed: while saves fail, it goes to the file within the bound. */
  changed(): void;
  /**
   * The page is about to go (a reload after failed saves): while saves fail, what the file lacks
   * of the page's changes goes to it now instead of at the next interval. Resolves once the file
   * holds them (or its write failed); at once when it already does.
   */
  flush(): Promise<void>;
  /**
   * While saves fail: what the file lacks goes to it, and the file is read back. Gives how many
   * changes the file holds when what was read is the last text written, whole, and that holds
   * every change made so far; null otherwise.
   */
  readBack(): Promise<number | null>;
  /** A save carrying the first `savedChanges` changes worked: the file goes once it holds no more than that. */
  saved(savedChanges: number): void;
  /**
   * Resolves once the writes and the removal asked for so far are done. A removal asked for by
   * the last save is made on the page's way out: a file left behind by a program that ended first
   * would be loaded at the next start instead of the data just saved.
   */
  settled(): Promise<void>;
  /** The local data is removed: the file goes too, once a write under way has landed. */
  forget(): Promise<void>;
}

function defaultLog(text: string, error?: unknown): void {
  console.error(`Quorvane: ${text}`, ...(error === undefined ? [] : [error]));
}

export function unsavedFileKeeper(options: UnsavedFileOptions): UnsavedFileKeeper {
  const { shell, codec } = options;
  const now = options.now ?? Date.now;
  const log = options.log ?? defaultLog;
  // Every call to the shell waits for the one before: a removal never overtakes a write.
  let chain: Promise<unknown> = Promise.resolve();
  const inTurn = <T>(call: () => Promise<T>): Promise<T> => {
    const turn = chain.then(call, call);
    chain = turn.catch(() => undefined);
    return turn;
  };

  let failing = false;
  // A file that could not be opened nor set aside stays where it is: nothing is written over it.
  let blocked = false;
  // How many changes the newest file (written or on its way) holds; null when none of ours is there.
  let fileHolds: number | null = null;
  let writing: Promise<void> | null = null;
  let again = false;
  let lastStart = -Infinity;
  let lastWriteMs = Infinity;
  // The last text the shell took whole: when its state was taken, its length, the changes it holds.
  let written: { at: number; chars: number; changes: number } | null = null;
  let timer: ReturnType<typeof setTimeout> | null = null;

  const write = (): Promise<void> => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
    if (writing) {
      again = true;
      return writing;
    }
    lastStart = now();
    const at = lastStart;
    const { snapshot, changes } = options.state();
    fileHolds = Math.max(fileHolds ?? 0, changes);
    const done = (async () => {
      try {
        // Megabytes of text for a large store: made in turns, so the page goes on meanwhile.
        const stored = await codec.write(await runStepsInTurns(snapshot, FILE_TURN_MS, nextTimer));
        const parts = await runStepsInTurns(unsavedFileTextSteps(at, stored), FILE_TURN_MS, nextTimer);
        await inTurn(() => shell.write(parts));
        lastWriteMs = now() - at;
        written = { at, chars: parts.reduce((n, part) => n + part.length, 0), changes };
      } catch (error) {
        log("the unsaved work couldn't be written to its file", error);
      }
    })();
    writing = done.then(() => {
      writing = null;
      if (again && failing) {
        again = false;
        schedule();
      }
    });
    return writing;
  };

  const schedule = () => {
    if (blocked || !failing || timer !== null) return;
    if (writing) {
      again = true;
      return;
    }
    timer = setTimeout(() => void write(), Math.max(0, lastStart + unsavedFileInterval(lastWriteMs) - now()));
  };

  return {
    async take(after) {
      let text: string | null;
      try {
        text = await inTurn(() => shell.read());
      } catch (error) {
        return setAside(error);
      }
      if (text === null) return null;
      // A page loaded again brings a state at least as new as the file's, as a rule: the file is
      // then not opened, since opening a large store's file makes several copies of the whole of it
      // (its text, its bytes, its state) only to drop them. The next save that works removes it.
      const at = fileTime(text);
      if (after !== undefined && at !== null && at <= after) {
        fileHolds = 0;
        return null;
      }
      try {
        const { at, value } = readUnsavedFileText(text);
        // Opened without the store's setting aside of its own value: this is not that value.
        const snapshot = (await (codec.open ?? codec.read)(value)) as Snapshot;
        if (snapshot === null || typeof snapshot !== 'object') throw new Error('the file holds no state');
        // Whatever loads it, its first save that works makes the file needless.
        fileHolds = 0;
        return { at, snapshot };
      } catch (error) {
        return setAside(error);
      }
    },
    saveFailed() {
      if (blocked) return Promise.resolve();
      const first = !failing;
      failing = true;
      if (first) return write();
      schedule();
      return writing ?? Promise.resolve();
    },
    changed: schedule,
    flush,
    async readBack() {
      await flush();
      const last = written;
      if (blocked || !failing || last === null || options.state().changes > last.changes) return null;
      let text: string | null;
      try {
        text = await inTurn(() => shell.read());
      } catch {
        return null;
      }
      // A later write that failed half way, or anything else in its place, is not the text written.
      return text !== null && text.length === last.chars && fileTime(text) === last.at ? last.changes : null;
    },
    saved(savedChanges) {
      failing = false;
      again = false;
      if (timer !== null) clearTimeout(timer);
      timer = null;
      if (fileHolds === null || savedChanges < fileHolds) return;
      fileHolds = null;
      void removeFile();
    },
    async settled() {
      if (writing) await writing;
      await chain;
    },
    async forget() {
      if (timer !== null) clearTimeout(timer);
      timer = null;
      again = false;
      // A write under way took the state from before the removal: it lands first, then goes.
      if (writing) await writing;
      fileHolds = null;
      await removeFile();
    },
  };

  async function flush(): Promise<void> {
    if (blocked || !failing) return;
    // A write under way may have taken the state before the newest changes.
    if (writing) await writing;
    if (fileHolds !== null && options.state().changes <= fileHolds) return;
    await write();
  }

  function removeFile(): Promise<unknown> {
    written = null;
    return inTurn(() => shell.remove()).catch((error: unknown) => log("the file of unsaved work couldn't be removed", error));
  }

  async function setAside(why: unknown): Promise<null> {
    try {
      const name = await inTurn(() => shell.setAside());
      log(`the unsaved work kept from an earlier session could not be opened; it was kept aside as "${String(name)}" and not loaded`, why);
    } catch (error) {
      blocked = true;
      log('the unsaved work kept from an earlier session could not be opened nor kept aside; it stays where it is and is not loaded', error);
    }
    return null;
  }
}

/**
 * Characters of the file's text handed to the shell per call: each call holds the page while its
 * text is copied out, a few milliseconds for this many.
 */
export const FILE_PIECE_CHARS = 1 << 18;

/** How a write's text goes to the shell: whole when small, else in pieces the shell puts together. */
export interface FilePiece {
  readonly data: string;
  readonly piece?: 'first' | 'next' | 'last';
}

/**
 * The pieces of a text given as parts: each of `size` characters at most (two or more), each
 * itself text, and only the characters of a piece joined into one string.
 */
export function* filePieces(parts: readonly string[], size = FILE_PIECE_CHARS): Generator<FilePiece, void, undefined> {
  const total = parts.reduce((n, part) => n + part.length, 0);
  if (total <= size) {
    yield { data: parts.join('') };
    return;
  }
  let sent = 0;
  let held: string[] = [];
  let room = size;
  const piece = (): FilePiece => {
    const data = held.join('');
    held = [];
    room = size;
    const first = sent === 0;
    sent += data.length;
    return { data, piece: first ? 'first' : sent === total ? 'last' : 'next' };
  };
  for (const part of parts) {
    let at = 0;
    while (at < part.length) {
      let end = Math.min(part.length, at + room);
      // Never between the two halves of a character outside the basic plane: each piece must be text.
      const last = part.charCodeAt(end - 1);
      if (end < part.length && last >= 0xd800 && last <= 0xdbff) end -= 1;
      if (end > at) {
        held.push(part.slice(at, end));
        room -= end - at;
        at = end;
      }
      // Stopped inside the part: the piece is full, or cannot take the next character.
      if (at < part.length) yield piece();
    }
  }
  if (room < size) yield piece();
}

/** The shell's commands for the file. */
export const shellUnsavedFile: UnsavedFileShell = {
  // A piece at a time, each once the one before is answered: the shell takes the pieces on its
  // GUI thread, and 60 MB of them asked for at once held up everything else the page and the shell
  // say to each other (an agent's answers, the page's own reload) for a minute and more on a busy
  // machine. Each answer comes in a task of its own, so the page runs between the pieces.
  async write(parts) {
    for (const piece of filePieces(parts)) await invoke<null>('unsaved_write', { ...piece });
  },
  async read() {
    const text = await invoke<unknown>('unsaved_read');
    if (text !== null && typeof text !== 'string') throw new Error('the shell gave no text for the unsaved work');
    return text;
  },
  remove: () => invoke<null>('unsaved_remove'),
  setAside: () => invoke<string | null>('unsaved_set_aside'),
  reloadFresh: (mark) => invoke<null>('page_reload_fresh', { mark }),
};
