// The calendar store: subscribed feeds with their events and errors, the calendars mirrored from
// the user's phones, dismissals and this device's display choices. Nothing here writes a calendar.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { t } from '../i18n';
import { TITLE_MAX, addDays, cutText, fromDateStr, todayStr, type CalendarDismissal, type CalendarFeed, type CalendarMirror, type Settings } from '../model';
import { DEVICE_PREFS, followSettings, readPref, writePref } from '../store';
import { dismissKey, distinctEvents, type CalendarEvent } from './calendarEvents';
import { parseIcs, type IcsWindow, type ParsedCalendar } from './icsRead';

export const WINDOW_DAYS_BACK = 7;
export const WINDOW_DAYS_AHEAD = 62;
export const REFRESH_THROTTLE_MS = 900_000;
export const MIRROR_STALE_MS = 7 * 86_400_000;
export const DISMISSAL_LIFE_MS = 2_678_400_000;

export type FeedSource = CalendarFeed & { readonly kind: 'feed'; readonly error: string | null };

export interface MirrorSource {
  readonly id: string;
  readonly kind: 'mirror';
  readonly name: string;
  readonly color: string | null;
  readonly deviceId: string;
  readonly deviceName: string;
  readonly account: string;
  readonly writtenAt: number;
}

export type CalendarSource = FeedSource | MirrorSource;

export interface CalendarState {
  readonly feeds: readonly FeedSource[];
  readonly mirrors: readonly MirrorSource[];
  readonly hiddenMirrors: readonly string[];
  readonly showInLists: boolean;
  readonly showInSchedule: boolean;
  /** Dismiss key → when it was dismissed. */
  readonly dismissed: Readonly<Record<string, number>>;
  /** Feed events of the window, then mirror events. */
  readonly events: readonly CalendarEvent[];
  readonly loading: boolean;
  readonly fetchedAt: number | null;
  readonly selectedEvent: string | null;
  readonly hydrated: boolean;
}

/** What the store needs from the rest of the page; the tests give their own. */
export interface CalendarHost {
  fetchFeed(url: string): Promise<string>;
  signedIn(): boolean;
  now(): number;
  settings(): Settings;
  updateSettings(patch: Partial<Settings>): void;
  mirrors(): Iterable<CalendarMirror>;
}

function localChoices(): Pick<CalendarState, 'showInLists' | 'showInSchedule' | 'hiddenMirrors'> {
  const stored = readPref(DEVICE_PREFS.calendar);
  const hidden = stored.hiddenMirrors;
  return {
    showInLists: stored.showInLists !== false,
    showInSchedule: stored.showInSchedule !== false,
    hiddenMirrors: Array.isArray(hidden) ? hidden.filter((x): x is string => typeof x === 'string') : [],
  };
}

function emptyState(): CalendarState {
  return { feeds: [], mirrors: [], dismissed: {}, events: [], loading: false, fetchedAt: null, selectedEvent: null, hydrated: false, showInLists: true, showInSchedule: true, hiddenMirrors: [] };
}

function initialState(): CalendarState {
  return { ...emptyState(), ...localChoices() };
}

// This device's choices come once the stored settings are open, and again whenever they change.
export const calendarStore = createStore<CalendarState>()(emptyState);
followSettings(calendarStore, localChoices);

export function useCalendar<T>(select: (s: CalendarState) => T): T {
  return useStore(calendarStore, select);
}

let host: CalendarHost | null = null;
// Feed events and mirror events are rebuilt apart; the store shows them joined.
let feedEvents: CalendarEvent[] = [];
let mirrorEvents: CalendarEvent[] = [];
const errors = new Map<string, string>();
let feedSignature: string | null = null;
let refreshAgain = false;

/** Sets what the store talks to; the page start gives the application's, tests their own. */
export function setCalendarHost(next: CalendarHost): void {
  host = next;
}

/** Back to the start, with the same host (tests). */
export function resetCalendar(): void {
  feedEvents = [];
  mirrorEvents = [];
  errors.clear();
  feedSignature = null;
  refreshAgain = false;
  running = null;
  calendarStore.setState(initialState(), true);
}

function need(): CalendarHost {
  if (!host) throw new Error('The calendar store has no host yet');
  return host;
}

function publishEvents(extra: Partial<CalendarState> = {}): void {
  calendarStore.setState({ events: [...feedEvents, ...mirrorEvents], ...extra });
}

/** The host name of a feed link ("webcal:" read as "https:", a leading "www." dropped), or null. */
export function feedHostName(url: string): string | null {
  try {
    const host = new URL(url.trim().replace(/^webcal:/i, 'https:')).hostname.replace(/^www\./i, '');
    return host === '' ? null : host;
  } catch {
    return null;
  }
}

function newFeedId(now: number): string {
  const random = Array.from({ length: 8 }, () => Math.floor(Math.random() * 36).toString(36)).join('');
  return `feed_${random}${now.toString(36)}`;
}

function withFeeds(change: (feeds: CalendarFeed[]) => CalendarFeed[]): void {
  const h = need();
  h.updateSettings({ calendarFeeds: change([...h.settings().calendarFeeds]) });
}

function patchFeed(id: string, patch: Partial<CalendarFeed>): void {
  withFeeds((feeds) => feeds.map((f) => (f.id === id ? { ...f, ...patch } : f)));
}

/** The window of a refresh: local midnight a week ago to the last second of the 62nd day ahead. */
export function calendarWindow(now: number): IcsWindow {
  const today = todayStr(now);
  const end = fromDateStr(addDays(today, WINDOW_DAYS_AHEAD));
  end.setHours(23, 59, 59, 0);
  return { from: fromDateStr(addDays(today, -WINDOW_DAYS_BACK)).getTime(), to: end.getTime() };
}

function pruneDismissals(list: readonly CalendarDismissal[], now: number): CalendarDismissal[] {
  return list.filter((d) => now - d.at <= DISMISSAL_LIFE_MS);
}

/** A feed's name as the settings keep it: a calendar names itself at any length. */
function feedName(name: string): string {
  return cutText(name, TITLE_MAX);
}

/** Subscribes to a calendar: the service fetches it first, and a failure goes to the caller. */
export async function addFeed(url: string): Promise<CalendarFeed> {
  const h = need();
  const link = url.trim();
  const text = await h.fetchFeed(link);
  const calendar = parseIcs(text, '', { from: 0, to: -1 });
  const now = h.now();
  const feed: CalendarFeed = { id: newFeedId(now), url: link, name: feedName(calendar.name ?? feedHostName(link) ?? t('common.calendar')), color: calendar.color, enabled: true };
  withFeeds((feeds) => [...feeds, feed]);
  return feed;
}

export function removeFeed(id: string): void {
  errors.delete(id);
  withFeeds((feeds) => feeds.filter((f) => f.id !== id));
  feedEvents = feedEvents.filter((e) => e.sourceId !== id);
  publishEvents();
}

export function setFeedReminder(id: string, minutes: number | null): void {
  patchFeed(id, { reminderMinutes: minutes });
}

export function renameFeed(id: string, name: string): void {
  if (name.trim() !== '') patchFeed(id, { name: feedName(name.trim()) });
}

export function setFeedEnabled(id: string, on: boolean): void {
  patchFeed(id, { enabled: on });
  if (!on) {
    feedEvents = feedEvents.filter((e) => e.sourceId !== id);
    publishEvents();
  }
}

function storeChoices(patch: Partial<Pick<CalendarState, 'showInLists' | 'showInSchedule' | 'hiddenMirrors'>>): void {
  calendarStore.setState(patch);
  const { showInLists, showInSchedule, hiddenMirrors } = calendarStore.getState();
  writePref(DEVICE_PREFS.calendar, { ...readPref(DEVICE_PREFS.calendar), showInLists, showInSchedule, hiddenMirrors });
}

export function setShowInLists(on: boolean): void {
  storeChoices({ showInLists: on });
}

export function setShowInSchedule(on: boolean): void {
  storeChoices({ showInSchedule: on });
}

export function setMirrorHidden(id: string, hidden: boolean): void {
  const others = calendarStore.getState().hiddenMirrors.filter((m) => m !== id);
  storeChoices({ hiddenMirrors: hidden ? [...others, id] : others });
  rebuildMirrors();
}

/** Hides the appointment on every device, whichever calendar brings it. */
export function dismiss(event: CalendarEvent): void {
  const h = need();
  const key = dismissKey(event);
  const list = h.settings().calendarDismissed;
  if (!list.some((d) => d.id === key)) h.updateSettings({ calendarDismissed: [...list, { id: key, at: h.now() }] });
  if (calendarStore.getState().selectedEvent === key) calendarStore.setState({ selectedEvent: null });
}

export function restore(key: string): void {
  const h = need();
  h.updateSettings({ calendarDismissed: h.settings().calendarDismissed.filter((d) => d.id !== key) });
}

export function undismissAll(): void {
  need().updateSettings({ calendarDismissed: [] });
}

export function selectEvent(key: string | null): void {
  calendarStore.setState({ selectedEvent: key });
}

function errorText(error: unknown): string {
  return error instanceof Error && error.message ? error.message : t('calendar.couldNotReadThisCalendar');
}

let running: Promise<void> | null = null;

/** Refreshes the enabled feeds; a feed that fails keeps its events and shows its error. */
export function refresh(force = false): Promise<void> {
  const h = need();
  const state = calendarStore.getState();
  if (h.settings().calendarFeeds.every((f) => !f.enabled)) {
    if (feedEvents.length > 0) {
      feedEvents = [];
      publishEvents({ fetchedAt: h.now() });
    }
    return Promise.resolve();
  }
  if (running) {
    // A forced refresh (a feed added or changed) must not be lost behind one already running.
    refreshAgain ||= force;
    return running;
  }
  if (!force && state.fetchedAt !== null && h.now() - state.fetchedAt < REFRESH_THROTTLE_MS) return Promise.resolve();
  if (!h.signedIn()) return Promise.resolve();
  calendarStore.setState({ loading: true });
  running = (async () => {
    do {
      refreshAgain = false;
      await fetchAll(h);
    } while (refreshAgain && h.signedIn());
  })().finally(() => {
    running = null;
    calendarStore.setState({ loading: false });
  });
  return running;
}

async function fetchAll(h: CalendarHost): Promise<void> {
  const enabled = h.settings().calendarFeeds.filter((f) => f.enabled);
  const window = calendarWindow(h.now());
  const results = await Promise.all(
    enabled.map(async (feed) => {
      try {
        return { feed, calendar: parseIcs(await h.fetchFeed(feed.url), feed.id, window) as ParsedCalendar | undefined, error: undefined };
      } catch (error) {
        return { feed, calendar: undefined, error: errorText(error) };
      }
    }),
  );
  // A feed turned off or removed while its link was read must not come back with this answer.
  const stillOn = new Set(
    h
      .settings()
      .calendarFeeds.filter((f) => f.enabled)
      .map((f) => f.id),
  );
  const next: CalendarEvent[] = [];
  for (const r of results) {
    if (!stillOn.has(r.feed.id)) {
      errors.delete(r.feed.id);
      continue;
    }
    if (r.calendar) {
      errors.delete(r.feed.id);
      next.push(...r.calendar.events);
    } else {
      errors.set(r.feed.id, r.error ?? t('calendar.couldNotReadThisCalendar'));
      next.push(...feedEvents.filter((e) => e.sourceId === r.feed.id));
    }
  }
  feedEvents = next;
  adoptCalendarLooks(h, results);
  const dismissed = h.settings().calendarDismissed;
  const kept = pruneDismissals(dismissed, h.now());
  if (kept.length !== dismissed.length) h.updateSettings({ calendarDismissed: kept });
  publishEvents({ feeds: feedSources(h.settings()), fetchedAt: h.now() });
}

/** A feed still named after its host takes the calendar's name; the calendar's colour is taken. */
function adoptCalendarLooks(h: CalendarHost, results: readonly { feed: CalendarFeed; calendar?: { name: string | null; color: string | null } }[]): void {
  const found = new Map(results.flatMap((r) => (r.calendar ? [[r.feed.id, r.calendar] as const] : [])));
  let changed = false;
  const feeds = h.settings().calendarFeeds.map((feed) => {
    const calendar = found.get(feed.id);
    if (!calendar) return feed;
    const name = calendar.name !== null && feed.name === feedHostName(feed.url) ? feedName(calendar.name) : feed.name;
    const color = calendar.color ?? feed.color;
    if (name === feed.name && color === feed.color) return feed;
    changed = true;
    return { ...feed, name, color };
  });
  if (changed) h.updateSettings({ calendarFeeds: feeds });
}

function feedSources(settings: Settings): FeedSource[] {
  return settings.calendarFeeds.map((f) => ({ ...f, kind: 'feed', error: errors.get(f.id) ?? null }));
}

/** Reads the feeds and dismissals from the settings; a changed list of feeds refreshes at once. */
export function readFeeds(): void {
  const h = need();
  const settings = h.settings();
  const enabledIds = new Set(settings.calendarFeeds.filter((f) => f.enabled).map((f) => f.id));
  const before = feedEvents.length;
  feedEvents = feedEvents.filter((e) => enabledIds.has(e.sourceId));
  const dismissed = Object.fromEntries(settings.calendarDismissed.map((d) => [d.id, d.at]));
  calendarStore.setState({ feeds: feedSources(settings), dismissed, hydrated: true });
  if (feedEvents.length !== before) publishEvents();
  const signature = JSON.stringify(settings.calendarFeeds.map((f) => [f.id, f.url, f.enabled]));
  if (signature !== feedSignature) {
    feedSignature = signature;
    void refresh(true);
  }
}

const isText = (v: unknown): v is string => typeof v === 'string';
const isNumber = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);

function mirrorEvent(mirrorId: string, raw: unknown): CalendarEvent | null {
  if (typeof raw !== 'object' || raw === null) return null;
  const e = raw as Record<string, unknown>;
  if (!isText(e.id) || !isNumber(e.start)) return null;
  const text = (v: unknown): string | null => (isText(v) && v.trim() !== '' ? v.trim() : null);
  return {
    id: `${mirrorId}:${e.id}`,
    sourceId: mirrorId,
    title: text(e.title) ?? t('calendar.noTitle'),
    start: e.start,
    end: isNumber(e.end) ? Math.max(e.end, e.start) : e.start,
    allDay: e.allDay === true,
    location: text(e.location),
    notes: text(e.notes),
    url: text(e.url),
  };
}

/** Rebuilds the mirror sources and events from the synced mirrors; stale ones are left out. */
export function rebuildMirrors(): void {
  const h = need();
  const now = h.now();
  const hidden = new Set(calendarStore.getState().hiddenMirrors);
  const live = [...h.mirrors()].filter((m) => !m.deleted && isNumber(m.writtenAt) && now - m.writtenAt <= MIRROR_STALE_MS);
  const sources: MirrorSource[] = live
    .map((m) => ({
      id: m.id,
      kind: 'mirror' as const,
      name: isText(m.name) ? m.name : '',
      color: isText(m.color) ? m.color : null,
      deviceId: isText(m.deviceId) ? m.deviceId : '',
      deviceName: isText(m.deviceName) ? m.deviceName : '',
      account: isText(m.account) ? m.account : '',
      writtenAt: m.writtenAt as number,
    }))
    .sort((a, b) => a.deviceName.localeCompare(b.deviceName) || a.name.localeCompare(b.name));
  const events = live.filter((m) => !hidden.has(m.id)).flatMap((m) => (Array.isArray(m.events) ? m.events : []).flatMap((raw) => mirrorEvent(m.id, raw) ?? []));
  mirrorEvents = distinctEvents(events);
  publishEvents({ mirrors: sources });
}

let visibleMemo: { events: CalendarState['events']; dismissed: CalendarState['dismissed']; on: boolean; out: CalendarEvent[] } | null = null;

/** The distinct, not dismissed events when the lists show events, else none; one list per state. */
export function visibleCalendarEvents(state: CalendarState): readonly CalendarEvent[] {
  const memo = visibleMemo;
  if (memo && memo.events === state.events && memo.dismissed === state.dismissed && memo.on === state.showInLists) return memo.out;
  const out = state.showInLists ? distinctEvents(state.events).filter((e) => !(dismissKey(e) in state.dismissed)) : [];
  visibleMemo = { events: state.events, dismissed: state.dismissed, on: state.showInLists, out };
  return out;
}

export function eventOfKey(state: CalendarState, key: string): CalendarEvent | undefined {
  return state.events.find((e) => dismissKey(e) === key);
}

/** The event's feed, else its mirror. */
export function sourceOfEvent(state: CalendarState, event: CalendarEvent): CalendarSource | undefined {
  return state.feeds.find((f) => f.id === event.sourceId) ?? state.mirrors.find((m) => m.id === event.sourceId);
}

export function sourceLabel(source: CalendarSource): string {
  return source.kind === 'mirror' ? `${source.name} · ${source.deviceName}` : source.name;
}

/** Moves feeds and dismissals an older version kept on this device into the synced settings, once. */
export function moveLocalCalendar(): void {
  const h = need();
  const stored = { ...readPref(DEVICE_PREFS.calendar) };
  if (!('feeds' in stored) && !('dismissed' in stored)) return;
  const now = h.now();
  const settings = h.settings();
  const feeds = (Array.isArray(stored.feeds) ? stored.feeds : []).flatMap((raw: unknown): CalendarFeed[] => {
    if (typeof raw !== 'object' || raw === null) return [];
    const f = raw as Record<string, unknown>;
    if (!isText(f.id) || !isText(f.url)) return [];
    const name = isText(f.name) && f.name.trim() !== '' ? f.name : (feedHostName(f.url) ?? t('common.calendar'));
    return [{ id: f.id, url: f.url, name, color: isText(f.color) ? f.color : null, enabled: f.enabled !== false }];
  });
  if (feeds.length > 0 && settings.calendarFeeds.length === 0) h.updateSettings({ calendarFeeds: feeds });
  const map = stored.dismissed;
  const entries = typeof map === 'object' && map !== null && !Array.isArray(map) ? Object.entries(map as Record<string, unknown>) : [];
  const dismissals = pruneDismissals(
    entries.map(([id, at]) => ({ id, at: isNumber(at) ? at : now })),
    now,
  );
  if (dismissals.length > 0 && settings.calendarDismissed.length === 0) h.updateSettings({ calendarDismissed: dismissals });
  // Taken off this device only once the settings hold them (or there was nothing to move).
  const after = h.settings();
  if (feeds.length === 0 || after.calendarFeeds.length > 0) delete stored.feeds;
  if (dismissals.length === 0 || after.calendarDismissed.length > 0) delete stored.dismissed;
  writePref(DEVICE_PREFS.calendar, stored);
}
