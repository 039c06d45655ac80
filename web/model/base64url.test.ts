// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { fromB64url, toB64url, toB64urlPieces } from './base64url';

function bytesOf(length: number): Uint8Array {
  return Uint8Array.from({ length }, (_, i) => (i * 2654435761) >>> 24);
}

describe('base64url', () => {
  // Every length left over by the groups of three, and bytes of every value.
  it.each([0, 1, 2, 3, 4, 5, 256, 1000, 65_537])('writes %i bytes as the unpadded base64url the platform writes, and reads them back', (length) => {
    const bytes = length === 256 ? Uint8Array.from({ length }, (_, i) => i) : bytesOf(length);
    const text = toB64url(bytes);
    expect(text).toBe(Buffer.from(bytes).toString('base64url'));
    expect(fromB64url(text)).toEqual(bytes);
  });

  it.each<[length: number, chars: number, pieces: number]>([
    [0, 8, 0],
    [5, 8, 1],
    [6, 8, 1],
    [7, 8, 2],
    [100_000, 1 << 12, 33],
  ])('gives %i bytes in pieces of %i characters: %i pieces that join to the whole', (length, chars, count) => {
    const bytes = bytesOf(length);
    const pieces = [...toB64urlPieces(bytes, chars)];
    expect(pieces).toHaveLength(count);
    expect(pieces.every((piece) => piece.length <= chars)).toBe(true);
    expect(pieces.join('')).toBe(toB64url(bytes));
  });
});
