import { describe, expect, it } from 'vitest';
import { placeUnder } from './place';

const VIEW = { width: 1000, height: 700 };
const BOX = { width: 280, height: 300 };

describe('a pop-up under its button', () => {
  it.each([
    ['fits below: right-aligned, 4 px under', { top: 100, bottom: 120, right: 600 }, VIEW, { x: 320, y: 124 }],
    ['no room below: above the button', { top: 500, bottom: 520, right: 600 }, VIEW, { x: 320, y: 196 }],
    ['a button near the left edge: kept 8 px inside', { top: 100, bottom: 120, right: 150 }, VIEW, { x: 8, y: 124 }],
    ['a low window with room on neither side: kept 8 px inside the top', { top: 150, bottom: 170, right: 600 }, { width: 1000, height: 400 }, { x: 320, y: 8 }],
  ])('%s', (_name, anchor, view, at) => {
    expect(placeUnder(anchor, BOX, view)).toEqual(at);
  });
});
