// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { OrderedKeys } from './orderedKeys';

describe('OrderedKeys', () => {
  it.each([
    ['mostly marking', 1, 0.2, 50],
    ['mostly clearing, so the log compacts', 2, 0.7, 400],
    ['a large set cleared in batches', 3, 0.5, 3_000],
  ])('keeps the order of a Map under random marks and clears: %s', (_name, seed, clearShare, keySpace) => {
    const next = seededRandom(seed);
    let keys = OrderedKeys.empty();
    const model = new Map<string, true>();
    const snapshots: [OrderedKeys, string[]][] = [];
    for (let i = 0; i < 5_000; i++) {
      const key = `tasks:${Math.floor(next() * keySpace)}`;
      if (next() < clearShare) {
        keys = keys.without(key);
        model.delete(key);
      } else {
        keys = keys.with(key);
        model.set(key, true);
      }
      if (i % 500 === 0) snapshots.push([keys, [...model.keys()]]);
    }
    expect([...keys.keys()]).toEqual([...model.keys()]);
    expect(keys.size).toBe(model.size);
    for (const [version, order] of snapshots) expect([...version.keys()]).toEqual(order);
  });

  it('adds many keys at once after the present ones, in order, across chunk ends, like single marks', () => {
    const start = OrderedKeys.from(Array.from({ length: 70 }, (_, i) => `k${i}`)).without('k3');
    const added = ['k5', 'n1', 'k3', 'n1', ...Array.from({ length: 200 }, (_, i) => `m${i}`)];
    const bulk = start.withAll(added);
    const single = added.reduce((keys, key) => keys.with(key), start);
    expect([...bulk.keys()]).toEqual([...single.keys()]);
    expect(bulk.size).toBe(69 + 202);
    expect([...bulk.keys()].slice(68, 72)).toEqual(['k69', 'n1', 'k3', 'm0']);
    expect(bulk.withAll(['k5', 'm7'])).toBe(bulk);
    expect(bulk.without('n1').changesSince(bulk)).toEqual({ removed: ['n1'], appended: [] });
  });

  it('builds from a map or a list in order, without repeats, and keeps identity when nothing changes', () => {
    const keys = OrderedKeys.from(['b', 'a', 'b', 'c']);
    expect([...keys.keys()]).toEqual(['b', 'a', 'c']);
    expect(
      OrderedKeys.from(
        new Map([
          ['x', true],
          ['y', true],
        ]),
      ).has('y'),
    ).toBe(true);
    expect(keys.with('a')).toBe(keys);
    expect(keys.without('zz')).toBe(keys);
    expect(OrderedKeys.from(keys)).toBe(keys);
    expect(keys.get('a')).toBe(true);
    expect([...keys.without('b').with('b').keys()]).toEqual(['a', 'c', 'b']);
  });
});
