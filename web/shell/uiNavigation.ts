// Where the main window is: its page, the list page's view, the sidebar and the settings, and what
// the rail remembers of lists seen and folders collapsed.
import { DEVICE_PREFS, readPref, writePref } from '../store';
import type { NavigationActions, NavigationData, UiGet, UiSet } from './uiTypes';
import { NO_SELECTION } from './uiSelection';
import { isPageId, parseStoredView, storedViewOf, type PageId } from './views';

function storedPage(): PageId {
  const page = readPref(DEVICE_PREFS.page);
  return isPageId(page) && page !== 'list' ? page : 'list';
}

export function initialNavigation(): NavigationData {
  return {
    page: storedPage(),
    view: parseStoredView(readPref(DEVICE_PREFS.view)),
    settingsOpen: false,
    settingsTab: 'account',
    listSeen: readPref(DEVICE_PREFS.listSeen),
    collapsedFolders: readPref(DEVICE_PREFS.foldersCollapsed),
    sidebarOpen: false,
    journalAt: null,
    goalsIntent: null,
  };
}

/** Going somewhere else drops the selection and closes the sidebar. */
export function navigationActions(set: UiSet, get: UiGet, now: () => number): NavigationActions {
  const goTo = (page: PageId) => {
    writePref(DEVICE_PREFS.page, page);
    set({ page, ...NO_SELECTION, sidebarOpen: false });
  };
  return {
    setView(view) {
      writePref(DEVICE_PREFS.view, storedViewOf(view));
      writePref(DEVICE_PREFS.page, 'list');
      set({ view, page: 'list', ...NO_SELECTION, sidebarOpen: false });
      if (view.kind === 'list') get().markListSeen(view.id);
    },
    setPage: goTo,
    markListSeen(listId) {
      const listSeen = { ...get().listSeen, [listId]: now() };
      writePref(DEVICE_PREFS.listSeen, listSeen);
      set({ listSeen });
    },
    toggleFolder(key) {
      const collapsedFolders = { ...get().collapsedFolders, [key]: !get().collapsedFolders[key] };
      writePref(DEVICE_PREFS.foldersCollapsed, collapsedFolders);
      set({ collapsedFolders });
    },
    openJournal(date) {
      goTo('journal');
      set({ journalAt: date === undefined ? null : { date, nonce: now() } });
    },
    openGoals(intent) {
      goTo('goals');
      set({ goalsIntent: { ...intent, nonce: now() } });
    },
    setSettingsOpen(open, page) {
      set(page === undefined ? { settingsOpen: open } : { settingsOpen: open, settingsTab: page });
    },
    setSidebarOpen(open) {
      set({ sidebarOpen: open });
    },
  };
}
