// The shapes of the main window's UI store and its slices. They live apart from the store and the
// slices' code, so that the slices and the store that joins them do not import each other.
import type { StoreApi } from 'zustand/vanilla';
import type { GoalInput } from '../store';
import type { ThemeChoice } from './theme';
import type { PageId, View } from './views';

export interface GoalsIntent {
  readonly year?: number;
  readonly title?: string;
  readonly bucketId?: string;
  /** A resolution to start from (another year's, or an agent's): the editor opens on it. */
  readonly draft?: GoalInput & { readonly notes?: string };
}

export interface NavigationData {
  readonly page: PageId;
  readonly view: View;
  readonly settingsOpen: boolean;
  readonly settingsTab: string;
  readonly listSeen: Readonly<Record<string, number>>;
  readonly collapsedFolders: Readonly<Record<string, boolean>>;
  readonly sidebarOpen: boolean;
  readonly journalAt: { readonly date: string; readonly nonce: number } | null;
  readonly goalsIntent: (GoalsIntent & { readonly nonce: number }) | null;
}

export interface NavigationActions {
  setView(view: View): void;
  setPage(page: PageId): void;
  markListSeen(listId: string): void;
  toggleFolder(key: string): void;
  openJournal(date?: string): void;
  openGoals(intent: GoalsIntent): void;
  setSettingsOpen(open: boolean, page?: string): void;
  setSidebarOpen(open: boolean): void;
}

export interface SelectionData {
  readonly selectedTaskId: string | null;
  readonly selectedIds: readonly string[];
  readonly selectable: readonly string[];
  readonly rangeBase: readonly string[];
  readonly selectAnchor: string | null;
}

export interface SelectionActions {
  selectTask(taskId: string | null): void;
  toggleSelected(taskId: string): void;
  selectRange(taskId: string, order: readonly string[]): void;
  setSelected(ids: readonly string[]): void;
  setSelectable(ids: readonly string[]): void;
  selectAll(): void;
  clearSelected(): void;
}

export interface AppearanceData {
  readonly theme: ThemeChoice;
  readonly accent: string;
  readonly trueBlack: boolean;
  readonly seasonal: boolean;
  readonly appIcon: string;
  readonly syncAppearance: boolean;
  readonly detailFloats: boolean;
}

export interface AppearanceActions {
  setTheme(theme: ThemeChoice): void;
  setAccent(accent: string): void;
  setTrueBlack(on: boolean): void;
  setSeasonal(on: boolean): void;
  setSyncAppearance(on: boolean): void;
  setDetailFloats(on: boolean): void;
}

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

/** The window's passing state: dialogs, drags, requests to other parts, the toast. */
export interface WindowData {
  readonly notifyOnThisDevice: boolean;
  readonly calendarHidden: readonly string[];
  readonly shareListId: string | null;
  readonly activityListId: string | null;
  readonly quickAddFocusNonce: number;
  readonly detailAction: { readonly kind: DetailActionKind; readonly nonce: number } | null;
  readonly toast: Toast | null;
}

export interface WindowActions {
  setNotifyOnThisDevice(on: boolean): void;
  toggleCalendarSource(id: string, hidden: boolean): void;
  /** A list id opens the share dialog for it; null closes it. */
  openShare(listId: string | null): void;
  /** A list id opens its activity; null closes it. */
  openActivity(listId: string | null): void;
  focusQuickAdd(): void;
  requestDetailAction(kind: DetailActionKind): void;
  consumeDetailAction(): void;
  showToast(text: string, action?: ToastAction, sticky?: boolean): void;
  /** Removes the toast; with an id, only when that toast is still the one shown. */
  dismissToast(id?: number): void;
}

export type UiData = NavigationData & SelectionData & AppearanceData & WindowData;
export type UiActions = NavigationActions & SelectionActions & AppearanceActions & WindowActions;
export type UiState = UiData & UiActions;
export type UiStore = StoreApi<UiState>;
export type UiSet = UiStore['setState'];
export type UiGet = () => UiState;
