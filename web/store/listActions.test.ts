// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { dayNoteId } from '../model';
import { t } from '../i18n';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(): { store: VeskStore; clock: { now: number } } {
  const clock = { now: T0 };
  return { store: createVeskStore({ now: () => clock.now }), clock };
}

const tasksOf = (store: VeskStore, listId: string | null): Task[] => [...store.getState().tasks.values()].filter((t) => !t.deleted && t.listId === listId);

describe('lists', () => {
  it('adds lists with growing sort orders, a valid given id and the device-only flag only when asked', () => {
    const { store } = makeStore();
    const a = store.getState().addList(' Home ', null);
    const b = store.getState().addList('Work', '#ef4444', { id: 'workworkwork', deviceOnly: true });
    const c = store.getState().addList('Bad id', null, { id: 'x' });
    expect(a).toMatchObject({ name: 'Home', sortOrder: 1, archived: false, icon: null });
    expect('deviceOnly' in a).toBe(false);
    expect(b).toMatchObject({ id: 'workworkwork', sortOrder: 2, deviceOnly: true, color: '#ef4444' });
    expect(c.id).not.toBe('x');
    expect(store.getState().dirty.has('lists:workworkwork')).toBe(false);
    expect(store.getState().findListByName('  HOME ')?.id).toBe(a.id);
  });

  it('updates without changing device-only or bucket, and a shared list never takes a lock', () => {
    const { store } = makeStore();
    const l = store.getState().addList('Home', null);
    store.getState().updateList(l.id, { name: ' House ', deviceOnly: true, bucket: true, lock: { any: 1 } } as never);
    expect(store.getState().lists.get(l.id)).toMatchObject({ name: 'House', lock: { any: 1 } });
    expect('deviceOnly' in store.getState().lists.get(l.id)!).toBe(false);
    const shared: List = { ...store.getState().lists.get(l.id)!, id: 'sharedlist1', shareId: 'sharedlist1' };
    delete shared.lock;
    store.setState({ lists: new Map(store.getState().lists).set(shared.id, shared) });
    store.getState().setCurrentUserId('user1');
    store.getState().updateList('sharedlist1', { name: 'Family', lock: { any: 1 } });
    expect(store.getState().lists.get('sharedlist1')).toMatchObject({ name: 'Family', lock: null });
    expect([...store.getState().activity.values()].map((a) => [a.kind, a.title])).toEqual([['list.renamed', 'Family']]);
  });

  it.each([
    ['bins the tasks', false, 0, 1],
    ['keeps the tasks, which then read as Inbox tasks', true, 1, 0],
  ])('deleting a list %s', (_name, moveTasksToInbox, live, binned) => {
    const { store } = makeStore();
    const l = store.getState().addList('Home', null);
    const t = store.getState().addTask({ title: 'x', listId: l.id })!;
    store.getState().deleteList(l.id, { moveTasksToInbox });
    expect(store.getState().lists.get(l.id)!.deleted).toBe(true);
    expect(tasksOf(store, l.id)).toHaveLength(live);
    expect(typeof store.getState().tasks.get(t.id)!.binnedAt === 'number' ? 1 : 0).toBe(binned);
  });

  it('duplicates a list with new section ids, fresh open tasks and done ones only when asked', () => {
    const { store, clock } = makeStore();
    const l = store.getState().addList('Trip', '#22c55e');
    const section = store.getState().addSection(l.id, 'Packing')!;
    const open = store.getState().addTask({
      title: 'bags',
      listId: l.id,
      sectionId: section.id,
      target: 5,
      progress: 3,
      deadline: { date: '2026-04-01', time: null },
      subtasks: [{ id: 'sub000000001', title: 's', done: true }],
    })!;
    clock.now += 1;
    const done = store.getState().addTask({ title: 'book', listId: l.id })!;
    store.getState().completeTask(done.id);
    const copy = store.getState().duplicateList(l.id)!;
    expect(copy).toMatchObject({ name: 'Trip copy', color: '#22c55e' });
    expect(copy.sections).toHaveLength(1);
    expect(copy.sections![0]!.id).not.toBe(section.id);
    const copied = tasksOf(store, copy.id);
    expect(copied.map((t) => t.title)).toEqual(['bags']);
    expect(copied[0]).toMatchObject({ sectionId: copy.sections![0]!.id, progress: 0, target: 5, status: 'open' });
    expect(copied[0]!.subtasks[0]).toMatchObject({ title: 's', done: false });
    expect(copied[0]!.deadline ?? null).toBeNull(); // a list copy is a template without deadlines
    expect(copied[0]!.subtasks[0]!.id).not.toBe(open.subtasks[0]!.id);
    const all = store.getState().duplicateList(l.id, { name: 'Again', includeCompleted: true })!;
    expect(
      tasksOf(store, all.id)
        .map((t) => [t.title, t.status])
        .sort(),
    ).toEqual([
      ['bags', 'open'],
      ['book', 'open'],
    ]);
  });
});

describe('folders and saved filters', () => {
  it('moves lists between folders and orders folders and loose lists', () => {
    const { store } = makeStore();
    const [a, b, c] = ['A', 'B', 'C'].map((n) => store.getState().addList(n, null));
    const f1 = store.getState().addListFolder('  ', [a!.id, b!.id]);
    const f2 = store.getState().addListFolder('Two', [b!.id]);
    const folders = () => store.getState().getSettings().listFolders;
    expect(folders().map((f) => [f.name, f.listIds, f.sortOrder])).toEqual([
      [t('common.folder'), [a!.id], 1],
      ['Two', [b!.id], 2],
    ]);
    store.getState().moveListToFolder(a!.id, f2.id);
    store.getState().arrangeLists(f2.id, [a!.id]);
    expect(folders().find((f) => f.id === f2.id)!.listIds).toEqual([a!.id, b!.id]);
    store.getState().arrangeFolders([f2.id]);
    expect(
      folders()
        .map((f) => [f.id, f.sortOrder])
        .sort((x, y) => Number(x[1]) - Number(y[1])),
    ).toEqual([
      [f2.id, 1],
      [f1.id, 2],
    ]);
    store.getState().moveListToFolder(a!.id, null);
    store.getState().arrangeLists(null, [c!.id, a!.id]);
    expect([c, a].map((l) => store.getState().lists.get(l!.id)!.sortOrder)).toEqual([100, 200]);
    store.getState().deleteListFolder(f2.id);
    expect(folders().map((f) => f.id)).toEqual([f1.id]);
  });

  it('adds filters with normalised rules and a default name, and arranges them', () => {
    const { store } = makeStore();
    const a = store.getState().addSavedFilter('', { tags: ['x'], nonsense: true });
    const b = store.getState().addSavedFilter('Urgent', {});
    expect(a.name).toBe(t('common.filter'));
    expect(a.rules).toMatchObject({ tags: ['x'], status: 'open' });
    expect('nonsense' in a.rules).toBe(false);
    store.getState().updateSavedFilter(b.id, { name: '  ' });
    store.getState().arrangeFilters([b.id]);
    expect(
      store
        .getState()
        .getSettings()
        .savedFilters.map((f) => [f.name, f.sortOrder]),
    ).toEqual([
      ['Urgent', 1],
      [t('common.filter'), 2],
    ]);
    store.getState().deleteSavedFilter(a.id);
    expect(store.getState().getSettings().savedFilters).toHaveLength(1);
  });
});

describe('day notes', () => {
  it('writes, skips unchanged text and deletes on empty text', () => {
    const { store, clock } = makeStore();
    const id = dayNoteId('2026-03-10');
    store.getState().setDayNote('2026-03-10', '  calm   day ');
    expect(store.getState().dayNotes.get(id)).toMatchObject({ text: 'calm day', deleted: false });
    const before = store.getState();
    clock.now += 5;
    store.getState().setDayNote('2026-03-10', 'calm day');
    expect(store.getState()).toBe(before);
    store.getState().setDayNote('2026-03-10', '   ');
    expect(store.getState().dayNotes.get(id)!.deleted).toBe(true);
    store.getState().setDayNote('2026-03-10', 'again');
    expect(store.getState().dayNotes.get(id)).toMatchObject({ text: 'again', deleted: false, createdAt: T0 });
  });
});

describe('away periods', () => {
  it('moves dates inside the period past it, replaces overlapping periods and ends them', () => {
    const { store } = makeStore();
    const inside = store.getState().addTask({ title: 'in', due: { date: '2026-03-12', time: null } })!;
    const outside = store.getState().addTask({ title: 'out', due: { date: '2026-03-20', time: null } })!;
    expect(store.getState().startAway('2026-03-12', '2026-03-10', true)).toBeNull();
    const first = store.getState().startAway('2026-03-11', '2026-03-13', false)!;
    const result = store.getState().startAway('2026-03-12', '2026-03-14', true)!;
    expect(result.moved).toBe(1);
    expect(store.getState().tasks.get(inside.id)!.due?.date).toBe('2026-03-15');
    expect(store.getState().tasks.get(outside.id)!.due?.date).toBe('2026-03-20');
    const periods = () => store.getState().getSettings().awayPeriods;
    expect(periods().map((p) => p.id)).toEqual([result.period.id]);
    expect(first.period.id).not.toBe(result.period.id);
    store.getState().endAway(result.period.id);
    expect(periods()).toEqual([]);
    const running = store.getState().startAway('2026-03-01', '2026-03-30', false)!;
    store.getState().endAway(running.period.id);
    expect(periods()[0]).toMatchObject({ from: '2026-03-01', to: '2026-03-09' });
  });
});

describe('bucket list', () => {
  it('adds items as lists, ticks them off with their steps, reopens and arranges the open ones', () => {
    const { store } = makeStore();
    const s = () => store.getState();
    const a = s().addBucketItem({ title: ' Surf ', note: '  waves ' });
    expect(a).toMatchObject({ name: 'Surf', bucket: true, icon: '🌍', bucketNote: 'waves' });
    expect(s().addBucketItem({ title: 'Other', id: a.id })).toBe(s().lists.get(a.id));
    const b = s().addBucketItem({ title: 'Piano', icon: '🎹' });
    const c = s().addBucketItem({ title: 'Book' });
    const step = s().addTask({ title: 'lessons', listId: a.id })!;
    s().tickOffBucket(a.id, { memory: ' great ', closeSteps: true });
    expect(s().lists.get(a.id)).toMatchObject({ bucketDoneAt: T0, bucketMemory: 'great' });
    expect(s().tasks.get(step.id)!.status).toBe('done');
    s().arrangeBucket([c.id, c.id, 'unknownitem1', a.id]);
    expect([c, b].map((l) => s().lists.get(l.id)!.sortOrder)).toEqual([100, 200]);
    s().reopenBucket(a.id);
    expect(s().lists.get(a.id)).toMatchObject({ bucketDoneAt: null, bucketMemory: 'great' });
  });
});
