// @vitest-environment node
// What many agents at once cost the store: one save for a burst of writes, and the view of an
// agent that sees everything (the store's own task index) the same as one made task by task.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { createVeskStore, memoryPersistence, whenStoreHydrated } from '../store';
import { agentAccess, agentVisibleData } from './access';
import { agentsStore } from './agentsStore';
import { resetAgentEnv, setAgentEnv } from './env';
import { LISTS, NOW, agent, rpc, world } from './testFixture';

afterEach(() => resetAgentEnv());

describe('agents writing in a burst', () => {
  it('saves the adds of many agents in one turn once, every task in that save', async () => {
    const persistence = memoryPersistence();
    const store = createVeskStore({ persistence, saveDelayMs: 20, now: () => NOW });
    await whenStoreHydrated(store);
    const agents = Array.from({ length: 20 }, (_, i) => agent(`agent${i}`));
    agentsStore.setState({ on: true, agents, error: null });
    setAgentEnv({ store, now: () => NOW, signedInUserId: () => null, inShell: () => false, isAppLocked: () => false, lockedListIds: () => new Set() });
    const savesBefore = persistence.saves;

    const answers = await Promise.all(agents.map((a, i) => rpc(a.id, 'tools/call', { name: 'add_task', arguments: { title: `Job ${i}` } })));
    expect(answers.every((a) => (a.result as { isError?: boolean }).isError !== true)).toBe(true);

    await vi.waitFor(() => expect(persistence.saves).toBeGreaterThan(savesBefore));
    expect(persistence.saves).toBe(savesBefore + 1);
    expect(persistence.stored?.tasks.map((t) => t.title).sort()).toEqual(agents.map((_, i) => `Job ${i}`).sort());
  });
});

describe('the view of an agent that sees every list', () => {
  it('holds the same tasks in the same order as a view made task by task, and finds no deleted one', () => {
    const w = world([agent('all'), agent('some', { lists: ['inbox', ...LISTS.map((l) => l.id)] })]);
    w.locked.lists.clear();
    w.task('Open at home', 'home0001', { priority: 3 });
    w.task('Done at work', 'work0001', { done: true, completedAt: NOW - 1000 });
    w.task('In the inbox', null);
    w.task('In an archived list', 'archive1');
    const gone = w.task('Deleted', 'home0001');
    w.store.getState().deleteTasks([gone.id]);
    w.store.setState({ lists: new Map(w.store.getState().lists).set('work0001', { ...LISTS[1]!, deleted: true }) });

    const state = w.store.getState();
    const whole = agentVisibleData(state, agentAccess('all'), new Set());
    const made = agentVisibleData(state, agentAccess('some'), new Set());
    expect(whole).not.toBe(made);
    for (const part of ['tasks', 'open', 'done'] as const) expect(whole[part].map((t) => t.id)).toEqual(made[part].map((t) => t.id));
    expect(whole.lists).toEqual(made.lists);
    for (const task of state.tasks.values()) expect(whole.taskById.get(task.id)).toBe(made.taskById.get(task.id));
    expect(whole.taskById.get(gone.id)).toBeUndefined();
  });
});
