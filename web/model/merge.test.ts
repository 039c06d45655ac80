// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { mergeEntity, sameValue } from './merge';

type Rec = Record<string, unknown>;

const sub = (id: string, title: string, done = false) => ({ id, title, done });

describe('sameValue', () => {
  it.each<[unknown, unknown, boolean]>([
    [1, 1, true],
    [undefined, undefined, true],
    [undefined, null, false],
    [{ a: 1, b: 2 }, { a: 1, b: 2 }, true],
    [{ a: 1, b: 2 }, { b: 2, a: 1 }, false],
    [[1, 2], [1, 2], true],
    ['1', 1, false],
  ])('%j vs %j is %s', (a, b, expected) => {
    expect(sameValue(a, b)).toBe(expected);
  });
});

describe('mergeEntity', () => {
  const cases: Array<{ name: string; base: Rec | null; local: Rec; remote: Rec; expected: Rec }> = [
    {
      name: 'keeps a local title and a remote notes change',
      base: { id: 't', title: 'a', notes: '', updatedAt: 1 },
      local: { id: 't', title: 'b', notes: '', updatedAt: 2 },
      remote: { id: 't', title: 'a', notes: 'n', updatedAt: 3 },
      expected: { id: 't', title: 'b', notes: 'n', updatedAt: 3 },
    },
    {
      name: 'both changed a title: the later stamp wins',
      base: { id: 't', title: 'a', updatedAt: 1 },
      local: { id: 't', title: 'local', updatedAt: 5 },
      remote: { id: 't', title: 'remote', updatedAt: 4 },
      expected: { id: 't', title: 'local', updatedAt: 5 },
    },
    {
      name: 'both changed a title at the same stamp: remote wins',
      base: { id: 't', title: 'a', updatedAt: 1 },
      local: { id: 't', title: 'local', updatedAt: 5 },
      remote: { id: 't', title: 'remote', updatedAt: 5 },
      expected: { id: 't', title: 'remote', updatedAt: 5 },
    },
    {
      name: 'counter deltas add up',
      base: { id: 'h', count: 2, updatedAt: 1 },
      local: { id: 'h', count: 3, updatedAt: 2 },
      remote: { id: 'h', count: 4, updatedAt: 3 },
      expected: { id: 'h', count: 5, updatedAt: 3 },
    },
    {
      name: 'counter never goes below zero',
      base: { id: 'h', count: 2, updatedAt: 1 },
      local: { id: 'h', count: 1, updatedAt: 2 },
      remote: { id: 'h', count: 0, updatedAt: 3 },
      expected: { id: 'h', count: 0, updatedAt: 3 },
    },
    {
      name: 'progress adding past the target is clamped',
      base: { id: 't', target: 10, progress: 6, updatedAt: 1 },
      local: { id: 't', target: 10, progress: 9, updatedAt: 2 },
      remote: { id: 't', target: 10, progress: 9, updatedAt: 3 },
      expected: { id: 't', target: 10, progress: 10, updatedAt: 3 },
    },
    {
      name: 'subtasks: added locally, removed remotely, retitled on both sides',
      base: { id: 't', subtasks: [sub('a', 'A'), sub('b', 'B'), sub('c', 'C')], updatedAt: 1 },
      local: { id: 't', subtasks: [sub('a', 'A'), sub('b', 'B'), sub('c', 'C local'), sub('d', 'D')], updatedAt: 2 },
      remote: { id: 't', subtasks: [sub('b', 'B remote'), sub('c', 'C remote')], updatedAt: 3 },
      expected: {
        id: 't',
        subtasks: [sub('b', 'B remote'), sub('c', 'C remote'), sub('d', 'D')],
        updatedAt: 3,
      },
    },
    {
      name: 'tag names: one added on each side, the newer side first',
      base: { id: 't', tags: ['x'], updatedAt: 1 },
      local: { id: 't', tags: ['x', 'l'], updatedAt: 2 },
      remote: { id: 't', tags: ['x', 'r'], updatedAt: 3 },
      expected: { id: 't', tags: ['x', 'r', 'l'], updatedAt: 3 },
    },
    {
      name: 'a tag removed on one side and one added on the other',
      base: { id: 't', tags: ['x', 'y'], updatedAt: 1 },
      local: { id: 't', tags: ['y'], updatedAt: 4 },
      remote: { id: 't', tags: ['x', 'y', 'z'], updatedAt: 3 },
      expected: { id: 't', tags: ['y', 'z'], updatedAt: 4 },
    },
    {
      name: 'a field removed locally is removed in the result',
      base: { id: 't', startDate: '2026-01-02', title: 'a', updatedAt: 1 },
      local: { id: 't', title: 'a', updatedAt: 2 },
      remote: { id: 't', startDate: '2026-01-02', title: 'b', updatedAt: 3 },
      expected: { id: 't', title: 'b', updatedAt: 3 },
    },
    {
      name: 'without base identified arrays are unioned by id, the newer side wins',
      base: null,
      local: { id: 't', title: 'l', subtasks: [sub('a', 'A local'), sub('b', 'B')], updatedAt: 3 },
      remote: { id: 't', title: 'r', subtasks: [sub('a', 'A remote'), sub('c', 'C')], updatedAt: 2 },
      expected: { id: 't', title: 'l', subtasks: [sub('a', 'A local'), sub('b', 'B'), sub('c', 'C')], updatedAt: 3 },
    },
    {
      name: 'without base plain arrays are the newer side',
      base: null,
      local: { id: 't', tags: ['a'], updatedAt: 1 },
      remote: { id: 't', tags: ['b'], updatedAt: 2 },
      expected: { id: 't', tags: ['b'], updatedAt: 2 },
    },
  ];

  it.each(cases)('$name', ({ base, local, remote, expected }) => {
    expect(mergeEntity(base, local, remote)).toStrictEqual(expected);
  });

  it('a series completed on two devices with the same next due follows the later roll', () => {
    const due = { date: '2026-03-10', time: null };
    const base = {
      id: 't',
      due: { date: '2026-03-09', time: null },
      rolledAt: 100,
      target: 5,
      progress: 2,
      subtasks: [sub('a', 'A', true), sub('b', 'B')],
      updatedAt: 100,
    };
    const local = {
      ...base,
      due,
      rolledAt: 300,
      progress: 0,
      progressLog: [{ id: 'x', date: '2026-03-09', amount: 1 }],
      subtasks: [sub('a', 'A'), sub('b', 'B', true)],
      updatedAt: 300,
    };
    const remote = { ...base, due, rolledAt: 200, progress: 1, subtasks: [sub('a', 'A'), sub('b', 'B')], updatedAt: 400 };
    const merged = mergeEntity(base, local, remote) as Rec;
    expect(merged.subtasks).toStrictEqual([sub('a', 'A'), sub('b', 'B', true)]);
    expect(merged.progress).toBe(0);
    expect(merged.progressLog).toStrictEqual(local.progressLog);
    expect(merged.updatedAt).toBe(400);
  });

  it('a side whose due moved back has not rolled, whatever its rolledAt', () => {
    const base = { id: 't', due: { date: '2026-03-09', time: null }, rolledAt: 100, target: 3, progress: 1, updatedAt: 100 };
    const local = { ...base, due: { date: '2026-03-12', time: null }, rolledAt: 150, progress: 0, updatedAt: 150 };
    const remote = { ...base, due: { date: '2026-03-08', time: null }, rolledAt: 200, progress: 2, updatedAt: 200 };
    expect((mergeEntity(base, local, remote) as Rec).progress).toBe(0);
  });

  it('does not change its inputs', () => {
    const base = { id: 't', subtasks: [sub('a', 'A')], updatedAt: 1 };
    const local = { id: 't', subtasks: [sub('a', 'A', true)], updatedAt: 2 };
    const remote = { id: 't', subtasks: [sub('a', 'A2')], updatedAt: 3 };
    const copies = JSON.stringify([base, local, remote]);
    mergeEntity(base, local, remote);
    expect(JSON.stringify([base, local, remote])).toBe(copies);
  });
});
