// Run with: npx vitest bench --run --project UTC bench/agentLoad.bench.ts
// Agents working on a big store: 50 clients at once, each adding a task and then listing and
// searching, through the page's agent server, on a store that saves to (fake) IndexedDB the way
// the program does (the changes handed to the writer, here a stand-in that copies each message
// as postMessage would and answers after a while) and keeps the file of unsaved work. Printed per
// store size and kind of access: the longest stretch the page's thread was held (the longest gap between turns of a
// timer that asks for every turn), the median and longest call, the adds per second, and how many
// saves and store changes the burst caused, and the heap in use after a full collection at rest
// (the store loaded, its views made, the agents set up) and after the burst's saves, with the
// highest heap in use seen during the burst, uncollected. `BENCH_PROFILE=<file>` writes a profile
// of the page's thread during the burst, `BENCH_ALLOC=<file>` a sampled profile of what it allocates
// and prints what each kind of call allocated, per call, and the functions that allocated most.
import 'fake-indexeddb/auto';
import { createHook } from 'node:async_hooks';
import { writeFileSync } from 'node:fs';
import { Session } from 'node:inspector/promises';
import { getHeapStatistics, setFlagsFromString } from 'node:v8';
import { runInNewContext } from 'node:vm';
import { createStore as createIdbStore } from 'idb-keyval';
import { bench, describe } from 'vitest';
import { agentsStore, handleMcpMessage, setAgentEnv, type AgentRecord } from '../web/agents';
import { addDays, lockedListIds, openTasks, todayStr } from '../web/model';
import { createVeskStore, idbPersistence, whenStoreHydrated, type SnapshotWorker, type VeskStore } from '../web/store';
import { savingOf } from '../web/store/createVeskStore';
import { wordIndexReady } from '../web/agents/wordIndex';

setFlagsFromString('--expose-gc');
const collect = runInNewContext('gc') as () => void;

/** The heap in use, in MB. */
const heapInUse = (): number => getHeapStatistics().used_heap_size / 1e6;

/** The heap in use after a full collection, in MB. */
function heapAtRest(): number {
  collect();
  return heapInUse();
}

const T0 = Date.UTC(2026, 2, 10, 12);
const AGENTS = 50;
const ROUNDS = Number(process.env.BENCH_ROUNDS ?? 6);
/**
 * The word each agent searches for, followed by its number: its own adds hold 'agent'; a word every
 * task holds ('number') has the search try the open tasks one by one, as an agent's own word comes to
 * once it has added more tasks than the word index keeps per word.
 */
const QUERY = process.env.BENCH_QUERY ?? 'agent';
const SIZES = (process.env.BENCH_TASKS ?? '0,100000').split(',').map(Number);
const ACCESS = (process.env.BENCH_ACCESS ?? 'full,limited').split(',') as Access[];

/** The writer worker's page side: postMessage copies what it is given; a write is answered later. */
function standInWriter(): SnapshotWorker {
  const listeners: ((event: { data: { seq: number } }) => void)[] = [];
  return {
    postMessage(message) {
      structuredClone(message);
      if (message.op === 'write') setTimeout(() => listeners.forEach((l) => l({ data: { seq: message.seq } })), 20);
    },
    addEventListener(type: string, listener: unknown) {
      if (type === 'message') listeners.push(listener as (event: { data: { seq: number } }) => void);
    },
  } as SnapshotWorker;
}

interface Loaded {
  readonly store: VeskStore;
  readonly saves: () => number;
  /** The list the agents limited to some lists may see besides the inbox. */
  readonly home: string | null;
}

/**
 * Who the agents are: with full access, or each limited to the inbox and one list while another
 * list has a passcode (their view is then the store's tasks through that gate, not its own index).
 */
type Access = 'full' | 'limited';

async function loaded(count: number, name: string, access: Access): Promise<Loaded> {
  let saves = 0;
  const persistence = idbPersistence({ db: createIdbStore(`load-${name}`, 'keyval'), worker: standInWriter });
  const counting = { ...persistence, saveState: (data: Parameters<NonNullable<typeof persistence.saveState>>[0]) => (saves++, persistence.saveState!(data)) };
  const store = createVeskStore({ persistence: counting, saveDelayMs: 250, now: () => Date.now() });
  await whenStoreHydrated(store);
  const today = todayStr(T0);
  const lists = access === 'limited' ? ['Home', 'Work', 'Diary'].map((n) => store.getState().addList(n).id) : [];
  if (lists[2]) store.getState().updateList(lists[2], { lock: { kind: 'app' } });
  if (count > 0) {
    store.getState().addTasks(
      Array.from({ length: count }, (_, i) => ({
        listId: lists.length > 0 && i % 4 !== 0 ? lists[i % 3]! : null,
        title: `Task number ${i} with a fairly ordinary title`,
        notes: i % 5 === 0 ? 'Some notes that say a little more about the task.' : '',
        due: i % 3 === 0 ? null : { date: addDays(today, (i % 60) - 30), time: null },
        priority: i % 4,
        tags: i % 7 === 0 ? ['work'] : [],
      })),
    );
  }
  await saved(store);
  // The program's views have put the tasks in order long before an agent asks, and the page makes
  // the agents' word index once agents are on: so does this.
  openTasks(store.getState());
  await wordIndexReady(() => store.getState().tasks);
  return { store, saves: () => saves, home: lists[0] ?? null };
}

/** Saves what is waiting and waits until it is stored. */
async function saved(store: VeskStore): Promise<void> {
  const saving = savingOf(store);
  saving?.flush();
  while (saving?.unsaved()) await new Promise((resolve) => setTimeout(resolve, 10));
}

const agent = (id: string, lists: string[] | null): AgentRecord => ({
  id,
  name: id,
  token: id.padStart(64, '0'),
  createdAt: T0,
  lastUsedAt: null,
  readOnly: false,
  lists,
  canDelete: false,
  canReadJournal: false,
});
const call = (name: string, args: object) => JSON.stringify({ jsonrpc: '2.0', id: 1, method: 'tools/call', params: { name, arguments: args } });

/**
 * Watches the page's thread: the longest task (a timer's, an immediate's or a message's callback
 * with the promise jobs it sets off). Node runs every due timer of a turn in one go, which a page
 * would run as tasks of their own, so the gaps between turns would overstate it.
 */
function watchTasks(): () => number {
  const tasks = new Set<number>();
  let depth = 0;
  let started = performance.now();
  let longest = 0;
  // A task's promise jobs run after its callback returns, so a task lasts until the next begins;
  // requests are handed in on every turn, so the loop never sits idle in between.
  const hook = createHook({
    init(id, type) {
      if (type === 'Timeout' || type === 'Immediate' || type === 'MESSAGEPORT') tasks.add(id);
    },
    before(id) {
      if (!tasks.has(id) || depth++ !== 0) return;
      const now = performance.now();
      longest = Math.max(longest, now - started);
      started = now;
    },
    after(id) {
      if (tasks.has(id)) depth--;
    },
    destroy(id) {
      tasks.delete(id);
    },
  }).enable();
  return () => (hook.disable(), longest);
}

/** Hands the requests in one per turn of the event loop, in the order they were asked. */
function oneRequestPerTurn(): { readonly next: () => Promise<void>; readonly stop: () => void } {
  const waiting: (() => void)[] = [];
  let on = true;
  const turn = () => {
    waiting.shift()?.();
    if (on) setImmediate(turn);
  };
  setImmediate(turn);
  return { next: () => new Promise<void>((resolve) => waiting.push(resolve)), stop: () => (on = false) };
}

/** A node of a sampled allocation profile. */
interface AllocNode {
  readonly callFrame: { readonly functionName: string; readonly url: string; readonly lineNumber: number };
  readonly selfSize: number;
  readonly children: readonly AllocNode[];
}

/**
 * The bytes a profile holds under each kind of call, by the tool function on its stack (an add's
 * store change is made for the gathered adds, under `makeGathered`; a search's steps in later
 * turns under `matchesInSteps`); the rest is 'other' (the messages' parsing and answers, saves,
 * this bench).
 */
const KIND_OF_FRAME: Readonly<Record<string, string>> = { addTask: 'add', makeGathered: 'add', listTasks: 'list', searchTasks: 'search', matchesInSteps: 'search' };

function allocatedByKind(node: AllocNode, kind = 'other', out = new Map<string, number>()): Map<string, number> {
  const here = KIND_OF_FRAME[node.callFrame.functionName] ?? kind;
  out.set(here, (out.get(here) ?? 0) + node.selfSize);
  for (const child of node.children) allocatedByKind(child, here, out);
  return out;
}

/** Bytes allocated by each function itself, by name and place. */
function allocatedByFunction(node: AllocNode, out = new Map<string, number>()): Map<string, number> {
  const { functionName, url, lineNumber } = node.callFrame;
  const name = `${functionName || '(anonymous)'} ${url.split('/').slice(-2).join('/')}:${lineNumber + 1}`;
  out.set(name, (out.get(name) ?? 0) + node.selfSize);
  for (const child of node.children) allocatedByFunction(child, out);
  return out;
}

function allocationSummary(head: AllocNode, calls: Readonly<Record<string, number>>): string {
  const kb = (bytes: number) => `${(bytes / 1e3).toFixed(0)} KB`;
  const byKind = allocatedByKind(head);
  const total = [...byKind.values()].reduce((a, b) => a + b, 0);
  const perCall = Object.entries(calls).map(([kind, n]) => `${kind} ${kb((byKind.get(kind) ?? 0) / n)}`);
  const top = [...allocatedByFunction(head)].sort((a, b) => b[1] - a[1]).slice(0, 12);
  return (
    `allocated ${(total / 1e6).toFixed(1)} MB; per call ${perCall.join(', ')}, other ${kb((byKind.get('other') ?? 0) / Object.values(calls).reduce((a, b) => a + b, 0))}; most by\n` +
    top.map(([name, bytes]) => `  ${(bytes / 1e6).toFixed(2)} MB ${name}`).join('\n')
  );
}

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] ?? 0;

async function burst(size: number, access: Access): Promise<void> {
  const { store, saves, home } = await loaded(size, `${size}-${access}`, access);
  agentsStore.setState({ on: true, agents: Array.from({ length: AGENTS }, (_, i) => agent(`a${i}`, home ? ['inbox', home] : null)) });
  setAgentEnv({ store, now: () => Date.now(), signedInUserId: () => null, inShell: () => false, isAppLocked: () => false, lockedListIds: () => lockedListIds(store.getState().lists) });
  let changes = 0;
  const stop = store.subscribe(() => changes++);
  const savesBefore = saves();
  const times: number[] = [];
  const turns = oneRequestPerTurn();
  const rest = heapAtRest();
  let highest = 0;
  const timed = async (id: string, body: string) => {
    await turns.next();
    const t = performance.now();
    await handleMcpMessage(id, body);
    times.push(performance.now() - t);
    highest = Math.max(highest, heapInUse());
  };
  let adds = 0;
  const reads = { list: 0, search: 0 };
  // Profiles are written of a burst on tasks only; one session takes both kinds.
  const cpuProfile = size > 0 ? process.env.BENCH_PROFILE : undefined;
  const allocProfile = size > 0 ? process.env.BENCH_ALLOC : undefined;
  const session = new Session();
  if (cpuProfile || allocProfile) session.connect();
  if (cpuProfile) {
    await session.post('Profiler.enable');
    await session.post('Profiler.start');
  }
  if (allocProfile) {
    await session.post('HeapProfiler.enable');
    await session.post('HeapProfiler.startSampling', { samplingInterval: 32768, includeObjectsCollectedByMajorGC: true, includeObjectsCollectedByMinorGC: true } as never);
  }
  const longest = watchTasks();
  const started = performance.now();
  await Promise.all(
    Array.from({ length: AGENTS }, async (_, i) => {
      for (let r = 0; r < ROUNDS; r++) {
        await timed(`a${i}`, call('add_task', { title: `From agent ${i}, round ${r}` }));
        adds++;
        await timed(`a${i}`, call(r % 2 === 0 ? 'list_tasks' : 'search_tasks', r % 2 === 0 ? { due: 'today', limit: 20 } : { query: `${QUERY} ${i}`, limit: 20 }));
        reads[r % 2 === 0 ? 'list' : 'search']++;
      }
    }),
  );
  const seconds = (performance.now() - started) / 1000;
  turns.stop();
  await saved(store);
  if (cpuProfile) writeFileSync(cpuProfile, JSON.stringify((await session.post('Profiler.stop')).profile));
  let allocated = '';
  if (allocProfile) {
    const { profile } = await session.post('HeapProfiler.stopSampling');
    writeFileSync(allocProfile, JSON.stringify(profile));
    allocated = `\n${allocationSummary(profile.head as AllocNode, { add: adds, ...reads })}`;
  }
  stop();
  const after = heapAtRest();
  console.log(
    `${size.toLocaleString('en')} tasks, ${access} access: longest task ${longest().toFixed(0)} ms, call median ${median(times).toFixed(1)} ms, longest ${Math.max(...times).toFixed(0)} ms, ` +
      `${(adds / seconds).toFixed(0)} adds/s, ${changes} store changes, ${saves() - savesBefore} saves for ${adds} adds; ` +
      `heap after a collection ${rest.toFixed(0)} MB at rest, ${after.toFixed(0)} MB after (${(after / rest).toFixed(2)}×), highest uncollected ${highest.toFixed(0)} MB (${(highest / rest).toFixed(2)}×)${allocated}`,
  );
}

describe('50 agents adding, listing and searching', () => {
  for (const access of ACCESS) {
    for (const size of SIZES) bench(`${size.toLocaleString('en')} tasks, ${access} access`, () => burst(size, access), { iterations: 1, warmupIterations: 0, time: 0, warmupTime: 0, throws: true });
  }
});
