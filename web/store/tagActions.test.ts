// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { emptyChanges, normalizeTask, tagIdForName, type Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);
const s = (store: VeskStore) => store.getState();
const liveTags = (store: VeskStore) =>
  [...s(store).tags.values()]
    .filter((t) => !t.deleted)
    .map((t) => [t.id, t.name])
    .sort();

/** A store whose tag "work" was renamed to "work-stuff"; the renamed tag keeps the first name's id. */
function renamed(): { store: VeskStore; taskId: string } {
  const store = createVeskStore({ now: () => T0 });
  const task = s(store).addTask({ title: 'report', tags: ['work', 'home'] })!;
  s(store).renameTag(tagIdForName('work'), 'Work Stuff');
  return { store, taskId: task.id };
}

describe('tags', () => {
  it('renames a tag in every task without repeats and keeps its id', () => {
    const { store, taskId } = renamed();
    expect(s(store).tags.get(tagIdForName('work'))!.name).toBe('work-stuff');
    expect(s(store).tasks.get(taskId)!.tags).toEqual(['work-stuff', 'home']);
    s(store).renameTag(tagIdForName('home'), 'work-stuff');
    expect(s(store).tasks.get(taskId)!.tags).toEqual(['work-stuff']);
  });

  it('gives a tag of the old name its own record and leaves the renamed one alone', () => {
    const { store } = renamed();
    const again = s(store).addTag('work')!;
    expect(again.id).not.toBe(tagIdForName('work'));
    expect(liveTags(store)).toEqual(
      [
        [tagIdForName('home'), 'home'],
        [tagIdForName('work'), 'work-stuff'],
        [again.id, 'work'],
      ].sort(),
    );
    // The same name on another device after the same rename derives the same id.
    const other = renamed().store;
    expect(s(other).addTag('work')!.id).toBe(again.id);
    expect(s(store).addTag('work')!.id).toBe(again.id);
  });

  it('revives only a tombstone of the same name', () => {
    const store = createVeskStore({ now: () => T0 });
    const work = s(store).addTag('work')!;
    s(store).deleteTag(work.id);
    expect(s(store).addTag('work')!.id).toBe(work.id);
    s(store).renameTag(work.id, 'job');
    s(store).deleteTag(work.id);
    const fresh = s(store).addTag('work')!;
    expect(fresh.id).not.toBe(work.id);
    expect(s(store).tags.get(work.id)).toMatchObject({ name: 'job', deleted: true });
  });

  it('a task arriving by sync with the old name does not undo the rename', () => {
    const { store } = renamed();
    s(store).clearDirty(s(store).takeDirty().taken);
    const incoming = normalizeTask({
      ...s(store).addTask({ title: 'x' })!,
      id: 'remote00000001',
      tags: ['work'],
      updatedAt: T0 + 1,
    } as Task);
    const changes = { ...emptyChanges(), tasks: [incoming] };
    s(store).applyServerChanges(changes, 1);
    expect(s(store).tags.get(tagIdForName('work'))).toMatchObject({ name: 'work-stuff', deleted: false });
    const names = [...s(store).tags.values()].filter((t) => !t.deleted).map((t) => t.name);
    expect(names.sort()).toEqual(['home', 'work', 'work-stuff']);
    expect([...s(store).dirty.keys()]).not.toContain(`tags:${tagIdForName('work')}`);
  });
});
