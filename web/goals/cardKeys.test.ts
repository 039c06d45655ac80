import { describe, expect, it } from 'vitest';
import { cardStep } from './cardKeys';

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
