// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { emptyDraft, habitFields, toggled } from './habitDraft';

describe('the habit form', () => {
  it.each<[string, number, string, string | null]>([
    ['a unit with a goal above 1 is kept, trimmed', 20, '  pages ', 'pages'],
    ['a unit with a goal of 1 is dropped', 1, 'pages', null],
    ['a blank unit is none', 3, '   ', null],
  ])('%s', (_, goal, unit, stored) => {
    expect(habitFields({ ...emptyDraft(), name: ' Read ', goal, unit })).toMatchObject({ name: 'Read', goal, unit: stored });
  });

  it.each<[number[], number, number[]]>([
    [[1, 15], 15, [1]],
    [[1], 1, [1]],
    [[15, -1], 3, [3, 15, -1]],
    [[2], -1, [2, -1]],
  ])('chips %j toggling %d give %j', (chosen, value, after) => {
    expect(toggled(chosen, value)).toEqual(after);
  });
});
