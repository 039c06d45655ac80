import { describe, expect, it } from 'vitest';
import { fitText, goalCardLines, parseAccent, wrapText, type GoalCardLines } from './cards';

/** A context whose every character is 10 px wide, as a monospaced font would measure. */
const ctx = { measureText: (text: string) => ({ width: [...text].length * 10 }) } as unknown as CanvasRenderingContext2D;

describe('texts on a card', () => {
  it.each<[string, number, string]>([
    ['Marathon', 100, 'Marathon'],
    ['Run a marathon', 100, 'Run a mar…'],
    ['Run a marathon', 10, '…'],
    ['Run 🏃🏃🏃', 60, 'Run 🏃…'],
  ])('%j in %d px reads %j', (text, width, shown) => expect(fitText(ctx, text, width)).toBe(shown));

  it.each<[string, number, number, string[]]>([
    ['Run a full marathon in spring', 120, 3, ['Run a full', 'marathon in', 'spring']],
    ['Run a full marathon in spring', 120, 2, ['Run a full', 'marathon in…']],
    ['Supercalifragilistic', 100, 3, ['Supercali…']],
    // A word wider than the card is shortened where it stands, not drawn past both edges.
    ['Read Supercalifragilistic books', 100, 3, ['Read', 'Supercali…', 'books']],
    ['', 100, 3, []],
  ])('%j wrapped to %d px in at most %d lines', (text, width, max, lines) => expect(wrapText(ctx, text, width, max)).toEqual(lines));
});

describe('the accent colour of the review card', () => {
  it.each<[string, readonly number[]]>([
    ['#2158e0', [33, 88, 224]],
    [' #fa0 ', [255, 170, 0]],
    ['rgb(12, 34, 56)', [12, 34, 56]],
    ['rgba(12 34 56 / 0.5)', [12, 34, 56]],
    ['rgb(300, 0, 0)', [59, 130, 246]],
    ['hsl(10 50% 50%)', [59, 130, 246]],
    ['', [59, 130, 246]],
  ])('%j is %j', (value, rgb) => expect(parseAccent(value)).toEqual(rgb));
});

describe('the lines a goal card gives its title and quote', () => {
  // A feed card's block with every part: 500 px besides the title's 112 px lines and the quote's 56 px ones.
  const height = ({ title, quote }: GoalCardLines) => 500 + title * 112 + quote * 56 + (quote > 0 ? 24 : 0);
  it.each<[number, GoalCardLines]>([
    [2_000, { title: 3, quote: 2 }],
    [height({ title: 3, quote: 2 }), { title: 3, quote: 2 }],
    [height({ title: 3, quote: 2 }) - 1, { title: 3, quote: 1 }],
    [height({ title: 3, quote: 0 }), { title: 3, quote: 0 }],
    [height({ title: 2, quote: 1 }), { title: 2, quote: 1 }],
    [height({ title: 2, quote: 0 }), { title: 2, quote: 0 }],
    [0, { title: 1, quote: 0 }],
  ])('in %d px: %j', (room, lines) => expect(goalCardLines(room, height)).toEqual(lines));
});
