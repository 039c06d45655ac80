// A small part of the data saved beside the snapshot: every record of the kinds the frame needs
// (settings, lists, tags and a few more small kinds) and the first tasks of the view the next
// start opens. It is read ahead of the snapshot so that the first screen shows data while the
// rest loads; it is never saved as the data and never wins over the snapshot (whileLoading.ts).
import type { ChangeKind, Task } from '../model';
import { snapshotToData, type SnapshotData } from './snapshot';
import type { FirstScreen, VeskData } from './types';

/** Kinds whose every record the first screen holds: few records each. */
export const FIRST_SCREEN_KINDS: readonly ChangeKind[] = ['settings', 'lists', 'tags', 'habits', 'countdowns', 'goals'];

/** Tasks of the opening view kept: more than a screen shows. */
export const FIRST_SCREEN_TASKS = 300;

/** The view the next start opens (its key) and its tasks in display order. */
export interface OpeningView {
  readonly view: string;
  readonly tasks: readonly Task[];
}

/** The stored form: not a snapshot (it has no task array of its own), so never taken for one. */
export interface FirstScreenPart {
  readonly firstScreen: 1;
  readonly view: string | null;
  readonly records: Partial<Record<ChangeKind, unknown[]>>;
}

export function firstScreenPart(data: VeskData, opening: OpeningView | null): FirstScreenPart {
  const records: Partial<Record<ChangeKind, unknown[]>> = { tasks: opening ? opening.tasks.slice(0, FIRST_SCREEN_TASKS) : [] };
  for (const kind of FIRST_SCREEN_KINDS) records[kind] = [...data[kind].values()];
  return { firstScreen: 1, view: opening ? opening.view : null, records };
}

/**
 * The records of a stored first screen, each checked as a snapshot's are; throws when the value
 * is not a first screen.
 */
export function firstScreenData(raw: unknown): { data: SnapshotData; screen: FirstScreen } {
  const part = raw as Partial<FirstScreenPart> | null;
  if (typeof part !== 'object' || part === null || part.firstScreen !== 1 || typeof part.records !== 'object' || part.records === null) {
    throw new Error('not a first screen');
  }
  const data = snapshotToData(part.records);
  // A kind counts as whole only when this version saves all of it there.
  const kinds = FIRST_SCREEN_KINDS.filter((kind) => Array.isArray((part.records as Record<string, unknown>)[kind]));
  return { data, screen: { kinds, view: typeof part.view === 'string' ? part.view : null } };
}
