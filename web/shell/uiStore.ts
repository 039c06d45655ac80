import { useStore } from 'zustand';
import { createStore, type StoreApi } from 'zustand/vanilla';
import { t } from '../i18n';
import { DEVICE_PREFS, readPref, store, writePref } from '../store';
import { applyTheme, watchSystemScheme, type ThemeChoice } from './theme';
import { isPageId, parseStoredView, storedViewOf, type PageId, type View } from './views';

/** How long a toast that is not sticky stays. */
export const TOAST_MS = 5000;

export interface ToastAction {
  readonly label: string;
  readonly run: () => void;
}

export interface Toast {
  /** Increases with every toast of the page's life. */
  readonly id: number;
  readonly text: string;
  readonly action?: ToastAction;
  readonly sticky: boolean;
}

export type DetailActionKind = 'date' | 'later' | 'subtask';

export interface GoalsIntent {
  readonly year?: number;
  readonly title?: string;
  readonly bucketId?: string;
}

export interface UiData {
  readonly page: PageId;
  readonly view: View;
  readonly selectedTaskId: string | null;
  readonly theme: ThemeChoice;
  readonly accent: string;
  readonly trueBlack: boolean;
  readonly seasonal: boolean;
  readonly dragOver: string | null;
  readonly appIcon: string;
  readonly syncAppearance: boolean;
  readonly notifyOnThisDevice: boolean;
  readonly calendarHidden: readonly string[];
  readonly selectedIds: readonly string[];
  readonly selectable: readonly string[];
  readonly rangeBase: readonly string[];
  readonly selectAnchor: string | null;
  readonly settingsOpen: boolean;
  readonly settingsTab: string;
  readonly shareListId: string | null;
  readonly activityListId: string | null;
  readonly listSeen: Readonly<Record<string, number>>;
  readonly collapsedFolders: Readonly<Record<string, boolean>>;
  readonly detailFloats: boolean;
  readonly sidebarOpen: boolean;
  readonly quickAddFocusNonce: number;
  readonly detailAction: { readonly kind: DetailActionKind; readonly nonce: number } | null;
  readonly toast: Toast | null;
  readonly journalAt: { readonly date: string; readonly nonce: number } | null;
  readonly goalsIntent: (GoalsIntent & { readonly nonce: number }) | null;
}

export interface UiActions {
  setView(view: View): void;
  setPage(page: PageId): void;
  markListSeen(listId: string): void;
  toggleFolder(key: string): void;
  setDetailFloats(on: boolean): void;
  openJournal(date?: string): void;
  openGoals(intent: GoalsIntent): void;
  selectTask(taskId: string | null): void;
  toggleSelected(taskId: string): void;
  selectRange(taskId: string, order: readonly string[]): void;
  setSelected(ids: readonly string[]): void;
  setSelectable(ids: readonly string[]): void;
  selectAll(): void;
  clearSelected(): void;
  setTheme(theme: ThemeChoice): void;
  setAccent(accent: string): void;
  setTrueBlack(on: boolean): void;
  setSeasonal(on: boolean): void;
  setSyncAppearance(on: boolean): void;
  setNotifyOnThisDevice(on: boolean): void;
  toggleCalendarSource(id: string, hidden: boolean): void;
  setDragOver(target: string | null): void;
  /** A list id opens the share dialog for it; null closes it. */
  openShare(listId: string | null): void;
  /** A list id opens its activity; null closes it. */
  openActivity(listId: string | null): void;
  setSettingsOpen(open: boolean, page?: string): void;
  setSidebarOpen(open: boolean): void;
  focusQuickAdd(): void;
  requestDetailAction(kind: DetailActionKind): void;
  consumeDetailAction(): void;
  showToast(text: string, action?: ToastAction, sticky?: boolean): void;
  /** Removes the toast; with an id, only when that toast is still the one shown. */
  dismissToast(id?: number): void;
}

export type UiState = UiData & UiActions;
export type UiStore = StoreApi<UiState>;

export interface UiStoreOptions {
  readonly now?: () => number;
  /** Puts the theme on the document; called at creation and whenever the system scheme flips. */
  readonly applyTheme?: (theme: ThemeChoice) => void;
  readonly watchSystemScheme?: (onChange: () => void) => () => void;
  /** Whether a list carries a passcode lock. */
  readonly isListLocked?: (listId: string) => boolean;
}

function storedPage(): PageId {
  const page = readPref(DEVICE_PREFS.page);
  return isPageId(page) && page !== 'list' ? page : 'list';
}

/** The start values: the device's stored preferences, the rest empty. */
export function initialUiData(): UiData {
  return {
    page: storedPage(),
    view: parseStoredView(readPref(DEVICE_PREFS.view)),
    selectedTaskId: null,
    theme: readPref(DEVICE_PREFS.theme),
    accent: readPref(DEVICE_PREFS.accent),
    trueBlack: readPref(DEVICE_PREFS.trueBlack),
    seasonal: readPref(DEVICE_PREFS.seasonal),
    dragOver: null,
    appIcon: readPref(DEVICE_PREFS.appIcon),
    syncAppearance: readPref(DEVICE_PREFS.syncAppearance),
    notifyOnThisDevice: readPref(DEVICE_PREFS.notifyOnThisDevice),
    calendarHidden: readPref(DEVICE_PREFS.calendarHidden),
    selectedIds: [],
    selectable: [],
    rangeBase: [],
    selectAnchor: null,
    settingsOpen: false,
    settingsTab: 'account',
    shareListId: null,
    activityListId: null,
    listSeen: readPref(DEVICE_PREFS.listSeen),
    collapsedFolders: readPref(DEVICE_PREFS.foldersCollapsed),
    detailFloats: readPref(DEVICE_PREFS.detailFloats),
    sidebarOpen: false,
    quickAddFocusNonce: 0,
    detailAction: null,
    toast: null,
    journalAt: null,
    goalsIntent: null,
  };
}

const NO_SELECTION = { selectedTaskId: null, selectedIds: [], selectAnchor: null, rangeBase: [] } as const;

function sameIds(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id, i) => id === b[i]);
}

function listIsLocked(listId: string): boolean {
  const list = store.getState().lists.get(listId);
  return !!list && !list.deleted && list.lock != null;
}

export function createUiStore(options: UiStoreOptions = {}): UiStore {
  const now = options.now ?? Date.now;
  const putTheme = options.applyTheme ?? applyTheme;
  const isLocked = options.isListLocked ?? listIsLocked;
  let toastCounter = 0;
  let toastTimer: ReturnType<typeof setTimeout> | null = null;

  const uiStore = createStore<UiState>()((set, get) => {
    const goTo = (page: PageId) => {
      writePref(DEVICE_PREFS.page, page);
      set({ page, ...NO_SELECTION, sidebarOpen: false });
    };
    const stopToastTimer = () => {
      if (toastTimer !== null) clearTimeout(toastTimer);
      toastTimer = null;
    };

    return {
      ...initialUiData(),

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
      setDetailFloats(on) {
        writePref(DEVICE_PREFS.detailFloats, on);
        set({ detailFloats: on });
      },
      openJournal(date) {
        goTo('journal');
        set({ journalAt: date === undefined ? null : { date, nonce: now() } });
      },
      openGoals(intent) {
        goTo('goals');
        set({ goalsIntent: { ...intent, nonce: now() } });
      },

      selectTask(taskId) {
        set({ selectedTaskId: taskId, selectAnchor: taskId, rangeBase: [] });
      },
      toggleSelected(taskId) {
        const { selectedIds, selectedTaskId } = get();
        // With nothing ticked yet, the task open in the detail is the first of the selection.
        const base = selectedIds.length === 0 && selectedTaskId !== null && selectedTaskId !== taskId ? [selectedTaskId] : selectedIds;
        const next = base.includes(taskId) ? base.filter((id) => id !== taskId) : [...base, taskId];
        set({ selectedIds: next, selectAnchor: taskId, rangeBase: next, selectedTaskId: null });
      },
      selectRange(taskId, order) {
        const { selectAnchor, selectedIds, selectedTaskId, rangeBase } = get();
        const candidates = [selectAnchor, selectedIds.at(-1) ?? null, selectedTaskId];
        const anchor = candidates.find((id): id is string => id !== null && order.includes(id)) ?? taskId;
        const to = order.indexOf(taskId);
        let range: readonly string[] = [taskId];
        if (to >= 0) {
          const from = order.indexOf(anchor);
          range = order.slice(Math.min(from, to), Math.max(from, to) + 1);
        }
        set({ selectedIds: [...new Set([...rangeBase, ...range])], selectAnchor: anchor, selectedTaskId: null });
      },
      setSelected(ids) {
        set({ selectedIds: ids });
      },
      setSelectable(ids) {
        if (!sameIds(ids, get().selectable)) set({ selectable: ids });
      },
      selectAll() {
        const { selectable } = get();
        if (selectable.length === 0) return;
        set({ selectedIds: selectable, selectAnchor: null, rangeBase: selectable, selectedTaskId: null });
      },
      clearSelected() {
        if (get().selectedIds.length === 0) return;
        set({ selectedIds: [], selectAnchor: null, rangeBase: [] });
      },

      setTheme(theme) {
        writePref(DEVICE_PREFS.theme, theme);
        set({ theme });
        putTheme(theme);
      },
      setAccent(accent) {
        writePref(DEVICE_PREFS.accent, accent);
        set({ accent });
        putTheme(get().theme);
      },
      setTrueBlack(on) {
        writePref(DEVICE_PREFS.trueBlack, on);
        set({ trueBlack: on });
        putTheme(get().theme);
      },
      setSeasonal(on) {
        writePref(DEVICE_PREFS.seasonal, on);
        set({ seasonal: on });
      },
      setSyncAppearance(on) {
        writePref(DEVICE_PREFS.syncAppearance, on);
        set({ syncAppearance: on });
      },
      setNotifyOnThisDevice(on) {
        writePref(DEVICE_PREFS.notifyOnThisDevice, on);
        set({ notifyOnThisDevice: on });
      },
      toggleCalendarSource(id, hidden) {
        const rest = get().calendarHidden.filter((x) => x !== id);
        const calendarHidden = hidden ? [...rest, id] : rest;
        writePref(DEVICE_PREFS.calendarHidden, calendarHidden);
        set({ calendarHidden });
      },
      setDragOver(target) {
        if (get().dragOver !== target) set({ dragOver: target });
      },

      openShare(listId) {
        if (listId !== null && isLocked(listId)) {
          get().showToast(t('lock.shareLocked'));
          return;
        }
        set({ shareListId: listId });
      },
      openActivity(listId) {
        set({ activityListId: listId });
      },
      setSettingsOpen(open, page) {
        set(page === undefined ? { settingsOpen: open } : { settingsOpen: open, settingsTab: page });
      },
      setSidebarOpen(open) {
        set({ sidebarOpen: open });
      },
      focusQuickAdd() {
        set({ quickAddFocusNonce: get().quickAddFocusNonce + 1 });
      },
      requestDetailAction(kind) {
        set({ detailAction: { kind, nonce: (get().detailAction?.nonce ?? 0) + 1 } });
      },
      consumeDetailAction() {
        set({ detailAction: null });
      },

      showToast(text, action, sticky = false) {
        stopToastTimer();
        const toast: Toast = { id: ++toastCounter, text, ...(action ? { action } : {}), sticky };
        set({ toast });
        if (!sticky) {
          toastTimer = setTimeout(() => {
            toastTimer = null;
            if (get().toast?.id === toast.id) set({ toast: null });
          }, TOAST_MS);
        }
      },
      dismissToast(id) {
        if (id !== undefined && get().toast?.id !== id) return;
        stopToastTimer();
        set({ toast: null });
      },
    };
  });

  putTheme(uiStore.getState().theme);
  (options.watchSystemScheme ?? watchSystemScheme)(() => putTheme(uiStore.getState().theme));
  return uiStore;
}

let instance: UiStore | null = null;

// Made on first use, so that importing this module changes nothing on the page.
function ui(): UiStore {
  instance ??= createUiStore();
  return instance;
}

/** The main window's UI state. */
export const uiStore: UiStore = {
  getState: () => ui().getState(),
  getInitialState: () => ui().getInitialState(),
  setState: ((...args: Parameters<UiStore['setState']>) => ui().setState(...args)) as UiStore['setState'],
  subscribe: (listener) => ui().subscribe(listener),
};

export function useUi<T>(select: (state: UiState) => T): T {
  return useStore(uiStore, select);
}
