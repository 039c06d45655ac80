// e2e: fixed ports (the agents endpoint 27827): never beside another such file.
// Saving on the real program while WebKit's network process dies again and again. WebKit ends the
// WebDriver session with that process, so the tasks come in through the agents endpoint, which the
// page answers again after each of its reloads, and the test reads the database file beside the
// running program.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import { describe, expect, it } from 'vitest';
import { freshPlainHome, inPage, useProgram, type Program } from './harness';
import { databaseFile, kill9, liveTitles, madeAt, opened, processes, sleep, storedInFile, waitFor } from './processKit';

const programs = useProgram();
const ENDPOINT = 'http://127.0.0.1:27827/mcp';
const WRITER = { id: 'writer-agent', name: 'Writer', token: '3c'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };

/** A list only on this device: the agent's allowance of changes that sync does not count it. */
const LIST = 'Scratch';

/** Agents on, with one that may add tasks; the page opens the endpoint when it starts. */
async function withWriterAgent(p: Program): Promise<void> {
  await inPage(p.driver, `localStorage.setItem('quorvane.mcp.on', '1'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([WRITER]))}); return null;`);
  await p.driver.navigate().refresh();
  await opened(p);
  await inPage(p.driver, `window.__quorvaneAutomation.store.getState().addList('${LIST}', '#64748b', { deviceOnly: true }); return null;`);
}

function withinMs<T>(ms: number, work: Promise<T>): Promise<T> {
  return Promise.race([work, sleep(ms).then(() => Promise.reject(new Error(`no answer within ${ms} ms`)))]);
}

/**
 * Adds tasks "q<run>-<n>-<ms>" through the agents endpoint, `perCall` in each call, a call every
 * `every` ms until `done` says so. A page that is reloading answers late or not at all: the client
 * connects again and goes on. Resolves with the titles the page acknowledged.
 */
async function addThroughAgent(run: number, every: number, perCall: number, done: (acknowledged: number) => boolean): Promise<string[]> {
  const acknowledged: string[] = [];
  let client: Client | null = null;
  for (let n = 0; !done(acknowledged.length); n += perCall) {
    const titles = Array.from({ length: perCall }, (_, i) => `q${run}-${n + i}-${Date.now()}`);
    try {
      if (!client) {
        const fresh = new Client({ name: 'e2e', version: '1' });
        await withinMs(5_000, fresh.connect(new StreamableHTTPClientTransport(new URL(ENDPOINT), { requestInit: { headers: { authorization: `Bearer ${WRITER.token}` } } })));
        client = fresh;
      }
      const result = await withinMs(5_000, client.callTool({ name: 'add_task', arguments: { tasks: titles.map((text) => ({ text, list: LIST })) } }));
      if (!result.isError) acknowledged.push(...titles);
    } catch {
      void client?.close().catch(() => undefined);
      client = null;
    }
    await sleep(every);
  }
  await client?.close().catch(() => undefined);
  return acknowledged;
}

/** Ends the program once the file holds every acknowledged task, starts it again and reads its tasks. */
async function restartedTitles(p: Program, env: Record<string, string>, file: string, acknowledged: string[]): Promise<Set<string>> {
  await waitFor(
    () => {
      const stored = new Set(storedInFile(file));
      return acknowledged.every((t) => stored.has(t));
    },
    'saving gave up: acknowledged tasks never reached the file',
    60_000,
  );
  kill9(processes(p, 'program'));
  await p.stop();
  const again = await programs.start(env);
  await opened(again);
  return new Set(await liveTitles(again));
}

describe('saving while the network process dies again and again', () => {
  it('saves after each of three deaths within a minute, and every acknowledged task is there after a restart', async () => {
    const env = freshPlainHome();
    const program = await programs.start(env);
    await opened(program);
    await withWriterAgent(program);
    const file = databaseFile(env.HOME!);
    let stop = false;
    const adding = addThroughAgent(900, 100, 1, () => stop);
    const start = Date.now();
    for (const at of [8_000, 26_000, 44_000]) {
      await sleep(Math.max(0, start + at - Date.now()));
      const diedAt = Date.now();
      kill9(processes(program, 'network'));
      // Saving came back: a task made after this death reaches the file.
      await waitFor(() => storedInFile(file).some((t) => madeAt(t) > diedAt + 50), `nothing saved after the death at ${at} ms`, 30_000);
    }
    stop = true;
    const acknowledged = await adding;
    const live = await restartedTitles(program, env, file, acknowledged);
    expect(acknowledged.filter((t) => !live.has(t))).toEqual([]);
  }, 240_000);
});
