import { atRestMode } from '../atrest';
import { addFeed, calendarStore, setFeedReminder } from '../reminders';
import { saveBeforeLeaving, store } from '../store';
import { ask } from './ask';
import { uiStore } from './uiStore';

/** What a page driven by WebDriver offers its end-to-end tests. */
export interface AutomationHandle {
  readonly uiStore: typeof uiStore;
  readonly ask: typeof ask;
  /** The data store, so a test can put the records it needs in place without the screens that make them. */
  readonly store: typeof store;
  /** Saves what waits, as the window does before it goes: a test reloading the page calls it first. */
  readonly saveBeforeLeaving: typeof saveBeforeLeaving;
  readonly atRestMode: typeof atRestMode;
  /** The calendar store and the feed actions its settings page uses. */
  readonly calendar: { readonly store: typeof calendarStore; readonly addFeed: typeof addFeed; readonly setFeedReminder: typeof setFeedReminder };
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
export function exposeToAutomation(target: Window = window): void {
  if (target.navigator.webdriver !== true) return;
  Object.defineProperty(target, '__quorvaneAutomation', {
    value: Object.freeze({ uiStore, ask, store, saveBeforeLeaving, atRestMode, calendar: Object.freeze({ store: calendarStore, addFeed, setFeedReminder }) }),
    enumerable: false,
  });
}
