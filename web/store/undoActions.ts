// Recording what actions change and writing the exact inverse: an undo gives back whole records.
import type { ChangeKind, Entity, Task } from '../model';
import { sameValue } from '../model';
import { cancelDeletesTx, enqueueFileOpsTx, fileIdsOf } from './binActions';
import { run, type Ctx, type Recording } from './context';
import { changedFields, writeTask } from './taskActions';
import type { Tx } from './tx';

/** One record an action changed: as it was before and as the action left it (undefined: not there). */
export interface Written {
  readonly kind: ChangeKind;
  readonly id: string;
  readonly before: Entity | undefined;
  readonly after: Entity | undefined;
}

/** What recorded work gave back and what it changed. */
export interface Recorded<R> {
  readonly result: R;
  readonly written: readonly Written[];
}

// The activity log tells what happened, undone or not; a tag is known by its name on every device,
// so one that an action created may be in use elsewhere and stays.
const KEPT_KINDS: ReadonlySet<ChangeKind> = new Set<ChangeKind>(['activity', 'tags']);

type Fields = Record<string, unknown>;

/**
 * The record with what the action changed set back; a field someone changed since (a sync, another
 * edit) and the action did not touch is kept. A record the action created becomes a tombstone.
 */
function reverted(w: Written, current: Entity): Entity | null {
  if (!w.before) return current.deleted ? null : { ...current, deleted: true };
  const fields = w.after ? changedFields(w.before, w.after) : Object.keys(w.before);
  const next: Fields = { ...current };
  for (const name of fields) {
    const old = (w.before as unknown as Fields)[name];
    if (old === undefined) delete next[name];
    else next[name] = old;
  }
  return fields.some((name) => !sameValue((current as unknown as Fields)[name], next[name])) ? (next as unknown as Entity) : null;
}

function revertTask(tx: Tx, current: Task, next: Task): boolean {
  if (!writeTask(tx, next)) return false;
  if (current.deleted && !next.deleted) {
    // A task back from a move's tombstone takes its files back to its own list's scope.
    cancelDeletesTx(tx, fileIdsOf(next));
    if (typeof current.binnedAt !== 'number') enqueueFileOpsTx(tx, fileIdsOf(next), 'scope', tx.stamp, next.shareId ?? null);
  }
  return true;
}

/** Writes back what `written` changed, in one state change; the keys of the records written. */
function revertTx(tx: Tx, written: readonly Written[]): string[] {
  const done: string[] = [];
  for (const w of written) {
    if (KEPT_KINDS.has(w.kind)) continue;
    const current = tx.get(w.kind, w.id) as Entity | undefined;
    const next = current && reverted(w, current);
    if (!current || !next) continue;
    const rec = tx.touch(next, {});
    const ok = w.kind === 'tasks' ? revertTask(tx, current as Task, rec as Task) : tx.write(w.kind, rec as never);
    if (ok) done.push(`${w.kind}:${w.id}`);
  }
  return done;
}

export function undoActions(ctx: Ctx) {
  return {
    /** Runs store actions and tells what they changed, record by record. */
    recordWrites<R>(work: () => R): Recorded<R> {
      const outer = ctx.recording ?? null;
      const mine: Recording = new Map();
      ctx.recording = mine;
      let result: R;
      try {
        result = work();
      } finally {
        ctx.recording = outer;
      }
      for (const [key, entry] of mine) if (outer && !outer.has(key)) outer.set(key, entry);
      const data = ctx.get();
      const written = [...mine.values()].flatMap(({ kind, id, before }): Written[] => {
        const after = (data[kind] as ReadonlyMap<string, Entity>).get(id);
        const same = before && after ? changedFields(before, after).length === 0 : before === after;
        return same ? [] : [{ kind, id, before, after }];
      });
      return { result, written };
    },
    /** Undoes recorded changes: each changed field back to what it was; how many records were written. */
    revertWrites(written: readonly Written[]): number {
      return run(ctx, (tx) => revertTx(tx, written)).length;
    },
  };
}

/** The ids of the tasks among `ids` that recorded work changed. */
export function changedTaskIds(written: readonly Written[], ids: readonly string[]): string[] {
  const changed = new Set(written.flatMap((w) => (w.kind === 'tasks' ? [w.id] : [])));
  return ids.filter((id) => changed.has(id));
}
