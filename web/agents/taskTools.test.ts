import { beforeEach, describe, expect, it } from 'vitest';
import type { Task } from '../model';
import { agentAccess, agentVisibleData } from './access';
import { MCP_SPENT_KEY } from './constants';
import { handleMcpMessage } from './server';
import { agent, tool, world, type World } from './testFixture';

let w: World;

/** The store's tasks now, by title (live ones only). */
function byTitle(title: string): Task | undefined {
  return [...w.store.getState().tasks.values()].find((t) => !t.deleted && t.title === title);
}

const ONLY_HOME = agent('home', { lists: ['home0001'] });
const HOME_AND_WORK = agent('two', { lists: ['home0001', 'work0001'] });
const READER = agent('reader', { readOnly: true, canDelete: false });
const NO_DELETE = agent('nodelete', { canDelete: false });

beforeEach(() => {
  w = world([agent('all'), ONLY_HOME, HOME_AND_WORK, READER, NO_DELETE, agent('inboxhome', { lists: ['inbox', 'home0001'] })]);
});

describe('reading tools', () => {
  it('lists the inbox first, then live unarchived lists the agent sees, never a locked one', async () => {
    w.task('inbox open', null);
    w.task('inbox done', null, { done: true });
    w.task('home open', 'home0001');
    w.task('secret', 'locked01');
    const all = await tool('all', 'list_lists');
    expect(all.value).toEqual([
      { id: 'inbox', name: 'Inbox', open_tasks: 1 },
      { id: 'home0001', name: 'Home', open_tasks: 1 },
      { id: 'work0001', name: 'Work', open_tasks: 0 },
      { id: 'local001', name: 'On this device', open_tasks: 0 },
      { id: 'viewed01', name: 'Family', open_tasks: 0 },
    ]);
    expect((await tool('home', 'list_lists')).value).toEqual([{ id: 'home0001', name: 'Home', open_tasks: 1 }]);
    // A locked list stays out even when it was chosen for the agent, and so do its tasks.
    w.env({ lockedListIds: () => new Set(['locked01', 'home0001']) });
    expect((await tool('home', 'list_lists')).value).toEqual([]);
    expect((await tool('all', 'search_tasks', { query: 'secret' })).value).toEqual({ count: 0, tasks: [] });
  });

  it("counts each list's open tasks as a pass over the agent's tasks does, after each change", async () => {
    const s = () => w.store.getState();
    const add = (title: string, listId: string | null) => s().addTask({ title, listId })!.id;
    const ids = ['home0001', 'work0001', 'archive1', 'locked01', 'local001', null, null, 'home0001'].map((listId, i) => add(`Task ${i}`, listId));
    const steps: readonly [string, () => void][] = [
      ['nothing yet', () => {}],
      ['a task ticked off', () => s().completeTask(ids[0]!)],
      ['a move into the inbox', () => s().moveTaskToList(ids[7]!, null)],
      ['a move out of the passcode list', () => s().moveTaskToList(ids[3]!, 'work0001')],
      ['a delete', () => s().deleteTasks([ids[5]!])],
      ['an add to the archived list', () => add('Late', 'archive1')],
    ];
    for (const [step, act] of steps) {
      act();
      for (const who of ['all', 'two', 'inboxhome']) {
        const view = agentVisibleData(s(), agentAccess(who), w.locked.lists);
        const open = view.tasks.filter((t) => t.status === 'open');
        const expected = [
          ...(view.inbox ? [{ id: 'inbox', open_tasks: open.filter((t) => !view.listById.has(t.listId ?? '')).length }] : []),
          ...view.lists.filter((l) => !l.archived).map((l) => ({ id: l.id, open_tasks: open.filter((t) => t.listId === l.id).length })),
        ];
        const answer = (await tool(who, 'list_lists')).value as { id: string; open_tasks: number }[];
        expect(
          answer.map(({ id, open_tasks }) => ({ id, open_tasks })),
          `${who} after ${step}`,
        ).toEqual(expected);
      }
    }
  });

  it('narrows list_tasks by list, tag and done, and sorts done ones newest first', async () => {
    w.task('a', 'home0001', { tags: ['errand'], priority: 1 });
    w.task('b', 'home0001', { priority: 3 });
    w.task('c', null);
    w.task('old', 'home0001', { done: true, completedAt: 1 });
    w.task('new', 'home0001', { done: true, completedAt: 2 });
    const titles = async (args: object, agentId = 'all') => {
      const r = await tool(agentId, 'list_tasks', args);
      return r.error ?? (r.value as { tasks: { title: string }[] }).tasks.map((t) => t.title);
    };
    expect(await titles({ list: 'HOME' })).toEqual(['b', 'a']);
    expect(await titles({ list: 'inbox' })).toEqual(['c']);
    expect(await titles({ tag: '#Errand' })).toEqual(['a']);
    expect(await titles({ done: true, list: 'home0001' })).toEqual(['new', 'old']);
    expect(await titles({ list: 'Diary' })).toBe('No list called Diary that this agent can see.');
    expect(await titles({ list: 'inbox' }, 'home')).toBe('No list called inbox that this agent can see.');
    expect(await titles({}, 'home')).toEqual(['b', 'a']);
  });

  it.each<[unknown, number]>([
    [undefined, 100],
    [0, 100],
    ['many', 100],
    ['3', 3],
    [2.9, 2],
    [-5, 1],
    [1000, 500],
    [1e308, 500],
  ])('list_tasks with limit %j gives at most %i', async (limit, shown) => {
    const many = Array.from({ length: 600 }, (_, i) => ({ id: `t${String(i).padStart(8, '0')}`, title: `t${i}` }));
    for (const t of many) w.task(t.title, null);
    const r = (await tool('all', 'list_tasks', { limit })).value as { count: number; tasks: unknown[] };
    expect(r.count).toBe(600);
    expect(r.tasks).toHaveLength(shown);
  });

  it('searches open tasks, or all with include_done, and asks for a query', async () => {
    w.task('Buy milk', null);
    w.task('Milk the cow', 'work0001', { done: true });
    expect((await tool('all', 'search_tasks', { query: '  ' })).error).toBe('Give a query.');
    expect((await tool('all', 'search_tasks', { query: 42 })).error).toBe('Give a query.');
    expect((await tool('all', 'search_tasks', { query: 'milk' })).value).toMatchObject({ count: 1 });
    expect((await tool('all', 'search_tasks', { query: 'milk', include_done: true })).value).toMatchObject({ count: 2 });
  });

  it('shows a task with its optional members only where they apply, long notes cut', async () => {
    const t = w.task('Plan', 'home0001', {
      due: { date: '2026-03-12', time: '09:30' },
      notes: 'x'.repeat(2500),
      subtasks: [{ id: 's1', title: 'step', done: true }],
      recurrence: { freq: 'weekly', interval: 1 } as Task['recurrence'],
      tags: ['work'],
    });
    const plain = w.task('Plain', null);
    const r = (await tool('all', 'list_tasks', {})).value as { tasks: Record<string, unknown>[] };
    expect(r.tasks[0]).toEqual({
      id: t.id,
      title: 'Plan',
      list: 'Home',
      status: 'open',
      due: '2026-03-12 09:30',
      priority: 0,
      tags: ['work'],
      notes: `${'x'.repeat(2000)}…`,
      subtasks: [{ title: 'step', done: true }],
      repeats: true,
    });
    expect(r.tasks[1]).toEqual({ id: plain.id, title: 'Plain', list: 'Inbox', status: 'open', due: null, priority: 0, tags: [] });
  });
});

describe('rights and the checks before every tool', () => {
  it.each<[string, string, object, string]>([
    ['reader', 'add_task', { title: 'x' }, 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.'],
    ['reader', 'delete_task', { id: 'x' }, 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.'],
    ['home', 'list_habits', {}, 'This agent can only see the lists the person chose for it. The person can let it see everything in Quorvane: Settings → AI agents → Access.'],
    ['all', 'list_journal', {}, "This agent can't read the journal. The person can allow it in Quorvane: Settings → AI agents → Access."],
    ['nodelete', 'delete_task', { id: 'x' }, "This agent can't delete tasks. The person can allow it in Quorvane: Settings → AI agents → Access."],
    ['gone', 'add_task', { title: 'x' }, 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.'],
    // Before the page table has handed the resolution engine over.
    ['all', 'list_resolutions', {}, 'Resolutions are not ready yet. Try again in a moment.'],
    ['all', 'drop_tables', {}, 'No tool called drop_tables.'],
    [
      'all',
      'add_task',
      { tasks: [{ title: 'ok', tags: [['y'.repeat(20_001)]] }] },
      "Too long: tags can be at most 20,000 characters (this is 20,001). Keep notes to what a person would write; Quorvane isn't storage for an agent's own data.",
    ],
    [
      'all',
      'update_task',
      { id: 'x', deep: { name: 'n'.repeat(501) } },
      "Too long: name can be at most 500 characters (this is 501). Keep notes to what a person would write; Quorvane isn't storage for an agent's own data.",
    ],
  ])('%s calling %s is refused', async (agentId, name, args, text) => {
    const before = w.store.getState().tasks;
    expect((await tool(agentId, name, args)).error).toBe(text);
    expect(w.store.getState().tasks).toBe(before);
  });

  it('skips what is under "data", reads never check lengths, and no nesting depth breaks the check', async () => {
    expect((await tool('all', 'add_task', { title: 'pic', data: { title: 'z'.repeat(600) } })).error).toBeNull();
    expect((await tool('all', 'search_tasks', { query: 'q'.repeat(30_000) })).error).toBeNull();
    const depth = 100_000;
    const body = `{"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"update_task","arguments":{"id":"none","notes":${'['.repeat(depth)}"leaf"${']'.repeat(depth)}}}}`;
    const answer = JSON.parse((await handleMcpMessage('all', body)) ?? 'null') as { id: number; result: { content: { text: string }[] } };
    expect(answer).toMatchObject({ id: 9, result: { content: [{ text: 'No task with id none.' }], isError: true } });
  });

  it('reads nothing for an agent removed mid-connection', async () => {
    w.task('a', null);
    expect((await tool('gone', 'list_tasks')).value).toEqual({ count: 0, tasks: [] });
    expect((await tool('gone', 'list_lists')).value).toEqual([]);
  });
});

describe('add_task', () => {
  it('adds from typed text, making a new list once for all items naming it', async () => {
    const r = await tool('all', 'add_task', { tasks: [{ text: 'Call mum tomorrow at 5pm #family !high' }, { text: 'Pack ~Trip' }, { text: 'Tickets ~trip' }] });
    expect(r.error).toBeNull();
    const added = (r.value as { added: Record<string, unknown>[] }).added;
    expect(added.map((t) => [t.title, t.list])).toEqual([
      ['Call mum', 'Inbox'],
      ['Pack', 'Trip'],
      ['Tickets', 'Trip'],
    ]);
    expect(added[0]).toMatchObject({ due: '2026-03-11 17:00', priority: 3, tags: ['family'] });
    expect([...w.store.getState().lists.values()].filter((l) => l.name === 'Trip')).toHaveLength(1);
  });

  it('adds from fields with checked dates, times and priority', async () => {
    const r = await tool('all', 'add_task', { title: '  Report ', list: 'work', due_date: '2026-03-20', due_time: '08:00', priority: 2, notes: 'n', tags: ['#q1', 7] });
    expect((r.value as { added: unknown[] }).added).toEqual([expect.objectContaining({ title: 'Report', list: 'Work', due: '2026-03-20 08:00', priority: 2, tags: ['q1'], notes: 'n' })]);
  });

  it.each<[string, object, string]>([
    ['no title', { text: '#tag' }, 'That text has no task title in it. Nothing was added.'],
    ['neither text nor title', { title: '  ' }, 'Give `text` or `title`. Nothing was added.'],
    ['a list it cannot use', { title: 'x', list: 'Diary' }, 'No list called Diary that this agent can use. Nothing was added.'],
    ['a date that is no day', { title: 'x', due_date: '2026-02-30' }, 'due_date must be YYYY-MM-DD, or null to clear it. Nothing was added.'],
    ['a bad time', { title: 'x', due_date: '2026-02-10', due_time: '25:00' }, 'due_time must be HH:MM (24-hour). Nothing was added.'],
    ['a priority out of range', { title: 'x', priority: 1e300 }, 'priority is 0 (none), 1 (low), 2 (medium) or 3 (high). Nothing was added.'],
    ['a priority as text', { title: 'x', priority: '2' }, 'priority is 0 (none), 1 (low), 2 (medium) or 3 (high). Nothing was added.'],
    ['a list viewed only', { title: 'x', list: 'Family' }, '"Family" is a shared list the person can only view. Nothing was added.'],
    ['51 items', { tasks: Array.from({ length: 51 }, () => ({ title: 'x' })) }, 'At most 50 tasks in one call.'],
    ['a bad third item', { tasks: [{ title: 'one' }, { title: 'two' }, { title: 'three', list: 'Nowhere' }] }, 'No list called Nowhere that this agent can use. Nothing was added.'],
    ['an item that is no object', { tasks: [{ title: 'one' }, 'two'] }, 'Give `text` or `title`. Nothing was added.'],
  ])('refuses %s and adds nothing', async (_, args, text) => {
    const before = w.store.getState().tasks;
    expect((await tool('all', 'add_task', args)).error).toBe(text);
    expect(w.store.getState().tasks).toBe(before);
  });

  it('for an agent with chosen lists: its only list by default, else it must say which; no new lists', async () => {
    expect((await tool('home', 'add_task', { title: 'x' })).value).toMatchObject({ added: [{ list: 'Home' }] });
    expect((await tool('two', 'add_task', { title: 'x' })).error).toBe('Say which list: this agent can add to Home, Work. Nothing was added.');
    expect((await tool('home', 'add_task', { text: 'Pack ~Trip' })).error).toBe('No list called Trip that this agent can use. Nothing was added.');
    expect([...w.store.getState().lists.values()].some((l) => l.name === 'Trip')).toBe(false);
  });
});

describe('changing tools', () => {
  it('updates only the fields given; due_time alone moves the time of a dated task', async () => {
    const t = w.task('Old', 'home0001', { due: { date: '2026-03-12', time: null }, notes: 'keep' });
    const r = await tool('all', 'update_task', { id: t.id, title: ' New ', due_time: '07:15', priority: 1 });
    expect(r.value).toMatchObject({ updated: { title: 'New', due: '2026-03-12 07:15', priority: 1, notes: 'keep' } });
    expect((await tool('all', 'update_task', { id: t.id, due_date: null })).value).toMatchObject({ updated: { due: null } });
  });

  it.each<[string, (id: string) => object, string]>([
    ['an empty patch', (id) => ({ id }), 'Nothing to change.'],
    ['due_time alone on an undated task', (id) => ({ id, due_time: '10:00' }), 'Nothing to change.'],
    ['an empty title', (id) => ({ id, title: ' ' }), "A title can't be empty."],
    ['the thirtieth of February', (id) => ({ id, due_date: '2026-02-30' }), 'due_date must be YYYY-MM-DD, or null to clear it.'],
    ['an unknown id', () => ({ id: 'nope', title: 'x' }), 'No task with id nope.'],
    ['an id that is no text', () => ({ id: { $ne: null }, title: 'x' }), 'No task with id {"$ne":null}.'],
  ])('update_task refuses %s', async (_, args, text) => {
    const t = w.task('Undated', null);
    expect((await tool('all', 'update_task', args(t.id))).error).toBe(text);
    expect(byTitle('Undated')).toEqual(t);
  });

  it('refuses every change to a task in a list the person only views, spending nothing', async () => {
    w.env({ signedInUserId: () => 'user1' });
    const t = w.task('Shared', 'viewed01');
    const refusal = '"Shared" is in a shared list the person can only view. Nothing was changed.';
    expect((await tool('all', 'update_task', { id: t.id, title: 'x' })).error).toBe(refusal);
    expect((await tool('all', 'complete_task', { id: t.id })).error).toBe(refusal);
    expect((await tool('all', 'move_task', { id: t.id, list: 'Home' })).error).toBe(refusal);
    expect((await tool('all', 'delete_task', { id: t.id })).error).toBe('"Shared" is in a shared list the person can only view. Nothing was deleted.');
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
    expect(byTitle('Shared')).toEqual(t);
  });

  it('completes, reports a repeat moving on, reopens, and refuses what cannot be ticked yet', async () => {
    const plain = w.task('Plain', null);
    expect((await tool('all', 'complete_task', { id: plain.id })).value).toMatchObject({ completed: { status: 'done' } });
    expect((await tool('all', 'complete_task', { id: plain.id })).value).toMatchObject({ already_done: { title: 'Plain' } });
    expect((await tool('all', 'complete_task', { id: plain.id, done: false })).value).toMatchObject({ reopened: { status: 'open' } });

    const weekly = w.task('Weekly', null, { due: { date: '2026-03-10', time: null }, recurrence: { freq: 'weekly', interval: 1 } as Task['recurrence'] });
    expect((await tool('all', 'complete_task', { id: weekly.id })).value).toEqual({ completed: true, next: expect.objectContaining({ due: '2026-03-17', status: 'open' }) });

    w.store.getState().updateSettings({ subtasksFirst: true });
    const blocked = w.task('Blocked', null, { subtasks: [{ id: 's1', title: 'first', done: false }] });
    expect((await tool('all', 'complete_task', { id: blocked.id })).error).toBe("That task can't be ticked off yet: its subtasks come first, or it's waiting for another task.");
  });

  it('moves between lists it can use, by name or to the inbox', async () => {
    const t = w.task('Move me', 'home0001');
    expect((await tool('all', 'move_task', { id: t.id, list: 'work' })).value).toMatchObject({ moved: { list: 'Work' } });
    expect((await tool('all', 'move_task', { id: t.id, list: 'Inbox' })).value).toMatchObject({ moved: { list: 'Inbox' } });
    expect((await tool('all', 'move_task', { id: t.id, list: 'Family' })).error).toBe('"Family" is a shared list the person can only view.');
    expect((await tool('two', 'move_task', { id: t.id, list: 'work' })).error).toBe(`No task with id ${t.id}.`);
  });

  it('deletes each named task once into the bin, and refuses more than 50 ids or none', async () => {
    const a = w.task('A', null);
    const b = w.task('B', 'home0001');
    const r = await tool('all', 'delete_task', { ids: [a.id, b.id, a.id] });
    expect(r.value).toEqual({
      deleted: [expect.objectContaining({ title: 'A' }), expect.objectContaining({ title: 'B' })],
      where: 'In Recently deleted for 30 days, where the person can put them back.',
    });
    expect(w.store.getState().tasks.get(a.id)).toMatchObject({ deleted: true, binnedAt: expect.any(Number) });
    expect((await tool('all', 'delete_task', {})).error).toBe('Give `id`, or `ids` for several.');
    expect((await tool('all', 'delete_task', { ids: Array.from({ length: 51 }, () => a.id) })).error).toBe('At most 50 tasks in one call.');
  });

  it('counts only changes to tasks that sync', async () => {
    w.env({ signedInUserId: () => 'user1' });
    const local = w.task('Local', 'local001');
    const synced = w.task('Synced', 'home0001');
    await tool('all', 'update_task', { id: local.id, title: 'Local 2' });
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
    await tool('all', 'move_task', { id: local.id, list: 'Home' });
    await tool('all', 'add_task', { tasks: [{ title: 'a', list: 'On this device' }, { title: 'b' }, { text: 'c ~New' }] });
    await tool('all', 'delete_task', { ids: [synced.id] });
    expect(w.service.takeAgentChanges.mock.calls).toEqual([[1], [2], [1]]);
  });
});

describe('what the store refuses is refused, and costs nothing', () => {
  const FILE = { id: 'f1', key: 'k', name: 'scan.pdf', size: 10, type: 'application/pdf', addedAt: 0 };

  it.each<[string, (w: World) => [string, object], string]>([
    ['a task added by text to a list the person only views', () => ['add_task', { text: 'Buy bread ~Family' }], '"Family" is a shared list the person can only view. Nothing was added.'],
    [
      'a task with files moved into a list only on this device',
      (w) => ['move_task', { id: w.task('Scan', 'home0001', { attachments: [FILE] }).id, list: 'On this device' }],
      '"Scan" has files, and tasks with files stay out of lists kept on this device only. Nothing was moved.',
    ],
    [
      'a task moved out of a list the person only views',
      (w) => ['move_task', { id: w.task('Shared', 'viewed01').id, list: 'Home' }],
      '"Shared" is in a shared list the person can only view. Nothing was changed.',
    ],
  ])('%s', async (_, make, text) => {
    w.env({ signedInUserId: () => 'user1' });
    const [name, args] = make(w);
    const before = w.store.getState().tasks;
    expect((await tool('all', name, args)).error).toBe(text);
    expect(w.store.getState().tasks).toBe(before);
    expect(w.service.takeAgentChanges).not.toHaveBeenCalled();
  });
});

describe('after the service has answered, the store as it is then', () => {
  /** The changes the agent "all" has spent, as the page keeps them. */
  function spentByAll(): number {
    const ledger = JSON.parse(localStorage.getItem(MCP_SPENT_KEY) ?? '{}') as Record<string, [number, number][]>;
    return (ledger.all ?? []).reduce((n, [, count]) => n + count, 0);
  }

  /** The service keeps its answer until `answer` is called; `asked` resolves once it has been asked. */
  function heldService(): { asked: Promise<void>; answer: () => void } {
    let answer = () => undefined as void;
    let asked = () => undefined as void;
    const reached = new Promise<void>((resolve) => (asked = resolve));
    w.service.takeAgentChanges.mockImplementationOnce(
      () =>
        new Promise<void>((resolve) => {
          answer = resolve;
          asked();
        }),
    );
    return { asked: reached, answer: () => answer() };
  }

  beforeEach(() => w.env({ signedInUserId: () => 'user1' }));

  it('update_task with a time alone keeps the day the person set meanwhile', async () => {
    const t = w.task('Dentist', 'home0001', { due: { date: '2026-03-12', time: null }, notes: 'old' });
    const held = heldService();
    const call = tool('all', 'update_task', { id: t.id, due_time: '09:00' });
    await held.asked;
    w.store.getState().updateTask(t.id, { due: { date: '2026-03-14', time: null }, notes: 'new' });
    held.answer();
    expect((await call).value).toMatchObject({ updated: { due: '2026-03-14 09:00', notes: 'new' } });
    expect(byTitle('Dentist')?.due).toEqual({ date: '2026-03-14', time: '09:00' });
  });

  it('two calls naming a new list in different letter case make one list', async () => {
    const first = heldService();
    const a = tool('all', 'add_task', { text: 'Milk ~Groceries' });
    await first.asked;
    const second = heldService();
    const b = tool('all', 'add_task', { text: 'Eggs ~groceries' });
    await second.asked;
    first.answer();
    second.answer();
    const answers = await Promise.all([a, b]);
    expect(answers.map((r) => (r.value as { added: { list: string }[] }).added[0]?.list)).toEqual(['Groceries', 'Groceries']);
    const lists = [...w.store.getState().lists.values()].filter((l) => !l.deleted && l.name.toLowerCase() === 'groceries');
    expect(lists).toHaveLength(1);
    expect([byTitle('Milk')?.listId, byTitle('Eggs')?.listId]).toEqual([lists[0]?.id, lists[0]?.id]);
  });

  it.each<[string, (w: World, id: string) => void, string, object, string]>([
    [
      'a move into a list shared meanwhile for viewing only',
      (w) => {
        // As sync brings it: the store's own writer drops a viewer's records.
        const lists = w.store.getState().lists;
        w.store.setState({ lists: new Map(lists).set('work0001', { ...lists.get('work0001')!, shareId: 'share001' }) });
      },
      'move_task',
      { list: 'Work' },
      '"Work" is a shared list the person can only view.',
    ],
    ['a change to a task deleted meanwhile', (w, id) => w.store.getState().deleteTasks([id]), 'update_task', { title: 'New' }, 'No task with id '],
    [
      'an add to a list deleted meanwhile',
      (w) => w.store.getState().deleteList('work0001'),
      'add_task',
      { title: 'New', list: 'Work' },
      'No list called Work that this agent can use. Nothing was added.',
    ],
    ['an add to a list locked meanwhile', (w) => w.locked.lists.add('work0001'), 'add_task', { title: 'New', list: 'Work' }, 'No list called Work that this agent can use. Nothing was added.'],
    [
      'an add whose whole burst the store refuses',
      (w) =>
        w.store.setState({
          addEachTask: () => {
            throw new Error('The store refused the write.');
          },
        }),
      'add_task',
      { title: 'New', list: 'Work' },
      'The store refused the write.',
    ],
  ])('refuses %s, and gives the hour its change back', async (_, meanwhile, name, args, text) => {
    const t = w.task('Task', 'home0001');
    const spentBefore = spentByAll();
    const held = heldService();
    const call = tool('all', name, { id: t.id, ...args });
    await held.asked;
    meanwhile(w, t.id);
    held.answer();
    const tasks = w.store.getState().tasks;
    expect((await call).error).toContain(text);
    expect(w.store.getState().tasks).toBe(tasks);
    // The hour's allowance has the change back.
    expect(spentByAll()).toBe(spentBefore);
  });
});

describe('a burst of adds from several agents', () => {
  type Added = { added: { id: string; title: string; list: string }[] };

  it('is one change of the store, in the order asked; each answer holds its own tasks, a refusal only its own', async () => {
    // How many tasks each change of the store added.
    const grew: number[] = [];
    const stop = w.store.subscribe((s, prev) => s.tasks.size !== prev.tasks.size && grew.push(s.tasks.size - prev.tasks.size));
    const calls = [
      tool('all', 'add_task', { title: 'First' }),
      tool('home', 'add_task', { title: 'Second' }),
      tool('all', 'add_task', { title: 'Into work', list: 'Work' }),
      tool('two', 'add_task', {
        tasks: [
          { title: 'Third', list: 'Home' },
          { title: 'Fourth', list: 'Home' },
        ],
      }),
      tool('all', 'add_task', { text: 'Fifth ~Home' }),
    ];
    // Before the burst is made (the calls wait one turn of the page), Work goes: that add alone is refused.
    setTimeout(() => w.store.getState().deleteList('work0001'), 0);
    const answers = await Promise.all(calls);
    stop();
    expect(answers[2]?.error).toBe('No list called Work that this agent can use. Nothing was added.');
    const titles = answers.map((a) => (a.error ? null : (a.value as Added).added.map((t) => `${t.title} in ${t.list}`)));
    expect(titles).toEqual([['First in Inbox'], ['Second in Home'], null, ['Third in Home', 'Fourth in Home'], ['Fifth in Home']]);
    // Each answer shows the task as the store holds it.
    for (const a of answers) for (const t of a.error ? [] : (a.value as Added).added) expect(w.store.getState().tasks.get(t.id)?.title).toBe(t.title);
    expect(byTitle('Into work')).toBeUndefined();
    expect(grew).toEqual([5]);
    // Home's tasks in the order they were asked for.
    const home = ['Second', 'Third', 'Fourth', 'Fifth'].map((t) => byTitle(t)!.sortOrder);
    expect(home).toEqual([...home].sort((a, b) => a - b));
  });
});
