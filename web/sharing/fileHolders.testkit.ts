// A store as the program has it, with a file held by each kind of record that can hold one, and
// records that no longer hold theirs: the store's own maps, written through its own actions.
import type { Attachment } from '../model';
import { createVeskStore, type VeskStore } from '../store';

const KEY = 'A'.repeat(43);

/** A file id of 22 characters made from a short name. */
export const fileId = (name: string): string => name.padEnd(22, '_');

export function attachmentOf(name: string, size = 1): Attachment {
  return { id: fileId(name), key: KEY, name, size, type: 'text/plain', addedAt: 0 };
}

const photo = (name: string) => ({ id: fileId(name), key: KEY, w: 1, h: 1 });

/**
 * Held: "live1", "live2" (a live task), "big" (another live task), "binned" (a task in the bin),
 * "bucket", "countdown", "resolution" (photos of live records).
 * Let go: "forgotten" (a task deleted for good, its file's delete already settled), and the photos
 * of a deleted countdown ("oldCountdown") and a deleted bucket item ("oldBucket").
 */
export function storeHoldingFiles(now = Date.UTC(2026, 5, 1, 12)): VeskStore {
  const store = createVeskStore({ now: () => now });
  const s = () => store.getState();
  const add = (title: string, ...files: Attachment[]) => {
    const task = s().addTask({ title })!;
    for (const file of files) if (!s().addAttachment(task.id, file)) throw new Error(`${title} refused ${file.name}`);
    return task.id;
  };
  add('b', attachmentOf('live1', 5), attachmentOf('live2', 5));
  add('a', attachmentOf('big', 10));
  s().deleteTask(add('binned', attachmentOf('binned', 99)));
  s().deleteTask(add('forgotten', attachmentOf('forgotten', 99)), { bin: false });
  store.setState({ fileOps: [] });

  const bucket = s().addBucketItem({ title: 'See the sea' });
  s().updateList(bucket.id, { bucketPhoto: photo('bucket') });
  const oldBucket = s().addBucketItem({ title: 'Gone' });
  s().updateList(oldBucket.id, { bucketPhoto: photo('oldBucket') });
  s().deleteList(oldBucket.id);
  store.setState({ fileOps: [] });

  const countdown = s().addCountdown({ title: 'Trip', date: '2026-09-01' })!;
  s().updateCountdown(countdown.id, { image: photo('countdown') });
  const oldCountdown = s().addCountdown({ title: 'Past', date: '2026-02-01' })!;
  s().updateCountdown(oldCountdown.id, { image: photo('oldCountdown') });
  s().deleteCountdown(oldCountdown.id);

  const goal = s().addGoal({ title: 'Run a marathon' })!;
  s().updateGoal(goal.id, { photo: photo('resolution') });
  return store;
}
