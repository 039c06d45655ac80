// @vitest-environment node
import { describe, expect, it, vi } from 'vitest';
import type { Entity, List, Task } from '../model';
import { emptyData } from './context';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { Tx } from './tx';
import type { VeskData } from './types';

const T0 = Date.UTC(2026, 2, 10, 12);

function task(id: string, patch: Partial<Task> = {}): Task {
  return { id, title: id, listId: null, shareId: null, updatedBy: null, sortOrder: 1, updatedAt: T0, deleted: false, ...patch } as Task;
}

function list(id: string, patch: Partial<List> = {}): List {
  return { id, name: id, color: '#3b82f6', icon: null, sortOrder: 1, archived: false, createdAt: T0, updatedAt: T0, deleted: false, ...patch };
}

const HOME = list('home0001');
const PHONE = list('phone001', { deviceOnly: true });

/**
 * Tasks a (already dirty, so its first copy is the shadow), b (clean), c (clean), one in a list
 * kept on this device; a share this person may only view and one they edit.
 */
function baseData(): VeskData {
  const tasks = [task('a'), task('b'), task('c'), task('p', { listId: PHONE.id })];
  return {
    ...emptyData(true),
    tasks: RecordMap.from(tasks.map((t): [string, Task] => [t.id, t])),
    lists: RecordMap.from([HOME, PHONE].map((l): [string, List] => [l.id, l])),
    dirty: OrderedKeys.from(['tasks:a']),
    shadow: RecordMap.from<Entity>([['tasks:a', task('a', { title: 'first' })]]),
    currentUserId: 'me',
    shareRoles: new Map([
      ['looked', 'viewer'],
      ['edited', 'editor'],
    ]),
  };
}

/** Runs writes on a fresh copy of the base and gives back the state after and what was written. */
function after(writes: (tx: Tx) => void) {
  let data = baseData();
  const tx = new Tx({ get: () => data, set: (partial) => (data = { ...data, ...partial }), clock: () => T0 });
  writes(tx);
  tx.commit();
  const entries = (map: ReadonlyMap<string, unknown>) => Object.fromEntries(map);
  return { tasks: entries(data.tasks), dirty: [...data.dirty.keys()], shadow: entries(data.shadow), written: [...tx.written.keys()] };
}

describe('writing many records of one kind at once', () => {
  it.each<[string, Task[]]>([
    ['new tasks only', [task('n1'), task('n2'), task('n3')]],
    ['changes to dirty and clean tasks, most of the kind', [task('a', { title: 'A' }), task('b', { title: 'B' }), task('c', { title: 'C' }), task('n1')]],
    ['a task given twice: the later copy stays, the shadow is the copy from before', [task('b', { title: 'one' }), task('n1'), task('b', { title: 'two' })]],
    ['a task in a list kept on this device is written but not marked', [task('p', { title: 'P' }), task('n1', { listId: PHONE.id }), task('n2', { listId: HOME.id })]],
    ['a viewer’s shared task is dropped, an editor’s carries the writer', [task('v1', { shareId: 'looked' }), task('e1', { shareId: 'edited', updatedBy: 'them' }), task('c', { title: 'C' })]],
  ])('gives what writing them one by one gives: %s', (_name, records) => {
    const bulk = after((tx) => tx.writeAll('tasks', records));
    const single = after((tx) => {
      for (const record of records) tx.write('tasks', record);
    });
    expect(bulk).toEqual(single);
  });

  // The marks of an action's writes are appended together: what the action and its state see must
  // be the marks as each write left them.
  it.each<[string, (tx: Tx) => void, string[], string[]]>([
    ['writes one after another', (tx) => ['n1', 'b', 'n2'].forEach((id) => tx.write('tasks', task(id))), ['tasks:a', 'tasks:n1', 'tasks:b', 'tasks:n2'], ['tasks:a', 'tasks:b']],
    ['a new task dropped again', (tx) => (tx.write('tasks', task('n1')), tx.drop('tasks', 'n1'), tx.write('tasks', task('n2'))), ['tasks:a', 'tasks:n2'], ['tasks:a']],
    ['a task moved into a list on this device after a write', (tx) => (tx.write('tasks', task('b', { title: 'B' })), tx.write('tasks', task('b', { listId: PHONE.id }))), ['tasks:a'], ['tasks:a']],
    ['the marks replaced between writes', (tx) => (tx.write('tasks', task('n1')), tx.replaceDirty(['tasks:c']), tx.write('tasks', task('n2'))), ['tasks:c', 'tasks:n2'], ['tasks:a']],
    [
      'a task written twice keeps its first copy as shadow',
      (tx) => (tx.write('tasks', task('c', { title: 'one' })), tx.write('tasks', task('c', { title: 'two' }))),
      ['tasks:a', 'tasks:c'],
      ['tasks:a', 'tasks:c'],
    ],
    [
      'a mark read between writes',
      (tx) => {
        tx.write('tasks', task('n1'));
        expect([...tx.dirty.keys()]).toEqual(['tasks:a', 'tasks:n1']);
        tx.mark('tasks:b', task('b'));
        tx.write('tasks', task('n2'));
      },
      ['tasks:a', 'tasks:n1', 'tasks:b', 'tasks:n2'],
      ['tasks:a', 'tasks:b'],
    ],
  ])('keeps the marks in the order of the writes: %s', (_name, writes, dirty, shadowed) => {
    const result = after(writes);
    expect(result.dirty).toEqual(dirty);
    expect(Object.keys(result.shadow).sort()).toEqual(shadowed);
    if (shadowed.includes('tasks:c')) expect(result.shadow['tasks:c']).toEqual(task('c'));
  });

  it('reports every record written in the action, also when asked between writes', () => {
    let asked: string[] = [];
    const result = after((tx) => {
      tx.writeAll('tasks', [task('n1'), task('b', { title: 'B' })]);
      asked = [...tx.written.keys()];
      tx.write('lists', { ...HOME, name: 'House' });
      tx.drop('tasks', 'n1');
      tx.writeAll('tasks', [task('b', { title: 'again' }), task('n2')]);
    });
    expect(asked).toEqual(['tasks:n1', 'tasks:b']);
    expect(result.written).toEqual(['tasks:n1', 'tasks:b', `lists:${HOME.id}`, 'tasks:n2']);
  });

  // A restore writes its records in slices, one a turn, and commits at the end: the turn that
  // commits must not be left to append every mark of the whole restore.
  it('appends the marks of writes in slices as they come, in order, not all at the commit', () => {
    const appended: number[] = [];
    const withAll = OrderedKeys.prototype.withAll;
    const spy = vi.spyOn(OrderedKeys.prototype, 'withAll').mockImplementation(function (this: OrderedKeys, keys) {
      const all = [...keys];
      appended.push(all.length);
      return withAll.call(this, all);
    });
    try {
      const ids = Array.from({ length: 10_000 }, (_, i) => `n${i}`);
      const result = after((tx) => {
        for (let at = 0; at < ids.length; at += 1_000)
          tx.writeAll(
            'tasks',
            ids.slice(at, at + 1_000).map((id) => task(id)),
          );
      });
      expect(result.dirty).toEqual(['tasks:a', ...ids.map((id) => `tasks:${id}`)]);
      expect(Math.max(...appended)).toBeLessThanOrEqual(2_000);
    } finally {
      spy.mockRestore();
    }
  });
});
