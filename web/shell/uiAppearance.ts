// How the main window looks on this device: theme, accent, icon, and whether the detail floats.
import { DEVICE_PREFS, readPref, writePref } from '../store';
import { normalAccent } from './palettes';
import type { AppearanceActions, AppearanceData, UiSet } from './uiTypes';

export function initialAppearance(): AppearanceData {
  return {
    theme: readPref(DEVICE_PREFS.theme),
    accent: normalAccent(readPref(DEVICE_PREFS.accent)),
    trueBlack: readPref(DEVICE_PREFS.trueBlack),
    seasonal: readPref(DEVICE_PREFS.seasonal),
    appIcon: readPref(DEVICE_PREFS.appIcon),
    syncAppearance: readPref(DEVICE_PREFS.syncAppearance),
    detailFloats: readPref(DEVICE_PREFS.detailFloats),
  };
}

/** The setters; `repaint` puts the store's theme on the document after each change that shows. */
export function appearanceActions(set: UiSet, repaint: () => void): AppearanceActions {
  return {
    setTheme(theme) {
      writePref(DEVICE_PREFS.theme, theme);
      set({ theme });
      repaint();
    },
    setAccent(choice) {
      // Only a preset id or a "#rrggbb" colour is kept; a custom colour in lower case.
      const accent = normalAccent(choice);
      writePref(DEVICE_PREFS.accent, accent);
      set({ accent });
      repaint();
    },
    setTrueBlack(on) {
      writePref(DEVICE_PREFS.trueBlack, on);
      set({ trueBlack: on });
      repaint();
    },
    setSeasonal(on) {
      writePref(DEVICE_PREFS.seasonal, on);
      set({ seasonal: on });
    },
    setSyncAppearance(on) {
      writePref(DEVICE_PREFS.syncAppearance, on);
      set({ syncAppearance: on });
    },
    setDetailFloats(on) {
      writePref(DEVICE_PREFS.detailFloats, on);
      set({ detailFloats: on });
    },
  };
}
