// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { columnsWith, detailDragAt, detailDragMax, detailKeyStep, readDetailWidth, readSidebarWidth } from './resizers';

describe('stored widths', () => {
  it.each<[string | null, number]>([
    [null, 248],
    ['0', 248],
    ['wide', 248],
    ['', 248],
    ['1000', 480],
    ['150', 200],
    ['300.6', 301],
  ])('sidebar stored as %j starts at %d', (text, width) => {
    expect(readSidebarWidth(text)).toBe(width);
  });

  it.each<[string | null, number | null]>([
    [null, null],
    ['250', null],
    ['800', null],
    ['300', 300],
    ['720', 720],
    ['x', null],
  ])('detail stored as %j gives %j', (text, width) => {
    expect(readDetailWidth(text)).toBe(width);
  });
});

describe('dragging the detail column', () => {
  it('may grow only as far as the window leaves room, within 300 to 720', () => {
    expect(detailDragMax(1600, 248)).toBe(720);
    expect(detailDragMax(1200, 248)).toBe(532);
    expect(detailDragMax(1200, null)).toBe(532);
    expect(detailDragMax(900, 400)).toBe(300);
  });

  it.each<[number, { width: number | null; letGo: boolean }]>([
    [1350, { width: 300, letGo: false }],
    [1000, { width: 532, letGo: false }],
    [700, { width: 532, letGo: false }],
    [1390, { width: null, letGo: true }],
  ])('with the pointer at x=%d', (x, drag) => {
    expect(detailDragAt(1600, x, 532)).toEqual(drag);
  });

  it('arrow keys widen and narrow by 16 within the bounds', () => {
    expect(detailKeyStep(360, 'ArrowLeft')).toBe(376);
    expect(detailKeyStep(360, 'ArrowRight')).toBe(344);
    expect(detailKeyStep(712, 'ArrowLeft')).toBe(720);
    expect(detailKeyStep(305, 'ArrowRight')).toBe(300);
  });
});

describe('the columns set while a handle is dragged', () => {
  it.each<[string, 'sidebar' | 'detail', number, string]>([
    ['60px 248px 1132px', 'sidebar', 300, '60px 300px minmax(0px, 1fr)'],
    ['60px 248px 732px 400px', 'sidebar', 210, '60px 210px minmax(0px, 1fr) 400px'],
    ['60px 248px 732px 400px', 'detail', 520, '60px 248px minmax(0px, 1fr) 520px'],
    [' 60px  980px 400px ', 'detail', 333, '60px minmax(0px, 1fr) 333px'],
  ])('%j, %s at %d px: %j', (tracks, column, width, expected) => {
    expect(columnsWith(tracks, column, width)).toBe(expected);
  });
});
