import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { t } from '../i18n';
import { DEVICE_PREFS, followSettings, readPref, store, writePref } from '../store';
import { applyTheme, watchSystemScheme, type ThemeChoice } from './theme';
import { appearanceActions, initialAppearance } from './uiAppearance';
import { initialNavigation, navigationActions } from './uiNavigation';
import { initialSelection, selectionActions } from './uiSelection';
import type { AppearanceData, Toast, UiData, UiState, UiStore } from './uiTypes';

export type { DetailActionKind, GoalsIntent, Toast, ToastAction, UiActions, UiData, UiGet, UiSet, UiState, UiStore } from './uiTypes';

/** How long a toast that is not sticky stays. */
export const TOAST_MS = 5000;

export interface UiStoreOptions {
  readonly now?: () => number;
  /** Puts the theme, accent and true black on the document: at creation, after each change of them, and when the system scheme flips. */
  readonly applyTheme?: (theme: ThemeChoice, accent: string, trueBlack: boolean) => void;
  readonly watchSystemScheme?: (onChange: () => void) => () => void;
  /** Whether a list carries a passcode lock. */
  readonly isListLocked?: (listId: string) => boolean;
}

/** This device's stored look and switches. */
function storedChoices(): AppearanceData & Pick<UiData, 'notifyOnThisDevice' | 'calendarHidden'> {
  return { ...initialAppearance(), notifyOnThisDevice: readPref(DEVICE_PREFS.notifyOnThisDevice), calendarHidden: readPref(DEVICE_PREFS.calendarHidden) };
}

/** The start values: the device's stored preferences, the rest empty. */
export function initialUiData(): UiData {
  return {
    ...initialNavigation(),
    ...initialSelection(),
    ...storedChoices(),
    shareListId: null,
    activityListId: null,
    quickAddFocusNonce: 0,
    detailAction: null,
    toast: null,
  };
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
  const repaint = () => {
    const { theme, accent, trueBlack } = uiStore.getState();
    putTheme(theme, accent, trueBlack);
  };

  const uiStore = createStore<UiState>()((set, get) => {
    const stopToastTimer = () => {
      if (toastTimer !== null) clearTimeout(toastTimer);
      toastTimer = null;
    };

    return {
      ...initialUiData(),
      ...navigationActions(set, get, now),
      ...selectionActions(set, get),
      ...appearanceActions(set, repaint),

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

  repaint();
  (options.watchSystemScheme ?? watchSystemScheme)(repaint);
  return uiStore;
}

let instance: UiStore | null = null;

// Made on first use, so that importing this module changes nothing on the page. The look and
// switches are read again once the stored settings are open (should it be used before) and
// whenever they change.
function ui(): UiStore {
  if (instance) return instance;
  const made = createUiStore();
  instance = made;
  followSettings(made, storedChoices, () => {
    const { theme, accent, trueBlack } = made.getState();
    applyTheme(theme, accent, trueBlack);
  });
  return made;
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
