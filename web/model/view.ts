import type { FilterRules } from './filterRules';
import type { List, Task } from './records';
import type { ListFolder, SavedFilter, Settings } from './settings';
import { SETTINGS_ID } from './ids';

/** The smart views the list page can show. */
export const SMART_VIEW_IDS = ['inbox', 'today', 'tomorrow', 'next3', 'upcoming', 'all', 'someday', 'completed'] as const;
export type SmartViewId = (typeof SMART_VIEW_IDS)[number];

/** What the list page shows. */
export type View =
  | { readonly kind: 'smart'; readonly id: SmartViewId }
  | { readonly kind: 'list'; readonly id: string }
  | { readonly kind: 'filter'; readonly id: string }
  | { readonly kind: 'tag'; readonly name: string }
  | { readonly kind: 'search'; readonly query: string };

export type ViewKind = View['kind'];

/**
 * The part of the store's state the views read. The store's own state fits as it is: saved
 * filters, folders and the week start come from its settings record unless given directly.
 */
export interface ViewState {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly settings?: ReadonlyMap<string, Settings>;
  readonly savedFilters?: readonly SavedFilter[];
  readonly listFolders?: readonly ListFolder[];
  readonly weekStartsOn?: number;
}

function settingsOf(state: ViewState): Settings | undefined {
  return state.settings?.get(SETTINGS_ID);
}

// One empty list for every state without any: the views' and counts' caches compare the filters
// they were made with by identity, and a fresh empty array each time would never match.
const NO_FILTERS: readonly SavedFilter[] = Object.freeze([]);
const NO_FOLDERS: readonly ListFolder[] = Object.freeze([]);

export function savedFiltersOf(state: ViewState): readonly SavedFilter[] {
  return state.savedFilters ?? settingsOf(state)?.savedFilters ?? NO_FILTERS;
}

export function listFoldersOf(state: ViewState): readonly ListFolder[] {
  return state.listFolders ?? settingsOf(state)?.listFolders ?? NO_FOLDERS;
}

export function weekStartOf(state: ViewState): number {
  return state.weekStartsOn ?? settingsOf(state)?.weekStartsOn ?? 1;
}

export type { FilterRules };
