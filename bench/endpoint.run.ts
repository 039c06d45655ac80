// The agents endpoint of the real program with its page answering at once: requests per second
// and latency for 1 and 50 keep-alive clients, and the memory an idle connection costs.
import { readFileSync } from 'node:fs';
import { Socket, connect } from 'node:net';
import { it } from 'vitest';
import { descendants, freshHome, inPage, startProgram } from '../tests/e2e/harness';
import { keepResult } from './runHelpers';

const PORT = 27827;
const TOKEN = 'ab'.repeat(32);
const BODY = '{"jsonrpc":"2.0","id":1,"method":"ping"}';
const REQUEST = `POST /mcp HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer ${TOKEN}\r\n` + `Content-Type: application/json\r\nContent-Length: ${BODY.length}\r\n\r\n${BODY}`;
const PER_CLIENT = Number(process.env.BENCH_REQUESTS ?? 400);
/** Idle connections opened at once: below the endpoint's cap of 256, which makes room by closing the oldest. */
const IDLE = 200;

/** One keep-alive client sending `count` requests one after another; the latency of each, in ms. */
function client(count: number): Promise<number[]> {
  return new Promise((done, fail) => {
    const socket = connect(PORT, '127.0.0.1');
    const times: number[] = [];
    let started = 0;
    let buffer = '';
    const send = () => {
      started = performance.now();
      socket.write(REQUEST);
    };
    socket.on('connect', send);
    socket.on('error', fail);
    socket.on('data', (chunk: Buffer) => {
      buffer += chunk.toString('latin1');
      const head = buffer.indexOf('\r\n\r\n');
      if (head < 0) return;
      const length = Number(/content-length:\s*(\d+)/i.exec(buffer.slice(0, head))?.[1] ?? 0);
      if (buffer.length < head + 4 + length) return;
      buffer = buffer.slice(head + 4 + length);
      times.push(performance.now() - started);
      if (times.length === count) {
        socket.end();
        done(times);
      } else send();
    });
  });
}

const percentile = (xs: number[], p: number) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) * p)]!;

function rssKiB(pids: number[]): number {
  let total = 0;
  for (const pid of pids) {
    try {
      total += Number(/^VmRSS:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0);
    } catch {
      // gone meanwhile
    }
  }
  return total;
}

async function run(clients: number) {
  const started = performance.now();
  const all = (await Promise.all(Array.from({ length: clients }, () => client(PER_CLIENT)))).flat();
  const seconds = (performance.now() - started) / 1000;
  return { clients, requests: all.length, perSecond: Math.round(all.length / seconds), p50Ms: percentile(all, 0.5), p99Ms: percentile(all, 0.99) };
}

it('endpoint throughput, latency and idle connections', { timeout: 300_000 }, async () => {
  const program = await startProgram(freshHome());
  try {
    const d = program.driver;
    // The page turns the endpoint off as its own settings say (no agents) once its data is in:
    // the benchmark's endpoint is set after that, or its clients meet a closed port midway.
    await d.wait(async () => (await inPage<boolean>(d, 'return !!window.__quorvaneAutomation?.store.getState().hydrated;')) === true, 30_000);
    await new Promise((r) => setTimeout(r, 2000));
    await inPage(
      d,
      `
      window.__QUORVANE__.listen('mcp:request', ({ rid, body }) => {
        window.__QUORVANE__.invoke('mcp_reply', { rid, body });
      });
      return window.__QUORVANE__.invoke('mcp_set', { on: true, agents: [{ id: 'bench', token: '${TOKEN}' }] });`,
    );
    await run(1); // warm-up
    const one = await run(1);
    const fifty = await run(50);

    // The UI process holds the connections; its own memory is what an idle one costs.
    const ui = descendants(program.serverPid).slice(0, 1);
    const before = rssKiB(ui);
    const idle: Socket[] = [];
    // A connection the endpoint closes meanwhile must not end the run: its reset is only a smaller count.
    for (let i = 0; i < IDLE; i++) idle.push(connect(PORT, '127.0.0.1').on('error', () => undefined));
    await new Promise((r) => setTimeout(r, 2000));
    const perIdleBytes = Math.round(((rssKiB(ui) - before) * 1024) / IDLE);
    for (const s of idle) s.destroy();

    const result = { one, fifty, idleConnections: IDLE, bytesPerIdleConnection: perIdleBytes };
    keepResult('endpoint.json', result);
    console.log(JSON.stringify(result, null, 2));
  } finally {
    await program.stop();
  }
});
