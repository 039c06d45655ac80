// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { createVeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);

describe('sharing and unsharing a list', () => {
  it('re-creates the list and its tasks in the share and re-points what named the list', () => {
    const store = createVeskStore({ now: () => T0 });
    const s = () => store.getState();
    s().setCurrentUserId('user1');
    const list = s().addList('Family', null);
    const task = s().addTask({ title: 'milk', listId: list.id })!;
    s().addListFolder('F', [list.id]);
    s().addSavedFilter('mine', { lists: [list.id] });
    s().updateSettings({ inboxListId: list.id });

    const shareId = 'share0000000000000001';
    expect(s().shareList(list.id, shareId)).toBe(shareId);
    expect(s().lists.get(list.id)!.deleted).toBe(true);
    expect(s().lists.get(shareId)).toMatchObject({ name: 'Family', shareId, deleted: false });
    expect(s().tasks.get(task.id)!.deleted).toBe(true);
    const moved = [...s().tasks.values()].filter((t) => !t.deleted);
    expect(moved.map((t) => [t.title, t.listId, t.shareId, t.createdBy])).toEqual([['milk', shareId, shareId, 'user1']]);
    expect(s().activity.size).toBe(0);
    const settings = s().getSettings();
    expect(settings.listFolders[0]!.listIds).toEqual([shareId]);
    expect(settings.savedFilters[0]!.rules.lists).toEqual([shareId]);
    expect(settings.inboxListId).toBe(shareId);

    s().setShareRoles({ [shareId]: 'owner' });
    const privateId = s().unshareList(shareId)!;
    expect(s().lists.get(privateId)).toMatchObject({ name: 'Family', deleted: false });
    expect('shareId' in s().lists.get(privateId)!).toBe(false);
    expect([...s().tasks.values()].filter((t) => !t.deleted).map((t) => [t.listId, t.shareId, 'createdBy' in t])).toEqual([[privateId, null, false]]);
  });

  it('keeps every task in its section both ways, since the sections travel with the list', () => {
    const store = createVeskStore({ now: () => T0 });
    const s = () => store.getState();
    s().setCurrentUserId('user1');
    const list = s().addList('Family', null);
    const section = s().addSection(list.id, 'Groceries', null)!;
    s().addTask({ title: 'milk', listId: list.id, sectionId: section.id });
    s().addTask({ title: 'call', listId: list.id });
    const sections = () =>
      [...s().tasks.values()]
        .filter((t) => !t.deleted)
        .map((t) => [t.title, t.sectionId ?? null])
        .sort();

    const shareId = s().shareList(list.id, 'share0000000000000001')!;
    expect(sections()).toEqual([
      ['call', null],
      ['milk', section.id],
    ]);
    s().setShareRoles({ [shareId]: 'owner' });
    s().unshareList(shareId);
    expect(sections()).toEqual([
      ['call', null],
      ['milk', section.id],
    ]);
  });

  it.each([
    ['a device-only list', { deviceOnly: true }],
    ['a locked list', { lock: { hash: 'x' } }],
  ])('refuses %s', (_name, extra) => {
    const store = createVeskStore({ now: () => T0 });
    const list = store.getState().addList('Mine', null);
    store.setState({ lists: new Map([[list.id, { ...list, ...extra }]]) });
    expect(store.getState().shareList(list.id, 'share0000000000000001')).toBeNull();
    expect(store.getState().unshareList(list.id)).toBeNull();
  });
});
