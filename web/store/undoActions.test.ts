// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);
const FILE = { id: 'file0000001', name: 'a.pdf', size: 1, type: 'application/pdf', addedAt: 1 };

/** A private list and a list shared with this person as an editor. */
function lists(): { store: VeskStore; home: string; family: string } {
  let now = T0;
  const store = createVeskStore({ now: () => (now += 1000) });
  const shared: List = { id: 'family01', name: 'Family', color: '#3b82f6', icon: null, sortOrder: 1, archived: false, shareId: 'family01', createdAt: T0, updatedAt: T0, deleted: false };
  store.setState({ lists: new Map([[shared.id, shared]]) });
  store.getState().setCurrentUserId('user1');
  store.getState().setShareRoles({ family01: 'editor' });
  return { store, home: store.getState().addList('Home').id, family: shared.id };
}

describe('recording and undoing what actions changed', () => {
  it('gives back only what the action changed: an edit made since to another field stays', () => {
    const { store } = lists();
    const s = () => store.getState();
    const task = s().addTask({ title: 'Call the bank', priority: 1 })!;
    const { written } = s().recordWrites(() => s().updateTasks([task.id], { priority: 3, due: { date: '2026-03-12', time: null } }));
    expect(written.map((w) => [w.kind, w.id])).toEqual([['tasks', task.id]]);
    s().updateTask(task.id, { title: 'Call the bank about the card' });
    expect(s().revertWrites(written)).toBe(1);
    expect(s().tasks.get(task.id)).toMatchObject({ title: 'Call the bank about the card', priority: 1, due: null });
  });

  it('undoes a move that re-created the task: the original comes back with its comment and files, the copy goes', () => {
    const { store, home, family } = lists();
    const s = () => store.getState();
    const task = s().addTask({ title: 'Buy milk', listId: family })!;
    s().updateTask(task.id, { attachments: [FILE] as never });
    const comment = s().addComment(task.id, 'Oat milk')!;
    const before = { task: s().tasks.get(task.id), comment: s().comments.get(comment.id) };
    const { written } = s().recordWrites(() => s().moveTasksToList([task.id], home));
    const copy = [...s().tasks.values()].find((t) => !t.deleted && t.title === 'Buy milk')!;
    expect(copy.id).not.toBe(task.id);
    s().revertWrites(written);
    const { updatedAt: _t, updatedBy: _tb, ...taskBack } = s().tasks.get(task.id)!;
    const { updatedAt: _t0, updatedBy: _tb0, ...taskBefore } = before.task!;
    expect(taskBack).toEqual(taskBefore);
    expect(s().comments.get(comment.id)).toMatchObject({ ...before.comment, updatedAt: expect.any(Number) });
    expect(s().tasks.get(copy.id)!.deleted).toBe(true);
    expect([...s().comments.values()].filter((c) => !c.deleted).map((c) => c.id)).toEqual([comment.id]);
    // The files follow the task back to its shared list.
    expect(s().fileOps.at(-1)).toMatchObject({ op: 'scope', fileId: FILE.id, share: family });
  });

  it('leaves a task alone once its list is only viewed', () => {
    const { store, family } = lists();
    const s = () => store.getState();
    const task = s().addTask({ title: 'Bring chairs', listId: family })!;
    const { written } = s().recordWrites(() => s().updateTasks([task.id], { priority: 2 }));
    s().setShareRoles({ family01: 'viewer' });
    const kept = s().tasks.get(task.id);
    expect(s().revertWrites(written)).toBe(0);
    expect(s().tasks.get(task.id)).toBe(kept);
  });
});
