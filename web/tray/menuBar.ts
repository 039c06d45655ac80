// The tray bridge of the main window's page: the tray switch, the menu texts, and the panel's day
// at a glance, built here from the store and sent to the panel window, which keeps no data.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import { PANEL_EVENTS, emit, inDesktopShell, invoke, listen, type PanelCommand, type PanelFeed, type PanelRow, type PanelSection } from '../framework';
import { buildQuickAddInput } from '../entry';
import { t } from '../i18n';
import {
  PRIORITY_COLOR,
  SETTINGS_ID,
  addDays,
  applyDisplayPreferences,
  dueDay,
  formatDateLong,
  fromDateStr,
  habitGoal,
  minutesOfTime,
  smartListDefaultDate,
  tasksDoneToday,
  toDateStr,
  toTimeStr,
  todayClearLine,
} from '../model';
import { calendarStore, dismissKey, sourceOfEvent, visibleCalendarEvents } from '../reminders';
import { findHabitLog, followSettings, store, whenHydrated } from '../store';
import { appLockStore } from '../sharing';
import { replanSync, syncNow } from '../sync';
import { showSystemNotification } from '../desktop';
import { currentQuickAddShortcut, onQuickAddShortcutApplied, pageLanguage, themeSnapshot } from './quickAdd';
import { widgetAgendaOn, widgetFeed, type FeedEvent } from './widgetFeed';

const MENU_BAR_KEY = 'quorvane.menuBar';
const TOLD_KEY = 'quorvane.menuBarTold';
export const PANEL_FEED_DELAY_MS = 250;
const FEED_REFRESH_MS = 60_000;

/** What the tray bridge needs from the feature pages above it. */
export interface TrayHost {
  /** The tick-off chime (when the settings have it on). */
  playCompletionSound(): void;
  /** Shows the task on the Today list in the main window. */
  openTodayTask(taskId: string): void;
}

const noHost: TrayHost = {
  playCompletionSound: () => undefined,
  openTodayTask: () => undefined,
};

let host: TrayHost = noHost;

function readTrayOn(): boolean {
  try {
    // Off unless switched on: a tray is not something every Linux desktop shows.
    return localStorage.getItem(MENU_BAR_KEY) === '1';
  } catch {
    return false;
  }
}

// Off until the stored settings are open; then as stored, and again whenever the stored value changes.
const menuBarStore = createStore<{ readonly on: boolean }>()(() => ({ on: false }));
let trayStarted = false;
followSettings(
  menuBarStore,
  () => ({ on: readTrayOn() }),
  () => {
    if (trayStarted) void applyMenuBar();
  },
);

/** Whether the tray is on. */
export function menuBarOn(): boolean {
  return menuBarStore.getState().on;
}

export function useMenuBarOn(): boolean {
  return useStore(menuBarStore, (s) => s.on);
}

export interface MenuBarLabels {
  readonly open: string;
  readonly quit: string;
  readonly tooltip: string;
  readonly today: string;
  readonly add: string;
  readonly shortcut: string | null;
}

export function menuBarTooltip(count: number): string {
  return count === 0 ? t('menuBar.tooltipNone') : t('menuBar.tooltip', { count });
}

export function menuBarLabels(): MenuBarLabels {
  return {
    open: t('menuBar.open'),
    quit: t('menuBar.quit'),
    tooltip: menuBarTooltip(0),
    today: t('common.today'),
    add: t('quickAddAnywhere.menu'),
    shortcut: currentQuickAddShortcut(),
  };
}

let lastLabels: string | null = null;
let lastFeed: string | null = null;
let lastCount: string | null = null;
let feedTimer: ReturnType<typeof setTimeout> | null = null;

export async function applyMenuBar(): Promise<void> {
  const on = menuBarOn();
  const labels = menuBarLabels();
  const text = JSON.stringify([on, labels]);
  if (text === lastLabels) return;
  lastLabels = text;
  lastFeed = null;
  lastCount = null;
  schedulePanelFeed();
  try {
    await invoke('set_menu_bar', { on, labels });
  } catch {
    // A desktop without a tray host: the switch stays as chosen.
  }
  // The shell puts the menu's plain texts back with new labels (after new keys, or the tray
  // switched off and on): the title and counts come again from the feed the panel shows.
  lastCount = null;
  if (on) pushPanelFeed();
}

export function refreshMenuBar(): void {
  if (inDesktopShell() && menuBarOn()) void applyMenuBar();
}

export function setMenuBarOn(on: boolean): void {
  try {
    localStorage.setItem(MENU_BAR_KEY, on ? '1' : '0');
  } catch {
    // The choice still holds for this run.
  }
  menuBarStore.setState({ on });
  lastLabels = null;
  void applyMenuBar();
  replanSync();
}

export function schedulePanelFeed(): void {
  if (feedTimer !== null) clearTimeout(feedTimer);
  feedTimer = setTimeout(() => {
    feedTimer = null;
    pushPanelFeed();
  }, PANEL_FEED_DELAY_MS);
}

function send(event: string, payload: unknown): void {
  void emit(event, payload).catch(() => undefined);
}

export function pushPanelFeed(now: number = Date.now()): void {
  if (!menuBarOn()) return;
  void applyMenuBar();
  const { feed, count } = buildPanelFeed(now);
  const text = JSON.stringify(feed);
  if (text !== lastFeed) {
    lastFeed = text;
    send(PANEL_EVENTS.feed, feed);
  }
  const pair = JSON.stringify([count, feed.lang]);
  if (pair === lastCount) return;
  lastCount = pair;
  void invoke('menu_bar_count', { title: count === 0 ? '' : String(count), tooltip: menuBarTooltip(count) }).catch(() => undefined);
}

function feedEvents(now: number, tomorrowStart: number): FeedEvent[] {
  const state = calendarStore.getState();
  return visibleCalendarEvents(state)
    .filter((e) => e.end > now && e.start < tomorrowStart)
    .map((e) => ({ key: dismissKey(e), title: e.title, start: e.start, end: e.end, allDay: e.allDay, color: sourceOfEvent(state, e)?.color ?? null }));
}

function priorityColor(priority: number): string | null {
  return PRIORITY_COLOR[priority as 0 | 1 | 2 | 3] || null;
}

/** The panel's frame: its day, its buttons' words, the theme and the language. */
function panelFeed(today: string, now: number, sections: PanelSection[], empty: string): PanelFeed {
  return {
    title: t('common.today'),
    date: formatDateLong(today, now),
    sections,
    empty,
    strings: { add: t('menuBar.addPlaceholder'), openApp: t('menuBar.open'), markDone: t('common.markAsDone') },
    theme: themeSnapshot(),
    lang: pageLanguage(),
  };
}

/**
 * The panel's day at the instant, and how many rows it holds. While the app lock covers the main
 * window the panel holds no rows and no counts: only that the app is locked, its button to open the
 * main window (to the cover) and the add field, which reads nothing back.
 */
export function buildPanelFeed(now: number = Date.now()): { feed: PanelFeed; count: number } {
  const today = toDateStr(now);
  const state = store.getState();
  const settings = state.settings.get(SETTINGS_ID);
  applyDisplayPreferences(settings);
  if (appLockStore.getState().appLocked) return { feed: panelFeed(today, now, [], t('lock.appLocked')), count: 0 };
  // The rules look back a week (weekly targets) and to the start of the month (monthly targets).
  const monthStart = `${today.slice(0, 8)}01`;
  const since = [addDays(today, -8), monthStart].sort()[0]!;
  const habitLogs = [...state.habitLogs.values()].filter((log) => !log.deleted && log.date >= since);
  const widget = widgetFeed(
    {
      tasks: state.tasks,
      lists: state.lists,
      settings: state.settings,
      habits: state.habits.values(),
      habitLogs,
      events: feedEvents(now, fromDateStr(addDays(today, 1)).getTime()),
    },
    now,
  );
  const nowMinute = minutesOfTime(toTimeStr(now));
  const overdue: PanelRow[] = [];
  const todays: PanelRow[] = [];
  for (const item of widgetAgendaOn(widget, today, now)) {
    if (item.kind === 'event') {
      const { event } = item;
      todays.push({ kind: 'event', id: event.key, title: event.title, label: event.timeLabel ?? widget.strings.today, tone: 'muted', color: event.color ?? null });
      continue;
    }
    const { task } = item;
    const row = { kind: 'task', id: task.id, title: task.title, label: null, tone: 'muted', color: priorityColor(task.priority), repeat: Boolean(state.tasks.get(task.id)?.recurrence) } as const;
    if (task.due !== null && task.due < today) overdue.push({ ...row, label: task.dueLabel, tone: 'danger' });
    else if (task.due === today && task.time !== null) todays.push({ ...row, label: task.timeLabel, tone: nowMinute > minutesOfTime(task.time) ? 'danger' : 'muted' });
    else todays.push({ ...row, label: task.due === null || task.due === today ? widget.strings.today : task.dueLabel });
  }
  const habits: PanelRow[] = widget.habits
    .filter((habit) => habit.days.includes(today) && habit.count < habit.goal)
    .map((habit) => ({
      kind: 'habit',
      id: habit.id,
      title: habit.name,
      ...(habit.icon ? { icon: habit.icon } : {}),
      label: habit.goal > 1 ? `${habit.count}/${habit.goal}` : null,
      tone: 'muted',
      color: habit.color || null,
    }));
  const sections: PanelSection[] = [
    { key: 'overdue' as const, title: widget.strings.overdue, rows: overdue },
    { key: 'today' as const, title: widget.strings.today, rows: todays },
    { key: 'habits' as const, title: widget.strings.habits, rows: habits },
  ].filter((section) => section.rows.length > 0);
  const feed = panelFeed(today, now, sections, todayClearLine(tasksDoneToday(state.tasks.values(), now).length, today));
  return { feed, count: overdue.length + todays.length + habits.length };
}

function tickTask(id: string): void {
  const task = store.getState().tasks.get(id);
  if (!task || task.deleted || task.status !== 'open') return;
  host.playCompletionSound();
  store.getState().completeTask(id);
}

/**
 * The panel's tick on a habit, checked again when it arrives: the habit may have gone, or been
 * finished in the main window during the panel's wait, and another tick would wrap the day to 0.
 */
function tickHabit(id: string, now: number): void {
  const state = store.getState();
  const habit = state.habits.get(id);
  if (!habit || habit.deleted || habit.archived) return;
  const today = toDateStr(now);
  const count = findHabitLog(state.habitLogs.values(), id, today)?.count ?? 0;
  if (count >= habitGoal(habit)) return;
  host.playCompletionSound();
  state.cycleHabit(id, today);
}

function addForToday(text: string, now: number): void {
  const built = buildQuickAddInput(store.getState(), text.trim(), { now, estimates: true });
  if (!built || !built.parsed.title) return;
  const today = toDateStr(now);
  const due = built.input.due ?? { date: smartListDefaultDate('today', now) ?? today, time: null };
  const task = store.getState().addTask({ ...built.input, due });
  if (!task) return;
  const later = !task.due || dueDay(task.due) > today;
  send(PANEL_EVENTS.added, { message: later ? t('quickAdd.added', { title: task.title }) : null });
}

export function runPanelCommand(command: PanelCommand, now: number = Date.now()): void {
  // Under the app cover the panel shows no rows, and a tick or an open sent before it was covered
  // does not act on what the cover hides.
  const covered = appLockStore.getState().appLocked;
  if (covered && (command.kind === 'tick' || command.kind === 'habit')) return;
  if (covered && command.kind === 'open') return void invoke('menu_bar_open_main').catch(() => undefined);
  switch (command.kind) {
    case 'ready':
      lastFeed = null;
      schedulePanelFeed();
      void syncNow().catch(() => undefined);
      return;
    case 'tick':
      tickTask(command.id);
      return;
    case 'habit':
      tickHabit(command.id, now);
      return;
    case 'add':
      addForToday(command.text, now);
      return;
    case 'open': {
      const task = command.id === undefined ? undefined : store.getState().tasks.get(command.id);
      if (task && !task.deleted) host.openTodayTask(task.id);
      void invoke('menu_bar_open_main').catch(() => undefined);
      return;
    }
  }
}

function isPanelCommand(payload: unknown): payload is PanelCommand {
  if (typeof payload !== 'object' || payload === null) return false;
  const c = payload as Record<string, unknown>;
  switch (c.kind) {
    case 'ready':
      return true;
    case 'tick':
    case 'habit':
      return typeof c.id === 'string';
    case 'add':
      return typeof c.text === 'string';
    case 'open':
      return c.id === undefined || typeof c.id === 'string';
    default:
      return false;
  }
}

export async function noteStillRunning(): Promise<void> {
  try {
    if (localStorage.getItem(TOLD_KEY) !== null) return;
    localStorage.setItem(TOLD_KEY, '1');
  } catch {
    // Without a place to remember it, the notice would come at every close.
    return;
  }
  await showSystemNotification(t('menuBar.stillRunningTitle'), t('menuBar.stillRunningLinux'));
}

/** Starts the tray bridge; answers the function that stops it. */
export async function initMenuBar(trayHost: TrayHost): Promise<() => void> {
  if (!inDesktopShell()) return () => undefined;
  host = trayHost;
  trayStarted = true;
  onQuickAddShortcutApplied(refreshMenuBar);
  await whenHydrated();
  void applyMenuBar();
  const observer = new MutationObserver(schedulePanelFeed);
  observer.observe(document.documentElement, { attributes: true, attributeFilter: ['style', 'data-theme', 'lang'] });
  const refresh = setInterval(schedulePanelFeed, FEED_REFRESH_MS);
  const stops = [
    listen<unknown>(PANEL_EVENTS.cmd, (payload) => {
      if (isPanelCommand(payload)) runPanelCommand(payload);
    }),
    listen(PANEL_EVENTS.hidden, () => void noteStillRunning()),
    store.subscribe(schedulePanelFeed),
    calendarStore.subscribe(schedulePanelFeed),
    appLockStore.subscribe((now, before) => now.appLocked !== before.appLocked && schedulePanelFeed()),
    () => observer.disconnect(),
    () => clearInterval(refresh),
  ];
  schedulePanelFeed();
  return () => stops.forEach((stop) => stop());
}

/** Forgets what was sent, for tests. */
export function resetMenuBar(): void {
  if (feedTimer !== null) clearTimeout(feedTimer);
  feedTimer = null;
  lastLabels = lastFeed = lastCount = null;
  host = noHost;
  trayStarted = false;
  menuBarStore.setState({ on: readTrayOn() });
}
