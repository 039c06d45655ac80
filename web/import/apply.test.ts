import { beforeEach, describe, expect, it } from 'vitest';
import { store } from '../store';
import { addImport } from './apply';
import { IMPORT_BATCH, IMPORTED_FROM_KEY } from './constants';
import { importedTask } from './reading';
import type { ImportedTask, ImportResult } from './types';

beforeEach(() => {
  store.setState(store.getInitialState(), true);
  localStorage.clear();
});

function task(title: string, fields: Partial<ImportedTask> = {}): ImportedTask {
  return { ...importedTask(title, fields.listName ?? null), ...fields };
}

/** Eleven tasks: the same title twice on either side of the edge of batches of three and of five. */
function fileOf(): ImportResult {
  const tasks = [
    task('Call the bank', { listName: 'Home' }),
    task('Pay rent', { listName: 'home', tags: ['money'] }),
    task('Water plants', { listName: 'Home' }),
    task('Water plants', { listName: 'Home' }),
    task('Send report', { listName: 'Work', tags: ['money', 'late'] }),
    task('Send report', { listName: 'Work', status: 'done', completedAt: Date.UTC(2026, 1, 3) }),
    task('Inbox one'),
    task('Inbox one'),
    task('Plan trip', { listName: 'Travel', due: { date: '2026-05-01', time: '09:00' }, reminders: [15, 0, 15] }),
    task('Book hotel', { listName: 'Travel', subtasks: [{ id: 'abcdefabcdef', title: 'Compare', done: true }] }),
    task('Last one', { listName: 'Work' }),
  ];
  return { tasks, lists: ['Home', 'Work', 'Travel'], tags: ['money', 'late'], skipped: 0, warnings: [] };
}

/** The store's tasks as an import leaves them, without what is random (ids) or the clock's. */
function stored() {
  const state = store.getState();
  const listName = (id: string | null) => (id ? state.lists.get(id)?.name : null);
  return [...state.tasks.values()]
    .map((t) => ({
      title: t.title,
      list: listName(t.listId),
      sortOrder: t.sortOrder,
      tags: t.tags,
      status: t.status,
      completedAt: t.status === 'done' ? t.completedAt : null,
      reminders: t.reminders,
      subtasks: t.subtasks.map((s) => [s.title, s.done]),
      imported: state.imported.get(t.id) === true,
      dirty: state.dirty.has(`tasks:${t.id}`),
    }))
    .sort((a, b) => `${a.list}:${a.sortOrder}`.localeCompare(`${b.list}:${b.sortOrder}`));
}

describe('addImport', () => {
  it('stores the same tasks, orders and counts whatever the batches, duplicates across their edges kept', async () => {
    const outcomes = [];
    for (const size of [1, 3, 5, IMPORT_BATCH]) {
      store.setState(store.getInitialState(), true);
      store.getState().addList('HOME');
      const progress: number[] = [];
      let pauses = 0;
      const counts = await addImport(
        fileOf(),
        'ticktick',
        (done) => progress.push(done),
        async () => void (pauses += 1),
        size,
      );
      expect(counts).toEqual({ tasks: 11, lists: 2, tags: 2 });
      expect(progress.at(-1)).toBe(11);
      expect(progress).toEqual([...progress].sort((a, b) => a - b));
      // A turn after the lists and tags are made, and one after each batch.
      expect(pauses).toBe(1 + Math.ceil(11 / size));
      outcomes.push(stored());
    }
    const [first, ...rest] = outcomes;
    for (const other of rest) expect(other).toEqual(first);
    expect(first).toHaveLength(11);
    expect(first!.filter((t) => t.title === 'Water plants').map((t) => [t.list, t.sortOrder])).toEqual([
      ['HOME', 3],
      ['HOME', 4],
    ]);
    expect(first!.every((t) => t.imported && t.dirty)).toBe(true);
    expect(first!.find((t) => t.status === 'done')).toMatchObject({ title: 'Send report', completedAt: Date.UTC(2026, 1, 3) });
    expect(first!.find((t) => t.title === 'Plan trip')?.reminders).toEqual([0, 15]);
    expect(localStorage.getItem(IMPORTED_FROM_KEY)).toBe('ticktick');
  });
});

describe('lists of an import', () => {
  it('never merge into a bucket-list item of the same name: the tasks get a list of their own', async () => {
    const bucket = store.getState().addList('Japan');
    store.setState({ lists: new Map(store.getState().lists).set(bucket.id, { ...bucket, bucket: true }) });
    await addImport(
      { tasks: [task('Book flights', { listName: 'Japan' })], lists: ['Japan'], tags: [], skipped: 0, warnings: [] },
      'ticktick',
      () => undefined,
      async () => undefined,
    );
    const { tasks, lists } = store.getState();
    const listId = [...tasks.values()].find((t) => t.title === 'Book flights')!.listId!;
    expect(listId).not.toBe(bucket.id);
    expect(lists.get(listId)).toMatchObject({ name: 'Japan' });
    expect(lists.get(listId)!.bucket).toBeFalsy();
  });
});
