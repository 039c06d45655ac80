// Writing the records of a restore.
import type { ChangeKind, Entity, EntityOfKind, ListFolder, SavedFilter } from '../model';
import { CHANGE_KINDS, firstDrawInSteps, runSteps, type Steps } from '../model';
import { noteWrites, type Ctx } from './context';
import { updateSettingsTx } from './settingsActions';
import { Tx } from './tx';
import type { VeskData } from './types';

/** What a restore writes: records per kind and, maybe, new folders and filters. */
export interface RestoreRows {
  rows: Partial<{ [K in ChangeKind]: readonly EntityOfKind[K][] }>;
  settingsPatch: { listFolders: ListFolder[]; savedFilters: SavedFilter[] } | null;
}

/** What a restore wrote: records per kind, or the step that failed, with nothing written. */
export interface RestoreOutcome {
  /** Records written, the settings patch counting one. */
  readonly written: number;
  readonly byKind: Partial<Record<ChangeKind, number>>;
  /** The kind (or the settings patch) whose write failed; the restore then set nothing. */
  readonly failed: ChangeKind | 'settings' | null;
}

/**
 * Lists first: whether a task is kept on this device only, or waits to be uploaded, is read from
 * its list as the task is written.
 */
const RESTORE_ORDER: readonly ChangeKind[] = ['lists', ...CHANGE_KINDS.filter((kind) => kind !== 'lists')];

/** Records written between two yields of `applyRestoreInSteps`. */
const WRITE_STEP_RECORDS = 2_000;

/** What a restore's plan was made from and its writes are built on: a change to any of it makes them stale. */
const PLANNED_FROM: readonly (keyof VeskData)[] = [...CHANGE_KINDS, 'dirty', 'shadow', 'imported', 'shareRoles', 'currentUserId', 'firstScreen'];

function sameData(a: VeskData, b: VeskData): boolean {
  return PLANNED_FROM.every((field) => a[field] === b[field]);
}

export function restoreActions(ctx: Ctx) {
  /**
   * The restore's writes built off to the side, a slice of records per step, and set in one state
   * change at the end: saving, views and undo see the whole restore or nothing of it, and steps
   * left unrun change nothing. A kind that cannot be written stops the restore with nothing set.
   * Null, with nothing set, when the store is no longer the state `planned` (the plan was made
   * from it; a change since may have brought back what the plan would write).
   */
  function* applyRestoreInSteps(plan: RestoreRows, planned: VeskData = ctx.get(), progress: (fraction: number) => void = () => undefined): Steps<RestoreOutcome | null> {
    if (!sameData(ctx.get(), planned)) return null;
    const tx = new Tx(ctx);
    const all = Math.max(
      1,
      RESTORE_ORDER.reduce((sum, kind) => sum + (plan.rows[kind]?.length ?? 0), 0),
    );
    let done = 0;
    const byKind: Partial<Record<ChangeKind, number>> = {};
    const fail = (failed: RestoreOutcome['failed']): RestoreOutcome => ({ written: 0, byKind: {}, failed });
    let imported: Map<string, true> | null = null;
    for (const kind of RESTORE_ORDER) {
      const rows = plan.rows[kind] as readonly Entity[] | undefined;
      if (!rows || rows.length === 0) continue;
      let count = 0;
      for (let at = 0; at < rows.length; at += WRITE_STEP_RECORDS) {
        try {
          const stored = tx.writeAll(kind, rows.slice(at, at + WRITE_STEP_RECORDS) as never[]) as readonly Entity[];
          if (kind === 'tasks' && stored.length > 0) {
            imported ??= new Map(tx.field('imported'));
            for (const row of stored) imported.set(row.id, true);
          }
          count += stored.length;
        } catch {
          return fail(kind);
        }
        done += Math.min(WRITE_STEP_RECORDS, rows.length - at);
        progress(done / all);
        yield;
      }
      byKind[kind] = count;
    }
    if (imported && imported.size !== tx.field('imported').size) tx.setField('imported', imported);
    if (plan.settingsPatch) {
      const patch = plan.settingsPatch;
      try {
        updateSettingsTx(tx, { listFolders: patch.listFolders, savedFilters: patch.savedFilters });
      } catch {
        return fail('settings');
      }
    }
    // What the views work out first for a store this size, done in steps before the change
    // rather than all at once in the render after it.
    yield* firstDrawInSteps({ tasks: tx.map('tasks'), lists: tx.map('lists'), settings: tx.map('settings') }, ctx.clock());
    if (!sameData(ctx.get(), planned)) return null;
    tx.commit();
    if (ctx.recording) noteWrites(ctx.recording, tx);
    const written = Object.values(byKind).reduce((sum, count) => sum + count, 0) + (plan.settingsPatch ? 1 : 0);
    return { written, byKind, failed: null };
  }

  return {
    applyRestoreInSteps,
    /** `applyRestoreInSteps` at once. */
    applyRestore(plan: RestoreRows): RestoreOutcome {
      return runSteps(applyRestoreInSteps(plan))!;
    },
  };
}
