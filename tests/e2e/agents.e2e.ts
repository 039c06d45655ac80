// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import { describe, expect, it } from 'vitest';
import { control, frameDrawn, gone } from './find';
import { EXE, freshHome, inPage, useProgram, type Program } from './harness';

let program: Program | undefined;
const programs = useProgram();

/** Runs the relay with `input` on its standard input; resolves with its output and exit code. */
function relay(token: string, input: string): Promise<{ out: string; code: number | null }> {
  return new Promise((resolve) => {
    const child = spawn(EXE, ['--mcp', '--token', token], { stdio: ['pipe', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (b: Buffer) => (out += b.toString('utf8')));
    child.on('close', (code) => resolve({ out, code }));
    child.stdin.end(input);
  });
}

/** A client speaking to the program through one long-lived relay, a line per message. */
function relaySession(token: string) {
  const child = spawn(EXE, ['--mcp', '--token', token], { stdio: ['pipe', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout });
  const waiting: ((line: string) => void)[] = [];
  lines.on('line', (line) => waiting.shift()?.(line));
  let next = 1;
  return {
    async request(method: string, params: unknown = {}): Promise<Record<string, unknown>> {
      const answer = new Promise<string>((resolve) => waiting.push(resolve));
      child.stdin.write(`${JSON.stringify({ jsonrpc: '2.0', id: next++, method, params })}\n`);
      return JSON.parse(await answer) as Record<string, unknown>;
    },
    notify(method: string): void {
      child.stdin.write(`${JSON.stringify({ jsonrpc: '2.0', method })}\n`);
    },
    close: () => child.stdin.end(),
  };
}

/** A tool's answer read back from its text content; a refusal as { refused: text }. */
function toolValue(answer: Record<string, unknown>): unknown {
  const result = answer.result as { content: { text: string }[]; isError?: boolean };
  const body = result.content[0]?.text ?? '';
  return result.isError ? { refused: body } : JSON.parse(body);
}

const WRITER = { id: 'writer-agent', name: 'Writer', token: '1f'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };
const READER = { ...WRITER, id: 'reader-agent', name: 'Reader', token: '2e'.repeat(32), readOnly: true };

describe('the page answers agents', () => {
  it('serves a client through the relay and straight over HTTP; the window shows its changes', async () => {
    program = await programs.start(freshHome());
    const d = program.driver;
    await frameDrawn(d);
    // Agents as the settings keep them; the page reads them when it starts and opens the endpoint.
    await inPage(d, `localStorage.setItem('quorvane.mcp.on', '1'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([WRITER, READER]))}); return null;`);
    await d.navigate().refresh();
    await frameDrawn(d);

    const client = relaySession(WRITER.token);
    let init: Record<string, unknown> = {};
    await d.wait(async () => {
      init = await client.request('initialize', { protocolVersion: '2025-03-26', capabilities: {}, clientInfo: { name: 'e2e', version: '1' } });
      return 'result' in init;
    }, 20_000);
    expect(init.result).toMatchObject({ protocolVersion: '2025-03-26', serverInfo: { name: 'Quorvane' } });
    client.notify('notifications/initialized');
    const tools = (await client.request('tools/list')).result as { tools: { name: string }[] };
    expect(tools.tools.map((t) => t.name)).toContain('add_task');
    expect((await client.request('prompts/list')).result).toMatchObject({ prompts: [{ name: 'work_through_list' }] });

    const added = toolValue(
      await client.request('tools/call', {
        name: 'add_task',
        arguments: { tasks: [{ text: 'Water the plants today' }, { text: 'Call the bank today !high' }, { text: 'Sort the post today #home' }] },
      }),
    );
    expect(added).toMatchObject({ added: [{ title: 'Water the plants' }, { title: 'Call the bank' }, { title: 'Sort the post' }] });
    // Today's rows show them, each with its tick box named after it.
    await d.wait(async () => (await inPage<number>(d, "return document.querySelectorAll('li[data-task-id]').length;")) === 3, 20_000, 'three rows');
    for (const title of ['Water the plants', 'Call the bank', 'Sort the post']) await control(d, 'checkbox', `Complete “${title}”`);

    const today = toolValue(await client.request('tools/call', { name: 'list_tasks', arguments: { due: 'today' } })) as { count: number; tasks: { id: string; title: string }[] };
    expect(today.tasks.map((t) => t.title)).toEqual(['Call the bank', 'Water the plants', 'Sort the post']);
    const bank = today.tasks.find((t) => t.title === 'Call the bank');
    expect(toolValue(await client.request('tools/call', { name: 'complete_task', arguments: { id: bank?.id } }))).toMatchObject({ completed: { status: 'done' } });
    await gone(d, 'checkbox', 'Complete “Call the bank”');
    client.close();

    const wrongToken = await relay('cd'.repeat(32), '{"jsonrpc":"2.0","id":8,"method":"ping"}\n');
    expect(wrongToken.out).toBe('{"error":{"code":-32000,"message":"Quorvane didn\'t accept this token. Make a new one in Settings → AI agents."},"id":8,"jsonrpc":"2.0"}\n');

    // Straight to the endpoint, as clients that speak HTTP themselves do.
    const post = (token: string, body: unknown) =>
      fetch('http://127.0.0.1:27827/mcp', { method: 'POST', headers: { authorization: `Bearer ${token}`, 'content-type': 'application/json' }, body: JSON.stringify(body) });
    const refused = await post(READER.token, { jsonrpc: '2.0', id: 5, method: 'tools/call', params: { name: 'add_task', arguments: { title: 'Nope' } } });
    expect(toolValue((await refused.json()) as Record<string, unknown>)).toEqual({ refused: 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.' });
    const listed = await post(READER.token, { jsonrpc: '2.0', id: 6, method: 'tools/call', params: { name: 'search_tasks', arguments: { query: 'post' } } });
    expect(toolValue((await listed.json()) as Record<string, unknown>)).toMatchObject({ count: 1, tasks: [{ title: 'Sort the post' }] });
    expect((await post(READER.token, { jsonrpc: '2.0', method: 'notifications/initialized' })).status).toBe(202);
    expect((await post('00'.repeat(32), { jsonrpc: '2.0', id: 7, method: 'ping' })).status).toBe(401);

    // Agents switched off: the page closes the endpoint and the relay says so.
    await inPage(d, `localStorage.setItem('quorvane.mcp.on', '0'); return null;`);
    await d.navigate().refresh();
    await frameDrawn(d);
    await d.wait(async () => (await relay(WRITER.token, '{"jsonrpc":"2.0","id":9,"method":"ping"}\n')).out.includes("Quorvane isn't running, or AI agents are off in its Settings."), 20_000);
  }, 120_000);
});
