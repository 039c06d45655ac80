// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { reorderOnDrop } from './reorder';

describe('reordering on a drop', () => {
  it.each<[string, string, string, boolean | undefined, string[] | null]>([
    ['from above goes after the target', 'a', 'c', undefined, ['b', 'c', 'a', 'd']],
    ['from below goes before the target', 'd', 'b', undefined, ['a', 'd', 'b', 'c']],
    ['onto the next one swaps them', 'b', 'c', undefined, ['a', 'c', 'b', 'd']],
    ['onto the last one from above ends the order', 'a', 'd', undefined, ['b', 'c', 'd', 'a']],
    ['onto the first one from below starts it', 'd', 'a', undefined, ['d', 'a', 'b', 'c']],
    ['shown as from above although stored below, goes after', 'd', 'b', true, ['a', 'b', 'd', 'c']],
    ['shown as from below although stored above, goes before', 'a', 'c', false, ['b', 'a', 'c', 'd']],
    ['onto itself changes nothing', 'b', 'b', undefined, null],
    ['an unknown target changes nothing', 'b', 'z', undefined, null],
    ['an unknown item changes nothing', 'z', 'b', undefined, null],
  ])('%s', (_name, moved, target, fromAbove, expected) => {
    expect(reorderOnDrop(['a', 'b', 'c', 'd'], moved, target, fromAbove)).toEqual(expected);
  });
});
