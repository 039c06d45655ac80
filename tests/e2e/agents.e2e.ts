// e2e: fixed ports (the agents endpoint 27827, the stand-in service 8787): never beside another such file.
import { spawn } from 'node:child_process';
import { createServer, request, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { fileURLToPath } from 'node:url';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StdioClientTransport } from '@modelcontextprotocol/sdk/client/stdio.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import type { Transport } from '@modelcontextprotocol/sdk/shared/transport.js';
import type { WebDriver } from 'selenium-webdriver';
import { describe, expect, it } from 'vitest';
import { control, frameDrawn, gone } from './find';
import { EXE, freshHome, inPage, useProgram } from './harness';
import { PATIENCE } from './patience';

const programs = useProgram();
const ENDPOINT = 'http://127.0.0.1:27827/mcp';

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

const WRITER = { id: 'writer-agent', name: 'Writer', token: '1f'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };
const READER = { ...WRITER, id: 'reader-agent', name: 'Reader', token: '2e'.repeat(32), readOnly: true };

/** The agent's way in: the relay the program starts for assistants, or the endpoint over HTTP. */
const overStdio = (token: string): Transport => new StdioClientTransport({ command: EXE, args: ['--mcp', '--token', token], env: process.env as Record<string, string>, stderr: 'inherit' });
const overHttp = (token: string): Transport => new StreamableHTTPClientTransport(new URL(ENDPOINT), { requestInit: { headers: { authorization: `Bearer ${token}` } } });

async function connected(transport: Transport): Promise<Client> {
  const client = new Client({ name: 'e2e', version: '1' });
  await client.connect(transport);
  return client;
}

/** A tool's value as the protocol's client hands it over; a refusal as { refused: text }. */
async function call(client: Client, name: string, args: Record<string, unknown>): Promise<unknown> {
  const result = await client.callTool({ name, arguments: args });
  const content = result.content as { type: string; text: string }[];
  return result.isError ? { refused: content[0]?.text } : result.structuredContent;
}

/** Agents as the settings keep them; the page reads them when it starts and opens the endpoint. */
async function agentsOn(d: WebDriver, on: boolean): Promise<void> {
  await inPage(d, `localStorage.setItem('quorvane.mcp.on', '${on ? 1 : 0}'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([WRITER, READER]))}); return null;`);
  await d.navigate().refresh();
  await frameDrawn(d);
}

/**
 * What an assistant does with its client: it starts, lists the tools and the prompt, adds three
 * tasks in one call, lists today's and completes one; the window shows each change.
 */
async function planTheDay(d: WebDriver, client: Client, titles: readonly [string, string, string]): Promise<void> {
  expect(client.getServerVersion()).toMatchObject({ name: 'Quorvane' });
  expect((await client.listTools()).tools.map((t) => t.name)).toContain('add_task');
  expect((await client.listPrompts()).prompts.map((p) => p.name)).toEqual(['work_through_list']);

  const added = await call(client, 'add_task', { tasks: [{ text: `${titles[0]} today` }, { text: `${titles[1]} today !high` }, { text: `${titles[2]} today #home` }] });
  expect(added, JSON.stringify(added)).toMatchObject({ added: titles.map((title) => ({ title })) });
  for (const title of titles) await control(d, 'checkbox', `Complete “${title}”`);

  const today = (await call(client, 'list_tasks', { due: 'today' })) as { tasks: { id: string; title: string }[] };
  expect(today.tasks.map((t) => t.title)).toEqual(expect.arrayContaining([...titles]));
  // The high-priority task comes first among them.
  expect(today.tasks.filter((t) => titles.includes(t.title)).map((t) => t.title)[0]).toBe(titles[1]);
  const high = today.tasks.find((t) => t.title === titles[1]);
  expect(await call(client, 'complete_task', { id: high?.id })).toMatchObject({ completed: { status: 'done' } });
  await gone(d, 'checkbox', `Complete “${titles[1]}”`);
}

/**
 * The conformance suite adds no token of its own: this forwarder puts the agent's token on each
 * request and passes everything else (the Host and Origin headers included) as it came.
 */
function tokenForwarder(token: string): Promise<Server> {
  const server = createServer((req, res) => {
    const upstream = request(ENDPOINT, { method: req.method, headers: { ...req.headers, authorization: `Bearer ${token}` } }, (answer) => {
      res.writeHead(answer.statusCode ?? 502, answer.headers);
      answer.pipe(res);
    });
    upstream.on('error', () => res.writeHead(502).end());
    req.pipe(upstream);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

/** Runs a program to its end (the forwarder serves it meanwhile, in this process). */
function run(file: string, args: string[]): Promise<{ code: number | null; out: string }> {
  return new Promise((resolve) => {
    const child = spawn(file, args, { stdio: ['ignore', 'pipe', 'pipe'], timeout: 60_000 });
    let out = '';
    child.stdout.on('data', (b: Buffer) => (out += b.toString('utf8')));
    child.stderr.on('data', (b: Buffer) => (out += b.toString('utf8')));
    child.on('close', (code) => resolve({ code, out }));
  });
}

const CONFORMANCE = fileURLToPath(new URL('../../node_modules/.bin/conformance', import.meta.url));
const BASELINE = fileURLToPath(new URL('./mcpConformance.baseline.yaml', import.meta.url));

describe('the page answers agents', () => {
  it("serves the protocol's own client through the relay and over HTTP; the window shows its changes", async () => {
    const program = await programs.start(freshHome());
    const d = program.driver;
    await frameDrawn(d);
    await agentsOn(d, true);

    // The relay may start before the page has opened the endpoint: the client tries again.
    let stdio: Client | undefined;
    await d.wait(async () => {
      stdio = await connected(overStdio(WRITER.token)).catch(() => undefined);
      return stdio !== undefined;
    }, PATIENCE);
    await planTheDay(d, stdio!, ['Water the plants', 'Call the bank', 'Sort the post']);
    await stdio!.close();

    const http = await connected(overHttp(WRITER.token));
    await planTheDay(d, http, ['Book the tickets', 'Pay the rent', 'Fix the shelf']);
    await http.close();

    const reader = await connected(overHttp(READER.token));
    expect(await call(reader, 'add_task', { title: 'Nope' })).toEqual({ refused: 'This agent can only read. The person can let it make changes in Quorvane: Settings → AI agents.' });
    expect(await call(reader, 'search_tasks', { query: 'post' })).toMatchObject({ count: 1, tasks: [{ title: 'Sort the post' }] });
    await reader.close();

    await expect(connected(overHttp('00'.repeat(32)))).rejects.toMatchObject({ code: 401 });
    const wrongToken = await relay('cd'.repeat(32), '{"jsonrpc":"2.0","id":8,"method":"ping"}\n');
    expect(wrongToken.out).toBe('{"error":{"code":-32000,"message":"Quorvane didn\'t accept this token. Make a new one in Settings → AI agents."},"id":8,"jsonrpc":"2.0"}\n');

    // The protocol's conformance suite against the real endpoint, scenario by scenario; what the
    // endpoint refuses on purpose is in the baseline with its reason.
    const forwarder = await tokenForwarder(WRITER.token);
    const url = `http://127.0.0.1:${(forwarder.address() as AddressInfo).port}/mcp`;
    try {
      for (const scenario of ['server-initialize', 'ping', 'tools-list', 'prompts-list', 'dns-rebinding-protection']) {
        const suite = await run(CONFORMANCE, ['server', '--url', url, '--scenario', scenario, '--expected-failures', BASELINE]);
        expect(suite.code, `${scenario}:\n${suite.out}`).toBe(0);
      }
    } finally {
      forwarder.close();
    }

    // Agents switched off: the page closes the endpoint and the relay says so. Until the reloaded
    // page has closed it, the page refuses; a request handed over in the moment the old page went
    // and the new one was not yet listening waits out the endpoint's 30 seconds.
    await agentsOn(d, false);
    await d.wait(async () => (await relay(WRITER.token, '{"jsonrpc":"2.0","id":9,"method":"ping"}\n')).out.includes("Quorvane isn't running, or AI agents are off in its Settings."), PATIENCE);
  }, 180_000);
});
