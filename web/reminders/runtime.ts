// The reminder runtime: a poll every 20 s (and whenever the page becomes visible) that rings what
// fell due since the previous poll. Nothing is scheduled ahead, so sleep, a closed program or a
// clock change only ever cost late rings, never early or doubled ones.
import { showSystemNotification } from '../desktop';
import { t } from '../i18n';
import {
  SETTINGS_ID,
  formatDateShort,
  formatDue,
  formatTimeRange,
  isAwayAt,
  isLockedList,
  mergeSettings,
  toDateStr,
  toTimeStr,
  todayStr,
  withoutLockedLists,
  type Settings,
  type Task,
} from '../model';
import { collaborators, type VeskState } from '../store';
import { dismissKey, eventReminderAt, feedReminderMinutes } from './calendarEvents';
import { calendarStore, selectEvent, type CalendarState } from './calendarStore';
import { agendaRunsToday, agendaTitle, dailyAgenda, describeAgenda, describeAgendaNext, withoutNames } from './agenda';
import { reminderTitle, type ReminderInstant } from './instants';
import { readAgendaFired, readFired, readLastCheck, writeAgendaFired, writeFired, writeLastCheck } from './marks';
import { sendPaceNote, type PaceNoteHost } from './paceNote';
import { recheckReminderPermission, reminderPermissionStore } from './permission';
import { createRingIndex, ringsBetween } from './ringIndex';
import { hiddenReminderText, reminderMayName, sessionBody } from './texts';

export const POLL_MS = 20_000;
export const PERMISSION_RECHECK_MS = 5_000;
export const CATCH_UP_MS = 15 * 60_000;
export const FIRST_LOOK_BACK_MS = 60_000;
/** How long one turn may spend taking a change of the tasks into the ring index. */
export const RING_TURN_MS = 8;

/** The app lock as the reminders see it. */
export interface ReminderLock {
  locked(): boolean;
  /** Task names are kept out of rings while the app is locked. */
  hideNames(): boolean;
  /** Calls back whenever the lock opens; answers the stop function. */
  onUnlock(callback: () => void): () => void;
}

/** What the runtime needs from the window it runs in. */
export interface ReminderHost extends PaceNoteHost {
  /** A sticky toast with one action. */
  showToast(text: string, action: { readonly label: string; readonly run: () => void }): void;
  /** Whether this device shows reminders at all. */
  notifyOnThisDevice(): boolean;
  /** Shows the task: its list, with the task selected. */
  openTask(taskId: string): void;
  /** Shows a list; a locked one asks for its passcode there. */
  openList(listId: string): void;
  /** Shows the "today" smart view. */
  openToday(): void;
  /** How many habits are still to do on the day; the habit rules live above the reminders. */
  habitsLeftOn(date: string): number | Promise<number>;
  readonly lock?: ReminderLock;
  /** Sends the review notices that are due; the reviews live above the reminders. */
  reviewNotices?(now: number, ring: (title: string, body: string, tag: string) => void): void | Promise<void>;
  /** Shows the review page. */
  openReview?(): void;
}

export type ReminderData = Pick<VeskState, 'tasks' | 'lists' | 'settings' | 'hydrated'>;

/** The part of the data store the runtime reads. */
export interface ReminderStore {
  getState(): ReminderData;
  subscribe(listener: (state: ReminderData, prev: ReminderData) => void): () => void;
}

/** The calendar store as the event rings read it. */
export interface ReminderCalendar {
  getState(): Pick<CalendarState, 'events' | 'dismissed' | 'feeds'>;
}

export interface ReminderRuntimeOptions {
  readonly store: ReminderStore;
  readonly calendar?: ReminderCalendar;
  readonly host: ReminderHost;
  readonly now?: () => number;
  readonly notify?: (title: string, body: string) => Promise<boolean>;
}

export interface ReminderRuntime {
  checkReminders(): void;
  fireReminder(title: string, body: string, tag: string, open: () => void): void;
  /** Starts the poll, the visibility poll and the permission re-check; a second call does nothing. */
  start(): void;
  /** Stops every timer and listener (a page's runtime never stops; tests do). */
  stop(): void;
}

const NO_LOCK: ReminderLock = { locked: () => false, hideNames: () => false, onUnlock: () => () => undefined };

function settingsOf(state: Pick<VeskState, 'settings'>): Settings {
  return mergeSettings(state.settings.get(SETTINGS_ID));
}

export function createReminderRuntime(options: ReminderRuntimeOptions): ReminderRuntime {
  const { store, host } = options;
  const clock = options.now ?? Date.now;
  const notify = options.notify ?? showSystemNotification;
  const lock = host.lock ?? NO_LOCK;
  const calendar = options.calendar ?? calendarStore;
  const fired = readFired();
  const index = createRingIndex();
  const stops: (() => void)[] = [];
  let started = false;

  function fireReminder(title: string, body: string, _tag: string, open: () => void): void {
    host.showToast(`⏰ ${title}`, { label: t('common.open'), run: open });
    if (lock.locked()) reminderPermissionStore.setState((s) => ({ whileLocked: s.whileLocked + 1 }));
    void notify(title, body).catch(() => false);
  }

  function openTaskOrList(taskId: string, listId: string | null): void {
    const list = listId ? store.getState().lists.get(listId) : undefined;
    if (isLockedList(list) && collaborators().isClosedLockedList(list.id)) host.openList(list.id);
    else host.openTask(taskId);
  }

  function ringTask(ring: ReminderInstant, state: Pick<VeskState, 'lists'>, now: number): void {
    const task = ring.task;
    const session = ring.sessionId ? task.sessions?.find((s) => s.id === ring.sessionId) : undefined;
    const text = reminderMayName(task, state.lists, lock.hideNames())
      ? {
          title: reminderTitle(ring),
          body: session ? sessionBody(session, now) : task.due ? formatDue(task.due, { now }) : '',
        }
      : hiddenReminderText();
    const tag = ring.sessionId ? `rem-${task.id}-${ring.sessionId}` : `rem-${task.id}`;
    fireReminder(text.title, text.body, tag, () => openTaskOrList(task.id, task.listId));
  }

  /** Rings for feed and mirror events; marked fired even when not shown, like task rings. */
  function ringEvents(from: number, now: number, settings: Settings, enabled: boolean): void {
    const { events, dismissed, feeds } = calendar.getState();
    for (const event of events) {
      const key = dismissKey(event);
      if (key in dismissed) continue;
      const feed = feeds.find((f) => f.id === event.sourceId);
      const offset = feedReminderMinutes(feed, settings.calendarReminderMinutes);
      if (offset === null) continue;
      const at = eventReminderAt(event, offset, from);
      if (at === null || at > now) continue;
      const ringKey = `evt:${key}:${offset}`;
      if (fired.has(ringKey)) continue;
      fired.add(ringKey);
      if (!enabled || isAwayAt(settings.awayPeriods, at)) continue;
      const minutes = Math.max(1, Math.round((event.end - event.start) / 60_000));
      const when = `${formatDateShort(toDateStr(event.start), now)} ${formatTimeRange(toTimeStr(event.start), minutes)}`;
      fireReminder(event.title, feed ? `${when} · ${feed.name}` : when, `evt-${key}`, () => selectEvent(key));
    }
  }

  function sendDailySummary(now: number, state: Pick<VeskState, 'tasks' | 'lists'>, settings: Settings): void {
    const agenda = settings.dailyAgenda;
    if (!agendaRunsToday(agenda, now, settings.awayPeriods)) return;
    const today = todayStr(now);
    const clockNow = toTimeStr(now);
    let slots = 0;
    for (const time of agenda.times) {
      if (clockNow < time) continue;
      const slot = `${today}T${time}`;
      const sent = readAgendaFired();
      if (sent.includes(slot)) continue;
      // Marked before the counting, so a failure below never sends the slot twice.
      writeAgendaFired([...sent.filter((s) => s.startsWith(`${today}T`)), slot]);
      slots += 1;
    }
    if (slots === 0) return;
    const tasks: Task[] = withoutLockedLists([...state.tasks.values()], state.lists);
    // The habits are counted by the habit rules, which may still be loading; a count that cannot be
    // had leaves the habits out rather than the summary.
    void Promise.resolve()
      .then(() => host.habitsLeftOn(today))
      .catch(() => 0)
      .then((habits) => {
        const counts = dailyAgenda(tasks, agenda, today, habits);
        const line = describeAgenda(counts, agenda);
        if (line === null) return;
        const next = describeAgendaNext(lock.hideNames() ? withoutNames(counts) : counts);
        for (let i = 0; i < slots; i++) fireReminder(agendaTitle(now), `${line} — ${next}`, 'agenda', host.openToday);
      });
  }

  // The reviews are built above the reminders; a failure there costs the notice, never the poll.
  function sendReviewNotices(now: number): void {
    if (!host.reviewNotices) return;
    const open = () => host.openReview?.();
    void Promise.resolve()
      .then(() => host.reviewNotices?.(now, (title, body, tag) => fireReminder(title, body, tag, open)))
      .catch(() => undefined);
  }

  /**
   * Keeps the index up with the store's tasks between polls, on turns of its own after each change,
   * a few milliseconds a turn: the rings of an import's tasks are made a batch at a time, and those
   * of a restored store over many turns, where a poll meeting the whole change at once held the page.
   * A check that comes while a large change is still being taken in waits for it.
   */
  let indexTimer: ReturnType<typeof setTimeout> | null = null;
  let checkWaiting = false;
  const indexed = (budgetMs: number) => {
    const state = store.getState();
    const settings = settingsOf(state);
    return index.follow(state.tasks, settings.constantReminder, settings, budgetMs);
  };
  function indexTurn(): void {
    indexTimer = null;
    if (!indexed(RING_TURN_MS)) indexSoon();
    else if (checkWaiting) {
      checkWaiting = false;
      checkReminders();
    }
  }
  function indexSoon(): void {
    indexTimer ??= setTimeout(indexTurn, 0);
  }
  function followTasks(): () => void {
    const stop = store.subscribe((state, prev) => {
      if (state.hydrated && state.tasks !== prev.tasks) indexSoon();
    });
    return () => {
      stop();
      if (indexTimer !== null) clearTimeout(indexTimer);
      indexTimer = null;
      checkWaiting = false;
    };
  }

  function checkReminders(): void {
    const state = store.getState();
    // Before the stored data is in, every task would look absent and the look-back would be spent.
    if (!state.hydrated) return;
    if (!indexed(RING_TURN_MS)) {
      checkWaiting = true;
      indexSoon();
      return;
    }
    const now = clock();
    const last = readLastCheck();
    const from = last !== null ? Math.max(last, now - CATCH_UP_MS) : now - FIRST_LOOK_BACK_MS;
    const settings = settingsOf(state);
    const onDevice = host.notifyOnThisDevice();
    const enabled = onDevice && settings.remindersEnabled;
    if (onDevice) sendDailySummary(now, state, settings);
    sendPaceNote(now, settings, host, fireReminder);
    if (onDevice) sendReviewNotices(now);
    const rings = index.rings(state.tasks, settings.constantReminder, settings);
    for (const ring of ringsBetween(rings, from, now, state.tasks, settings.awayPeriods)) {
      if (fired.has(ring.key)) continue;
      // Marked even when not shown, so switching reminders back on never rings old instants.
      fired.add(ring.key);
      if (enabled) ringTask(ring, state, now);
    }
    ringEvents(from, now, settings, enabled);
    writeFired(fired);
    writeLastCheck(now);
  }

  function start(): void {
    if (started) return;
    started = true;
    stops.push(lock.onUnlock(() => reminderPermissionStore.setState({ whileLocked: 0 })));
    const poll = setInterval(checkReminders, POLL_MS);
    const permission = setInterval(() => void recheckReminderPermission(), PERMISSION_RECHECK_MS);
    stops.push(
      () => clearInterval(poll),
      () => clearInterval(permission),
      followTasks(),
    );
    if (typeof document !== 'undefined') {
      const onVisible = () => {
        if (document.visibilityState === 'visible') checkReminders();
      };
      document.addEventListener('visibilitychange', onVisible);
      stops.push(() => document.removeEventListener('visibilitychange', onVisible));
    }
    void recheckReminderPermission();
    if (store.getState().hydrated) checkReminders();
    else {
      const stop = store.subscribe((state) => {
        if (!state.hydrated) return;
        stop();
        // On a turn of its own: the store is handing the data to the page, and indexing every
        // task's rings in the same turn would hold up the frame that shows it.
        const first = setTimeout(checkReminders, 0);
        stops.push(() => clearTimeout(first));
      });
      stops.push(stop);
    }
  }

  function stop(): void {
    for (const s of stops.splice(0)) s();
    started = false;
  }

  return { checkReminders, fireReminder, start, stop };
}
