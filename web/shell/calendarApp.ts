// The main page's calendar store over the application's data store, session and service.
import { SETTINGS_ID, mergeSettings } from '../model';
import { store, whenHydrated } from '../store';
import { api, authStore } from '../sync';
import { calendarStore, moveLocalCalendar, readFeeds, rebuildMirrors, refresh, REFRESH_THROTTLE_MS, selectEvent, setCalendarHost, type CalendarHost } from '../reminders';
import { uiStore, type UiStore } from './uiStore';

export function appCalendarHost(): CalendarHost {
  return {
    fetchFeed: (url) => api.calendarFeed(url),
    signedIn: () => authStore.getState().status === 'signed_in',
    now: () => Date.now(),
    settings: () => mergeSettings(store.getState().settings.get(SETTINGS_ID)),
    updateSettings: (patch) => store.getState().updateSettings(patch),
    mirrors: () => store.getState().calendarMirrors.values(),
  };
}

/**
 * The detail column shows one thing: picking a task puts away the selected event and picking an
 * event the selected task, whichever way each was picked (a click, a reminder, a link). Gives the
 * function that stops it.
 */
export function keepOneDetail(ui: UiStore = uiStore): () => void {
  const offTask = ui.subscribe((now, before) => {
    if (now.selectedTaskId !== null && now.selectedTaskId !== before.selectedTaskId && calendarStore.getState().selectedEvent !== null) selectEvent(null);
  });
  const offEvent = calendarStore.subscribe((now, before) => {
    if (now.selectedEvent !== null && now.selectedEvent !== before.selectedEvent && ui.getState().selectedTaskId !== null) ui.getState().selectTask(null);
  });
  return () => {
    offTask();
    offEvent();
  };
}

/**
 * Refreshes the feeds 15 minutes after the last refresh ended, whatever started it. A fixed
 * 15-minute timer would meet the 15-minute throttle a few seconds early (the throttle counts from
 * the end of a refresh) and fetch every half hour. Gives the function that stops it.
 */
export function keepFeedsFresh(run: () => void = () => void refresh()): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const arm = () => {
    clearTimeout(timer);
    // A second past the throttle, so that a timer firing a moment early is not turned away.
    timer = setTimeout(() => {
      arm();
      run();
    }, REFRESH_THROTTLE_MS + 1_000);
  };
  const off = calendarStore.subscribe((now, before) => {
    if (now.fetchedAt !== before.fetchedAt) arm();
  });
  arm();
  return () => {
    off();
    clearTimeout(timer);
  };
}

let started = false;

/** Wires the calendar store once the data is in: settings, mirrors, focus, visibility, a timer and sign-in. */
export function startCalendarFeeds(host: CalendarHost = appCalendarHost()): Promise<void> {
  if (started) return Promise.resolve();
  started = true;
  setCalendarHost(host);
  keepOneDetail();
  return whenHydrated().then(() => {
    moveLocalCalendar();
    readFeeds();
    rebuildMirrors();
    store.subscribe((now, before) => {
      if (now.settings !== before.settings) readFeeds();
      if (now.calendarMirrors !== before.calendarMirrors) rebuildMirrors();
    });
    const later = () => void refresh();
    window.addEventListener('focus', later);
    document.addEventListener('visibilitychange', () => document.visibilityState === 'visible' && later());
    keepFeedsFresh(later);
    authStore.subscribe((now, before) => now.status === 'signed_in' && before.status !== 'signed_in' && later());
  });
}
