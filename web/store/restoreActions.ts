// Writing the records of a restore.
import type { ChangeKind, Entity, EntityOfKind, ListFolder, SavedFilter } from '../model';
import { CHANGE_KINDS } from '../model';
import { run, type Ctx } from './context';
import { updateSettingsTx } from './settingsActions';

/** What a restore writes: records per kind and, maybe, new folders and filters. */
export interface RestoreRows {
  rows: Partial<{ [K in ChangeKind]: readonly EntityOfKind[K][] }>;
  settingsPatch: { listFolders: ListFolder[]; savedFilters: SavedFilter[] } | null;
}

/** What a restore wrote: records per kind, and the step it stopped at when one failed. */
export interface RestoreOutcome {
  /** Records written, the settings patch counting one. */
  readonly written: number;
  readonly byKind: Partial<Record<ChangeKind, number>>;
  /** The kind (or the settings patch) whose write failed; nothing after it was written. */
  readonly failed: ChangeKind | 'settings' | null;
}

/**
 * Lists first: whether a task is kept on this device only, or waits to be uploaded, is read from
 * its list as the task is written.
 */
const RESTORE_ORDER: readonly ChangeKind[] = ['lists', ...CHANGE_KINDS.filter((kind) => kind !== 'lists')];

export function restoreActions(ctx: Ctx) {
  return {
    /**
     * Writes restored records kind by kind, each kind in one state change. A kind that cannot be
     * written stops the restore there: what was written before it stays, nothing here is changed.
     */
    applyRestore(plan: RestoreRows): RestoreOutcome {
      let written = 0;
      const byKind: Partial<Record<ChangeKind, number>> = {};
      for (const kind of RESTORE_ORDER) {
        const rows = plan.rows[kind] as readonly Entity[] | undefined;
        if (!rows || rows.length === 0) continue;
        let count: number;
        try {
          count = run(ctx, (tx) => {
            const stored = tx.writeAll(kind, rows as never[]) as readonly Entity[];
            if (kind === 'tasks' && stored.length > 0) {
              const imported = new Map(tx.field('imported'));
              for (const row of stored) imported.set(row.id, true);
              if (imported.size !== tx.field('imported').size) tx.setField('imported', imported);
            }
            return stored.length;
          });
        } catch {
          return { written, byKind, failed: kind };
        }
        byKind[kind] = count ?? 0;
        written += count ?? 0;
      }
      if (plan.settingsPatch) {
        const patch = plan.settingsPatch;
        try {
          run(ctx, (tx) => updateSettingsTx(tx, { listFolders: patch.listFolders, savedFilters: patch.savedFilters }));
        } catch {
          return { written, byKind, failed: 'settings' };
        }
        written += 1;
      }
      return { written, byKind, failed: null };
    },
  };
}
