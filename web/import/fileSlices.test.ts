// A file read a slice at a time gives back every byte in order, whatever the sizes.
import { describe, expect, it } from 'vitest';
import { eachSlice, fileBytes } from './fileSlices';

const bytesOf = (length: number) => Uint8Array.from({ length }, (_, i) => (i * 7 + 3) % 256);

describe('fileBytes', () => {
  it.each([
    ['an empty file', 0, 4],
    ['less than a slice', 3, 4],
    ['exactly two slices', 8, 4],
    ['two slices and a part', 10, 4],
    ['slices of one byte', 5, 1],
  ])('reads %s whole', async (_, length, size) => {
    const bytes = bytesOf(length);
    const ends: number[] = [];
    await eachSlice(new Blob([bytes]), (slice, end) => ends.push(end), size);
    expect(ends).toEqual(Array.from({ length: Math.ceil(length / size) }, (_, i) => Math.min(length, (i + 1) * size)));
    expect(await fileBytes(new Blob([bytes]), size)).toEqual(bytes);
  });
});
