// The bucket list: lists marked as items, whose tasks are the steps towards them.
import { yearOf, toDateStr } from './days';
import { isDeviceOnlyList } from './lists';
import type { Goal, List, Task } from './records';

export const BUCKET_ICONS = ['🌍', '✈️', '🏔️', '🌌', '🏄', '🤿', '🎈', '🐬', '🏃', '🎹', '✍️', '🍳', '🎭', '⛺', '🚂', '🗽', '🗾', '🐘', '🏰', '⭐'] as const;

export const BUCKET_TITLE_MAX = 120;

/** Starting points offered on an empty bucket list: the text key of the title and its icon. */
export const bucketIdeas: readonly { readonly key: string; readonly icon: string }[] = [
  { key: 'bucket.idea.northernLights', icon: '🌌' },
  { key: 'bucket.idea.marathon', icon: '🏃' },
  { key: 'bucket.idea.surf', icon: '🏄' },
  { key: 'bucket.idea.world', icon: '✈️' },
  { key: 'bucket.idea.book', icon: '✍️' },
  { key: 'bucket.idea.piano', icon: '🎹' },
  { key: 'bucket.idea.balloon', icon: '🎈' },
  { key: 'bucket.idea.dolphins', icon: '🐬' },
];

export function isBucket(list: Pick<List, 'bucket'> | null | undefined): boolean {
  return list?.bucket === true;
}

export function withoutBucket<L extends Pick<List, 'bucket'>>(lists: Iterable<L>): L[] {
  return [...lists].filter((l) => !isBucket(l));
}

function byHand(a: List, b: List): number {
  return a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/** Live, not archived items: the open ones in their order, the ticked-off ones newest first. */
export function bucketItems(lists: Iterable<List>, options: { accountWide?: boolean } = {}): { open: List[]; done: List[] } {
  const items = [...lists].filter((l) => !l.deleted && !l.archived && isBucket(l) && !(options.accountWide && isDeviceOnlyList(l)));
  return {
    open: items.filter((l) => l.bucketDoneAt == null).sort(byHand),
    done: items.filter((l) => l.bucketDoneAt != null).sort((a, b) => (b.bucketDoneAt ?? 0) - (a.bucketDoneAt ?? 0)),
  };
}

/** Whether a share is of a bucket item: by its kind, or by the list it shares (a shared list's id is its share's). */
export function isBucketShare(share: { readonly id: string; readonly kind?: string | null }, lists: ReadonlyMap<string, List>): boolean {
  return share.kind === 'bucket' || isBucket(lists.get(share.id));
}

export interface BucketSteps {
  readonly done: number;
  readonly total: number;
  readonly open: Task[];
}

/** The item's live tasks: how many are done, how many in all, and the open ones. */
export function bucketSteps(item: Pick<List, 'id'>, tasks: Iterable<Task>): BucketSteps {
  let done = 0;
  let total = 0;
  const open: Task[] = [];
  for (const task of tasks) {
    if (task.deleted || task.listId !== item.id) continue;
    total += 1;
    if (task.status === 'done') done += 1;
    else open.push(task);
  }
  return { done, total, open };
}

/** Live resolutions working towards the item. */
export function bucketGoals(goals: Iterable<Goal>, itemId: string): Goal[] {
  return [...goals].filter((g) => !g.deleted && g.bucketId === itemId);
}

/** The item a resolution works towards, while it is live, not archived and not ticked off. */
export function bucketItemFor(goal: Pick<Goal, 'bucketId'>, lists: ReadonlyMap<string, List>): List | null {
  const item = goal.bucketId ? lists.get(goal.bucketId) : undefined;
  return item && !item.deleted && !item.archived && isBucket(item) && item.bucketDoneAt == null ? item : null;
}

/** Items ticked off in that year (local time). */
export function bucketDoneInYear(lists: Iterable<List>, year: number): List[] {
  return [...lists].filter((l) => !l.deleted && isBucket(l) && typeof l.bucketDoneAt === 'number' && yearOf(toDateStr(l.bucketDoneAt)) === year);
}
