import { useMemo } from 'react';
import { SETTINGS_ID, mergeSettings, type Settings } from '../model';
import { store, useVesk } from '../store';

/** The synced settings, with defaults for what is not stored; a new object only when they change. */
export function useSettings(): Settings {
  const stored = useVesk((s) => s.settings);
  return useMemo(() => mergeSettings(stored.get(SETTINGS_ID)), [stored]);
}

export function updateSettings(patch: Partial<Settings>): void {
  store.getState().updateSettings(patch);
}
