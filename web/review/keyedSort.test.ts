// @vitest-environment node
import { describe, expect, test } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { orderByKeys, sortByKey, textRanks } from './keyedSort';

interface Item {
  readonly key: number;
  readonly at: number;
}

// The comparison sort it stands in for; NaN keys placed last, as the packed sort does.
const reference = (items: readonly Item[]) => [...items].sort((a, b) => (Number.isNaN(a.key) ? (Number.isNaN(b.key) ? 0 : 1) : Number.isNaN(b.key) ? -1 : a.key - b.key));

describe('sortByKey', () => {
  test.each([
    ['empty', []],
    ['one', [3]],
    ['already ascending, with ties', [1, 1, 2, 5, 5, 9]],
    ['descending', [9, 7, 7, 3, 0, -4]],
    ['ties keep their order', [2, 1, 2, 1, 2, 1]],
    ['zero of both signs and NaN', [0, -0, NaN, -1, NaN, 0]],
    ['instants of ten years', [1.8e12, 1.5e12 + 1, 1.5e12, 1.8e12, -1e12]],
  ])('%s', (_, keys) => {
    const items = keys.map((key, at) => ({ key, at }));
    expect(sortByKey(items, (item) => item.key).map((item) => item.at)).toEqual(reference(items).map((item) => item.at));
  });

  test('matches the comparison sort on random keys with many ties', () => {
    const random = seededRandom(7);
    for (let run = 0; run < 50; run++) {
      const items = Array.from({ length: 1 + Math.floor(random() * 400) }, (_, at) => ({ key: Math.floor(random() * 30) * (random() < 0.5 ? 1e9 : 1), at }));
      expect(sortByKey(items, (item) => item.key)).toEqual(reference(items));
    }
  });

  // Enough items to be counted into place by bytes: spreads from one byte to the largest exact
  // one, negative keys, and keys that are not whole numbers, which take the packed sort.
  test.each([
    ['a few counts below zero', (r: () => number) => -Math.floor(r() * 8)],
    ['instants of ten years', (r: () => number) => 1.5e12 + Math.floor(r() * 40) * 7.9e9 + Math.floor(r() * 3)],
    ['the widest exact spread', (r: () => number) => (r() < 0.5 ? -1 - Math.floor(r() * 4) : Number.MAX_SAFE_INTEGER - 1 - Math.floor(r() * 4) * 2 ** 40)],
    ['only the high word differs', (r: () => number) => Math.floor(r() * 5) * 2 ** 40],
    ['fractions, infinities and NaN', (r: () => number) => [0.5, -Infinity, Infinity, NaN, 2, -0, 0][Math.floor(r() * 7)]!],
    ['whole numbers too far apart to be exact', (r: () => number) => (r() < 0.5 ? -(2 ** 60) : 2 ** 60) + Math.floor(r() * 3) * 2 ** 10],
  ])('%s, thousands of items', (_, make) => {
    const random = seededRandom(11);
    const items = Array.from({ length: 3000 }, (_, at) => ({ key: make(random), at }));
    expect(sortByKey(items, (item) => item.key)).toEqual(reference(items));
  });

  test('leaves its input as it was', () => {
    const items = [3, 1, 2].map((key, at) => ({ key, at }));
    sortByKey(items, (item) => item.key);
    expect(items.map((item) => item.key)).toEqual([3, 1, 2]);
  });
});

test('orderByKeys gives the order of one stable sort per key, from the last key to the first', () => {
  const random = seededRandom(3);
  // Few values per key so that most positions tie on the first keys; NaN, both zeros and the
  // infinities among them.
  const values = [0, -0, 1, 2, NaN, Infinity, -Infinity, 1.8e12];
  for (let run = 0; run < 40; run++) {
    const count = Math.floor(random() * 300);
    const keys = [0, 1, 2].map(() => Float64Array.from({ length: count }, () => values[Math.floor(random() * (run % 2 ? 3 : values.length))]!));
    // Later keys rising with the position, as records kept in the order they were made have them.
    if (run % 4 === 1) keys[1] = Float64Array.from({ length: count }, (_, i) => Math.floor(i / (run % 8 === 1 ? 1 : 5)));
    const positions = Array.from({ length: count }, (_, i) => i);
    const chained = keys.reduceRight((order, key) => sortByKey(order, (i) => key[i]!), positions);
    expect(Array.from(orderByKeys(keys, count))).toEqual(chained);
  }
});

test('textRanks orders texts by code units, not by locale', () => {
  const ranks = textRanks(['b', 'a', 'B', '', 'a', 'ä', '10', '9']);
  expect([...ranks.keys()]).toEqual(['', '10', '9', 'B', 'a', 'b', 'ä']);
  expect(ranks.get('a')).toBe(4);
});
