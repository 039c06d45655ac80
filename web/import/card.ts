import { IMPORT_CARD_DAYS, IMPORT_CARD_TASKS } from './constants';

const DAY_MS = 86_400_000;

/** The records whose earliest creation is the first use. */
interface Created {
  readonly createdAt: number;
}

/** The earliest positive creation time among the records; 0 when none is known. */
export function firstUseOf(...groups: Iterable<Created>[]): number {
  let first = 0;
  for (const group of groups) {
    for (const r of group) if (r.createdAt > 0 && (first === 0 || r.createdAt < first)) first = r.createdAt;
  }
  return first;
}

/**
 * Whether the Today page offers to import: not dismissed, within two weeks of the first use (an
 * unknown first use does not hide it) and before ten own tasks exist, deleted ones included.
 * Sample tasks do not count as own; their titles are given by whoever seeds them. The first use
 * may be given as its reckoning, asked only when the tasks leave the card in play: working it out
 * reads every record, while the tasks' count is settled by the first ten.
 */
export function showImportCard(
  tasks: Iterable<{ readonly title: string }>,
  firstUse: number | (() => number),
  dismissed: boolean,
  now: number,
  sampleTitles: ReadonlySet<string> = new Set(),
): boolean {
  if (dismissed) return false;
  let own = 0;
  for (const task of tasks) {
    if (sampleTitles.has(task.title)) continue;
    own += 1;
    if (own >= IMPORT_CARD_TASKS) return false;
  }
  const first = typeof firstUse === 'number' ? firstUse : firstUse();
  if (first > 0 && now - first > IMPORT_CARD_DAYS * DAY_MS) return false;
  return true;
}
