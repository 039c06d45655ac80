import { SETTINGS_ID, START_SCREENS, applyDisplayPreferences, startListFor, type List, type Settings } from '../model';
import type { VeskState, VeskStore } from '../store';
import type { ThemeChoice } from './theme';
import type { UiStore } from './uiStore';
import { SMART_VIEW_IDS, TODAY_VIEW, type PageId, type SmartViewId, type View } from './views';

type StartScreen = (typeof START_SCREENS)[number];

/** Where the start screen setting sends the first hydrated start; null keeps the restored place. */
export function startScreenTarget(startScreen: StartScreen | string, startListId: string | null, lists: readonly List[]): { readonly page: PageId } | { readonly view: View } | null {
  switch (startScreen) {
    case 'last':
      return null;
    case 'list': {
      const id = startListFor(startListId, lists);
      return { view: id === null ? TODAY_VIEW : { kind: 'list', id } };
    }
    case 'schedule':
    case 'habits':
    case 'matrix':
      return { page: startScreen };
    default:
      // "lists" shows Today: the sidebar already shows the lists.
      return {
        view: (SMART_VIEW_IDS as readonly string[]).includes(startScreen) ? { kind: 'smart', id: startScreen as SmartViewId } : TODAY_VIEW,
      };
  }
}

export function applyStartScreen(data: VeskState, ui: UiStore): void {
  const settings = data.getSettings();
  const target = startScreenTarget(settings.startScreen, settings.startListId, [...data.lists.values()]);
  if (!target) return;
  if ('page' in target) ui.getState().setPage(target.page);
  else ui.getState().setView(target.view);
}

function isThemeChoice(value: unknown): value is ThemeChoice {
  return value === 'light' || value === 'dark' || value === 'system';
}

/**
 * Keeps the document and the UI store in step with the synced settings, and, while appearance
 * sync is on, the settings with the local appearance. Lasts for the page's life; gives the
 * function that stops it.
 */
export function applySettingsToUi(data: VeskStore, ui: UiStore, root: HTMLElement = document.documentElement): () => void {
  let copying = false;
  let startScreenDone = false;

  const fromSettings = () => {
    const state = data.getState();
    const settings: Settings = state.getSettings();
    root.dataset.check = settings.checkStyle;
    root.dataset.checkSide = settings.checkSide;
    // A first screen holds the settings as stored.
    if (!(state.hydrated || state.firstScreen) || !state.settings.get(SETTINGS_ID)) return;
    applyDisplayPreferences({ dateOrder: settings.dateOrder, clock: settings.clock });
    const local = ui.getState();
    if (!local.syncAppearance) return;
    copying = true;
    try {
      if (isThemeChoice(settings.appearance) && settings.appearance !== local.theme) local.setTheme(settings.appearance);
      if (settings.accent !== ui.getState().accent) local.setAccent(settings.accent);
      if (settings.trueBlack !== ui.getState().trueBlack) local.setTrueBlack(settings.trueBlack);
      if (settings.seasonal !== ui.getState().seasonal) local.setSeasonal(settings.seasonal);
    } finally {
      copying = false;
    }
  };

  const maybeStartScreen = () => {
    const state = data.getState();
    if (startScreenDone || !(state.hydrated || state.firstScreen)) return;
    startScreenDone = true;
    applyStartScreen(state, ui);
  };
  // The start screen is where the window opens: once the person has gone somewhere of their own
  // while the stored data was still on its way, it no longer moves them.
  const stopWentSomewhere = ui.subscribe((next, prev) => {
    if (next.page !== prev.page || next.view !== prev.view) startScreenDone = true;
  });

  fromSettings();
  maybeStartScreen();

  const stopData = data.subscribe((next, prev) => {
    if (next.settings === prev.settings && next.hydrated === prev.hydrated) return;
    fromSettings();
    maybeStartScreen();
  });

  const stopUi = ui.subscribe((next, prev) => {
    if (copying || !next.syncAppearance || !data.getState().hydrated) return;
    const turnedOn = !prev.syncAppearance;
    const changed = next.theme !== prev.theme || next.accent !== prev.accent || next.trueBlack !== prev.trueBlack || next.seasonal !== prev.seasonal;
    if (!turnedOn && !changed) return;
    const settings = data.getState().getSettings();
    const patch = { appearance: next.theme, accent: next.accent, trueBlack: next.trueBlack, seasonal: next.seasonal };
    if (settings.appearance !== patch.appearance || settings.accent !== patch.accent || settings.trueBlack !== patch.trueBlack || settings.seasonal !== patch.seasonal) {
      data.getState().updateSettings(patch);
    }
  });

  return () => {
    stopData();
    stopUi();
    stopWentSomewhere();
  };
}
