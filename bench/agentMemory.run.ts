// e2e: fixed ports (the agents endpoint 27827): run in a network namespace of its own.
// The memory of the real program's web process with a large sealed store, at rest and while 50
// agent clients add and read without pause and WebKit's network process is killed every few
// seconds (each death loses the page its database and has it loaded again with its unsaved state).
// Printed: the web process's resident memory at rest (the program started afresh over the stored
// tasks and left alone for a while), then for agents alone and for agents with
// the deaths, its median and highest under load and once the load has stopped and the page has
// settled, each as a ratio to the memory at rest.
import { readFileSync } from 'node:fs';
import { Client } from '@modelcontextprotocol/sdk/client/index.js';
import { StreamableHTTPClientTransport } from '@modelcontextprotocol/sdk/client/streamableHttp.js';
import { it } from 'vitest';
import { inPage, startProgram, type Program } from '../tests/e2e/harness';
import { kill9, opened, processes, sleep } from '../tests/e2e/processKit';
import { keepResult, median } from './runHelpers';
import { programWithSealedTasks } from './seededProgram';

const TASKS = Number(process.env.BENCH_TASKS ?? 100_000);
const AGENTS = Number(process.env.BENCH_AGENTS ?? 50);
const LOAD_S = Number(process.env.BENCH_SECONDS ?? 90);
/** How long the page is left alone before memory is read at rest, and after each load. */
const SETTLE_S = Number(process.env.BENCH_SETTLE_SECONDS ?? 60);
const KILL_EVERY_MS = Number(process.env.BENCH_KILL_EVERY_MS ?? 5_000);
/** `agents` runs the agents alone and leaves out the phase with the network process's deaths. */
const PHASES = process.env.BENCH_PHASES ?? 'agents,deaths';
const LIST = 'Scratch';
const ENDPOINT = 'http://127.0.0.1:27827/mcp';
const AGENT = { id: 'load-agent', name: 'Load', token: '5d'.repeat(32), createdAt: 0, lastUsedAt: null, readOnly: false, lists: null, canDelete: false, canReadJournal: false };

/** Resident memory of the largest web process (the main window's), in MiB. */
function webRssMiB(p: Program): number {
  let largest = 0;
  for (const pid of processes(p, 'web')) {
    try {
      largest = Math.max(largest, Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0));
    } catch {
      // gone meanwhile
    }
  }
  return largest / 1024;
}

/** Samples the web process's memory once a second for `seconds`. */
async function sampled(p: Program, seconds: number): Promise<number[]> {
  const out: number[] = [];
  for (let s = 0; s < seconds; s++) {
    out.push(webRssMiB(p));
    await sleep(1000);
  }
  return out;
}

/** One agent client adding a task and then reading a page of tasks, over and over, until `done`. */
async function agentClient(n: number, done: () => boolean, counts: { adds: number; reads: number; failures: number }): Promise<void> {
  let client: Client | null = null;
  for (let round = 0; !done(); round++) {
    try {
      if (!client) {
        const fresh = new Client({ name: `load-${n}`, version: '1' });
        await fresh.connect(new StreamableHTTPClientTransport(new URL(ENDPOINT), { requestInit: { headers: { authorization: `Bearer ${AGENT.token}` } } }));
        client = fresh;
      }
      const added = await client.callTool({ name: 'add_task', arguments: { tasks: [{ text: `Agent ${n} round ${round}`, list: LIST }] } });
      if (!added.isError) counts.adds++;
      const read = await client.callTool({ name: round % 2 ? 'search_tasks' : 'list_tasks', arguments: round % 2 ? { query: `agent ${n}`, limit: 20 } : { due: 'today', limit: 20 } });
      if (!read.isError) counts.reads++;
    } catch {
      counts.failures++;
      void client?.close().catch(() => undefined);
      client = null;
      await sleep(200);
    }
  }
  await client?.close().catch(() => undefined);
}

const mib = (x: number) => `${x.toFixed(0)} MiB`;

it('web process memory under agent load and network-process deaths', { timeout: 1_800_000 }, async () => {
  const seeded = await programWithSealedTasks(TASKS);
  try {
    await opened(seeded);
    await inPage(seeded.driver, `localStorage.setItem('quorvane.mcp.on', '1'); localStorage.setItem('quorvane.mcp.agents', ${JSON.stringify(JSON.stringify([AGENT]))}); return null;`);
    // Tasks in a list only on this device are not counted against an agent's allowance of changes.
    await inPage(seeded.driver, `window.__quorvaneAutomation.store.getState().addList('${LIST}', '#64748b', { deviceOnly: true }); return null;`);
    if (!(await inPage<boolean>(seeded.driver, 'return window.__quorvaneAutomation.saveBeforeLeaving(600000);'))) throw new Error('the list was not saved');
  } finally {
    await seeded.stop();
  }
  // Started afresh over the stored tasks: what putting them in cost the web process is gone.
  const p = await startProgram(seeded.env);
  try {
    await opened(p);
    // At rest: the start's work, the first saves and the collections after them are over.
    await sleep(SETTLE_S * 1000);
    const rest = median(await sampled(p, 15));
    const ratio = (x: number) => Number((x / rest).toFixed(2));
    const phases = [];
    const wanted = PHASES.split(',');
    for (const [name, kills] of [
      ['agents', false],
      ['agents and network-process deaths', true],
    ] as const) {
      if (!wanted.includes(kills ? 'deaths' : 'agents')) continue;
      const counts = { adds: 0, reads: 0, failures: 0 };
      let stop = false;
      const clients = Array.from({ length: AGENTS }, (_, n) => agentClient(n, () => stop, counts));
      const killing = (async () => {
        while (kills && !stop) {
          await sleep(KILL_EVERY_MS);
          if (!stop) kill9(processes(p, 'network'));
        }
      })();
      const load = await sampled(p, LOAD_S);
      stop = true;
      await Promise.all([...clients, killing]);
      await sleep(SETTLE_S * 1000);
      const after = median(await sampled(p, 15));
      const phase = { name, ...counts, medianMiB: Math.round(median(load)), highestMiB: Math.round(Math.max(...load)), afterMiB: Math.round(after), samples: load.map(Math.round) };
      phases.push(phase);
      console.log(
        `${TASKS.toLocaleString('en')} sealed tasks, ${AGENTS} agents for ${LOAD_S} s${kills ? `, the network process killed every ${KILL_EVERY_MS / 1000} s` : ''}: ` +
          `web process at rest ${mib(rest)}, under load median ${mib(median(load))} (${ratio(median(load))}×), highest ${mib(Math.max(...load))} (${ratio(Math.max(...load))}×), ` +
          `${SETTLE_S} s after ${mib(after)} (${ratio(after)}×); ${counts.adds} adds, ${counts.reads} reads, ${counts.failures} failed calls`,
      );
    }
    keepResult('agentMemory.json', { tasks: TASKS, agents: AGENTS, loadSeconds: LOAD_S, killEveryMs: KILL_EVERY_MS, restMiB: Math.round(rest), phases });
  } finally {
    await p.stop().catch(() => undefined);
  }
});
