import { taskChanges } from '../model';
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

interface Titled {
  readonly title: string;
}

// The own tasks of the last tasks map looked at: how many, or how many at least where counting
// stopped early. The next map's figure is patched by the tasks that changed between the two, where
// the maps can tell them; a lower bound moved by the change is still one.
let lastOwn: { readonly tasks: ReadonlyMap<string, Titled>; readonly samples: ReadonlySet<string>; readonly own: number; readonly exact: boolean } | null = null;

const isOwn = (task: Titled | undefined, samples: ReadonlySet<string>): number => (task && !samples.has(task.title) ? 1 : 0);

/**
 * Whether at least `n` of the map's tasks are not samples, deleted ones included (as the card
 * counts them). The card asks after every change of the tasks: an edit or an import's batch costs
 * the tasks it changed, and a count afresh stops at `n`, never going through every task.
 */
export function hasOwnTasks(tasks: ReadonlyMap<string, Titled>, samples: ReadonlySet<string>, n: number): boolean {
  const last = lastOwn;
  const sameSamples = last !== null && last.samples.size === samples.size && [...samples].every((title) => last.samples.has(title));
  let own: number | null = null;
  let exact = false;
  if (sameSamples && last.tasks === tasks) ({ own, exact } = last);
  else if (sameSamples) {
    const changes = taskChanges(last.tasks, tasks);
    if (changes) {
      ({ own, exact } = last);
      for (const { before, after } of changes) own += isOwn(after, samples) - isOwn(before, samples);
    }
  }
  if (own === null || (!exact && own < n)) {
    own = 0;
    exact = true;
    for (const task of tasks.values()) {
      own += isOwn(task, samples);
      if (own >= n) {
        exact = false;
        break;
      }
    }
  }
  lastOwn = { tasks, samples, own, exact };
  return own >= n;
}
