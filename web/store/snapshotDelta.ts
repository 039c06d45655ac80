// The snapshot is written whole, and writing a value of many megabytes to IndexedDB blocks the
// thread that writes it for about as long as it takes to copy it. So the page keeps a copy of
// the snapshot in a worker and sends it only what changed since the last save; the worker puts
// the whole value. `SnapshotDeltas` works out the changes on the page, `SnapshotMirror` keeps
// the copy and makes the stored value from it; both are plain code so they can be tested alone.
import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS, utf8Text } from '../model';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { assembleSnapshot, type SnapshotSource } from './snapshot';
import { eachRecordText, recordTexts, type RecordTexts } from './snapshotJson';
import type { FileOp, Snapshot, VeskData } from './types';

/** A map of the snapshot kept by id (the record kinds) or by dirty key (the shadows). */
export type MirroredField = ChangeKind | 'shadow';

export const MIRRORED_FIELDS: readonly MirroredField[] = [...CHANGE_KINDS, 'shadow'];

/** One message to the writer; they are applied in the order sent. */
export type WriterMessage =
  /** Empties a map before the entries that follow refill it. */
  | { readonly op: 'replace'; readonly field: MirroredField }
  | { readonly op: 'put'; readonly field: MirroredField; readonly entries: readonly (readonly [string, Entity])[] }
  /** As `put`, with the records as their JSON texts in one buffer, moved to the worker. */
  | { readonly op: 'putText'; readonly field: MirroredField; readonly keys: readonly string[]; readonly texts: RecordTexts }
  | { readonly op: 'delete'; readonly field: MirroredField; readonly keys: readonly string[] }
  /** The dirty keys: `full` replaces them all, otherwise `removed` go and `appended` come last. */
  | { readonly op: 'dirty'; readonly full: boolean; readonly removed: readonly string[]; readonly appended: readonly string[] }
  /** The ids of imported tasks: `full` replaces them all, otherwise `removed` go and `added` come. */
  | { readonly op: 'imported'; readonly full: boolean; readonly removed: readonly string[]; readonly added: readonly string[] }
  /** The small fields, then the whole snapshot is stored; answered with the same `seq`. */
  | { readonly op: 'write'; readonly seq: number; readonly rest: SnapshotRest }
  /** Deletes the stored snapshot; answered with the same `seq`. */
  | { readonly op: 'clear'; readonly seq: number };

/** The writer's answer to a write or a clear: `error` says what failed. */
export interface WriterReply {
  readonly seq: number;
  readonly error?: string;
}

/**
 * What the writer tells the page: its answers, and when it starts and stops waiting on the
 * database, so that the page can tell a database that stopped answering from a writer busy
 * making the value of a large store.
 */
export type WriterNote = WriterReply | { readonly storing: boolean };

/** The fields small enough to send whole with every write. */
export interface SnapshotRest {
  readonly kindsKnown: string[] | null;
  readonly cursor: number;
  readonly shareCursors: Record<string, number>;
  readonly fileOps: FileOp[];
}

/** Records per message, so that a large first send can be spread over several turns. */
const SLICE = 500;

/**
 * How records travel to the writer: as themselves, or as their JSON text for a writer that keeps
 * that text. The text costs the page a `JSON.stringify` per record; a record itself costs a
 * structured copy out of the page and every one of its objects and strings made again in the
 * worker, which for a whole store of a hundred thousand tasks is hundreds of megabytes of garbage.
 */
export type RecordForm = 'records' | 'text';

/** The buffers a message moves to the worker rather than copies. */
export function writerTransfers(message: WriterMessage): ArrayBuffer[] {
  return message.op === 'putText' && message.texts.text.buffer instanceof ArrayBuffer ? [message.texts.text.buffer] : [];
}

type Sent = Pick<VeskData, MirroredField | 'dirty' | 'imported'>;

function emptySent(): Sent {
  const maps = Object.fromEntries(MIRRORED_FIELDS.map((f) => [f, RecordMap.empty<Entity>()]));
  return { ...(maps as unknown as Sent), dirty: OrderedKeys.empty(), imported: new Map() };
}

/** What the writer has been sent so far, and the messages that bring it up to a new state. */
export class SnapshotDeltas {
  private sent: Sent = emptySent();

  constructor(private readonly form: RecordForm = 'records') {}

  /**
   * The messages that make the writer's copy equal to `data`, ending with a write. They are
   * made as they are taken, so that a caller can spread a large hand-over over several turns;
   * take them all before asking for the next save.
   */
  *messages(data: VeskData, seq: number): Generator<WriterMessage, void, undefined> {
    for (const field of MIRRORED_FIELDS) yield* mapMessages(field, this.sent[field], data[field], this.form);
    yield* dirtyMessages(this.sent.dirty, data.dirty);
    yield* importedMessages(this.sent.imported, data.imported);
    const rest: SnapshotRest = {
      kindsKnown: data.kindsKnown ? [...data.kindsKnown] : null,
      cursor: data.cursor,
      shareCursors: Object.fromEntries(data.shareCursors),
      fileOps: [...data.fileOps],
    };
    const sent = { dirty: data.dirty, imported: data.imported } as Record<keyof Sent, unknown>;
    for (const field of MIRRORED_FIELDS) sent[field] = data[field];
    this.sent = sent as Sent;
    yield { op: 'write', seq, rest };
  }
}

function* sliced<T>(items: Iterable<T>): Generator<T[], void, undefined> {
  let slice: T[] = [];
  for (const item of items) {
    slice.push(item);
    if (slice.length >= SLICE) {
      yield slice;
      slice = [];
    }
  }
  if (slice.length > 0) yield slice;
}

function putMessage(field: MirroredField, entries: [string, Entity][], form: RecordForm): WriterMessage {
  if (form === 'records') return { op: 'put', field, entries };
  return { op: 'putText', field, keys: entries.map(([key]) => key), texts: recordTexts(entries.map(([, record]) => record)) };
}

function* mapMessages(field: MirroredField, before: ReadonlyMap<string, Entity>, after: ReadonlyMap<string, Entity>, form: RecordForm): Generator<WriterMessage, void, undefined> {
  if (before === after) return;
  if (before.size === 0 || !(before instanceof RecordMap && after instanceof RecordMap)) {
    // Nothing sent yet, or not two versions of one persistent map: send the map whole.
    if (before.size > 0) yield { op: 'replace', field };
    for (const entries of sliced(after)) yield putMessage(field, entries, form);
    return;
  }
  const puts: [string, Entity][] = [];
  const keys: string[] = [];
  (after as RecordMap<Entity>).changesSince(
    before as RecordMap<Entity>,
    (key, value) => puts.push([key, value]),
    (key) => keys.push(key),
  );
  for (const entries of sliced(puts)) yield putMessage(field, entries, form);
  if (keys.length > 0) yield { op: 'delete', field, keys };
}

/**
 * A change of the dirty keys by more than this many is sent as the whole list: working out the
 * change is one stretch of work that grows with it (an import marks every task it brings), while
 * the whole list goes in slices with turns between them.
 */
const DIRTY_CHANGE_MAX = 4 * SLICE;

function* dirtyMessages(before: ReadonlyMap<string, true>, after: ReadonlyMap<string, true>): Generator<WriterMessage, void, undefined> {
  if (before === after) return;
  const small = Math.abs(after.size - before.size) <= DIRTY_CHANGE_MAX;
  const change = small && before.size > 0 && before instanceof OrderedKeys && after instanceof OrderedKeys ? after.changesSince(before) : null;
  if (change) {
    yield { op: 'dirty', full: false, ...change };
    return;
  }
  yield* wholeInSlices(after.keys(), (full, appended) => ({ op: 'dirty', full, removed: [], appended }));
}

/** A whole list of keys in slices, the first (or the only one, when there are none) marked `full`. */
function* wholeInSlices(keys: Iterable<string>, message: (full: boolean, keys: string[]) => WriterMessage): Generator<WriterMessage, void, undefined> {
  let full = true;
  for (const slice of sliced(keys)) {
    yield message(full, slice);
    full = false;
  }
  if (full) yield message(true, []);
}

/**
 * The ids of imported tasks, as what changed since the last send: an import adds thousands a batch
 * to a hundred thousand, and the whole list with every save would be made and copied each time.
 */
function* importedMessages(before: ReadonlyMap<string, true>, after: ReadonlyMap<string, true>): Generator<WriterMessage, void, undefined> {
  if (before === after) return;
  if (before.size > 0 && before instanceof RecordMap && after instanceof RecordMap) {
    const added: string[] = [];
    const removed: string[] = [];
    (after as RecordMap<true>).changesSince(
      before as RecordMap<true>,
      (key) => added.push(key),
      (key) => removed.push(key),
    );
    yield { op: 'imported', full: false, removed, added };
    return;
  }
  yield* wholeInSlices(after.keys(), (full, added) => ({ op: 'imported', full, removed: [], added }));
}

/** How a writer's copy keeps a record, from the record sent or from its JSON text. */
export interface RecordHold<V> {
  record(record: Entity): V;
  text(json: Uint8Array): V;
}

/** Keeps the records themselves. */
const asRecords: RecordHold<Entity> = { record: (record) => record, text: (json) => JSON.parse(utf8Text(json)) as Entity };

/**
 * The writer's copy of the snapshot. Each record is kept as `hold` makes it from what is sent:
 * the record itself by default, or a form closer to what is stored.
 */
export class SnapshotMirror<V = Entity> {
  private readonly maps = new Map<MirroredField, Map<string, V>>(MIRRORED_FIELDS.map((f) => [f, new Map()]));
  private readonly dirty = new Map<string, true>();
  private rest: SnapshotRest = { kindsKnown: null, cursor: 0, shareCursors: {}, fileOps: [] };
  private readonly imported = new Map<string, true>();

  constructor(private readonly hold: RecordHold<V> = asRecords as unknown as RecordHold<V>) {}

  /** Applies one message to the copy. */
  apply(message: WriterMessage): void {
    switch (message.op) {
      case 'replace':
        this.maps.get(message.field)!.clear();
        return;
      case 'put': {
        const map = this.maps.get(message.field)!;
        for (const [key, value] of message.entries) map.set(key, this.hold.record(value));
        return;
      }
      case 'putText': {
        const map = this.maps.get(message.field)!;
        let i = 0;
        for (const json of eachRecordText(message.texts)) map.set(message.keys[i++]!, this.hold.text(json));
        return;
      }
      case 'delete': {
        const map = this.maps.get(message.field)!;
        for (const key of message.keys) map.delete(key);
        return;
      }
      case 'dirty':
        if (message.full) this.dirty.clear();
        for (const key of message.removed) this.dirty.delete(key);
        for (const key of message.appended) {
          this.dirty.delete(key);
          this.dirty.set(key, true);
        }
        return;
      case 'imported':
        if (message.full) this.imported.clear();
        for (const key of message.removed) this.imported.delete(key);
        for (const key of message.added) this.imported.set(key, true);
        return;
      case 'write':
        this.rest = message.rest;
        return;
      case 'clear':
        return;
    }
  }

  /** What the copy holds, each record in its held form. */
  source(): SnapshotSource {
    return {
      records: (kind) => [...this.maps.get(kind)!.values()],
      kindsKnown: this.rest.kindsKnown,
      cursor: this.rest.cursor,
      shareCursors: this.rest.shareCursors,
      dirty: [...this.dirty.keys()],
      imported: [...this.imported.keys()],
      shadow: Object.fromEntries(this.maps.get('shadow')!),
      fileOps: this.rest.fileOps,
    };
  }

  /** The stored form of a copy that holds the records themselves. */
  snapshot(this: SnapshotMirror<Entity>): Snapshot {
    return assembleSnapshot(this.source());
  }
}
