import { describe, expect, it } from 'vitest';
import { arrangedOrder } from './useArrange';

describe('arranging by grips', () => {
  it.each<[string, string, string, string[] | null]>([
    ['from above goes after the target', 'a', 'c', ['b', 'c', 'a', 'd']],
    ['from below goes before the target', 'd', 'b', ['a', 'd', 'b', 'c']],
    ['onto the next one swaps them', 'b', 'c', ['a', 'c', 'b', 'd']],
    ['onto itself changes nothing', 'b', 'b', null],
    ['an unknown target changes nothing', 'b', 'z', null],
  ])('%s', (_name, moved, target, expected) => {
    expect(arrangedOrder(['a', 'b', 'c', 'd'], moved, target)).toEqual(expected);
  });
});
