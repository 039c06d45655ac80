// A large JSON text read in steps: an object whose members are long arrays (the snapshot's form)
// is parsed a piece of each array at a time, so the page's thread is never held for the whole
// text. The value is the one `JSON.parse` gives; any text that is not plainly of that form, or
// not valid, goes to `JSON.parse` whole (which then throws as it always did).
import { utf8Text } from './sealing';
import type { Steps } from './steps';

/** About this many bytes of an array are parsed in one step. */
const PIECE_BYTES = 256 * 1024;
/** Bytes scanned in one step. */
const SCAN_BYTES = 1024 * 1024;

const QUOTE = 0x22;
const BACKSLASH = 0x5c;
const OPEN_OBJECT = 0x7b;
const CLOSE_OBJECT = 0x7d;
const OPEN_ARRAY = 0x5b;
const CLOSE_ARRAY = 0x5d;
const COMMA = 0x2c;
const COLON = 0x3a;

function isSpace(byte: number): boolean {
  return byte === 0x20 || byte === 0x0a || byte === 0x0d || byte === 0x09;
}

function onlySpace(bytes: Uint8Array, from: number, to: number): boolean {
  for (let i = from; i < to; i++) if (!isSpace(bytes[i]!)) return false;
  return true;
}

/** Where the string opened by the quote at `open` ends (its closing quote); -1 when it does not. */
function stringEnd(bytes: Uint8Array, open: number): number {
  for (let at = open + 1; ; at++) {
    at = bytes.indexOf(QUOTE, at);
    if (at < 0) return -1;
    let slashes = 0;
    while (bytes[at - 1 - slashes] === BACKSLASH) slashes++;
    // An odd run of backslashes escapes the quote.
    if (slashes % 2 === 0) return at;
  }
}

/** Not of the form read in pieces: the caller parses the text whole. */
class NotPiecewise extends Error {}

export function* parseJsonInSteps(bytes: Uint8Array): Steps<unknown> {
  try {
    return yield* piecewise(bytes);
  } catch (error) {
    if (!(error instanceof NotPiecewise) && !(error instanceof SyntaxError)) throw error;
    return JSON.parse(utf8Text(bytes)) as unknown;
  }
}

function* piecewise(bytes: Uint8Array): Steps<Record<string, unknown>> {
  const text = (from: number, to: number) => utf8Text(bytes.subarray(from, to));
  let at = 0;
  while (at < bytes.length && isSpace(bytes[at]!)) at++;
  if (bytes[at] !== OPEN_OBJECT) throw new NotPiecewise();
  const out: Record<string, unknown> = {};
  let depth = 0;
  // The member being read: where it starts, its colon, and when its value is an array, the array
  // so far, where its next piece starts and where it closed.
  let memberStart = at + 1;
  let colonAt = -1;
  let array: unknown[] | null = null;
  let arrayOpen = -1;
  let pieceStart = -1;
  let arrayClose = -1;
  let scanned = at;

  const endPiece = (to: number) => {
    if (onlySpace(bytes, pieceStart, to)) {
      // Only an empty array has an empty last piece.
      if (array!.length > 0 || pieceStart !== arrayOpen + 1) throw new NotPiecewise();
      return;
    }
    for (const item of JSON.parse(`[${text(pieceStart, to)}]`) as unknown[]) array!.push(item);
  };
  const endMember = (to: number, last: boolean) => {
    if (colonAt < 0) {
      // `{}`: an object with no members.
      if (!last || Object.keys(out).length > 0 || !onlySpace(bytes, memberStart, to)) throw new NotPiecewise();
      return;
    }
    const key: unknown = JSON.parse(text(memberStart, colonAt));
    if (typeof key !== 'string') throw new NotPiecewise();
    let value: unknown;
    if (array) {
      if (arrayClose < arrayOpen || !onlySpace(bytes, colonAt + 1, arrayOpen) || !onlySpace(bytes, arrayClose + 1, to)) throw new NotPiecewise();
      value = array;
    } else value = JSON.parse(text(colonAt + 1, to));
    // As JSON.parse does: an own member even when named like an inherited one.
    Object.defineProperty(out, key, { value, writable: true, enumerable: true, configurable: true });
    colonAt = -1;
    array = null;
    memberStart = to + 1;
  };

  for (let i = at; i < bytes.length; i++) {
    if (i - scanned >= SCAN_BYTES) {
      scanned = i;
      yield;
    }
    const byte = bytes[i]!;
    switch (byte) {
      case QUOTE:
        // Most of the text is inside strings: jump to the quote that ends this one.
        i = stringEnd(bytes, i);
        if (i < 0) throw new NotPiecewise();
        break;
      case OPEN_OBJECT:
      case OPEN_ARRAY:
        depth++;
        if (depth === 2 && byte === OPEN_ARRAY && colonAt >= 0 && array === null) {
          array = [];
          arrayOpen = i;
          pieceStart = i + 1;
        }
        break;
      case CLOSE_OBJECT:
      case CLOSE_ARRAY:
        depth--;
        if (depth === 1 && array && byte === CLOSE_ARRAY && arrayClose < arrayOpen) {
          endPiece(i);
          arrayClose = i;
          yield;
        } else if (depth === 0) {
          if (byte !== CLOSE_OBJECT) throw new NotPiecewise();
          endMember(i, true);
          if (!onlySpace(bytes, i + 1, bytes.length)) throw new NotPiecewise();
          return out;
        } else if (depth < 0) throw new NotPiecewise();
        break;
      case COLON:
        if (depth === 1) {
          if (colonAt >= 0) throw new NotPiecewise();
          colonAt = i;
        }
        break;
      case COMMA:
        if (depth === 1) endMember(i, false);
        else if (depth === 2 && array && arrayClose < arrayOpen && i - pieceStart >= PIECE_BYTES) {
          endPiece(i);
          pieceStart = i + 1;
          yield;
        }
        break;
    }
  }
  throw new NotPiecewise();
}
