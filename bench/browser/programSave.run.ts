// The snapshot writer worker in the real program (its pages on the program's own scheme, under
// its content security policy): the worker is started from the built page's module, given every
// record and then one edited record, and stores the snapshot in WebKit's IndexedDB; beside it the
// same snapshot is put on the page's thread, as every save did before. The stall is the longest
// single stretch the page's thread was busy. The tasks are made in the page with the fields of a
// stored task. Medians of BENCH_RUNS runs.
import { mkdirSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { expect, it } from 'vitest';
import { EXE, freshHome, inPage, startProgram } from '../../tests/e2e/harness';
import { SNAPSHOT_DB, SNAPSHOT_KEY, SNAPSHOT_OBJECT_STORE } from '../../tests/kit/storedSnapshot';

const RUNS = Number(process.env.BENCH_RUNS ?? 3);

interface Timed {
  readonly ms: number;
  readonly stall: number;
}

interface Run {
  readonly direct: Timed;
  readonly first: Timed;
  readonly edit: Timed;
  readonly tasksBack: number;
  readonly edited: boolean;
}

const median = (xs: readonly number[]): number => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)]!;

it.skipIf(!EXE)('snapshot save through the writer worker in the real program', { timeout: 900_000 }, async () => {
  const p = await startProgram(freshHome());
  const rows: Record<string, Run[]> = { tasks10k: [], tasks100k: [] };
  try {
    await p.driver.wait(async () => (await inPage<number>(p.driver, 'return document.querySelectorAll(".app .rail__item").length;')) > 0, 30_000);
    for (let i = 0; i < RUNS; i++) {
      for (const [name, n] of [
        ['tasks10k', 10_000],
        ['tasks100k', 100_000],
      ] as const) {
        const run = await inPage<Run>(
          p.driver,
          `const n = ${n};
         const srcs = [...document.querySelectorAll('script[src]')].map((s) => s.src);
         let workerUrl = null;
         for (const src of srcs) { const text = await (await fetch(src)).text(); const m = text.match(/snapshotWriter\\.worker-[\\w-]+\\.js/); if (m) workerUrl = new URL('/assets/' + m[0], location.href).href; }
         if (!workerUrl) throw new Error('no snapshot writer among the page modules');
         const stall = async (work) => { let last = performance.now(), longest = 0, on = true; const tick = () => { const t = performance.now(); longest = Math.max(longest, t - last); last = t; if (on) setTimeout(tick, 0); }; setTimeout(tick, 0); const t0 = performance.now(); await work(); on = false; return { ms: performance.now() - t0, stall: Math.max(longest, performance.now() - last) }; };
         const task = (i, title) => ({ id: 'task' + String(i).padStart(17, '0'), title: title ?? ('Task number ' + i + ' with a fairly ordinary title'), notes: i % 5 ? '' : 'Some notes that say a little more about the task.', listId: null, tags: [], done: false, doneAt: null, due: null, deadline: null, priority: 0, sortOrder: i, createdAt: 1, updatedAt: 1, deleted: false, subtasks: [], attachments: [], reminders: [], sessions: [], progressLog: [], repeat: null, seriesId: null, binnedAt: null, durationMinutes: null, postponeCount: 0, sectionId: null, parentId: null, goalId: null, goalAmount: null, goalWeek: null, timeZone: null, someday: false, starred: false });
         const tasks = Array.from({ length: n }, (_, i) => task(i));
         const rest = { kindsKnown: null, cursor: 0, shareCursors: {}, imported: [], fileOps: [] };
         const snapshot = { version: 3, tasks, lists: [], tags: [], habits: [], habitLogs: [], countdowns: [], focusSessions: [], settings: [], goals: [], calendarMirrors: [], dayNotes: [], kindsKnown: null, comments: [], activity: [], cursor: 0, shareCursors: {}, dirty: [], imported: [], shadow: {}, fileOps: [] };
         const [DB, OS, KEY] = ${JSON.stringify([SNAPSHOT_DB, SNAPSHOT_OBJECT_STORE, SNAPSHOT_KEY])};
         const db = await new Promise((ok, no) => { const r = indexedDB.open(DB); r.onupgradeneeded = () => r.result.createObjectStore(OS); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
         const put = (value) => new Promise((ok, no) => { const tx = db.transaction(OS, 'readwrite'); tx.objectStore(OS).put(value, KEY); tx.oncomplete = ok; tx.onerror = () => no(tx.error); });
         const direct = await stall(() => put(snapshot));
         const worker = new Worker(workerUrl, { type: 'module' });
         const failed = new Promise((ok) => worker.addEventListener('error', (e) => ok({ error: 'worker error ' + (e.message || '') })));
         let seq = 0;
         const write = () => new Promise((ok) => { const id = ++seq; worker.addEventListener('message', function l(e) { if (e.data.seq === id) { worker.removeEventListener('message', l); ok(e.data); } }); worker.postMessage({ op: 'write', seq: id, rest }); });
         const first = await stall(async () => { for (let i = 0; i < n; i += 500) { worker.postMessage({ op: 'put', field: 'tasks', entries: tasks.slice(i, i + 500).map((t) => [t.id, t]) }); await new Promise((r) => setTimeout(r, 0)); } return Promise.race([write(), failed]); });
         const edit = await stall(async () => { const t = task(7, 'edited in the worker'); worker.postMessage({ op: 'put', field: 'tasks', entries: [[t.id, t]] }); return Promise.race([write(), failed]); });
         const back = await new Promise((ok) => { const r = db.transaction(OS).objectStore(OS).get(KEY); r.onsuccess = () => ok(r.result); });
         worker.terminate();
         db.close();
         return { direct, first, edit, tasksBack: back.tasks.length, edited: back.tasks.some((t) => t.title === 'edited in the worker') };`,
        );
        expect(run.tasksBack).toBe(n);
        expect(run.edited).toBe(true);
        rows[name]!.push(run);
      }
    }
  } finally {
    await p.stop();
  }
  const pick = (rs: Run[], f: (r: Run) => number) => Math.round(median(rs.map(f)));
  const result = {
    runs: RUNS,
    ...Object.fromEntries(
      Object.entries(rows).map(([k, rs]) => [
        k,
        {
          pageSaveMs: pick(rs, (r) => r.direct.ms),
          pageSaveStallMs: pick(rs, (r) => r.direct.stall),
          firstSaveMs: pick(rs, (r) => r.first.ms),
          firstSaveStallMs: pick(rs, (r) => r.first.stall),
          editSaveMs: pick(rs, (r) => r.edit.ms),
          editSaveStallMs: pick(rs, (r) => r.edit.stall),
        },
      ]),
    ),
  };
  mkdirSync(resolve(import.meta.dirname, '../results'), { recursive: true });
  writeFileSync(resolve(import.meta.dirname, '../results/program-save.json'), JSON.stringify(result, null, 2));
  console.log(JSON.stringify(result, null, 2));
});
