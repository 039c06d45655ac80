import { describe, expect, it } from 'vitest';
import { menuPlace } from './ItemMenu';

const WINDOW = { width: 1000, height: 700 };
const MENU = { width: 200, height: 150 };
const trigger = (left: number, top: number) => ({ left, top, right: left + 26, bottom: top + 26, width: 26, height: 26 }) as DOMRect;

describe('where a row menu opens', () => {
  it.each<[string, DOMRect, { left: number; top: number }]>([
    ['4 px below the trigger', trigger(100, 100), { left: 100, top: 130 }],
    ['moved left to stay 8 px inside', trigger(900, 100), { left: 792, top: 130 }],
    ['above the trigger near the bottom', trigger(100, 600), { left: 100, top: 446 }],
    ['never past the top edge', trigger(100, 40), { left: 100, top: 70 }],
  ])('%s', (_name, rect, place) => {
    expect(menuPlace(rect, MENU, WINDOW)).toEqual(place);
  });
});
