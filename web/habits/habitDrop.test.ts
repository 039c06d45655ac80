// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { endTarget, habitDropPlace, habitTarget } from './habitDrop';

describe('where a dragged habit goes', () => {
  const live = ['a', 'b', 'c'];
  it.each<[string, string, string, string | null | undefined]>([
    ['from above onto a row goes after it', 'a', habitTarget('b'), 'c'],
    ['from above onto the last row goes last', 'a', habitTarget('c'), null],
    ['from below onto a row goes before it', 'c', habitTarget('a'), 'a'],
    ['onto the end of its group goes last', 'a', endTarget(false), null],
    ['onto itself does not move', 'b', habitTarget('b'), undefined],
    ['onto the end of the other group does not move', 'a', endTarget(true), undefined],
    ['onto a habit of the other group does not move', 'a', habitTarget('z'), undefined],
    ['onto a task or a sidebar row does not move', 'a', 'list:l1', undefined],
    ['a habit of the other group does not move here', 'z', habitTarget('a'), undefined],
  ])('%s', (_name, id, target, before) => {
    expect(habitDropPlace(live, false, id, target)).toBe(before);
  });
});
