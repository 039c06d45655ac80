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

export function restoreActions(ctx: Ctx) {
  return {
    /** Writes restored records kind by kind, each kind in one state change; the number written. */
    applyRestore(plan: RestoreRows): number {
      let written = 0;
      for (const kind of CHANGE_KINDS) {
        const rows = plan.rows[kind] as readonly Entity[] | undefined;
        if (!rows || rows.length === 0) continue;
        run(ctx, (tx) => {
          const stored = tx.writeAll(kind, rows as never[]) as readonly Entity[];
          written += stored.length;
          if (kind !== 'tasks' || stored.length === 0) return;
          const imported = new Map(tx.field('imported'));
          for (const row of stored) imported.set(row.id, true);
          if (imported.size !== tx.field('imported').size) tx.setField('imported', imported);
        });
      }
      if (plan.settingsPatch) {
        const patch = plan.settingsPatch;
        run(ctx, (tx) => updateSettingsTx(tx, { listFolders: patch.listFolders, savedFilters: patch.savedFilters }));
        written += 1;
      }
      return written;
    },
  };
}
