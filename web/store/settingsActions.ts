import type { Settings } from '../model';
import { SETTINGS_ID, defaultSettings, mergeSettings } from '../model';
import { run, type Ctx } from './context';
import type { Tx } from './tx';

export function settingsOf(tx: Tx): Settings {
  return mergeSettings(tx.get('settings', SETTINGS_ID));
}

/** Writes a patch over the stored settings (the defaults when there are none). */
export function updateSettingsTx(tx: Tx, patch: Partial<Settings>): void {
  const stored = tx.get('settings', SETTINGS_ID);
  const base: Settings = stored && !stored.deleted ? stored : defaultSettings(tx.stamp);
  tx.write('settings', { ...base, ...patch, id: SETTINGS_ID, deleted: false, updatedAt: tx.stamp });
}

export function settingsActions(ctx: Ctx) {
  return {
    getSettings(): Settings {
      return mergeSettings(ctx.get().settings.get(SETTINGS_ID));
    },
    updateSettings(patch: Partial<Settings>): void {
      run(ctx, (tx) => updateSettingsTx(tx, patch));
    },
  };
}
