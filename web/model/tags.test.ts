// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { levenshtein, normalizeTagName, resolveTagName, suggestTags } from './tags';

describe('tag names', () => {
  it.each<[string, string]>([
    ['  #Deep  Work ', 'deep-work'],
    ['##x', '#x'],
    ['Ünïcode Tag', 'ünïcode-tag'],
    ['', ''],
  ])('normalizeTagName(%j) = %j', (raw, out) => expect(normalizeTagName(raw)).toBe(out));

  it.each<[string, string[], string]>([
    ['Worrk', ['work', 'home'], 'work'],
    ['wor', ['work'], 'wor'],
    ['#Work', ['work'], 'work'],
    ['shop', ['shopping'], 'shopping'],
    ['shop', ['shopping', 'shops'], 'shops'],
    ['errand', ['errands', 'errandz'], 'errand'],
    ['gardenning', ['gardening'], 'gardening'],
    ['homework', ['work'], 'homework'],
    ['   ', ['work'], ''],
  ])('resolveTagName(%j, %j) = %j', (typed, names, out) => expect(resolveTagName(typed, names)).toBe(out));

  it('ranks suggestions', () => {
    const names = ['homework', 'work', 'Work', 'workout', 'fork', 'network', 'play'];
    expect(suggestTags('work', names)).toEqual(['work', 'workout', 'network', 'homework', 'fork']);
    expect(suggestTags('', names, 2)).toEqual(['homework', 'work']);
    expect(suggestTags('w', names, 3)).toEqual(['work', 'workout', 'network']);
  });

  it.each<[string, string, number]>([
    ['kitten', 'sitting', 3],
    ['', 'abc', 3],
    ['flaw', 'lawn', 2],
    ['same', 'same', 0],
  ])('levenshtein(%s, %s) = %i', (a, b, d) => expect(levenshtein(a, b)).toBe(d));
});
