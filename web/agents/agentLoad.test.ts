// @vitest-environment node
// What many agents at once cost the store: one save for a burst of writes, and the view of an
// agent that sees everything (the store's own task index) the same as one made task by task.
import { afterEach, describe, expect, it, vi } from 'vitest';
import { derivationOf, taskIndex, type Task } from '../model';
import { createVeskStore, memoryPersistence, whenStoreHydrated, type AddTaskInput } from '../store';
import { agentAccess, agentVisibleData } from './access';
import { agentsStore } from './agentsStore';
import { countedOpen, type OpenCounts } from './openCounts';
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
    for (const part of ['tasks', 'open', 'done'] as const) expect([...whole[part]].map((t) => t.id)).toEqual([...made[part]].map((t) => t.id));
    expect(whole.lists).toEqual(made.lists);
    for (const task of state.tasks.values()) expect(whole.taskById.get(task.id)).toBe(made.taskById.get(task.id));
    expect(whole.taskById.get(gone.id)).toBeUndefined();
  });
});

describe('the view of an agent that sees only some tasks, following the store', () => {
  // Each step changes the store through its own actions; after it, the views must hold the tasks
  // the table names, in the order the store's index gives them.
  function setUp() {
    const w = world([agent('all'), agent('some', { lists: ['inbox', 'home0001', 'locked01'] })]);
    const s = () => w.store.getState();
    const ids = new Map<string, string>();
    const add = (title: string, listId: string | null, extra: Partial<AddTaskInput> = {}) => ids.set(title, s().addTask({ title, listId, ...extra })!.id);
    add('Paint the fence', 'home0001', { priority: 1, due: { date: '2026-03-12', time: null } });
    add('Send the report', 'work0001', { due: { date: '2026-03-12', time: '09:00' } });
    add('Call the bank', null);
    add('Secret plan', 'locked01');
    add('Water the plants', 'home0001');
    s().completeTask(ids.get('Water the plants')!);
    return { w, s, ids, add, id: (title: string) => ids.get(title)! };
  }
  type Ctx = ReturnType<typeof setUp>;

  const steps: readonly { does: string; act: (c: Ctx) => void; some: [string[], string[]]; all: [string[], string[]] }[] = [
    {
      does: 'an add to a list it sees',
      act: (c) => c.add('Fix the tap', 'home0001'),
      some: [['Paint the fence', 'Call the bank', 'Fix the tap'], ['Water the plants']],
      all: [['Paint the fence', 'Send the report', 'Call the bank', 'Fix the tap'], ['Water the plants']],
    },
    {
      does: 'an add to a list it does not see',
      act: (c) => c.add('Book the room', 'work0001'),
      some: [['Paint the fence', 'Call the bank', 'Fix the tap'], ['Water the plants']],
      all: [['Paint the fence', 'Send the report', 'Call the bank', 'Fix the tap', 'Book the room'], ['Water the plants']],
    },
    {
      does: 'an edit that moves a task up the order',
      act: (c) => c.s().updateTask(c.id('Fix the tap'), { due: { date: '2026-03-10', time: null } }),
      some: [['Fix the tap', 'Paint the fence', 'Call the bank'], ['Water the plants']],
      all: [['Fix the tap', 'Paint the fence', 'Send the report', 'Call the bank', 'Book the room'], ['Water the plants']],
    },
    {
      does: 'a task ticked off',
      act: (c) => c.s().completeTask(c.id('Paint the fence')),
      some: [
        ['Fix the tap', 'Call the bank'],
        ['Paint the fence', 'Water the plants'],
      ],
      all: [
        ['Fix the tap', 'Send the report', 'Call the bank', 'Book the room'],
        ['Paint the fence', 'Water the plants'],
      ],
    },
    {
      does: 'a done task opened again',
      act: (c) => c.s().reopenTask(c.id('Water the plants')),
      some: [['Fix the tap', 'Call the bank', 'Water the plants'], ['Paint the fence']],
      all: [['Fix the tap', 'Send the report', 'Call the bank', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'a move into a list it sees',
      act: (c) => c.s().moveTaskToList(c.id('Send the report'), 'home0001'),
      some: [['Fix the tap', 'Send the report', 'Call the bank', 'Water the plants'], ['Paint the fence']],
      all: [['Fix the tap', 'Send the report', 'Call the bank', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'a move into the list with a passcode',
      act: (c) => c.s().moveTaskToList(c.id('Call the bank'), 'locked01'),
      some: [['Fix the tap', 'Send the report', 'Water the plants'], ['Paint the fence']],
      all: [['Fix the tap', 'Send the report', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'a delete',
      act: (c) => c.s().deleteTasks([c.id('Fix the tap')]),
      some: [['Send the report', 'Water the plants'], ['Paint the fence']],
      all: [['Send the report', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'the passcode list opened to agents',
      act: (c) => c.w.locked.lists.clear(),
      some: [['Send the report', 'Call the bank', 'Secret plan', 'Water the plants'], ['Paint the fence']],
      all: [['Send the report', 'Call the bank', 'Book the room', 'Secret plan', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'an add while it is open, then the passcode back',
      act: (c) => (c.add('Hide the key', 'locked01'), c.w.locked.lists.add('locked01')),
      some: [['Send the report', 'Water the plants'], ['Paint the fence']],
      all: [['Send the report', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
    {
      does: 'a list it does not see deleted, its tasks now in the inbox',
      act: (c) => c.s().deleteList('work0001', { moveTasksToInbox: true }),
      some: [['Send the report', 'Book the room', 'Water the plants'], ['Paint the fence']],
      all: [['Send the report', 'Book the room', 'Water the plants'], ['Paint the fence']],
    },
  ];

  it('holds after each change what a view made afresh holds, and finds by id only what it holds', () => {
    const c = setUp();
    const views = (who: string) => agentVisibleData(c.s(), agentAccess(who), c.w.locked.lists);
    const titles = (tasks: readonly Task[]) => tasks.map((t) => t.title);
    const flat = (counts: OpenCounts) => [...counts.byList].flatMap(([list, days]) => [...days].map(([day, n]) => `${list}|${day}|${n}`)).sort();
    for (const who of ['some', 'all']) views(who).openCounts('UTC');
    for (const step of steps) {
      step.act(c);
      const index = taskIndex(c.s().tasks);
      for (const who of ['some', 'all'] as const) {
        const view = views(who);
        const [open, done] = step[who].map((t) => new Set(t));
        // The tasks the table names, in the order the store's own index puts them.
        const expected = [titles(index.open.filter((t) => open!.has(t.title))), titles(index.done.filter((t) => done!.has(t.title)))];
        expect(
          expected.map((e) => e.length),
          `${who} after ${step.does}: the table names live tasks`,
        ).toEqual(step[who].map((t) => t.length));
        expect([titles([...view.open]), titles(view.done)], `${who} after ${step.does}`).toEqual(expected);
        expect(titles(view.tasks)).toEqual(expected.flat());
        const held = new Set(view.tasks.map((t) => t.id));
        for (const task of c.s().tasks.values()) expect(view.taskById.get(task.id) !== undefined, `${who} finds ${task.title}`).toBe(held.has(task.id));
        // The counts a listing reads, patched from the last view's, as counted afresh.
        expect(flat(view.openCounts('UTC')), `${who}'s counts after ${step.does}`).toEqual(flat(countedOpen(view.open, view.listById, 'UTC')));
      }
    }
  });

  it('is patched after an edit rather than made again', () => {
    const c = setUp();
    const before = agentVisibleData(c.s(), agentAccess('some'), c.w.locked.lists).open;
    c.add('Fix the tap', 'home0001');
    c.add('Oil the hinge', 'home0001');
    // An add reads nothing of the view; the next read patches the open tasks once for both.
    const after = agentVisibleData(c.s(), agentAccess('some'), c.w.locked.lists);
    expect(derivationOf(after.open)?.from).toBe(before);
    expect([...after.open].filter((t) => t.title === 'Fix the tap' || t.title === 'Oil the hinge')).toHaveLength(2);
  });
});
