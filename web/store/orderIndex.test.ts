// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { carryMaxOrders, maxOrders } from './orderIndex';
import { RecordMap } from './recordMap';

const task = (id: string, listId: string | null, sortOrder: number, deleted = false) => ({ id, listId, sortOrder, deleted }) as Task;

describe('carried order index', () => {
  const base = RecordMap.from(
    new Map([
      ['a', task('a', 'l1', 5)],
      ['b', task('b', 'l1', 3)],
      ['c', task('c', null, 2)],
    ]),
  );

  it.each<[string, Task | null]>([
    ['a new task above the largest', task('d', 'l1', 9)],
    ['a new task below it', task('d', 'l1', 1)],
    ['a task moved into another list', task('b', 'l2', 3)],
    ['the largest task deleted', task('a', 'l1', 5, true)],
    ['the largest task lowered', task('a', 'l1', 1)],
    ['the largest task moved away', task('a', null, 5)],
    ['a task removed outright', null],
  ])('agrees with a fresh scan after %s', (_name, change) => {
    maxOrders(base);
    const id = change?.id ?? 'a';
    const next = change ? base.with(id, change) : base.without(id);
    carryMaxOrders(base, next, [id]);
    const carried = new Map(maxOrders(next));
    const fresh = maxOrders(RecordMap.from(new Map(next)));
    expect(carried).toEqual(fresh);
  });
});
