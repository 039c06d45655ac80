import { atRestMode, isEncryptedSnapshot, openSnapshot } from '../atrest';
import { addFeed, calendarStore, setFeedReminder } from '../reminders';
import { saveBeforeLeaving, store } from '../store';
import { ask } from './ask';
import { uiStore } from './uiStore';

/**
 * The moving effects and the share pictures, handed in by the page that owns them (they live on a
 * floor above the shell), so a benchmark can time the effects' frames in the real program without
 * waiting for a day that sets them off, and a test can draw the pictures from fixed inputs.
 */
export interface AutomationEffects {
  /** A burst of sparkles of this strength, as a celebration sets off. */
  readonly burst: (intensity: number) => Promise<void>;
  /** The bursts' canvas put on the page ahead, as a celebration's dialog does as it opens. */
  readonly readyBursts: (ms: number) => Promise<void>;
  /** The season's snow or fireworks, played again (nothing out of season or with reduced motion). */
  readonly replaySeasonalShow: () => Promise<void>;
  /**
   * The share pictures' drawing functions as their page exports them, so a test can hold what the
   * real program draws against stored pictures.
   */
  readonly cardDrawing: () => Promise<object>;
}

/** What a page driven by WebDriver offers its end-to-end tests. */
export interface AutomationHandle {
  readonly uiStore: typeof uiStore;
  readonly ask: typeof ask;
  /** The data store, so a test can put the records it needs in place without the screens that make them. */
  readonly store: typeof store;
  /** Saves what waits, as the window does before it goes: a test reloading the page calls it first. */
  readonly saveBeforeLeaving: typeof saveBeforeLeaving;
  readonly atRestMode: typeof atRestMode;
  /** A stored snapshot as the page reads it: a sealed one opened with this computer's key, a plain one as it is. */
  readonly openStored: (stored: unknown) => Promise<unknown>;
  /** The calendar store and the feed actions its settings page uses. */
  readonly calendar: { readonly store: typeof calendarStore; readonly addFeed: typeof addFeed; readonly setFeedReminder: typeof setFeedReminder };
  /** Present when the page that calls `exposeToAutomation` hands them in. */
  readonly effects?: AutomationEffects;
}

declare global {
  interface Window {
    __quorvaneAutomation?: AutomationHandle;
  }
}

/**
 * Hands the end-to-end tests the UI store, `ask` and the data store when — and only when — the page is driven by
 * WebDriver, so they can raise a toast or a dialog in the real program before any page of its own
 * does. An ordinary run never has the handle.
 */
export function exposeToAutomation(target: Window = window, effects?: AutomationEffects): void {
  if (target.navigator.webdriver !== true) return;
  const handle: AutomationHandle = {
    uiStore,
    ask,
    store,
    saveBeforeLeaving,
    atRestMode,
    openStored: (stored) => (isEncryptedSnapshot(stored) ? openSnapshot(stored) : Promise.resolve(stored)),
    calendar: Object.freeze({ store: calendarStore, addFeed, setFeedReminder }),
    ...(effects && { effects: Object.freeze({ ...effects }) }),
  };
  Object.defineProperty(target, '__quorvaneAutomation', {
    value: Object.freeze(handle),
    enumerable: false,
  });
}
