// Devices editing one account through a service that drops, repeats, refuses and cuts requests:
// whatever the schedule, they must end up agreeing, with every edit kept and no delete undone.
// SYNC_SEED=n replays one schedule; SYNC_SEEDS=n runs that many.
import { describe, expect, it } from 'vitest';
import { seededRandom } from '../tests/kit/random';
import type { Recurrence } from '../web/model';
import type { Device, Transport, World } from './syncDevices';
import { addDevice, settle, syncOnce, world } from './syncDevices';

const DAILY: Recurrence = { freq: 'daily', interval: 1 };
const FAULTS = ['drop', 'duplicate', '5xx', '429', 'timeout', 'cut'] as const;

function faulty(rng: () => number, on: { faults: boolean }, log: string[]): (next: Transport) => Transport {
  return (next) => async (url, init) => {
    if (!on.faults || rng() >= 0.35) return next(url, init);
    const fault = FAULTS[Math.floor(rng() * FAULTS.length)]!;
    log.push(fault);
    switch (fault) {
      case 'drop':
        throw new TypeError('connection refused');
      case 'duplicate':
        await next(url, init);
        return next(url, init);
      case '5xx':
        return new Response(JSON.stringify({ error: 'unavailable', message: 'Try later' }), { status: 503 });
      case '429':
        return new Response(JSON.stringify({ error: 'slow_down', message: 'Slow down' }), {
          status: 429,
          headers: { 'retry-after': '2' },
        });
      case 'timeout':
        throw new DOMException('The operation timed out.', 'TimeoutError');
      case 'cut':
        // The service stored the batch; its answer never arrives.
        await next(url, init);
        throw new TypeError('connection reset');
    }
  };
}

interface Expect {
  title: Map<string, string>;
  notes: Map<string, string>;
  deleted: Set<string>;
}

function liveTasks(d: Device): string[] {
  return [...d.store.getState().tasks.values()]
    .filter((t) => !t.deleted && t.status === 'open')
    .map((t) => t.id)
    .sort();
}

function check(w: World, want: Expect): string | null {
  for (const [i, d] of w.devices.entries()) {
    const tasks = d.store.getState().tasks;
    for (const [id, title] of want.title) if (tasks.get(id)?.title !== title) return `device ${i} lost title of ${id}: ${tasks.get(id)?.title} ≠ ${title}`;
    for (const [id, notes] of want.notes) if (tasks.get(id)?.notes !== notes) return `device ${i} lost notes of ${id}`;
    for (const id of want.deleted) if (tasks.get(id) && !tasks.get(id)!.deleted) return `device ${i} brought back ${id}`;
  }
  return null;
}

/** One schedule; answers what went wrong, or null. */
async function scenario(seed: number): Promise<string | null> {
  const rng = seededRandom(seed);
  const pick = <T>(items: readonly T[]): T | undefined => items[Math.floor(rng() * items.length)];
  const on = { faults: false };
  const faults: string[] = [];
  const w = world(faulty(rng, on, faults));
  const count = seed % 3 === 0 ? 3 : 2;
  for (let i = 0; i < count; i++) await addDevice(w);
  const [first, second] = w.devices as [Device, Device];
  const s = first.store.getState();
  for (const title of ['a', 'b', 'c']) s.addTask({ title });
  s.addTask({ title: 'daily', due: { date: '2026-03-10', time: null }, recurrence: DAILY });
  if ((await settle(w)) < 0) return 'the first download did not settle';
  on.faults = true;
  const want: Expect = { title: new Map(), notes: new Map(), deleted: new Set() };
  for (let step = 0; step < 12; step++) {
    const d = pick(w.devices)!;
    const op = pick(['title', 'notes', 'add', 'delete', 'complete', 'sync', 'sync', 'offline'] as const)!;
    const target = pick(liveTasks(d));
    const st = d.store.getState();
    // Titles are only edited on the first device and notes only on the second, so each has one
    // author whose last word must survive every merge.
    if (op === 'title' && target) {
      const text = `title ${seed}.${step}`;
      first.store.getState().updateTask(target, { title: text });
      if (first.store.getState().tasks.get(target)?.title === text) want.title.set(target, text);
    } else if (op === 'notes' && target) {
      const text = `notes ${seed}.${step}`;
      second.store.getState().updateTask(target, { notes: text });
      if (second.store.getState().tasks.get(target)?.notes === text) want.notes.set(target, text);
    } else if (op === 'add') st.addTask({ title: `new ${seed}.${step}` });
    else if (op === 'delete' && target) {
      st.deleteTask(target, { bin: false });
      want.deleted.add(target);
    } else if (op === 'complete' && target) st.completeTask(target);
    else if (op === 'sync') await syncOnce(d);
    else if (op === 'offline') d.online = !d.online;
  }
  on.faults = false;
  for (const d of w.devices) d.online = true;
  if ((await settle(w, 8)) < 0) return `no convergence (faults: ${faults.join(', ')})`;
  const wrong = check(w, want);
  return wrong && `${wrong} (faults: ${faults.join(', ')})`;
}

describe('a seeded fault schedule', () => {
  const only = process.env.SYNC_SEED;
  const seeds = only ? [Number(only)] : Array.from({ length: Number(process.env.SYNC_SEEDS ?? 1000) }, (_, i) => i + 1);

  it(`converges with nothing lost or resurrected over ${seeds.length} seeds`, async () => {
    const failures: string[] = [];
    let faulted = 0;
    for (const seed of seeds) {
      const wrong = await scenario(seed);
      if (wrong) failures.push(`seed ${seed}: ${wrong} — replay with SYNC_SEED=${seed}`);
      else faulted++;
      if (failures.length >= 5) break;
    }
    expect(failures).toEqual([]);
    expect(faulted).toBe(seeds.length);
  }, 600_000);
});
