// Tasks added to the running program through its agents endpoint, for the tests where WebKit's
// helpers die: WebDriver's session ends with the network process, the endpoint comes back with
// each reload of the page.
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import { inPage, type Program, type Programs } from './harness';
import { kill9, liveTitles, opened, processes, sleep, storedInFile, waitFor } from './processKit';

const ENDPOINT = 'http://127.0.0.1:27827/mcp';
const WRITER = { id: 'writer-agent', name: 'Writer', token: '3c'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };

/** A list only on this device: the agent's allowance of changes that sync does not count it. */
export const LIST = 'Scratch';

/** Agents on, with one that may add tasks; the page opens the endpoint when it starts. */
export async function withWriterAgent(p: Program): Promise<void> {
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
 * connects again and goes on. Resolves with the titles the page acknowledged; `acked` hears of
 * them as they are.
 */
export async function addThroughAgent(run: number, every: number, perCall: number, done: (acknowledged: number) => boolean, acked?: (titles: string[]) => void): Promise<string[]> {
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
      if (!result.isError) {
        acknowledged.push(...titles);
        acked?.(titles);
      }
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
export async function restartedTitles(programs: Programs, p: Program, env: Record<string, string>, file: string, acknowledged: string[]): Promise<Set<string>> {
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
