import { describe, expect, it } from 'vitest';
import { uiStore } from '../shell';
import { store } from '../store';
import { TASK_MENU_ACTIONS } from './taskActions';

describe('the task menu actions', () => {
  it('undoes a duplicate by deleting the copy as a tombstone that syncs, not into the bin', () => {
    const task = store.getState().addTask({ title: 'Weekly report' })!;
    const before = new Set(store.getState().tasks.keys());
    TASK_MENU_ACTIONS.duplicate(task);
    const copyId = [...store.getState().tasks.keys()].find((id) => !before.has(id))!;
    uiStore.getState().toast!.action!.run();
    const copy = store.getState().tasks.get(copyId);
    expect(copy?.deleted).toBe(true);
    expect(copy?.binnedAt ?? null).toBeNull();
    expect(store.getState().tasks.get(task.id)?.deleted).toBe(false);
  });

  it('moves a task to a list with an undo that moves it back', () => {
    const list = store.getState().addList('Errands')!;
    const task = store.getState().addTask({ title: 'Stamps' })!;
    TASK_MENU_ACTIONS.moveToList(task, list.id);
    expect(uiStore.getState().toast?.text).toBe('Moved to Errands');
    const moved = [...store.getState().tasks.values()].find((t) => t.title === 'Stamps' && !t.deleted)!;
    expect(moved.listId).toBe(list.id);
    uiStore.getState().toast!.action!.run();
    expect([...store.getState().tasks.values()].find((t) => t.title === 'Stamps' && !t.deleted)?.listId).toBe(null);
  });
});
