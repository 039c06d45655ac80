import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { DEVICE_PREFS, followSettings, readPref, writePref } from '../store';

/** What the list page keeps on this device: folded groups and day boards. */
export interface ListPrefs {
  /** Section ids and "today:" + group key. */
  readonly collapsed: readonly string[];
  /** Smart view ids shown as day boards. */
  readonly dayBoards: readonly string[];
}

/** The stored choices; storage that is missing or unreadable gives the defaults. */
export function readListPrefs(): ListPrefs {
  return { collapsed: readPref(DEVICE_PREFS.collapsedSections), dayBoards: readPref(DEVICE_PREFS.dayBoards) };
}

// Nothing folded until the stored settings are open; then as stored, and again whenever they change.
export const listPrefs = createStore<ListPrefs>()(() => ({ collapsed: [], dayBoards: [] }));
followSettings(listPrefs, readListPrefs);

function toggled(items: readonly string[], item: string): string[] {
  return items.includes(item) ? items.filter((x) => x !== item) : [...items, item];
}

export function toggleCollapsed(key: string): void {
  const collapsed = toggled(listPrefs.getState().collapsed, key);
  writePref(DEVICE_PREFS.collapsedSections, collapsed);
  listPrefs.setState({ collapsed });
}

export function toggleDayBoard(viewId: string): void {
  const dayBoards = toggled(listPrefs.getState().dayBoards, viewId);
  writePref(DEVICE_PREFS.dayBoards, dayBoards);
  listPrefs.setState({ dayBoards });
}

export function useListPrefs<T>(select: (prefs: ListPrefs) => T): T {
  return useStore(listPrefs, select);
}
