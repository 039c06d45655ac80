import type { ChangeKind, Entity } from '../model';
import { OrderedKeys } from './orderedKeys';
import { RecordMap } from './recordMap';
import { Tx, type TxHost } from './tx';
import type { VeskData } from './types';
import { NotAllLoaded } from './whileLoading';

/** What every action family needs from its store. */
export interface Ctx extends TxHost {
  /** Copies handed out by the last `takeDirty`, by key; never saved. */
  readonly takenCopies: Map<string, Entity>;
  /** Runs work once the stored data is all loaded (an action that needs all of it waits). */
  readonly whenLoaded?: (work: () => void) => void;
  /** While a caller records what its actions change: each record written, as it was before. */
  recording?: Recording | null;
}

/** The records written while recording, by key, each with its copy from before the first write. */
export type Recording = Map<string, { readonly kind: ChangeKind; readonly id: string; readonly before: Entity | undefined }>;

/** Notes in the recording each record the transaction wrote, with its copy from before. */
export function noteWrites(recording: Recording, tx: Tx): void {
  for (const [key, { kind, id }] of tx.written) {
    if (!recording.has(key)) recording.set(key, { kind, id, before: (tx.base[kind] as ReadonlyMap<string, Entity>).get(id) });
  }
}

/**
 * Runs one action's writes and sets the state once. An action that needs records not loaded yet
 * changes nothing now and runs once they are (it then gives nothing back to its caller).
 */
export function run<R>(ctx: Ctx, body: (tx: Tx) => R): R {
  const tx = new Tx(ctx);
  let result: R;
  try {
    result = body(tx);
  } catch (error) {
    if (!(error instanceof NotAllLoaded) || !ctx.whenLoaded) throw error;
    ctx.whenLoaded(() => void run(ctx, body));
    return undefined as R;
  }
  tx.commit();
  if (ctx.recording) noteWrites(ctx.recording, tx);
  return result;
}

export function emptyData(hydrated: boolean): VeskData {
  return {
    tasks: RecordMap.empty(),
    lists: RecordMap.empty(),
    tags: RecordMap.empty(),
    habits: RecordMap.empty(),
    habitLogs: RecordMap.empty(),
    countdowns: RecordMap.empty(),
    focusSessions: RecordMap.empty(),
    settings: RecordMap.empty(),
    goals: RecordMap.empty(),
    calendarMirrors: RecordMap.empty(),
    dayNotes: RecordMap.empty(),
    comments: RecordMap.empty(),
    activity: RecordMap.empty(),
    kindsKnown: null,
    dirty: OrderedKeys.empty(),
    imported: new Map(),
    shadow: RecordMap.empty(),
    fileOps: [],
    clockOffset: 0,
    cursor: 0,
    shareCursors: new Map(),
    currentUserId: null,
    shareRoles: new Map(),
    adoptingSettings: false,
    hydrated,
    firstScreen: null,
  };
}
