// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
// An assistant changes tasks through the protocol's own client while the person, signed in, works
// in the window: what the store refuses is refused and costs nothing, and what the person changes
// while the service holds its answer about the agents' allowance stays changed.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import { describe, expect, it } from 'vitest';
import { frameDrawn } from './find';
import { inPage, probeUntil, signedInComputer, useProgram } from './harness';
import { useStandIn } from './standIn';
import { PATIENCE } from './patience';

const devapi = useStandIn();
const programs = useProgram();
const STORE = 'window.__quorvaneAutomation.store.getState()';
const WRITER = { id: 'writer-agent', name: 'Writer', token: '4d'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };

async function connected(): Promise<Client> {
  const client = new Client({ name: 'e2e', version: '1' });
  await client.connect(new StreamableHTTPClientTransport(new URL('http://127.0.0.1:27827/mcp'), { requestInit: { headers: { authorization: `Bearer ${WRITER.token}` } } }));
  return client;
}

/** A tool's value as the protocol's client hands it over; a refusal as { refused: text }. */
async function call(client: Client, name: string, args: Record<string, unknown>): Promise<unknown> {
  const result = await client.callTool({ name, arguments: args });
  const content = result.content as { type: string; text: string }[];
  return result.isError ? { refused: content[0]?.text } : result.structuredContent;
}

/** The changes the stand-in has counted for the account's agents today. */
const spent = (): number => Object.values(devapi.state.users).reduce((n, user) => n + user.agentChanges, 0);

/** Waits until the stand-in has counted `n` changes: the page is then waiting on its held answer. */
async function counted(n: number): Promise<void> {
  await probeUntil(`the service asked for ${n} changes`, PATIENCE, () => (spent() >= n ? true : null));
}

describe('an agent changing tasks beside the person', () => {
  it('is refused what the store refuses, makes one list for two calls at once, and keeps what the person changed meanwhile', async () => {
    const program = await signedInComputer(programs, 'agent.owner@example.com');
    const d = program.driver;
    await inPage(d, `localStorage.setItem('quorvane.mcp.on', '1'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([WRITER]))}); return null;`);
    await d.navigate().refresh();
    await frameDrawn(d);
    const client = await probeUntil('the assistant connected', PATIENCE, () => connected().catch(() => null));

    // A task with files cannot go into a list kept on this device only: refused, nothing spent.
    const scan = await inPage<string>(
      d,
      `const s = ${STORE};
       s.addList('Scratch', '#64748b', { deviceOnly: true });
       const t = s.addTask({ title: 'Scan the forms', listId: null });
       s.updateTask(t.id, { attachments: [{ id: 'file0001', key: 'k', name: 'forms.pdf', size: 10, type: 'application/pdf', addedAt: 0 }] });
       return t.id;`,
    );
    const before = spent();
    expect(await call(client, 'move_task', { id: scan, list: 'Scratch' })).toEqual({
      refused: '"Scan the forms" has files, and tasks with files stay out of lists kept on this device only. Nothing was moved.',
    });
    expect(spent()).toBe(before);
    expect(await inPage(d, `return ${STORE}.tasks.get(${JSON.stringify(scan)}).listId;`)).toBeNull();

    // Two calls naming a new list in different letter case, both waiting on the service at once.
    devapi.inject({ path: '/me/agents/changes', method: 'POST', hold: true, times: 2 });
    const milk = call(client, 'add_task', { text: 'Milk ~Groceries' });
    const eggs = call(client, 'add_task', { text: 'Eggs ~groceries' });
    await counted(before + 2);
    devapi.release();
    // The call the service answers first makes the list, in its own spelling; the other finds it.
    const answers = (await Promise.all([milk, eggs])) as { added: { list: string }[] }[];
    const made = answers[0]!.added[0]!.list;
    expect(['Groceries', 'groceries']).toContain(made);
    expect(answers).toEqual([{ added: [expect.objectContaining({ title: 'Milk', list: made })] }, { added: [expect.objectContaining({ title: 'Eggs', list: made })] }]);
    expect(await inPage(d, `return [...${STORE}.lists.values()].filter((l) => !l.deleted && l.name.toLowerCase() === 'groceries').length;`)).toBe(1);

    // A time alone, given while the service holds its answer and the person moves the day.
    const dentist = await inPage<string>(d, `return ${STORE}.addTask({ title: 'Dentist', listId: null, due: { date: '2027-03-10', time: null } }).id;`);
    devapi.inject({ path: '/me/agents/changes', method: 'POST', hold: true });
    const timed = call(client, 'update_task', { id: dentist, due_time: '09:00' });
    await counted(before + 3);
    await inPage(d, `${STORE}.updateTask(${JSON.stringify(dentist)}, { due: { date: '2027-03-12', time: null } }); return null;`);
    devapi.release();
    expect(await timed).toMatchObject({ updated: { title: 'Dentist', due: '2027-03-12 09:00' } });
    expect(await inPage(d, `return ${STORE}.tasks.get(${JSON.stringify(dentist)}).due;`)).toEqual({ date: '2027-03-12', time: '09:00' });
    await client.close();
  }, 180_000);
});
