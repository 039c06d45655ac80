// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';
import type { TaskPatch } from './taskActions';

const T0 = Date.UTC(2026, 2, 10, 12);
const s = (store: VeskStore) => store.getState();

type Role = 'owner' | 'editor' | 'viewer';

/** A private list "home", two shared lists "viewed" and "edited", and a device-only list "local". */
function scopes(): VeskStore {
  const store = createVeskStore({ now: () => T0 });
  const list = (id: string, extra: Partial<List> = {}): List => ({
    id,
    name: id,
    color: '#3b82f6',
    icon: null,
    sortOrder: 1,
    archived: false,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
    sections: [{ id: `${id}-sec`, name: 'A', sortOrder: 100 }],
    ...extra,
  });
  const lists = [list('home0001'), list('viewed01', { shareId: 'viewed01' }), list('edited01', { shareId: 'edited01' }), list('local001', { deviceOnly: true })];
  store.setState({ lists: new Map(lists.map((l) => [l.id, l])) });
  s(store).setCurrentUserId('user1');
  const roles: Record<string, Role> = { viewed01: 'viewer', edited01: 'editor' };
  s(store).setShareRoles(roles);
  return store;
}

/** A task put straight into a list, as sync would have delivered it. */
function placed(store: VeskStore, listId: string, extra: Partial<Task> = {}): Task {
  s(store).setShareRoles({ edited01: 'editor' });
  const task = s(store).addTask({ title: 'milk', listId, sectionId: `${listId}-sec` })!;
  const full = { ...task, ...extra };
  store.setState({ tasks: new Map(s(store).tasks).set(task.id, full) });
  s(store).setShareRoles({ viewed01: 'viewer', edited01: 'editor' });
  s(store).clearDirty(s(store).takeDirty().taken);
  return full;
}

describe('moving tasks between lists', () => {
  const refused: [string, string, string, (store: VeskStore, id: string, to: string) => void][] = [
    ['into a viewed list', 'home0001', 'viewed01', (st, id, to) => s(st).moveTaskToList(id, to)],
    ['out of a viewed list', 'viewed01', 'home0001', (st, id, to) => s(st).moveTaskToList(id, to)],
    ['out of a viewed list to the Inbox', 'viewed01', '', (st, id) => s(st).moveTaskToList(id, null)],
    ['many into a viewed list', 'edited01', 'viewed01', (st, id, to) => s(st).moveTasksToList([id], to)],
    ['by an edit into a viewed list', 'home0001', 'viewed01', (st, id, to) => s(st).updateTask(id, { listId: to, title: 'eggs' })],
    ['by an edit out of a viewed list', 'viewed01', 'edited01', (st, id, to) => s(st).updateTask(id, { listId: to, title: 'eggs' })],
    ['with files into a device-only list', 'home0001', 'local001', (st, id, to) => s(st).updateTask(id, { listId: to, title: 'eggs' })],
  ];

  it.each(refused)('a refused move %s leaves every record as it was', (_name, from, to, move) => {
    const store = scopes();
    const task = placed(store, from, { attachments: [{ id: 'file0001', key: 'k', name: 'a', size: 1, type: 'text/plain', addedAt: T0 }] });
    const before = s(store);
    move(store, task.id, to);
    const after = s(store);
    expect(after.tasks).toBe(before.tasks);
    expect(after.activity).toBe(before.activity);
    expect(after.fileOps).toBe(before.fileOps);
    expect([...after.dirty.keys()]).toEqual([]);
  });

  it('answers a refused move with the unchanged id', () => {
    const store = scopes();
    const task = placed(store, 'home0001');
    expect(s(store).moveTaskToList(task.id, 'viewed01')).toBe(task.id);
    expect(s(store).moveTasksToList([task.id], 'viewed01')).toEqual(new Map([[task.id, task.id]]));
  });

  it('re-creates a task that changes scope, leaving a tombstone and clearing its section', () => {
    const store = scopes();
    const task = placed(store, 'edited01');
    const movedId = s(store).moveTaskToList(task.id, 'home0001');
    expect(movedId).not.toBe(task.id);
    expect(s(store).tasks.get(task.id)).toMatchObject({ deleted: true });
    const moved = s(store).tasks.get(movedId)!;
    expect(moved).toMatchObject({ listId: 'home0001', shareId: null, deleted: false, title: 'milk' });
    expect('sectionId' in moved || 'createdBy' in moved).toBe(false);
    const logged = [...s(store).activity.values()].filter((a) => a.kind !== 'task.added');
    expect(logged.map((a) => [a.kind, a.shareId])).toEqual([['task.deleted', 'edited01']]);
  });

  it('keeps the id within one scope and applies the rest of an edit to a re-created task', () => {
    const store = scopes();
    const task = placed(store, 'home0001');
    s(store).updateTask(task.id, { listId: null });
    expect(s(store).tasks.get(task.id)).toMatchObject({ listId: null, deleted: false });
    s(store).updateTask(task.id, { listId: 'edited01', title: 'eggs' });
    const live = [...s(store).tasks.values()].filter((t) => !t.deleted);
    expect(live.map((t) => [t.title, t.listId, t.shareId])).toEqual([['eggs', 'edited01', 'edited01']]);
  });
});

describe('updating a task', () => {
  const timed = { date: '2026-03-12', time: '09:00' };
  const allDay = { date: '2026-03-12', time: null };
  // [name, the task's due and reminders, patch, reminders after]
  const reminderCases: [string, Partial<Task>, TaskPatch, number[]][] = [
    ['reminders set the first as reminderMinutes', { due: timed, reminders: [] }, { reminders: [30, 5] }, [30, 5]],
    ['reminderMinutes alone sets the reminders', { due: timed, reminders: [5] }, { reminderMinutes: 60 }, [60]],
    ['a null reminderMinutes clears them', { due: timed, reminders: [5] }, { reminderMinutes: null }, []],
    ['removing the due removes them', { due: timed, reminders: [5] }, { due: null }, []],
    ['no due keeps no reminders, even when given', { due: null, reminders: [] }, { reminders: [10] }, []],
    ['no due keeps no reminderMinutes either', { due: null, reminders: [] }, { reminderMinutes: 15 }, []],
    ['turning timed gives the defaults', { due: allDay, reminders: [] }, { due: timed }, [0]],
    ['turning all day drops them', { due: timed, reminders: [5] }, { due: allDay }, []],
    ['a new due with reminders keeps the given ones', { due: allDay, reminders: [] }, { due: timed, reminders: [45] }, [45]],
  ];

  it.each(reminderCases)('%s', (_name, start, patch, reminders) => {
    const store = scopes();
    s(store).updateSettings({ defaultReminders: [0] });
    const task = placed(store, 'home0001', { ...start, reminderMinutes: start.reminders?.[0] ?? null });
    s(store).updateTask(task.id, patch);
    const after = s(store).tasks.get(task.id)!;
    expect(after.reminders).toEqual(reminders);
    expect(after.reminderMinutes).toBe(reminders[0] ?? null);
  });

  it('takes a task off the shelf, drops a later start, counts postponing and cleans the target', () => {
    const store = scopes();
    const task = placed(store, 'home0001', { due: { date: '2026-03-12', time: null }, someday: true, startDate: '2026-03-20' });
    s(store).updateTask(task.id, { due: { date: '2026-03-15', time: null } });
    expect(s(store).tasks.get(task.id)).toMatchObject({ someday: false, startDate: null, postponeCount: 1 });
    s(store).updateTask(task.id, { due: { date: '2026-03-14', time: null } });
    expect(s(store).tasks.get(task.id)!.postponeCount).toBe(1);
    s(store).updateTask(task.id, { target: 9.6, progress: 40 });
    expect(s(store).tasks.get(task.id)).toMatchObject({ target: 10, progress: 10 });
    s(store).updateTask(task.id, { target: 0 });
    expect(s(store).tasks.get(task.id)).toMatchObject({ target: null, targetUnit: null, progress: null });
  });

  it('edits the tags of many tasks, removals first, and counts only changed tasks', () => {
    const store = scopes();
    const a = s(store).addTask({ title: 'a', tags: ['work', 'home'] })!;
    const b = s(store).addTask({ title: 'b', tags: ['work'] })!;
    expect(s(store).updateTasks([a.id, b.id, 'missing1'], { removeTags: ['work'], addTags: ['work', 'urgent'] })).toBe(2);
    expect(s(store).tasks.get(a.id)!.tags).toEqual(['home', 'work', 'urgent']);
    expect(s(store).tasks.get(b.id)!.tags).toEqual(['work', 'urgent']);
    expect(
      [...s(store).tags.values()]
        .filter((t) => !t.deleted)
        .map((t) => t.name)
        .sort(),
    ).toEqual(['home', 'urgent', 'work']);
    expect(s(store).updateTasks([a.id], { addTags: ['home'] })).toBe(0);
  });
});

describe('several adds in one change', () => {
  it('gives each input its task as made, or undefined where refused, in order, in one change an undo takes back whole', () => {
    const store = scopes();
    let changes = 0;
    const stop = store.subscribe((next, prev) => void (next.tasks !== prev.tasks && changes++));
    const { result: made, written } = s(store).recordWrites(() =>
      s(store).addEachTask([
        { title: 'one', listId: 'home0001' },
        { title: 'refused', listId: 'viewed01' },
        { title: 'two', listId: 'home0001', tags: ['errand'] },
        { title: 'three', listId: null },
      ]),
    );
    stop();
    expect(changes).toBe(1);
    expect(made.map((t) => t?.title)).toEqual(['one', undefined, 'two', 'three']);
    for (const task of made) if (task) expect(s(store).tasks.get(task.id)).toBe(task);
    expect(made[0]!.sortOrder).toBeLessThan(made[2]!.sortOrder);
    expect(made[2]!.tags).toEqual(['errand']);
    s(store).revertWrites(written);
    expect([...s(store).tasks.values()].filter((t) => !t.deleted)).toEqual([]);
  });
});
