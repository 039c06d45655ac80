// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { keepInside, placeBeside, placeUnder, type Align, type Edges, type Point, type Size } from './placement';

const VIEW = { width: 1000, height: 700 };
const edges = (left: number, top: number, width: number, height: number): Edges => ({ left, top, right: left + width, bottom: top + height });

describe('a box under its control', () => {
  const BOX = { width: 280, height: 300 };
  const MENU = { width: 200, height: 150 };
  it.each<[string, Edges, Size, Size, Align, Point]>([
    ['fits below: right-aligned, 4 px under', edges(560, 100, 40, 20), BOX, VIEW, 'end', { x: 320, y: 124 }],
    ['no room below: above the control', edges(560, 500, 40, 20), BOX, VIEW, 'end', { x: 320, y: 196 }],
    ['a control near the left edge: kept 8 px inside', edges(110, 100, 40, 20), BOX, VIEW, 'end', { x: 8, y: 124 }],
    ['a low window with room on neither side: kept 8 px inside the top', edges(560, 150, 40, 20), BOX, { width: 1000, height: 400 }, 'end', { x: 320, y: 8 }],
    ['left-aligned, 4 px below', edges(100, 100, 26, 26), MENU, VIEW, 'start', { x: 100, y: 130 }],
    ['left-aligned near the right edge: moved left to stay 8 px inside', edges(900, 100, 26, 26), MENU, VIEW, 'start', { x: 792, y: 130 }],
    ['left-aligned near the bottom: above the control', edges(100, 600, 26, 26), MENU, VIEW, 'start', { x: 100, y: 446 }],
    ['near the top: below, never past the top edge', edges(100, 40, 26, 26), MENU, VIEW, 'start', { x: 100, y: 70 }],
  ])('%s', (_name, anchor, box, view, align, at) => {
    expect(placeUnder(anchor, box, view, align)).toEqual(at);
  });
});

describe('a box at a point (a context menu)', () => {
  it.each<[string, Point, Point]>([
    ['room enough: at the point', { x: 300, y: 200 }, { x: 300, y: 200 }],
    ['near the right and bottom edges: pulled back inside', { x: 950, y: 650 }, { x: 792, y: 542 }],
    ['past the top left: kept 8 px inside', { x: -20, y: 2 }, { x: 8, y: 8 }],
  ])('%s', (_name, at, placed) => {
    expect(keepInside(at, { width: 200, height: 150 }, VIEW)).toEqual(placed);
  });
});

describe('a sub-menu beside its item', () => {
  it.each<[string, Edges, Size, Point & { maxHeight: number }]>([
    ['room on the right: beside it, its first item level with the item', edges(300, 200, 220, 30), { width: 200, height: 150 }, { x: 520, y: 194, maxHeight: 684 }],
    ['no room on the right: on the left', edges(700, 200, 220, 30), { width: 200, height: 150 }, { x: 500, y: 194, maxHeight: 684 }],
    ['an item low in the window: lifted to end 8 px above the bottom', edges(300, 640, 220, 30), { width: 200, height: 150 }, { x: 520, y: 542, maxHeight: 684 }],
    ['taller than the window: from the top, as tall as the window allows', edges(300, 300, 220, 30), { width: 200, height: 900 }, { x: 520, y: 8, maxHeight: 684 }],
  ])('%s', (_name, item, box, placed) => {
    expect(placeBeside(item, box, VIEW)).toEqual(placed);
  });
});
