// Run with: npx vitest bench web/sharing/files.bench.ts --run
import { webcrypto } from 'node:crypto';
import { bench, describe } from 'vitest';
import type { Task } from '../model';
import { RecordMap } from '../store';
import { referencedIds } from './fileOps';
import { largestTasks, referencedFileIds } from './files';
import { newFileId, pickAesGcm, sealAttachment } from './fileSeal';

const plain = new Map<string, Task>();
for (let i = 0; i < 100_000; i++) {
  const attachments = i % 20 === 0 ? [{ id: newFileId(), key: 'K'.repeat(43), name: `f${i}.pdf`, size: i, type: 'application/pdf', addedAt: 0 }] : undefined;
  plain.set(`t${i}`, { id: `t${i}`, title: `Task ${i}`, deleted: i % 50 === 0, binnedAt: null, ...(attachments ? { attachments } : {}) } as unknown as Task);
}
// The store's own map type, as the program hands it over.
const tasks = RecordMap.from(plain);
const holders = { tasks, lists: RecordMap.empty<never>(), countdowns: RecordMap.empty<never>(), goals: RecordMap.empty<never>() };

describe('scans of 100,000 tasks with 5,000 attachments', () => {
  bench('referencedFileIds', () => void referencedFileIds(holders));
  // The queue asks once per operation; the same maps answer from the memo.
  bench('referencedIds, memoised per task map', () => void referencedIds(holders));
  bench('largestTasks', () => void largestTasks(tasks, 25));
});

const twentyMiB = new Uint8Array(20 * 1024 * 1024);
const platform = pickAesGcm(webcrypto.subtle as unknown as SubtleCrypto);

describe('sealing 20 MiB', () => {
  // The platform cipher's page-side part is all the page waits for; the rest runs off its thread.
  // Each run leaves its sealing under way: a fixed few runs, not as many as fit in the bench's time,
  // or tens of 20 MiB seals pile up in memory (a worker of 24 GB, killed).
  bench('page-side part with the platform cipher', () => void sealAttachment(twentyMiB, 'A'.repeat(22), platform), { iterations: 5, time: 0, warmupIterations: 1, warmupTime: 0 });
});
