// The stored snapshot handed from the reader worker to the page in pieces. Receiving a message
// costs the page a structured copy of all it holds, and the whole snapshot in one message is one
// long task; in pieces of a bounded number of records each copy stays a few milliseconds.

/** What the reader worker sends, in this order: a head, then pieces, then the end; or a failure. */
export type ReaderMessage =
  | { readonly op: 'head'; readonly found: false }
  /** The stored value with its long fields still empty, in their places (so its key order holds). */
  | { readonly op: 'head'; readonly found: true; readonly value: unknown }
  | { readonly op: 'items'; readonly field: string; readonly items: unknown[] }
  | { readonly op: 'entries'; readonly field: string; readonly entries: [string, unknown][] }
  | { readonly op: 'end' }
  | { readonly op: 'failed'; readonly error: string };

/**
 * Records per piece. In WebKit a structured copy of 500 tasks (out and back in) takes about 4 ms,
 * of 1,000 about 5 ms and of 2,000 about 12 ms, so receiving a piece of 1,000 costs the page a few
 * ms (the whole 100,000 in one message: 250–360 ms). Pieces of 500 made no stretch shorter and the
 * whole hand-over about a fifth longer.
 */
export const PIECE_ITEMS = 1000;

/** A plain record (not an array, date, map or buffer): its fields can be sent apart. */
function isPlainRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && Object.getPrototypeOf(value) === Object.prototype;
}

/** The buffers of a head's fields (a sealed snapshot's bytes), moved to the page instead of copied. */
export function headTransfers(value: unknown): ArrayBuffer[] {
  if (!isPlainRecord(value)) return [];
  const buffers = new Set<ArrayBuffer>();
  for (const field of Object.values(value)) {
    if (field instanceof ArrayBuffer) buffers.add(field);
    else if (ArrayBuffer.isView(field) && field.buffer instanceof ArrayBuffer) buffers.add(field.buffer);
  }
  return [...buffers];
}

/**
 * The messages that carry `value` (a value read from storage, undefined when absent): arrays and
 * plain records of more than `size` entries go in pieces of `size`, all else whole in the head.
 */
export function* readerMessages(value: unknown, size: number = PIECE_ITEMS): Generator<ReaderMessage> {
  if (value === undefined) {
    yield { op: 'head', found: false };
    return;
  }
  if (!isPlainRecord(value)) {
    yield { op: 'head', found: true, value };
    yield { op: 'end' };
    return;
  }
  const head: Record<string, unknown> = {};
  const long: [string, unknown[] | Record<string, unknown>][] = [];
  for (const [field, inner] of Object.entries(value)) {
    const isLong = Array.isArray(inner) ? inner.length > size : isPlainRecord(inner) && Object.keys(inner).length > size;
    head[field] = isLong ? (Array.isArray(inner) ? [] : {}) : inner;
    if (isLong) long.push([field, inner as unknown[] | Record<string, unknown>]);
  }
  yield { op: 'head', found: true, value: head };
  for (const [field, inner] of long) {
    if (Array.isArray(inner)) {
      for (let i = 0; i < inner.length; i += size) yield { op: 'items', field, items: inner.slice(i, i + size) };
    } else {
      const entries = Object.entries(inner);
      for (let i = 0; i < entries.length; i += size) yield { op: 'entries', field, entries: entries.slice(i, i + size) };
    }
  }
  yield { op: 'end' };
}

/** Adds a piece to the head it belongs to; false when the piece does not fit that head. */
export function joinPiece(head: unknown, piece: ReaderMessage): boolean {
  if (piece.op !== 'items' && piece.op !== 'entries') return false;
  if (!isPlainRecord(head) || !Object.hasOwn(head, piece.field)) return false;
  const target = head[piece.field];
  if (piece.op === 'items') {
    if (!Array.isArray(target)) return false;
    for (const item of piece.items) target.push(item);
    return true;
  }
  if (!isPlainRecord(target)) return false;
  // Defined, not assigned: a stored key such as "__proto__" stays a plain key.
  for (const [key, entry] of piece.entries) Object.defineProperty(target, key, { value: entry, writable: true, enumerable: true, configurable: true });
  return true;
}
