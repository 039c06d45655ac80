// The snapshot's JSON text made from records kept as their own JSON text. A writer that stores
// the text (sealed, for instance) keeps each record's text as it arrives, so a save after an edit
// turns only the changed records into text instead of the whole snapshot; the result is the same,
// byte for byte, as the UTF-8 of `JSON.stringify` of the assembled snapshot.
import type { ChangeKind, Entity } from '../model';
import { CHANGE_KINDS, utf8 } from '../model';
import { assembleSnapshot, type SnapshotSource } from './snapshot';

const KINDS: ReadonlySet<string> = new Set<ChangeKind>(CHANGE_KINDS);
const COMMA = utf8(',');

/** One record's JSON text, as it stands inside the snapshot's. */
const recordText = (record: Entity): string => JSON.stringify(record) ?? 'null';

/** One record's UTF-8 JSON text, as it stands inside the snapshot's. */
export function recordJson(record: Entity): Uint8Array {
  return utf8(recordText(record));
}

/** Records' texts (each as `recordJson` makes it) one after another, and where each one ends. */
export interface RecordTexts {
  readonly text: Uint8Array;
  readonly ends: Uint32Array;
}

const encoder = new TextEncoder();

/**
 * The texts of `records` in one buffer, which a message can move to a worker instead of copying
 * it. Most records are ASCII, a byte a character: the buffer starts that large and grows for the
 * rest.
 */
export function recordTexts(records: readonly Entity[]): RecordTexts {
  const texts = records.map(recordText);
  let bytes = new Uint8Array(texts.reduce((size, text) => size + text.length, 0));
  const ends = new Uint32Array(texts.length);
  let at = 0;
  texts.forEach((text, i) => {
    for (let read = 0; ;) {
      const done = encoder.encodeInto(read === 0 ? text : text.slice(read), bytes.subarray(at));
      read += done.read;
      at += done.written;
      if (read === text.length) break;
      // Up to three bytes a character of what is left.
      const grown = new Uint8Array(Math.max(2 * bytes.length, at + 3 * (text.length - read)));
      grown.set(bytes.subarray(0, at));
      bytes = grown;
    }
    ends[i] = at;
  });
  return { text: bytes.subarray(0, at), ends };
}

/** Each record's text of `texts`, in order, as views of the one buffer. */
export function* eachRecordText({ text, ends }: RecordTexts): Generator<Uint8Array, void, undefined> {
  let start = 0;
  for (const end of ends) {
    yield text.subarray(start, end);
    start = end;
  }
}

/** The UTF-8 JSON text of the snapshot whose records (and shadows) `source` holds as `recordJson`. */
export function snapshotJson(source: SnapshotSource): Uint8Array {
  const parts: Uint8Array[] = [];
  const text = (t: string) => parts.push(utf8(t));
  // The assembled form gives the fields and their order; only the records are put in as text.
  const fields = Object.entries(assembleSnapshot(source));
  text('{');
  let first = true;
  for (const [field, value] of fields) {
    const plain = KINDS.has(field) || field === 'shadow' ? null : JSON.stringify(value);
    if (plain === undefined) continue;
    text(`${first ? '' : ','}${JSON.stringify(field)}:`);
    first = false;
    if (KINDS.has(field)) {
      text('[');
      let i = 0;
      for (const record of value as Uint8Array[]) {
        if (i++ > 0) parts.push(COMMA);
        parts.push(record);
      }
      text(']');
    } else if (field === 'shadow') {
      text('{');
      Object.entries(value as Record<string, Uint8Array>).forEach(([key, record], i) => {
        text(`${i > 0 ? ',' : ''}${JSON.stringify(key)}:`);
        parts.push(record);
      });
      text('}');
    } else {
      text(plain!);
    }
  }
  text('}');
  let size = 0;
  for (const part of parts) size += part.length;
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    // The commas between records are most of the parts: a byte each, written directly.
    if (part === COMMA) out[at] = 0x2c;
    else out.set(part, at);
    at += part.length;
  }
  return out;
}
