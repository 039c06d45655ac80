// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(list: Partial<List> = {}): { store: VeskStore; clock: { now: number } } {
  const clock = { now: T0 };
  const store = createVeskStore({ now: () => clock.now });
  const l: List = {
    id: 'listaaaaaaa1',
    name: 'Home',
    color: '#3b82f6',
    icon: null,
    sortOrder: 1,
    archived: false,
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
    ...list,
  };
  store.setState({ lists: new Map([[l.id, l]]) });
  return { store, clock };
}

const list = (store: VeskStore) => store.getState().lists.get('listaaaaaaa1')!;
const names = (store: VeskStore) => [...(list(store).sections ?? [])].sort((a, b) => a.sortOrder - b.sortOrder).map((s) => s.name);
const task = (store: VeskStore, id: string): Task => store.getState().tasks.get(id)!;

describe('sections', () => {
  it('inserts before another section, at the end, and refuses empty names and viewers', () => {
    const { store } = makeStore();
    const s = store.getState();
    const b = s.addSection('listaaaaaaa1', '  Backlog  ')!;
    expect(b).toMatchObject({ name: 'Backlog', sortOrder: 100 });
    expect(b.id).toHaveLength(12);
    s.addSection('listaaaaaaa1', 'Done');
    s.addSection('listaaaaaaa1', 'First', b.id);
    const doing = store.getState().addSection(
      'listaaaaaaa1',
      'Doing',
      store
        .getState()
        .lists.get('listaaaaaaa1')!
        .sections!.find((x) => x.name === 'Done')!.id,
    );
    expect(doing?.sortOrder).toBe(150);
    expect(names(store)).toEqual(['First', 'Backlog', 'Doing', 'Done']);
    expect(s.addSection('listaaaaaaa1', '   ')).toBeNull();

    const shared = makeStore({ shareId: 'sharedlist1' }).store;
    shared.getState().setShareRoles({ sharedlist1: 'viewer' });
    expect(shared.getState().addSection('listaaaaaaa1', 'Nope')).toBeNull();
  });

  it('reorders by renumbering and deleting a section frees its tasks', () => {
    const { store } = makeStore();
    const s = store.getState();
    const a = s.addSection('listaaaaaaa1', 'A')!;
    const b = s.addSection('listaaaaaaa1', 'B')!;
    const c = s.addSection('listaaaaaaa1', 'C')!;
    store.getState().reorderSection('listaaaaaaa1', c.id, a.id);
    expect(names(store)).toEqual(['C', 'A', 'B']);
    expect(
      list(store)
        .sections!.map((x) => x.sortOrder)
        .sort(),
    ).toEqual([100, 200, 300]);
    const t = store.getState().addTask({ title: 't', listId: 'listaaaaaaa1', sectionId: b.id })!;
    expect(t.sectionId).toBe(b.id);
    store.getState().deleteSection('listaaaaaaa1', b.id);
    expect('sectionId' in task(store, t.id)).toBe(false);
    expect(names(store)).toEqual(['C', 'A']);
  });

  it('moves a task into a section, dropping it at the end of that group', () => {
    const { store, clock } = makeStore();
    const s = store.getState();
    const a = s.addSection('listaaaaaaa1', 'A')!;
    const b = s.addSection('listaaaaaaa1', 'B')!;
    const add = (title: string, sectionId?: string) => {
      clock.now += 1;
      return store.getState().addTask({ title, listId: 'listaaaaaaa1', ...(sectionId ? { sectionId } : {}) })!;
    };
    const loose = add('loose');
    const inA = add('in A', a.id);
    const inB = add('in B', b.id);
    const mover = add('mover');
    store.getState().moveTaskToSection(mover.id, a.id, null);
    const order = [loose, inA, mover, inB].map((t) => task(store, t.id).sortOrder);
    expect([...order].sort((x, y) => x - y)).toEqual(order);
    expect(task(store, mover.id).sectionId).toBe(a.id);
    store.getState().moveTaskToSection(mover.id, 'nosuchsectn1');
    expect('sectionId' in task(store, mover.id)).toBe(false);
  });

  it('keeps the shown order of a sorted list and switches it to manual', () => {
    const { store, clock } = makeStore({ sortMode: 'alpha' });
    const ids = ['c', 'a', 'b'].map((title) => {
      clock.now += 1;
      return store.getState().addTask({ title, listId: 'listaaaaaaa1' })!.id;
    });
    const shown = [ids[1]!, ids[2]!, ids[0]!];
    store.getState().keepShownOrder('listaaaaaaa1', shown);
    expect(shown.map((id) => task(store, id).sortOrder)).toEqual([100, 200, 300]);
    expect(list(store).sortMode).toBe('manual');
    const before = store.getState();
    store.getState().keepShownOrder('listaaaaaaa1', ids);
    expect(store.getState()).toBe(before);
  });
});

describe('subtasks and planned sessions', () => {
  it('adds, edits, removes, restores and arranges subtasks', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'trip' })!;
    const s = store.getState();
    expect(s.addSubtask(t.id, '   ')).toBeNull();
    const a = s.addSubtask(t.id, ' tickets ')!;
    const b = s.addSubtask(t.id, 'bags')!;
    const c = s.addSubtask(t.id, 'keys')!;
    s.updateSubtask(t.id, a.id, { done: true, title: 'train tickets' });
    expect(task(store, t.id).subtasks[0]).toEqual({ id: a.id, title: 'train tickets', done: true });
    const removed = s.removeSubtask(t.id, b.id)!;
    expect(removed.index).toBe(1);
    s.restoreSubtask(t.id, removed.subtask, 99);
    expect(task(store, t.id).subtasks.map((x) => x.title)).toEqual(['train tickets', 'keys', 'bags']);
    s.restoreSubtask(t.id, removed.subtask, 0);
    expect(task(store, t.id).subtasks).toHaveLength(3);
    s.arrangeSubtasks(t.id, [c.id, 'unknown']);
    expect(task(store, t.id).subtasks.map((x) => x.id)).toEqual([c.id, a.id, b.id]);
  });

  it('plans, edits and removes sessions, and logs a past one as worked up to now', () => {
    const { store, clock } = makeStore();
    const t = store.getState().addTask({ title: 'write' })!;
    const s = store.getState();
    expect(s.addSession(t.id, { date: 'not a day', time: '09:00', minutes: 30 })).toBeNull();
    const session = s.addSession(t.id, { date: '2026-03-10', time: '11:30', minutes: 60 })!;
    expect(s.updateSession(t.id, session.id, { minutes: 90 })).toBe(true);
    expect(task(store, t.id).sessions?.[0]?.minutes).toBe(90);
    clock.now = Date.UTC(2026, 2, 10, 12);
    const focusId = store.getState().logSessionAsWorked(t.id, session.id)!;
    const focus = store.getState().focusSessions.get(focusId)!;
    expect(focus).toMatchObject({ taskId: t.id, kind: 'focus', completed: true, plannedMinutes: 30, endedAt: clock.now });
    expect(store.getState().removeSession(t.id, session.id)?.id).toBe(session.id);
    expect('sessions' in task(store, t.id)).toBe(false);
  });

  it('refuses a session length that is not at least one minute once rounded, and keeps what was there', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'write' })!;
    const s = store.getState();
    const session = s.addSession(t.id, { date: '2026-03-10', time: '11:30', minutes: 60 })!;
    const before = task(store, t.id);
    for (const minutes of [0, 0.4, -30, Number.NaN, Number.POSITIVE_INFINITY]) {
      expect(s.addSession(t.id, { date: '2026-03-11', time: '09:00', minutes }), `add ${minutes}`).toBeNull();
      expect(s.updateSession(t.id, session.id, { minutes }), `update ${minutes}`).toBe(false);
    }
    expect(task(store, t.id)).toBe(before);
    expect(s.addSession(t.id, { date: '2026-03-11', time: '09:00', minutes: 0.6 })?.minutes).toBe(1);
  });
});
