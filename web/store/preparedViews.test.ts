import { describe, expect, it, vi } from 'vitest';
import {
  dayLoad,
  deadlinesSoon,
  firstDrawInSteps,
  groupTasksByDay,
  liveTags,
  orderedTags,
  runSteps,
  sidebarCounts,
  sidebarCountsInSteps,
  tasksForView,
  viewTasksInSteps,
  type Task,
  type ViewState,
} from '../model';
import { createVeskStore, whenStoreHydrated, type VeskStore } from './createVeskStore';
import { memoryPersistence } from './memoryPersistence';
import type { Snapshot } from './types';

const T0 = Date.UTC(2026, 2, 10, 12);
const day = (offset: number) => new Date(T0 + offset * 86_400_000).toISOString().slice(0, 10);

/**
 * A stored store of more tasks than one step handles, with many equal sort keys (so only the
 * tie-breaks order them), lists, tags, done tasks and tasks that may wait.
 */
function storedData(count: number): Snapshot {
  const store = createVeskStore({ now: () => T0 });
  const s = store.getState();
  const lists = ['Errands', 'Work', 'Home'].map((name) => s.addList(name).id);
  s.addTasks(
    Array.from({ length: count }, (_, i) => ({
      title: `Task ${i}`,
      listId: i % 4 === 0 ? null : lists[i % 3]!,
      tags: i % 7 === 0 ? ['town'] : [],
      priority: i % 2 === 0 ? 5 : 0,
      due: i % 3 === 0 ? null : { date: day((i % 5) - 2), time: null },
    })),
  );
  const ids = [...store.getState().tasks.keys()];
  for (let i = 0; i < ids.length; i += 97) s.completeTask(ids[i]!);
  for (let i = 5; i < ids.length; i += 211) s.updateTask(ids[i]!, { someday: true });
  return JSON.parse(JSON.stringify(store.getState().toSnapshot())) as Snapshot;
}

const SNAPSHOT = storedData(9000);

/** The same state in maps that cannot tell their changes: everything is counted afresh. */
function plain(state: ViewState): ViewState {
  return { tasks: new Map(state.tasks), lists: new Map(state.lists), settings: new Map(state.settings) };
}

const viewState = (store: VeskStore): ViewState => store.getState();
const someTask = (store: VeskStore, pick: (t: Task) => boolean) => [...store.getState().tasks.values()].find(pick)!;

describe('views and counts prepared in turns while the data loads', () => {
  it('sort every view as one whole sort does, in more than one step', () => {
    const store = createVeskStore({ now: () => T0 });
    store.getState().loadSnapshot(structuredClone(SNAPSHOT));
    const state = plain(viewState(store));
    const steps = sidebarCountsInSteps(state, T0);
    let n = 0;
    while (!steps.next().done) n++;
    expect(n).toBeGreaterThan(2);
    const whole = plain(state);
    for (const id of ['all', 'today', 'inbox', 'someday', 'completed'] as const) {
      expect(tasksForView(state, { kind: 'smart', id }, T0).map((t) => t.id)).toEqual(tasksForView(whole, { kind: 'smart', id }, T0).map((t) => t.id));
    }
    expect(runSteps(sidebarCountsInSteps(state, T0))).toEqual(sidebarCounts(whole, T0));
  });

  it('hand the first draw what it would work out itself, made in bounded steps', async () => {
    const store = createVeskStore({ now: () => T0 });
    store.getState().loadSnapshot(structuredClone(SNAPSHOT));
    const state = plain(viewState(store));
    const whole = plain(state);
    const steps = firstDrawInSteps(state, T0);
    let n = 0;
    while (!steps.next().done) n++;
    expect(n).toBeGreaterThan(5);
    const today = day(0);
    const drawn = (s: ViewState) => ({
      counts: sidebarCounts(s, T0),
      load: dayLoad(s, today, T0),
      soon: deadlinesSoon(s.tasks, [], T0).map((t) => t.id),
      groups: (['today', 'next3', 'upcoming'] as const).map((id) => groupTasksByDay(tasksForView(s, { kind: 'smart', id }, T0), T0).map((g) => [g.key, g.tasks.length])),
    });
    // A second copy of the model, with caches of its own, works everything out afresh.
    vi.resetModules();
    const scratch = await import('../model');
    const fresh = {
      counts: scratch.sidebarCounts(whole, T0),
      load: scratch.dayLoad(whole, today, T0),
      soon: scratch.deadlinesSoon(whole.tasks, [], T0).map((t) => t.id),
      groups: (['today', 'next3', 'upcoming'] as const).map((id) => scratch.groupTasksByDay(scratch.tasksForView(whole, { kind: 'smart', id }, T0), T0).map((g) => [g.key, g.tasks.length])),
    };
    expect(drawn(state)).toEqual(fresh);
    expect(fresh.load.open).toBeGreaterThan(0);
  });

  it('leave the draw nothing to work out again for the store’s own maps, with no settings record', () => {
    const store = createVeskStore({ now: () => T0 });
    store.getState().loadSnapshot(structuredClone({ ...SNAPSHOT, settings: [] }));
    // Each reader makes its own view state of the same maps, as the page's hooks do.
    const fresh = (): ViewState => ({ tasks: store.getState().tasks, lists: store.getState().lists, settings: store.getState().settings });
    runSteps(firstDrawInSteps(fresh(), T0));
    const minute = Math.floor(T0 / 60_000) * 60_000;
    const stepsLeft = [sidebarCountsInSteps(fresh(), minute), viewTasksInSteps(fresh(), { kind: 'smart', id: 'inbox' }, T0)].map((steps) => {
      let n = 0;
      while (!steps.next().done) n++;
      return n;
    });
    expect(stepsLeft).toEqual([0, 0]);
  });

  it.each<[string, (store: VeskStore) => void]>([
    ['nothing edited', () => undefined],
    ['a task done', (store) => void store.getState().completeTask(someTask(store, (t) => t.status === 'open' && t.tags.length > 0).id)],
    [
      'a task moved from the Inbox to a list',
      (store) => store.getState().updateTask(someTask(store, (t) => t.listId === null && t.status === 'open').id, { listId: [...store.getState().lists.keys()][0]! }),
    ],
    ['a tag added', (store) => store.getState().updateTask(someTask(store, (t) => t.tags.length === 0 && t.status === 'open').id, { tags: ['town', 'late'] })],
    ['a task deleted', (store) => store.getState().deleteTask(someTask(store, (t) => t.status === 'open' && t.due !== null).id)],
    ['a task added due today', (store) => void store.getState().addTask({ title: 'New', tags: ['late'], due: { date: day(0), time: null } })],
  ])('%s after loading: the counts equal a plain recount', async (_, edit) => {
    const store = createVeskStore({ persistence: memoryPersistence(structuredClone(SNAPSHOT)), now: () => T0 });
    await whenStoreHydrated(store);
    const tagNames = () => orderedTags(liveTags(store.getState().tags), store.getState().tasks, 'recent').map((t) => t.name);
    sidebarCounts(viewState(store), T0);
    tagNames();
    edit(store);
    expect(sidebarCounts(viewState(store), T0)).toEqual(sidebarCounts(plain(viewState(store)), T0));
    expect(tagNames()).toEqual(orderedTags(liveTags(store.getState().tags), [...store.getState().tasks.values()], 'recent').map((t) => t.name));
  });

  it('an edit made while the data loads is counted with it', async () => {
    const store = createVeskStore({ persistence: memoryPersistence(structuredClone(SNAPSHOT)), now: () => T0 });
    store.getState().addTask({ title: 'Typed while loading', tags: ['late'] });
    await whenStoreHydrated(store);
    await vi.waitFor(() => expect(store.getState().tasks.size).toBe(SNAPSHOT.tasks.length + 1));
    const counts = sidebarCounts(viewState(store), T0);
    expect(counts.byTag.late).toBe(1);
    expect(counts).toEqual(sidebarCounts(plain(viewState(store)), T0));
  });
});
