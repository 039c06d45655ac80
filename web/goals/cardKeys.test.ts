// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cardStep, steppedOrder } from './cardKeys';

describe('cardStep', () => {
  it.each<[boolean, string, -1 | 1 | null]>([
    [true, 'ArrowLeft', -1],
    [true, 'ArrowUp', -1],
    [true, 'ArrowRight', 1],
    [true, 'ArrowDown', 1],
    [false, 'ArrowLeft', null],
    [false, 'ArrowDown', null],
    [true, 'Enter', null],
    [true, 'Home', null],
  ])('alt %j with %j gives %j', (altKey, key, expected) => {
    expect(cardStep({ altKey, key })).toBe(expected);
  });
});

describe('steppedOrder', () => {
  it.each<[string, -1 | 1, string[] | null]>([
    ['b', -1, ['b', 'a', 'c']],
    ['b', 1, ['a', 'c', 'b']],
    ['a', 1, ['b', 'a', 'c']],
    ['a', -1, null],
    ['c', 1, null],
    ['x', 1, null],
  ])('%j moved by %j gives %j', (id, step, expected) => {
    expect(steppedOrder(['a', 'b', 'c'], id, step)).toEqual(expected);
  });
});
