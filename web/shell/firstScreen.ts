import { tasksForView } from '../model';
import { setOpeningView, store, type OpeningView, type VeskState } from '../store';
import { startScreenTarget } from './settingsToUi';
import { uiStore, type UiStore } from './uiStore';
import { storedViewOf, viewKey, type PageId, type View } from './views';

/**
 * The view the next start opens and its tasks: the start screen's view, else the view kept for
 * the next start; null when it opens another page.
 */
export function openingView(data: VeskState, ui: UiStore, now: number = Date.now()): OpeningView | null {
  const settings = data.getSettings();
  const target = startScreenTarget(settings.startScreen, settings.startListId, [...data.lists.values()]);
  let view: View;
  if (target) {
    if ('page' in target) return null;
    view = target.view;
  } else {
    const { page, view: current } = ui.getState();
    if (page !== 'list') return null;
    view = storedViewOf(current);
  }
  const list = view.kind === 'list' ? data.lists.get(view.id) : undefined;
  // As the list page asks, so the answer is usually the one it already has.
  return { view: viewKey(view), tasks: tasksForView(data, view, now, { done: !!list && !list.deleted && list.showDone === true }) };
}

/**
 * Starts reading the stored data now, while the language loads, and the code of the page the
 * window opens on; keeps the first screen saved beside the data showing the view the next start
 * opens. `warmPage` starts loading a page's code.
 */
export function startLoadingData(warmPage: (page: PageId) => void): void {
  setOpeningView((data) => openingView(data, uiStore));
  void store.getState();
  warmPage(uiStore.getState().page);
}
