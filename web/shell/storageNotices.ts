import type { StoreApi } from 'zustand/vanilla';
import { t } from '../i18n';
import type { StorageHealth } from '../store';
import { downloadLocalData } from './crashReport';
import type { UiStore } from './uiStore';

const LOAD_PROBLEM_TEXT = { keptAside: 'main.dataKeptAside', saveOff: 'main.dataNotSaved' } as const;

/**
 * Tells the user, in a toast that stays, when stored data could not be loaded and when changes
 * cannot be saved (with a way to copy them out once they are at risk); the second goes away once
 * a save works again.
 */
export function watchStorage(health: StoreApi<StorageHealth>, ui: UiStore, download: () => void = () => void downloadLocalData()): () => void {
  let failingToast: number | null = null;
  const tell = (now: StorageHealth, before: StorageHealth | null) => {
    if (now.loadProblem && now.loadProblem !== before?.loadProblem) {
      ui.getState().showToast(t(LOAD_PROBLEM_TEXT[now.loadProblem]), undefined, true);
    }
    if (now.recordsSetAside > 0 && now.recordsSetAside !== before?.recordsSetAside) {
      ui.getState().showToast(t(now.recordsKept ? 'main.recordsKeptAside' : 'main.recordsNotKept', { count: now.recordsSetAside }), undefined, true);
    }
    if (now.saveFailing && now.workAtRisk && !before?.workAtRisk) {
      ui.getState().showToast(t('main.workAtRisk'), { label: t('errorBoundary.downloadACopyOfMyData'), run: download }, true);
      failingToast = ui.getState().toast?.id ?? null;
    } else if (now.saveFailing && !before?.saveFailing) {
      ui.getState().showToast(t('main.cannotSave'), undefined, true);
      failingToast = ui.getState().toast?.id ?? null;
    } else if (!now.saveFailing && before?.saveFailing && failingToast !== null) {
      ui.getState().dismissToast(failingToast);
      failingToast = null;
    }
  };
  tell(health.getState(), null);
  return health.subscribe((now, before) => tell(now, before));
}

// What the shell found wrong with the stored database at start, as it marks the address.
const ADDRESS_FINDINGS = { 'kept-aside': 'main.databaseKeptAside', empty: 'main.databaseEmpty', 'log-missing': 'main.databaseLogMissing' } as const;

/**
 * The shell marks the address ("storage=kept-aside", "storage=empty", "storage=log-missing") when
 * it found the database damaged at start and kept it aside; the mark is taken out of the address
 * and the user told what was found and what was kept.
 */
export function storageKeptAsideInAddress(ui: UiStore, history: History = window.history, location: Location = window.location): void {
  const url = new URL(location.href);
  const found = url.searchParams.get('storage') ?? '';
  if (!Object.hasOwn(ADDRESS_FINDINGS, found)) return;
  url.searchParams.delete('storage');
  history.replaceState(history.state, '', `${url.pathname}${url.search}${url.hash}`);
  ui.getState().showToast(t(ADDRESS_FINDINGS[found as keyof typeof ADDRESS_FINDINGS]), undefined, true);
}

/** How long closing the window, or quitting from the tray, waits for changes to be saved. */
export const CLOSE_SAVE_WAIT_MS = 2000;

/** Where the shell looks for what it asks the page before its window closes or the program quits. */
export interface CloseQuestionHolder {
  __quorvaneBeforeClose?: () => Promise<boolean>;
  __quorvaneSaveBeforeQuit?: () => Promise<boolean>;
}

/**
 * Lets the shell ask before the window closes: changes that wait are saved first, and when they
 * cannot be saved in time the user chooses whether to close (answer true) or stay. Quitting from
 * the tray, whose window is hidden and cannot ask, only waits for the save.
 */
export function installCloseQuestion(holder: CloseQuestionHolder, saveBeforeLeaving: (ms: number) => Promise<boolean>, ask: (text: string) => boolean): void {
  holder.__quorvaneBeforeClose = async () => (await saveBeforeLeaving(CLOSE_SAVE_WAIT_MS)) || ask(t('main.closeUnsaved'));
  holder.__quorvaneSaveBeforeQuit = () => saveBeforeLeaving(CLOSE_SAVE_WAIT_MS);
}
