// Cold start to the first rendered frame and resident memory of every process, for the program
// and for the MiniBrowser of the same WebKitGTK loading the same built main page. Both are
// started the same way (WebKit's WebDriver), so its overhead cancels out in the ratios.
import { readFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import { extname, join, resolve } from 'node:path';
import { it } from 'vitest';
import { busWithKeyring, freshHome, inPage, startProgram, treePss, type KeyringBus, type Program } from '../tests/e2e/harness';
import { keepResult } from './runHelpers';

const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const RUNS = Number(process.env.BENCH_RUNS ?? 5);
const DIST = resolve(import.meta.dirname, '../web/dist');
const TYPES: Record<string, string> = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

function serveDist(): Promise<{ server: Server; url: string }> {
  const server = createServer((req, res) => {
    const path = (req.url ?? '/').split('?')[0]!;
    try {
      const body = readFileSync(join(DIST, path === '/' ? 'index.html' : path));
      res.writeHead(200, { 'Content-Type': TYPES[extname(path)] ?? 'application/octet-stream' });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ok) =>
    server.listen(0, '127.0.0.1', () => {
      const a = server.address();
      ok({ server, url: `http://127.0.0.1:${typeof a === 'object' && a ? a.port : 0}/index.html` });
    }),
  );
}

async function rendered(p: Program): Promise<void> {
  await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.getElementById("root").childElementCount;')) > 0, 30_000, 'no first frame', 20);
}

async function measure(bus: KeyringBus, binary: string | undefined, url?: string): Promise<{ ms: number; pssKiB: number }> {
  const started = performance.now();
  const p = await startProgram({ ...freshHome(), DBUS_SESSION_BUS_ADDRESS: bus.address }, [], binary);
  try {
    if (url) await p.driver.get(url);
    await rendered(p);
    const ms = performance.now() - started;
    await new Promise((r) => setTimeout(r, 2000)); // let the processes settle
    return { ms, pssKiB: treePss(p.serverPid) };
  } finally {
    await p.stop();
  }
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it('start-up and memory against MiniBrowser', { timeout: 600_000 }, async () => {
  const { server, url } = await serveDist();
  // The program asks the keychain for its at-rest key as it starts: on a bus of its own with an
  // unlocked keyring the answer comes at once, where a keyring started on demand would wait for
  // ever on its "new keyring" prompt.
  const bus = await busWithKeyring();
  const ours: { ms: number; pssKiB: number }[] = [];
  const mini: { ms: number; pssKiB: number }[] = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      ours.push(await measure(bus, undefined));
      mini.push(await measure(bus, MINIBROWSER, url));
    }
  } finally {
    server.close();
    bus.stop();
  }
  const result = {
    runs: RUNS,
    startRatio: median(ours.map((r) => r.ms)) / median(mini.map((r) => r.ms)),
    memoryRatio: median(ours.map((r) => r.pssKiB)) / median(mini.map((r) => r.pssKiB)),
    ours: { medianMs: median(ours.map((r) => r.ms)), medianPssKiB: median(ours.map((r) => r.pssKiB)) },
    miniBrowser: { medianMs: median(mini.map((r) => r.ms)), medianPssKiB: median(mini.map((r) => r.pssKiB)) },
  };
  keepResult('startup.json', result);
  console.log(JSON.stringify(result, null, 2));
});
