import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { writeLocalJson } from '../shell';
import { readLocalJson } from '../store';

export const COLLAPSED_KEY = 'quorvane.collapsedSections';
export const DAY_BOARDS_KEY = 'quorvane.dayBoards.v1';

/** What the list page keeps on this device: folded groups and day boards. */
export interface ListPrefs {
  /** Section ids and "today:" + group key. */
  readonly collapsed: readonly string[];
  /** Smart view ids shown as day boards. */
  readonly dayBoards: readonly string[];
}

function texts(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((x): x is string => typeof x === 'string') : [];
}

/** The stored choices; storage that is missing or unreadable gives the defaults. */
export function readListPrefs(): ListPrefs {
  return {
    collapsed: texts(readLocalJson(COLLAPSED_KEY)),
    dayBoards: texts(readLocalJson(DAY_BOARDS_KEY)).filter((id) => id === 'next3' || id === 'upcoming'),
  };
}

export const listPrefs = createStore<ListPrefs>()(() => readListPrefs());

function toggled(items: readonly string[], item: string): string[] {
  return items.includes(item) ? items.filter((x) => x !== item) : [...items, item];
}

export function toggleCollapsed(key: string): void {
  const collapsed = toggled(listPrefs.getState().collapsed, key);
  writeLocalJson(COLLAPSED_KEY, collapsed);
  listPrefs.setState({ collapsed });
}

export function toggleDayBoard(viewId: string): void {
  const dayBoards = toggled(listPrefs.getState().dayBoards, viewId);
  writeLocalJson(DAY_BOARDS_KEY, dayBoards);
  listPrefs.setState({ dayBoards });
}

export function useListPrefs<T>(select: (prefs: ListPrefs) => T): T {
  return useStore(listPrefs, select);
}
