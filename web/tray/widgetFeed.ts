// The widget feed: a compact summary of the coming week's tasks, events and habits, from which the
// tray panel cuts today's rows. Pure: it reads what it is given and the clock it is handed.
import { t } from '../i18n';
import {
  graphemes,
  addDays,
  dueDay,
  formatDayMonth,
  formatTime,
  fromDateStr,
  habitCountOn,
  habitGoal,
  habitsShownOn,
  indexHabitLogs,
  liveHabits,
  localizeDue,
  logsOf,
  minutesOfTime,
  nextRelevantDate,
  sessionDaysAhead,
  tasksForView,
  toDateStr,
  toTimeStr,
  withoutLockedLists,
  type Habit,
  type HabitLog,
  type List,
  type Settings,
  type Task,
} from '../model';

/** Today and the six days after it. */
export const WIDGET_FEED_DAYS = 7;
const TITLE_LIMIT = 120;
const HABIT_NAME_LIMIT = 80;

/**
 * The text cut to `limit` characters as a person counts them (an emoji with its modifiers, a
 * letter with its accents, is one), the last kept one replaced by "…".
 */
export function clipText(text: string, limit: number): string {
  if (text.length <= limit) return text;
  const parts = graphemes(text);
  return parts.length > limit ? `${parts.slice(0, limit - 1).join('')}…` : text;
}

export interface WidgetTask {
  readonly id: string;
  readonly title: string;
  /** The later of today and the task's next relevant date. */
  readonly day: string;
  readonly due: string | null;
  readonly time: string | null;
  readonly timeLabel: string | null;
  readonly dueLabel: string | null;
  readonly priority: number;
  readonly sort: number;
  /** Tasks without a due: the last day within the week with planned work sessions. */
  readonly until?: string;
}

export interface WidgetEvent {
  /** The event's key, a bar and the day. */
  readonly key: string;
  readonly title: string;
  readonly day: string;
  /** All-day, or begun before this day. */
  readonly allDay: boolean;
  readonly start: number;
  readonly end: number;
  readonly timeLabel: string | null;
  /** Start minute of the day; -1 when all-day. */
  readonly minutes: number;
  readonly color?: string;
}

export interface WidgetHabit {
  readonly id: string;
  readonly name: string;
  readonly icon: string;
  readonly color: string;
  readonly goal: number;
  readonly unit: string | null;
  /** The horizon days on which the habit is to be done. */
  readonly days: readonly string[];
  /** Today's count. */
  readonly count: number;
}

/** A calendar event as the feed takes it. */
export interface FeedEvent {
  readonly key: string;
  readonly title: string;
  readonly start: number;
  readonly end: number;
  readonly allDay: boolean;
  readonly color: string | null;
}

export interface WidgetStrings {
  readonly today: string;
  readonly overdue: string;
  readonly habits: string;
}

export interface WidgetFeed {
  readonly today: string;
  readonly tasks: readonly WidgetTask[];
  readonly events: readonly WidgetEvent[];
  readonly habits: readonly WidgetHabit[];
  readonly strings: WidgetStrings;
}

export interface WidgetFeedInput {
  readonly tasks: ReadonlyMap<string, Task>;
  readonly lists: ReadonlyMap<string, List>;
  readonly settings?: ReadonlyMap<string, Settings>;
  readonly habits: Iterable<Habit>;
  readonly habitLogs: Iterable<HabitLog>;
  readonly events: readonly FeedEvent[];
}

const UPCOMING = { kind: 'smart', id: 'upcoming' } as const;

/** Local noon of a day: an instant safely inside it whatever the clock change. */
function noonOf(day: string): number {
  return fromDateStr(day).setHours(12);
}

/** Formatting is the dear part of a row; thousands of rows share a few dozen dates and times. */
interface Labels {
  time(time: string): string;
  day(day: string): string;
}

function memo(format: (text: string) => string): (text: string) => string {
  const made = new Map<string, string>();
  return (text) => {
    let out = made.get(text);
    if (out === undefined) made.set(text, (out = format(text)));
    return out;
  };
}

function newLabels(): Labels {
  return { time: memo((time) => formatTime(time)), day: memo(formatDayMonth) };
}

function widgetTask(task: Task, today: string, sort: number, labels: Labels): WidgetTask | null {
  const relevant = nextRelevantDate(task, today);
  if (relevant === null) return null;
  const due = task.due ? localizeDue(task.due) : null;
  const dueDate = task.due ? dueDay(task.due) : null;
  const time = due?.time ?? null;
  const row: WidgetTask = {
    id: task.id,
    title: clipText(task.title, TITLE_LIMIT),
    day: relevant > today ? relevant : today,
    due: dueDate,
    time,
    timeLabel: time ? labels.time(time) : null,
    dueLabel: dueDate ? labels.day(dueDate) : null,
    priority: task.priority,
    sort,
  };
  if (task.due) return row;
  const until = sessionDaysAhead(task, today, WIDGET_FEED_DAYS).at(-1);
  return until ? { ...row, until } : row;
}

function widgetTasks(input: WidgetFeedInput, now: number, today: string, horizon: readonly string[]): WidgetTask[] {
  const state = { tasks: input.tasks, lists: input.lists, ...(input.settings ? { settings: input.settings } : {}) };
  const rows: WidgetTask[] = [];
  const seen = new Set<string>();
  const labels = newLabels();
  const take = (tasks: readonly Task[], keep: (task: Task) => boolean) => {
    for (const task of withoutLockedLists(tasks, input.lists)) {
      if (task.status !== 'open' || task.deleted || seen.has(task.id) || !keep(task)) continue;
      const row = widgetTask(task, today, rows.length, labels);
      if (!row) continue;
      seen.add(task.id);
      rows.push(row);
    }
  };
  take(tasksForView(state, UPCOMING, now), () => true);
  // Tasks set to start later in the week join on their start day, as that day's view will show them.
  const starts = new Set<string>();
  for (const task of input.tasks.values()) {
    if (task.status === 'open' && !task.deleted && typeof task.startDate === 'string' && task.startDate > today && task.startDate <= horizon.at(-1)!) starts.add(task.startDate);
  }
  for (const day of horizon.slice(1)) {
    if (starts.has(day)) take(tasksForView(state, UPCOMING, noonOf(day)), (task) => task.startDate === day);
  }
  return rows;
}

function widgetEvents(events: readonly FeedEvent[], now: number, horizon: readonly string[]): WidgetEvent[] {
  const rows: WidgetEvent[] = [];
  for (const event of events) {
    if (event.end <= now) continue;
    for (const day of horizon) {
      const dayStart = fromDateStr(day).getTime();
      const dayEnd = fromDateStr(addDays(day, 1)).getTime();
      const overlaps = event.start < dayEnd && (event.end > dayStart || (event.end === event.start && event.start >= dayStart));
      if (!overlaps) continue;
      const allDay = event.allDay || event.start < dayStart;
      rows.push({
        key: `${event.key}|${day}`,
        title: clipText(event.title, TITLE_LIMIT),
        day,
        allDay,
        start: event.start,
        end: event.end,
        timeLabel: allDay ? null : formatTime(toTimeStr(event.start)),
        minutes: allDay ? -1 : minutesOfTime(toTimeStr(event.start)),
        ...(event.color ? { color: event.color } : {}),
      });
    }
  }
  return rows.sort((a, b) => (a.day < b.day ? -1 : a.day > b.day ? 1 : a.minutes - b.minutes || a.start - b.start));
}

/** Each live habit with the horizon days it is to be done on, by the habits' order. */
function widgetHabits(habits: Iterable<Habit>, habitLogs: Iterable<HabitLog>, today: string, horizon: readonly string[]): WidgetHabit[] {
  const all = liveHabits(habits).filter((habit) => !habit.archived);
  const index = indexHabitLogs(habitLogs);
  const shownOn = horizon.map((day) => new Set(habitsShownOn(all, index, day).map((habit) => habit.id)));
  return all.flatMap((habit) => {
    const shown = horizon.filter((_, i) => shownOn[i]!.has(habit.id));
    if (shown.length === 0) return [];
    return [
      {
        id: habit.id,
        name: clipText(habit.name, HABIT_NAME_LIMIT),
        icon: habit.icon,
        color: habit.color,
        goal: habitGoal(habit),
        unit: habit.unit,
        days: shown,
        count: habitCountOn(logsOf(index, habit.id), today),
      },
    ];
  });
}

export function widgetStrings(): WidgetStrings {
  return { today: t('common.today'), overdue: t('common.overdue'), habits: t('common.habits') };
}

export function widgetFeed(input: WidgetFeedInput, now: number): WidgetFeed {
  const today = toDateStr(now);
  const horizon = Array.from({ length: WIDGET_FEED_DAYS }, (_, i) => addDays(today, i));
  return {
    today,
    tasks: widgetTasks(input, now, today, horizon),
    events: widgetEvents(input.events, now, horizon),
    habits: widgetHabits(input.habits, input.habitLogs, today, horizon),
    strings: widgetStrings(),
  };
}

/** The task rows that belong to a day: begun by then and not past their planned work. */
export function widgetTasksOn(feed: Pick<WidgetFeed, 'tasks'>, day: string): WidgetTask[] {
  return feed.tasks.filter((task) => task.day <= day && (task.until === undefined || task.until >= day)).sort((a, b) => a.sort - b.sort);
}

export type AgendaItem = { readonly kind: 'task'; readonly task: WidgetTask } | { readonly kind: 'event'; readonly event: WidgetEvent };

type AgendaKey = readonly [number, number, number, number];

function agendaKey(item: AgendaItem, day: string): AgendaKey {
  if (item.kind === 'event') {
    const { event } = item;
    return event.allDay ? [1, 0, 0, event.start] : [3, event.minutes, 1, event.start];
  }
  const { task } = item;
  if (task.due !== null && task.due < day) return [0, 0, 0, task.sort];
  if (task.due === day && task.time !== null) return [3, minutesOfTime(task.time), 0, task.sort];
  return [2, 0, 0, task.sort];
}

function compareKeys(a: AgendaKey, b: AgendaKey): number {
  for (let i = 0; i < 4; i++) if (a[i] !== b[i]) return a[i]! - b[i]!;
  return 0;
}

/**
 * A day's agenda: overdue tasks, all-day events, untimed tasks, then timed tasks and events by
 * minute (a task before an event at the same minute). Events already over at the instant drop out.
 */
export function widgetAgendaOn(feed: Pick<WidgetFeed, 'tasks' | 'events'>, day: string, now: number): AgendaItem[] {
  const items: AgendaItem[] = widgetTasksOn(feed, day).map((task) => ({ kind: 'task', task }));
  for (const event of feed.events) if (event.day === day && (event.allDay || event.end > now)) items.push({ kind: 'event', event });
  const keyed = items.map((item) => ({ item, key: agendaKey(item, day) }));
  return keyed.sort((a, b) => compareKeys(a.key, b.key)).map(({ item }) => item);
}
