// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cellFit, fitChips, layoutBlocks, MIN_BLOCK_PX, narrowCells } from './scheduleRules';

describe('month cells', () => {
  it.each<[number, number]>([
    [40, 1], // shorter than its head: still one chip
    [57 + 23, 1],
    [57 + 48, 2],
    [57 + 72, 3],
    [57 + 96, 4],
    [400, 4], // never more than four
  ])('a cell %i px high fits %i chips', (height, fit) => expect(cellFit(height)).toBe(fit));

  it.each<[number, boolean]>([
    // a grid's width: each of the seven cells keeps 9 px of padding and line from its 124
    [7 * (124 + 9), false],
    [7 * (124 + 9) - 1, true],
    [1400, false],
    [600, true],
    [0, true], // not laid out yet
  ])('in a grid %i px wide, narrow cells: %s', (width, narrow) => expect(narrowCells(width)).toBe(narrow));

  it.each<[string, number[], number, number[], number]>([
    // name, group sizes (events, tasks, sessions, repeats), fit, taken from each, extra
    ['the first group fills the cell', [7, 3, 0, 0], 4, [4, 0, 0, 0], 6],
    ['groups in their order', [1, 2, 5, 1], 4, [1, 2, 1, 0], 5],
    ['everything fits', [1, 1, 1, 1], 4, [1, 1, 1, 1], 0],
    ['fewer than the fit', [0, 2, 0, 0], 4, [0, 2, 0, 0], 0],
    ['an empty day', [0, 0, 0, 0], 3, [0, 0, 0, 0], 0],
  ])('%s', (_name, sizes, fit, take, extra) => expect(fitChips(sizes, fit)).toEqual({ take, extra }));
});

describe('blocks of a time grid', () => {
  const byKey = (spans: Parameters<typeof layoutBlocks>[0]) => Object.fromEntries(layoutBlocks(spans).map((b) => [b.key, [b.top, b.height, b.column, b.columns]]));

  it('puts blocks at their minutes, 56 px an hour, never under the smallest height', () => {
    expect(
      byKey([
        { key: 'a', start: 9 * 60, minutes: 90 },
        { key: 'b', start: 13 * 60, minutes: 5 },
      ]),
    ).toEqual({
      a: [9 * 56, 84, 0, 1],
      b: [13 * 56, MIN_BLOCK_PX, 0, 1],
    });
  });

  it('sets overlapping blocks side by side and reuses a column once it is free', () => {
    // a 9:00–11:00, b 9:30–10:00, c 10:00–10:30 (b's column is free again), d 12:00 alone
    const placed = byKey([
      { key: 'c', start: 600, minutes: 30 },
      { key: 'a', start: 540, minutes: 120 },
      { key: 'b', start: 570, minutes: 30 },
      { key: 'd', start: 720, minutes: 60 },
    ]);
    expect([placed.a, placed.b, placed.c, placed.d].map((p) => p!.slice(2))).toEqual([
      [0, 2],
      [1, 2],
      [1, 2],
      [0, 1],
    ]);
  });

  it('counts blocks that touch only through their smallest height as overlapping', () => {
    // Ten minutes draw 26 px, reaching past 10:15 where the next block starts.
    const placed = byKey([
      { key: 'short', start: 600, minutes: 10 },
      { key: 'next', start: 615, minutes: 30 },
    ]);
    expect([placed.short!.slice(2), placed.next!.slice(2)]).toEqual([
      [0, 2],
      [1, 2],
    ]);
  });
});
