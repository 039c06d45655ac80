import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import type { ReadImport } from './chosenFiles';
import { readFilesOffPage, type ReadPort, type StartReadWorker } from './readOffPage';
import { answerReadRequest, joinReplies, readMerged, repliesOf, TASKS_PER_PIECE, type ReadReply, type ReadRequest } from './readRequests';

const NOW = Date.UTC(2026, 2, 1, 12);
const FIXTURES = join(process.cwd(), 'web/import/fixtures');
const fileOf = (name: string, bytes: Uint8Array<ArrayBuffer> | string = new Uint8Array(readFileSync(join(FIXTURES, name)))) => new File([bytes], name);

/** A long export: more tasks than one reply carries, with copies of a repeating task to merge. */
function longExport(rows: number): File {
  const lines = ['"List Name","Title","Due Date","Repeat","Content","taskId","parentId"'];
  for (let i = 0; i < rows; i++) lines.push(`"List ${i % 4}","Task ${i}","","","▫ a step","${i + 1}","${i % 50 === 1 ? i : ''}"`);
  for (const day of ['07', '14', '21']) lines.push(`"Home","Water plants","2026-03-${day}T09:00:00+0000","FREQ=WEEKLY","","",""`);
  return fileOf('long.csv', lines.join('\n'));
}

/** Subtask ids are made afresh by every read; the rest must be the same. */
function comparable(read: ReadImport) {
  return { ...read, result: { ...read.result, tasks: read.result.tasks.map((t) => ({ ...t, subtasks: t.subtasks.map(({ title, done }) => ({ title, done })) })) } };
}

type Listener = (event: { data?: unknown }) => void;

/**
 * A worker in this process: it answers as the real one does, each reply a copy delivered in a
 * turn of its own. `misbehave` stands for a worker that dies or replies with something else.
 */
function fakeWorker(misbehave?: (emit: (type: string, data?: unknown) => void) => void) {
  const listeners = new Map<string, Listener[]>();
  const seen = { terminated: 0, requests: [] as ReadRequest[] };
  const emit = (type: string, data?: unknown) => {
    if (seen.terminated === 0) for (const l of listeners.get(type) ?? []) l({ data });
  };
  const port: ReadPort = {
    postMessage(request) {
      seen.requests.push(request);
      if (misbehave) setTimeout(() => misbehave(emit), 0);
      else void answerReadRequest(request, (reply) => setTimeout(() => emit('message', structuredClone(reply)), 0));
    },
    addEventListener(type, listener) {
      listeners.set(type, [...(listeners.get(type) ?? []), listener]);
    },
    terminate() {
      seen.terminated += 1;
    },
  };
  return { start: (() => port) satisfies StartReadWorker, seen };
}

describe('reading chosen files off the page', () => {
  it.each<[string, string, () => File[]]>([
    ['a backup with subtasks and repeats', 'ticktick', () => [fileOf('ticktick.csv')]],
    ['a zip of project files', 'todoist', () => [fileOf('todoist.zip')]],
    ['several files', 'todoist', () => [fileOf('Writing [2287].csv'), fileOf('todoist.zip', 'not a csv')]],
    ['an export longer than one reply', 'ticktick', () => [longExport(2 * TASKS_PER_PIECE + 1)]],
    ['a file that is not an export', 'ticktick', () => [fileOf('x.csv', '\u0000\u0001binary')]],
  ])('gives what the page reads itself: %s', async (_, source, files) => {
    const worker = fakeWorker();
    const off = await readFilesOffPage(source as 'ticktick', files(), { now: NOW }, worker.start);
    const here = await readMerged(source as 'ticktick', files(), { now: NOW });
    expect(comparable(off)).toEqual(comparable(here));
    expect(worker.seen.terminated).toBe(1);
  });

  it('asks in the page’s language and merges copies of a repeating task', async () => {
    const worker = fakeWorker();
    const read = await readFilesOffPage('ticktick', [longExport(10)], { now: NOW }, worker.start);
    expect(worker.seen.requests[0]).toMatchObject({ source: 'ticktick', language: 'en', options: { now: NOW } });
    expect(read.result.merged).toBe(2);
    expect(read.result.tasks.filter((t) => t.title === 'Water plants')).toHaveLength(1);
  });

  it.each<[string, StartReadWorker]>([
    ['the page has no worker', () => null],
    [
      'the worker cannot start',
      () => {
        throw new Error('blocked');
      },
    ],
    ['the worker dies', fakeWorker((emit) => emit('error')).start],
    ['a reply cannot be taken in', fakeWorker((emit) => emit('messageerror')).start],
  ])('reads on the page when %s', async (_, start) => {
    const read = await readFilesOffPage('ticktick', [fileOf('ticktick.csv')], { now: NOW }, start);
    expect(read.result.tasks.length).toBeGreaterThan(3);
  });

  it.each<[string, (emit: (type: string, data?: unknown) => void) => void]>([
    ['the reading failed', (emit) => emit('message', { op: 'failed' })],
    ['a reply does not fit', (emit) => emit('message', { op: 'tasks', tasks: [] })],
  ])('fails as the page’s reading fails when %s', async (_, misbehave) => {
    const worker = fakeWorker(misbehave);
    await expect(readFilesOffPage('ticktick', [fileOf('ticktick.csv')], { now: NOW }, worker.start)).rejects.toThrow();
    expect(worker.seen.terminated).toBe(1);
  });
});

describe('cancelling a reading', () => {
  it('stops the worker at once and ends with an AbortError', async () => {
    // A worker that never answers: a file that takes long to read.
    const worker = fakeWorker(() => undefined);
    const controller = new AbortController();
    const reading = readFilesOffPage('ticktick', [fileOf('ticktick.csv')], { now: NOW }, worker.start, controller.signal);
    controller.abort();
    await expect(reading).rejects.toMatchObject({ name: 'AbortError' });
    expect(worker.seen.terminated).toBe(1);
  });
});

describe('joinReplies', () => {
  const read: ReadImport = {
    result: { tasks: [], lists: [], tags: [], skipped: 0, warnings: [] },
    source: 'ticktick',
    detected: null,
    from: 'a.csv',
  };
  const withTasks = (n: number): ReadImport => ({ ...read, result: { ...read.result, tasks: Array.from({ length: n }, (_, i) => ({ ...read.result.tasks[0]!, title: `T${i}` }) as never) } });
  const head = (count: number): ReadReply => ({ op: 'head', read, count });

  it.each<[string, unknown[], 'whole' | 'failed' | 'waiting']>([
    ['a head, its pieces and the end', [...repliesOf(withTasks(3))], 'whole'],
    ['no tasks at all', [head(0), { op: 'end' }], 'whole'],
    ['pieces before the head', [{ op: 'tasks', tasks: [] }, head(0)], 'failed'],
    ['fewer tasks than the head said', [head(2), { op: 'tasks', tasks: [{}] }, { op: 'end' }], 'failed'],
    ['a failure after the head', [head(2), { op: 'failed' }], 'failed'],
    ['something else', [head(0), 'end'], 'failed'],
    ['nothing', [null], 'failed'],
    ['a head still waiting for its pieces', [head(2)], 'waiting'],
  ])('%s', (_, replies, outcome) => {
    const join = joinReplies();
    let last: ReturnType<typeof join> = null;
    for (const reply of replies) last = join(reply);
    expect(last === null ? 'waiting' : last === 'failed' ? 'failed' : 'whole').toBe(outcome);
  });
});
