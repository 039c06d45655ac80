// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../../tests/kit/random';
import { RecordMap } from './recordMap';

function sorted<V>(map: ReadonlyMap<string, V>): [string, V][] {
  return [...map.entries()].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}

function expectSame<V>(actual: RecordMap<V>, expected: Map<string, V>): void {
  expect(actual.size).toBe(expected.size);
  expect(sorted(actual)).toEqual(sorted(expected));
  const misread = [...expected].filter(([k, v]) => actual.get(k) !== v || !actual.has(k));
  expect(misread).toEqual([]);
  // The walk a slice at a time finds the same entries, each once.
  const walked = [...actual.walk()];
  expect(walked).toHaveLength(expected.size);
  expect(sorted(new Map(walked))).toEqual(sorted(expected));
}

describe('RecordMap', () => {
  it.each([
    ['few keys, many overwrites', 1, 20, 2_000],
    ['a thousand keys', 2, 1_000, 6_000],
    ['keys that share hash prefixes and fully collide', 3, 0, 0],
  ])('behaves like a Map under random writes and removals: %s', (_name, seed, keySpace, steps) => {
    const next = seededRandom(seed);
    // "k4uzx"/"kf2ad" and "k4uzy"/"kf2ae" have equal 32-bit hashes.
    const keys = keySpace > 0 ? Array.from({ length: keySpace }, (_, i) => `id${i.toString(36)}`) : ['k4uzx', 'kf2ad', 'k4uzy', 'kf2ae', 'a', 'b'];
    const rounds = steps > 0 ? steps : 400;
    let actual = RecordMap.empty<number>();
    const expected = new Map<string, number>();
    const versions: [RecordMap<number>, Map<string, number>][] = [];
    for (let i = 0; i < rounds; i++) {
      const key = keys[Math.floor(next() * keys.length)]!;
      if (next() < 0.3) {
        actual = actual.without(key);
        expected.delete(key);
      } else {
        actual = actual.with(key, i);
        expected.set(key, i);
      }
      if (i % 50 === 0) versions.push([actual, new Map(expected)]);
    }
    expectSame(actual, expected);
    // Old versions are untouched by later writes.
    for (const [version, copy] of versions) expectSame(version, copy);
  });

  it('built at once from entries, reads and changes like one built by single writes', () => {
    // Colliding hashes, a repeated key (the later value wins) and enough keys for deep branches.
    const entries: [string, number][] = [
      ['k4uzx', 1],
      ['kf2ad', 2],
      ['k4uzy', 3],
      ['kf2ae', 4],
      ['k4uzx', 5],
    ];
    for (let i = 0; i < 5_000; i++) entries.push([`id${i.toString(36)}`, i]);
    const expected = new Map(entries);
    const bulk = RecordMap.from(entries);
    expectSame(bulk, expected);
    expectSame(RecordMap.from(expected), expected);
    let after = bulk;
    for (const [k] of entries.filter((_, i) => i % 3 === 0)) {
      after = after.without(k);
      expected.delete(k);
    }
    after = after.with('new', -1).with('kf2ad', 20);
    expected.set('new', -1).set('kf2ad', 20);
    expectSame(after, expected);
    expect(bulk.get('k4uzx')).toBe(5);
  });

  it.each([
    ['a few entries into a large map, written one by one', 4_000, 30],
    ['many entries into a small map, laid over it', 50, 3_000],
    ['a batch of a fifth into a large map, laid over it', 10_000, 2_000],
    ['entries into an empty map', 0, 500],
  ])('sets many entries at once like a series of single writes: %s', (_name, size, added) => {
    // "k4uzx"/"kf2ad" and "k4uzy"/"kf2ae" have equal 32-bit hashes: one of each pair is there before.
    const base = RecordMap.from([...Array.from({ length: size }, (_, i): [string, number] => [`id${i}`, i]), ['k4uzx', 1] as [string, number], ['k4uzy', 2] as [string, number]]);
    // Overwrites of present keys, new keys, a key given twice (the later value wins), a key given
    // the value it has, and keys whose hashes equal present ones.
    const entries: [string, number][] = Array.from({ length: added }, (_, i) => [`id${i * 3}`, -i - 1]);
    entries.push(['twice', 1], ['twice', 2], ['k4uzy', 2], ['kf2ad', 3], ['kf2ae', 4]);
    const expected = new Map(base);
    for (const [k, v] of entries) expected.set(k, v);
    expectSame(base.withAll(entries), expected);
    expectSame(base.withAll(new Map(entries)), expected);
    expect(base.size).toBe(size + 2);
    expect(base.withAll([])).toBe(base);
    if (size > 0) expect(base.withAll([...base].slice(0, Math.max(1, size / 2)))).toBe(base);
  });

  it('keeps its identity when nothing changes and gets a new one when something does', () => {
    const value = { id: 'a' };
    const map = RecordMap.from(new Map([['a', value]]));
    expect(map.with('a', value)).toBe(map);
    expect(map.without('zz')).toBe(map);
    expect(RecordMap.from(map)).toBe(map);
    const changed = map.with('a', { id: 'a' });
    expect(changed).not.toBe(map);
    expect(map.get('a')).toBe(value);
  });

  it('iterates every entry once through every way of reading it', () => {
    const source = new Map<string, number>(Array.from({ length: 300 }, (_, i) => [`t${i}`, i]));
    const map = RecordMap.from(source);
    const seen: string[] = [];
    map.forEach((v, k) => {
      expect(source.get(k)).toBe(v);
      seen.push(k);
    });
    expect(new Set(seen).size).toBe(300);
    expect([...map.keys()].sort()).toEqual([...source.keys()].sort());
    expect([...map.values()].reduce((a, b) => a + b, 0)).toBe((299 * 300) / 2);
    expect(new Map(map).size).toBe(300);
    expect(RecordMap.empty<number>().size).toBe(0);
    expect([...RecordMap.empty<number>()]).toEqual([]);
    expect([...RecordMap.empty<number>().walk()]).toEqual([]);
  });

  it('lists its entries over several steps, as the other ways of reading them find them', () => {
    const source = new Map<string, number>(Array.from({ length: 5_000 }, (_, i) => [`t${i}`, i]));
    const inSteps = RecordMap.from(source);
    const steps = inSteps.listInSteps();
    let yields = 0;
    while (!steps.next().done) yields += 1;
    expect(yields).toBeGreaterThan(1);
    const atOnce = RecordMap.from(source);
    expect([...inSteps.keys()]).toEqual([...atOnce.keys()]);
    expect([...inSteps.values()]).toEqual([...atOnce.values()]);
    // Read whole while the steps were under way.
    const readMeanwhile = RecordMap.from(source);
    const later = readMeanwhile.listInSteps();
    later.next();
    const keys = [...readMeanwhile.keys()];
    while (!later.next().done);
    expect([...readMeanwhile.keys()]).toEqual(keys);
  });

  describe('changesSince', () => {
    /** What a plain comparison of the two versions' entries finds. */
    function plainDiff<V>(before: ReadonlyMap<string, V>, after: ReadonlyMap<string, V>): { set: string[]; del: string[] } {
      const set = [...after].filter(([k, v]) => !before.has(k) || before.get(k) !== v).map(([k]) => k);
      const del = [...before.keys()].filter((k) => !after.has(k));
      return { set: set.sort(), del: del.sort() };
    }

    function reported<V>(before: RecordMap<V>, after: RecordMap<V>): { set: string[]; del: string[] } {
      const set: string[] = [];
      const del: string[] = [];
      expect(
        after.changesSince(
          before,
          (k) => set.push(k),
          (k) => del.push(k),
        ),
      ).toBe(true);
      return { set: set.sort(), del: del.sort() };
    }

    // Versions a batch apart: thousands of new keys (slots that held one entry grow into
    // branches), overwrites, removals, and keys whose hashes collide.
    it.each([
      ['a batch of new keys into a large map', 10_000, 2_000, 0, 0],
      ['new, overwritten and removed keys together', 3_000, 500, 400, 300],
      ['removals only', 2_000, 0, 0, 900],
      ['a few edits', 5_000, 1, 3, 1],
    ])('reports exactly what differs: %s', (_name, size, added, overwritten, removed) => {
      const keys = Array.from({ length: size }, (_, i) => `id${i.toString(36)}`).concat(['k4uzx', 'kf2ad']);
      const before = RecordMap.from(keys.map((k, i): [string, number] => [k, i]));
      let after = before.withAll([...Array.from({ length: added }, (_, i): [string, number] => [`new${i}`, i]), ['k4uzy', -1], ...keys.slice(0, overwritten).map((k): [string, number] => [k, -2])]);
      for (const k of keys.slice(size - removed)) after = after.without(k);
      expect(reported(before, after)).toEqual(plainDiff(before, after));
      expect(reported(after, before)).toEqual(plainDiff(after, before));
    });

    it('stops once a callback answers false, after no more reports than asked for', () => {
      const before = RecordMap.from(Array.from({ length: 1_000 }, (_, i): [string, number] => [`id${i}`, i]));
      const after = before.withAll(Array.from({ length: 600 }, (_, i): [string, number] => [`new${i}`, i]));
      const seen: string[] = [];
      expect(
        after.changesSince(
          before,
          (k) => seen.push(k) < 10,
          () => undefined,
        ),
      ).toBe(false);
      expect(seen).toHaveLength(10);
      // A falsy answer other than false goes on.
      let all = 0;
      expect(
        after.changesSince(
          before,
          () => void (all += 1),
          () => 0,
        ),
      ).toBe(true);
      expect(all).toBe(600);
    });
  });
});
