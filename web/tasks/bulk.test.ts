// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createVeskStore, type VeskStore } from '../store';
import { anyViewOnly, applyBulkEdit, bulkComplete, bulkDelete, bulkMakeSubtasks, bulkMove, type BulkEdit, type BulkResult, type BulkStore } from './bulk';

function threeTasks(): { store: VeskStore; ids: string[] } {
  const store = createVeskStore();
  const s = store.getState();
  const ids = [
    s.addTask({ title: 'One', priority: 1, due: { date: '2026-05-01', time: '09:00' }, tags: ['home'] })!.id,
    s.addTask({ title: 'Two', durationMinutes: 30 })!.id,
    s.addTask({ title: 'Three', tags: ['work'] })!.id,
  ];
  return { store, ids };
}

/** Runs an action counting the store's writes. */
function writes(store: VeskStore, action: () => BulkResult): { writes: number; result: BulkResult } {
  let n = 0;
  const stop = store.subscribe(() => (n += 1));
  const result = action();
  stop();
  return { writes: n, result };
}

const view = (store: VeskStore, ids: string[]) =>
  ids.map((id) => {
    const t = store.getState().tasks.get(id)!;
    return { status: t.status, deleted: t.deleted, due: t.due, tags: t.tags, priority: t.priority, durationMinutes: t.durationMinutes, listId: t.listId };
  });

describe('bulk actions', () => {
  it.each<[string, BulkEdit, Record<string, unknown>, number]>([
    ['a date', { kind: 'date', date: '2026-06-01' }, { due: { date: '2026-06-01', time: null } }, 3],
    ['no date', { kind: 'date', date: null }, { due: null }, 1],
    ['a priority', { kind: 'priority', priority: 3 }, { priority: 3 }, 3],
    ['an estimate', { kind: 'estimate', minutes: 90 }, { durationMinutes: 90 }, 3],
  ])('set %s on all in one write, and undo writes every old value back', (_name, edit, expected, changed) => {
    const { store, ids } = threeTasks();
    const before = view(store, ids);
    const { writes: n, result } = writes(store, () => applyBulkEdit(store.getState, ids, edit));
    expect(n).toBe(1);
    expect(result.count).toBe(changed);
    for (const task of view(store, ids)) expect(task).toMatchObject(expected);
    result.undo();
    expect(view(store, ids)).toEqual(before);
  });

  it('adds and removes a tag keeping the others', () => {
    const { store, ids } = threeTasks();
    applyBulkEdit(store.getState, ids, { kind: 'addTag', tag: 'sprint' });
    expect(view(store, ids).map((t) => t.tags)).toEqual([['home', 'sprint'], ['sprint'], ['work', 'sprint']]);
    applyBulkEdit(store.getState, ids, { kind: 'removeTag', tag: 'home' });
    expect(view(store, ids).map((t) => t.tags)).toEqual([['sprint'], ['sprint'], ['work', 'sprint']]);
  });

  it('completes three in one write, and undo reopens all three as they were', () => {
    const { store, ids } = threeTasks();
    const before = view(store, ids);
    const { writes: n, result } = writes(store, () => bulkComplete(store.getState, ids));
    expect(n).toBe(1);
    expect(view(store, ids).map((t) => t.status)).toEqual(['done', 'done', 'done']);
    result.undo();
    expect(view(store, ids)).toEqual(before);
  });

  it('deletes to the bin in one write, and undo brings them back', () => {
    const { store, ids } = threeTasks();
    const { writes: n, result } = writes(store, () => bulkDelete(store.getState, ids));
    expect(n).toBe(1);
    expect(view(store, ids).map((t) => t.deleted)).toEqual([true, true, true]);
    result.undo();
    expect(view(store, ids).map((t) => t.deleted)).toEqual([false, false, false]);
  });

  it('moves to a list and back under the new ids; tasks with files stay out of a device-only list', () => {
    const { store, ids } = threeTasks();
    const s = store.getState();
    const list = s.addList('Errands');
    const local = s.addList('Only here', null, { deviceOnly: true });
    store.getState().updateTask(ids[0]!, { attachments: [{ id: 'file0000001', name: 'a.pdf', size: 1, type: 'application/pdf', addedAt: 1 }] as never });
    const toLocal = bulkMove(store.getState, ids, local.id);
    expect([toLocal.count, toLocal.stayed]).toEqual([2, 1]);
    toLocal.undo();
    const live = () => [...store.getState().tasks.values()].filter((t) => !t.deleted);
    expect(live().map((t) => t.listId)).toEqual([null, null, null]);
    const moved = bulkMove(
      store.getState,
      live().map((t) => t.id),
      list.id,
    );
    expect(moved.count).toBe(3);
    expect(live().every((t) => t.listId === list.id)).toBe(true);
    moved.undo();
    expect(live().map((t) => t.listId)).toEqual([null, null, null]);
  });

  it('puts tasks under a parent, keeping one with files a task; undo brings them back and restores the parent', () => {
    const { store, ids } = threeTasks();
    const parent = store.getState().addTask({ title: 'Trip', notes: 'Plan it' })!;
    store.getState().updateTask(ids[2]!, { attachments: [{ id: 'file0000001', name: 'a.pdf', size: 1, type: 'application/pdf', addedAt: 1 }] as never });
    const result = bulkMakeSubtasks(store.getState, ids, parent.id);
    expect([result.count, result.stayed]).toEqual([2, 1]);
    expect(
      store
        .getState()
        .tasks.get(parent.id)!
        .subtasks.map((s) => s.title),
    ).toEqual(['One', 'Two']);
    result.undo();
    expect(view(store, ids).map((t) => t.deleted)).toEqual([false, false, false]);
    expect(store.getState().tasks.get(parent.id)).toMatchObject({ subtasks: [], notes: 'Plan it' });
  });
});

describe('bulk counts', () => {
  /** Two tasks of mine and one in a list shared with me to view only. */
  function withViewedTask(): { store: VeskStore; ids: string[]; errands: string } {
    const { store, ids } = threeTasks();
    const viewed = { id: 'viewed01', name: 'Club', color: '#3b82f6', icon: null, sortOrder: 9, archived: false, shareId: 'viewed01', createdAt: 1, updatedAt: 1, deleted: false };
    const task = { ...store.getState().tasks.get(ids[2]!)!, id: 'viewedtask01', listId: 'viewed01', shareId: 'viewed01' };
    store.setState({ lists: new Map([...store.getState().lists, [viewed.id, viewed]]), tasks: new Map([...store.getState().tasks, [task.id, task]]) });
    store.getState().setShareRoles({ viewed01: 'viewer' });
    return { store, ids: [ids[0]!, ids[1]!, task.id], errands: store.getState().addList('Errands').id };
  }

  it.each<[string, (s: () => BulkStore, ids: string[], errands: string) => BulkResult, number]>([
    ['a tag none of them has', (s, ids) => applyBulkEdit(s, ids, { kind: 'removeTag', tag: 'garden' }), 0],
    ['a priority, refused for the viewed task', (s, ids) => applyBulkEdit(s, ids, { kind: 'priority', priority: 3 }), 2],
    ['a tag one of mine has', (s, ids) => applyBulkEdit(s, ids, { kind: 'removeTag', tag: 'home' }), 1],
    ['completing', (s, ids) => bulkComplete(s, ids), 2],
    ['deleting', (s, ids) => bulkDelete(s, ids), 2],
    ['a move', (s, ids, errands) => bulkMove(s, ids, errands), 2],
  ])('%s counts only the tasks really changed, and undo leaves the viewed task alone', (_name, action, changed) => {
    const { store, ids, errands } = withViewedTask();
    const viewed = store.getState().tasks.get('viewedtask01');
    const result = action(() => store.getState(), ids, errands);
    expect(result.count).toBe(changed);
    expect(anyViewOnly(store.getState(), ids)).toBe(true);
    result.undo();
    expect(store.getState().tasks.get('viewedtask01')).toBe(viewed);
  });
});
