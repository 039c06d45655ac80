// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Habit, List, Task } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';
import type { HabitInput } from './habitActions';

const T0 = Date.UTC(2026, 2, 10, 12);

function makeStore(): { store: VeskStore; clock: { now: number } } {
  const clock = { now: T0 };
  return { store: createVeskStore({ now: () => clock.now }), clock };
}

function withSharedList(store: VeskStore, role: 'owner' | 'editor' | 'viewer' = 'editor'): void {
  const list: List = {
    id: 'sharedlist1',
    name: 'Shared',
    color: '#3b82f6',
    icon: null,
    sortOrder: 1,
    archived: false,
    shareId: 'sharedlist1',
    createdAt: T0,
    updatedAt: T0,
    deleted: false,
  };
  store.setState({ lists: new Map(store.getState().lists).set(list.id, list) });
  store.getState().setCurrentUserId('user1');
  store.getState().setShareRoles({ sharedlist1: role });
}

const task = (store: VeskStore, id: string): Task => store.getState().tasks.get(id)!;
const activityKinds = (store: VeskStore) => [...store.getState().activity.values()].map((a) => a.kind);

describe('merging tasks into subtasks, duplicating and assigning', () => {
  it('merges tasks by order into a parent with their notes and deletes them outright', () => {
    const { store, clock } = makeStore();
    const s = () => store.getState();
    const parent = s().addTask({ title: 'Trip', notes: 'Summer' })!;
    clock.now += 1;
    const a = s().addTask({ title: 'Book', notes: 'by May', subtasks: [{ id: 'sub000000001', title: 'compare', done: true }] })!;
    clock.now += 1;
    const b = s().addTask({ title: 'Pack' })!;
    s().completeTask(b.id);
    const withFile = s().addTask({ title: 'Scan passport' })!;
    store.setState({ tasks: new Map(s().tasks).set(withFile.id, { ...withFile, attachments: [{ id: 'f1f1f1f1f1', key: 'k', name: 'p', size: 1, type: 'image/png', addedAt: T0 }] }) });
    expect(s().makeSubtasks([b.id, withFile.id, a.id, parent.id], parent.id)).toBe(2);
    const p = task(store, parent.id);
    expect(p.subtasks.map((x) => [x.title, x.done])).toEqual([
      ['Book', false],
      ['compare', true],
      ['Pack', true],
    ]);
    expect(p.subtasks[1]!.id).not.toBe('sub000000001');
    expect(p.notes).toBe('Summer\n\nBook: by May');
    expect([a, b].map((t) => [task(store, t.id).deleted, task(store, t.id).binnedAt ?? null])).toEqual([
      [true, null],
      [true, null],
    ]);
    expect(task(store, withFile.id).deleted).toBe(false);
  });

  it('duplicates a task with fresh subtask ids, its ticks and deadline, and a given due', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'Call', target: 3, progress: 2, deadline: { date: '2026-04-01', time: null }, subtasks: [{ id: 'sub000000001', title: 's', done: true }] })!;
    const copy = store.getState().duplicateTask(t.id, { due: { date: '2026-03-12', time: null } })!;
    expect(copy).toMatchObject({ title: 'Call', progress: 0, target: 3, due: { date: '2026-03-12' } });
    expect(copy.id).not.toBe(t.id);
    expect(copy.subtasks[0]).toMatchObject({ title: 's', done: true });
    expect(copy.subtasks[0]!.id).not.toBe('sub000000001');
    expect(copy.deadline).toEqual({ date: '2026-04-01', time: null });
    expect(copy.sortOrder).toBeGreaterThan(t.sortOrder);
  });

  it('assigns only tasks of shared lists, logging each real change', () => {
    const { store } = makeStore();
    const own = store.getState().addTask({ title: 'mine' })!;
    store.getState().assignTask(own.id, 'user2');
    expect(task(store, own.id).assigneeId).toBeNull();
    withSharedList(store);
    const shared = store.getState().addTask({ title: 'ours', listId: 'sharedlist1' })!;
    store.getState().assignTask(shared.id, 'user2');
    store.getState().assignTask(shared.id, 'user2');
    expect(task(store, shared.id).assigneeId).toBe('user2');
    const assigned = [...store.getState().activity.values()].filter((a) => a.kind === 'task.assigned');
    expect(assigned.map((a) => a.detail)).toEqual(['user2']);
  });
});

describe('habits and countdowns', () => {
  it.each<[number, number[]]>([
    [1, [1, 0, 1]],
    [3, [1, 2, 3, 0]],
  ])('cycling a habit with goal %i counts %j', (goal, counts) => {
    const { store } = makeStore();
    const h = store.getState().addHabit({ name: ' Water ', goal })!;
    const seen = counts.map(() => {
      store.getState().cycleHabit(h.id, '2026-03-10');
      const logs = [...store.getState().habitLogs.values()].filter((l) => !l.deleted);
      expect(logs).toHaveLength(1);
      return logs[0]!.count;
    });
    expect(seen).toEqual(counts);
  });

  it('marks skipped days and deletes a habit with its logs', () => {
    const { store } = makeStore();
    const h = store.getState().addHabit({ name: 'Run', months: [12, 3, 3, 13] })!;
    expect(h).toMatchObject({ icon: '✅', goal: 1, frequency: { type: 'daily' }, months: [3, 12], sortOrder: 1 });
    store.getState().setHabitCount(h.id, '2026-03-10', 2);
    store.getState().skipHabit(h.id, '2026-03-10', true);
    const log = () => [...store.getState().habitLogs.values()][0]!;
    expect(log()).toMatchObject({ count: 0, skipped: true });
    store.getState().skipHabit(h.id, '2026-03-10', false);
    expect('skipped' in log()).toBe(false);
    store.getState().deleteHabit(h.id);
    expect(log().deleted).toBe(true);
  });

  it('keeps a skip when the day is set back to 0, and clears it once something is done', () => {
    const { store } = makeStore();
    const h = store.getState().addHabit({ name: 'Run' })!;
    const log = () => [...store.getState().habitLogs.values()][0]!;
    store.getState().skipHabit(h.id, '2026-03-10', true);
    store.getState().setHabitCount(h.id, '2026-03-10', 0);
    expect(log()).toMatchObject({ count: 0, skipped: true });
    store.getState().setHabitCount(h.id, '2026-03-10', 1);
    expect(log().count).toBe(1);
    expect('skipped' in log()).toBe(false);
  });

  it.each<[string, Partial<HabitInput>, Partial<Habit>, string[]]>([
    ['a goal with a fraction is its whole part', { goal: 2.6 }, { goal: 2 }, []],
    ['a goal below 1 asks for 1', { goal: 0.4 }, { goal: 1 }, []],
    ['no months is all year, with no months field', { months: [] }, {}, ['months']],
    ['months none of which exist are all year', { months: [0, 13] }, {}, ['months']],
  ])('a new habit: %s', (_, input, expected, absent) => {
    const { store } = makeStore();
    const h = store.getState().addHabit({ name: 'Read', ...input })!;
    expect(h).toMatchObject(expected);
    for (const key of absent) expect(key in h).toBe(false);
    if ('goal' in input) {
      store.getState().updateHabit(h.id, { goal: 3.9 });
      expect(store.getState().habits.get(h.id)!.goal).toBe(3);
    }
  });

  it('places a countdown by hand and switches the order to manual', () => {
    const { store } = makeStore();
    const [a, b, c] = ['A', 'B', 'C'].map((title) => store.getState().addCountdown({ title, date: '2026-05-01' })!);
    expect(store.getState().addCountdown({ title: 'bad', date: 'soon' })).toBeNull();
    store.getState().reorderCountdown(c!.id, a!.id);
    const order = [...store.getState().countdowns.values()].sort((x, y) => x.sortOrder - y.sortOrder).map((x) => x.title);
    expect(order).toEqual(['C', 'A', 'B']);
    expect(store.getState().getSettings().countdownOrder).toBe('manual');
    expect(b).toMatchObject({ icon: '📅', yearly: false, notes: '', sortOrder: 2 });
  });
});

describe('focus time', () => {
  it('logs positive minutes ending now and deletes sessions', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'write' })!;
    expect(store.getState().logTime(t.id, 0)).toBeNull();
    const s = store.getState().logTime(t.id, 24.6)!;
    expect(s).toMatchObject({ taskId: t.id, kind: 'focus', completed: true, endedAt: T0, startedAt: T0 - 25 * 60_000 });
    store.getState().deleteFocusSession(s.id);
    expect(store.getState().focusSessions.get(s.id)!.deleted).toBe(true);
  });
});

describe('comments and share events', () => {
  it('lets members comment, authors edit, authors and owners delete, and never viewers write', () => {
    const { store } = makeStore();
    withSharedList(store);
    const t = store.getState().addTask({ title: 'ours', listId: 'sharedlist1' })!;
    const c = store.getState().addComment(t.id, `  first line ${'x'.repeat(200)}\nsecond `)!;
    expect(c).toMatchObject({ authorId: 'user1', shareId: 'sharedlist1', editedAt: null });
    const added = [...store.getState().activity.values()].find((a) => a.kind === 'comment.added')!;
    expect(added.detail).toHaveLength(140);
    store.getState().setCurrentUserId('user2');
    store.getState().updateComment(c.id, 'hijacked');
    store.getState().deleteComment(c.id);
    expect(store.getState().comments.get(c.id)).toMatchObject({ body: c.body, deleted: false });
    store.getState().setShareRoles({ sharedlist1: 'owner' });
    store.getState().deleteComment(c.id);
    expect(store.getState().comments.get(c.id)!.deleted).toBe(true);
    store.getState().setShareRoles({ sharedlist1: 'viewer' });
    expect(store.getState().addComment(t.id, 'hello')).toBeNull();
  });

  it('writes an event with a fixed id once', () => {
    const { store } = makeStore();
    withSharedList(store);
    store.getState().logShareEvent('sharedlist1', 'member.joined', { id: 'joinedevent1', title: 'Ann' });
    store.getState().logShareEvent('sharedlist1', 'member.joined', { id: 'joinedevent1', title: 'Ann' });
    expect(activityKinds(store)).toEqual(['member.joined']);
  });
});

describe('attachments, mirrors and restore', () => {
  it('removes a file from a task and deletes the file only after the grace period', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'scan' })!;
    const file = { id: 'fileid000000000000001', key: 'k'.repeat(43), name: 'a.png', size: 1, type: 'image/png', addedAt: T0 };
    expect(store.getState().addAttachment(t.id, file)).toBe(true);
    expect(store.getState().removeAttachment(t.id, file.id)).toEqual(file);
    expect('attachments' in task(store, t.id)).toBe(false);
    expect(store.getState().fileOps.map((op) => [op.op, op.fileId, op.notBefore])).toEqual([['delete', file.id, T0 + 15_000]]);
  });

  it('removes a calendar mirror by emptying it', () => {
    const { store } = makeStore();
    store.getState().setCalendarMirror({ id: 'mirror000001', events: [{ a: 1 }], createdAt: 1, updatedAt: 2, deleted: false });
    expect(store.getState().calendarMirrors.get('mirror000001')!.updatedAt).toBe(2);
    store.getState().removeCalendarMirror('mirror000001');
    expect(store.getState().calendarMirrors.get('mirror000001')).toMatchObject({ events: [], deleted: true, updatedAt: T0 });
  });

  it('writes restored rows dirty, device-only ones clean, and records restored tasks as imported', () => {
    const { store } = makeStore();
    const local: List = { id: 'locallist001', name: 'Here', color: '#3b82f6', icon: null, sortOrder: 1, archived: false, deviceOnly: true, createdAt: 1, updatedAt: 1, deleted: false };
    const restored = { ...store.getState().addTask({ title: 'tmp' })!, id: 'restoredtask1', title: 'back' };
    store.setState(store.getInitialState(), true);
    const written = store.getState().applyRestore({
      rows: { lists: [local], tasks: [restored] },
      settingsPatch: { listFolders: [{ id: 'folder000001', name: 'F', listIds: [], sortOrder: 1 }], savedFilters: [] },
    });
    expect(written).toMatchObject({ written: 3, failed: null });
    const st = store.getState();
    expect([...st.dirty.keys()].sort()).toEqual(['settings:settings', 'tasks:restoredtask1']);
    expect([...st.imported.keys()]).toEqual(['restoredtask1']);
    expect(st.getSettings().listFolders.map((f) => f.id)).toEqual(['folder000001']);
  });
});

describe('waiting and overdue tasks', () => {
  it('waits only where no loop closes, and adds a task to wait for', () => {
    const { store } = makeStore();
    const a = store.getState().addTask({ title: 'a' })!;
    const b = store.getState().addTask({ title: 'b' })!;
    expect(store.getState().setTaskAfter(a.id, b.id)).toBe(true);
    expect(store.getState().setTaskAfter(b.id, a.id)).toBe(false);
    expect(store.getState().setTaskAfter(a.id, null)).toBe(true);
    expect('afterId' in task(store, a.id)).toBe(false);
    const first = store.getState().addTaskBefore(a.id, 'buy paint')!;
    expect(task(store, a.id).afterId).toBe(first.id);
    expect(first.listId).toBe(a.listId);
  });

  it('brings overdue tasks to today, except waiting ones; a passed hour becomes all day', () => {
    const { store } = makeStore();
    const s = () => store.getState();
    const allDay = s().addTask({ title: 'all day', due: { date: '2026-03-08', time: null } })!;
    const late = s().addTask({ title: 'passed hour', due: { date: '2026-03-09', time: '09:00' }, reminders: [10] })!;
    const evening = s().addTask({ title: 'evening', due: { date: '2026-03-09', time: '18:00' } })!;
    const blocker = s().addTask({ title: 'blocker' })!;
    const waiting = s().addTask({ title: 'waiting', due: { date: '2026-03-01', time: null } })!;
    s().setTaskAfter(waiting.id, blocker.id);
    expect(s().rescheduleOverdueToToday()).toBe(3);
    expect(task(store, allDay.id)).toMatchObject({ due: { date: '2026-03-10', time: null }, postponeCount: 1 });
    expect(task(store, late.id)).toMatchObject({ due: { date: '2026-03-10', time: null }, reminders: [], reminderMinutes: null });
    expect(task(store, evening.id).due).toEqual({ date: '2026-03-10', time: '18:00' });
    expect(task(store, waiting.id).due?.date).toBe('2026-03-01');
  });
});
