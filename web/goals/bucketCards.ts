// What a bucket item's card and banner say beneath its name.
import { t } from '../i18n';
import { bucketSteps, formatDateShort, toDateStr, type List, type Task } from '../model';

/** "Ticked off {date}", the steps done of all, or that there are none yet. */
export function bucketLine(item: List, tasks: Iterable<Task>, now: number): string {
  if (typeof item.bucketDoneAt === 'number') return t('bucket.tickedOffOn', { date: formatDateShort(toDateStr(item.bucketDoneAt), now) });
  const steps = bucketSteps(item, tasks);
  return steps.total === 0 ? t('bucket.noSteps') : t('bucket.steps', { done: steps.done, count: steps.total });
}

/** A trophy's line: the day it was ticked off, and the memory when there is one. */
export function trophyLine(item: List, now: number): string {
  const date = typeof item.bucketDoneAt === 'number' ? formatDateShort(toDateStr(item.bucketDoneAt), now) : '';
  return item.bucketMemory ? `${date} · ${item.bucketMemory}` : date;
}
