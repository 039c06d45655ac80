// Sync against the stand-in on a loopback port, encryption included: a new device's first sync
// of 10,000 tasks, and an incremental sync of 100 changes (sent by one device, received by the
// other). Medians of BENCH_RUNS. The spacing the engine keeps between upload pages is the
// service's rule, not work, so the uploads here run with it cut to nothing and say so.
import { it } from 'vitest';
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { createDevApi, listen } from '../devapi';
import { createVeskStore } from '../web/store';
import type { VeskStore } from '../web/store';
import { ApiClient, SyncEngine, createCipher, memoryTokenStore } from '../web/sync';
import { median, timed, unpaced } from './runHelpers';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);
const TASKS = Number(process.env.BENCH_TASKS ?? 10_000);
const CHANGES = 100;
const KEY = new Uint8Array(32).fill(9);

async function device(origin: string, email: string): Promise<{ store: VeskStore; engine: SyncEngine }> {
  const store = createVeskStore();
  const client = new ApiClient({ baseUrl: `${origin}/`, tokens: memoryTokenStore(), xhr: null, onSignedOut: () => undefined });
  const { devCode } = await client.emailStart(email);
  await client.emailVerify(email, devCode!);
  const cipher = createCipher(KEY);
  const engine = new SyncEngine(store, client, { getCipher: () => cipher, backgroundPoll: false }, unpaced);
  engine.stopped = false;
  return { store, engine };
}

it('sync of 10,000 tasks and of 100 changes on loopback', async () => {
  const rows = { upload: [] as number[], first: [] as number[], send100: [] as number[], receive100: [] as number[] };
  for (let run = 0; run < RUNS; run++) {
    const service = await listen(createDevApi(), 0);
    try {
      const email = `bench${run}@example.com`;
      const a = await device(service.origin, email);
      a.store.getState().addTasks(
        Array.from({ length: TASKS }, (_, i) => ({
          title: `Task number ${i} with a fairly ordinary title`,
          notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
        })),
      );
      rows.upload.push(await timed(() => a.engine.syncNow()));
      if (a.store.getState().dirty.size !== 0) throw new Error('upload incomplete');
      const b = await device(service.origin, email);
      rows.first.push(await timed(() => b.engine.syncNow()));
      if (b.store.getState().tasks.size < TASKS) throw new Error(`first sync brought ${b.store.getState().tasks.size}`);
      const ids = [...a.store.getState().tasks.keys()].slice(0, CHANGES);
      for (const id of ids) a.store.getState().updateTask(id, { title: `changed ${run} ${id}` });
      rows.send100.push(await timed(() => a.engine.syncNow()));
      rows.receive100.push(await timed(() => b.engine.syncNow()));
      if (b.store.getState().tasks.get(ids[0]!)?.title !== `changed ${run} ${ids[0]}`) throw new Error('change missing');
    } finally {
      await service.close();
    }
  }
  const figures = Object.fromEntries(Object.entries(rows).map(([k, v]) => [k, Math.round(median(v))]));
  const out = { tasks: TASKS, changes: CHANGES, runs: RUNS, medianMs: figures };
  console.log(JSON.stringify(out));
  mkdirSync(resolve('bench/results'), { recursive: true });
  writeFileSync(resolve('bench/results/sync.json'), JSON.stringify(out, null, 2));
}, 600_000);
