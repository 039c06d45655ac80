// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { List, Task } from '../model';
import { completionSnapshot } from '../model';
import { createVeskStore, type VeskStore } from './createVeskStore';

const T0 = Date.UTC(2026, 2, 10, 12);
const DAILY = { freq: 'daily', interval: 1 } as const;

function makeStore(): { store: VeskStore; clock: { now: number } } {
  const clock = { now: T0 };
  return { store: createVeskStore({ now: () => clock.now }), clock };
}

function task(store: VeskStore, id: string): Task {
  const t = store.getState().tasks.get(id);
  if (!t) throw new Error(`no task ${id}`);
  return t;
}

function sharedList(store: VeskStore): void {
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
  store.setState({ lists: new Map([[list.id, list]]) });
  store.getState().setCurrentUserId('user1');
  store.getState().setShareRoles({ sharedlist1: 'editor' });
}

describe('completing', () => {
  it('refuses a task with an open subtask while subtasks come first, changing nothing', () => {
    const { store } = makeStore();
    store.getState().updateSettings({ subtasksFirst: true });
    const t = store.getState().addTask({ title: 'a', subtasks: [{ id: 'sub000000001', title: 's', done: false }] })!;
    const before = store.getState();
    expect(store.getState().completeTask(t.id)).toBeNull();
    expect(store.getState()).toBe(before);
    store.getState().updateSettings({ subtasksFirst: false });
    expect(store.getState().completeTask(t.id)).toBeNull();
    expect(task(store, t.id)).toMatchObject({ status: 'done', completedAt: T0 });
  });

  it('rolls a repeating task forward with a done copy, and undo puts everything back', () => {
    const { store, clock } = makeStore();
    sharedList(store);
    const t = store.getState().addTask({ title: 'water plants', listId: 'sharedlist1', due: { date: '2026-03-10', time: null }, recurrence: DAILY })!;
    const snapshot = completionSnapshot(task(store, t.id));
    clock.now += 1000;
    const doneId = store.getState().completeTask(t.id);
    expect(doneId).toEqual(expect.any(String));
    expect(task(store, doneId!)).toMatchObject({ status: 'done', seriesId: t.id, recurrence: null, shareId: 'sharedlist1' });
    expect(task(store, t.id)).toMatchObject({ status: 'open', due: { date: '2026-03-11' }, rolledAt: T0 + 1000 });
    const kinds = [...store.getState().activity.values()].map((a) => a.kind);
    expect(kinds).toContain('task.completed');

    store.getState().undoComplete(t.id, snapshot, doneId);
    expect(task(store, t.id).due?.date).toBe('2026-03-10');
    expect('rolledAt' in task(store, t.id)).toBe(false);
    expect(task(store, doneId!).deleted).toBe(true);
    expect(task(store, doneId!).binnedAt ?? null).toBeNull();
  });

  it('toggles between done and open, and a bulk completion reports each done copy', () => {
    const { store } = makeStore();
    const a = store.getState().addTask({ title: 'a' })!;
    const b = store.getState().addTask({ title: 'b', due: { date: '2026-03-10', time: null }, recurrence: DAILY })!;
    store.getState().toggleTask(a.id);
    expect(task(store, a.id).status).toBe('done');
    store.getState().toggleTask(a.id);
    expect(task(store, a.id)).toMatchObject({ status: 'open', completedAt: null, importedDone: false });
    const done = store.getState().completeTasks([a.id, b.id, 'missing00001']);
    expect([...done.keys()]).toEqual([a.id, b.id]);
    expect(done.get(a.id)).toBeNull();
    expect(task(store, done.get(b.id)!).seriesId).toBe(b.id);
  });
});

describe('progress of countable tasks', () => {
  it.each<[string, number, number, number, 'open' | 'done']>([
    ['sets a value within the target', 4, 4, 4, 'open'],
    ['rounds and clamps below zero to nothing', -3.4, 0, 0, 'open'],
    ['clamps above the target and completes the task', 25, 10, 10, 'done'],
  ])('%s', (_name, value, progress, logged, status) => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'read pages', target: 10 })!;
    store.getState().setTaskProgress(t.id, value);
    const after = task(store, t.id);
    expect(after.progress).toBe(progress);
    expect(after.status).toBe(status);
    expect((after.progressLog ?? []).reduce((sum, e) => sum + e.amount, 0)).toBe(logged);
  });

  it('adds to the progress and ignores tasks without a target', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'read', target: 10, progress: 2 })!;
    expect(store.getState().addTaskProgress(t.id, 3)).toBe(true);
    expect(task(store, t.id).progress).toBe(5);
    const plain = store.getState().addTask({ title: 'plain' })!;
    expect(store.getState().addTaskProgress(plain.id, 3)).toBe(false);
  });
});

describe('ticking', () => {
  it.each<[string, { target: number; progress: number; targetStep?: number }, number, 'open' | 'done']>([
    ['adds the automatic step', { target: 1000, progress: 0 }, 50, 'open'],
    ['adds only what is left and completes at the target', { target: 1000, progress: 970 }, 1000, 'done'],
    ["adds the task's own step", { target: 10, progress: 2, targetStep: 3 }, 5, 'open'],
  ])('%s', (_name, fields, progress, status) => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'pages', ...fields })!;
    store.getState().tickTask(t.id);
    expect(task(store, t.id)).toMatchObject({ progress, status });
  });

  it('toggles a plain task, and a done countable task reopens', () => {
    const { store } = makeStore();
    const plain = store.getState().addTask({ title: 'plain' })!;
    store.getState().tickTask(plain.id);
    expect(task(store, plain.id).status).toBe('done');
    store.getState().tickTask(plain.id);
    expect(task(store, plain.id).status).toBe('open');
    const full = store.getState().addTask({ title: 'laps', target: 2, progress: 1 })!;
    store.getState().tickTask(full.id);
    expect(task(store, full.id)).toMatchObject({ status: 'done', progress: 2 });
    store.getState().tickTask(full.id);
    expect(task(store, full.id).status).toBe('open');
  });

  it('rolls a repeating countable task forward when a tick reaches the target', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({
      title: 'push-ups',
      target: 20,
      progress: 19,
      due: { date: '2026-03-10', time: null },
      recurrence: DAILY,
    })!;
    store.getState().tickTask(t.id);
    const series = task(store, t.id);
    expect(series).toMatchObject({ status: 'open', progress: 0, due: { date: '2026-03-11' } });
    const copy = [...store.getState().tasks.values()].find((x) => x.seriesId === t.id)!;
    expect(copy).toMatchObject({ status: 'done', progress: 20 });
  });

  it('leaves unknown ids alone', () => {
    const { store } = makeStore();
    const before = store.getState();
    store.getState().tickTask('missing00001');
    expect(store.getState()).toBe(before);
  });
});

describe('occurrences', () => {
  it('settles a later occurrence as done and undoes it', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'run', due: { date: '2026-03-10', time: null }, recurrence: DAILY })!;
    const result = store.getState().settleOccurrence(t.id, '2026-03-12', 'done')!;
    expect(result.doneId).toEqual(expect.any(String));
    expect(task(store, t.id).recurrence?.except).toEqual(['2026-03-12']);
    expect(task(store, result.doneId!).due?.date).toBe('2026-03-12');
    store.getState().undoOccurrence(result);
    expect(task(store, t.id).recurrence?.except).toBeUndefined();
    expect(task(store, result.doneId!).deleted).toBe(true);
  });

  it('skips the current occurrence, and nothing for a task that does not repeat', () => {
    const { store } = makeStore();
    const t = store.getState().addTask({ title: 'run', due: { date: '2026-03-10', time: null }, recurrence: DAILY })!;
    const result = store.getState().settleOccurrence(t.id, '2026-03-10', 'skip');
    expect(result).toMatchObject({ id: t.id, doneId: null });
    expect(task(store, t.id).due?.date).toBe('2026-03-11');
    expect(store.getState().tasks.size).toBe(1);
    const plain = store.getState().addTask({ title: 'once', due: { date: '2026-03-10', time: null } })!;
    expect(store.getState().skipOccurrence(plain.id)).toBe(false);
    expect(store.getState().settleOccurrence(plain.id, '2026-03-10', 'done')).toBeNull();
  });
});
