import { validAwayPeriod } from './away';
import { EMPTY_FILTER_RULES, filterRulesAreNormal, normalizeFilterRules, type FilterRules } from './filterRules';
import { isValidId, SETTINGS_ID } from './ids';
import { isRecord, keepValid } from './keepValid';
import { TITLE_MAX, cutText } from './limits';
import { LIST_COLORS } from './palette';
import type { AwayPeriod, Entity } from './records';

export const REVIEW_SECTIONS = [
  'habits',
  'resolutions',
  'targets',
  'progress',
  'completed',
  'estimates',
  'lines',
  'deadlines',
  'deadlinesAhead',
  'slipping',
  'overdue',
  'unscheduled',
  'stale',
  'upcoming',
] as const;
export type ReviewSection = (typeof REVIEW_SECTIONS)[number];

export const CHECK_STYLES = ['rounded', 'circle', 'square'] as const;
export type CheckStyle = (typeof CHECK_STYLES)[number];
export const CHECK_SIDES = ['classic', 'left', 'right'] as const;
export type CheckSide = (typeof CHECK_SIDES)[number];
export const BADGE_MODES = ['off', 'today', 'overdue', 'inbox', 'all'] as const;
export type BadgeMode = (typeof BADGE_MODES)[number];
export const START_SCREENS = ['last', 'today', 'tomorrow', 'inbox', 'next3', 'upcoming', 'all', 'lists', 'schedule', 'habits', 'matrix', 'list'] as const;
export type StartScreen = (typeof START_SCREENS)[number];
export const LIST_SORT_MODES = ['smart', 'date', 'alpha', 'newest', 'oldest', 'manual'] as const;

export type DateOrderPref = 'auto' | 'dmy' | 'mdy';
export type ClockPref = 'auto' | '12' | '24';

export interface WeeklyReview {
  enabled: boolean;
  weekday: number;
  hour: number;
  minute: number;
}
export interface MonthlyReview {
  enabled: boolean;
  day: number;
  hour: number;
  minute: number;
}
export interface ReviewExport {
  name: boolean;
  xp: boolean;
  sections: Record<ReviewSection, boolean>;
}
export interface DailyAgenda {
  enabled: boolean;
  times: string[];
  weekdays: number[];
  includeOverdue: boolean;
  includeAllDay: boolean;
}
export interface ConstantReminder {
  enabled: boolean;
  everyMinutes: number;
  repeats: number;
}
export interface CalendarFeed {
  id: string;
  url: string;
  name: string;
  color: string | null;
  enabled: boolean;
  reminderMinutes?: number | null;
}
export interface CalendarDismissal {
  id: string;
  at: number;
}
export interface SavedFilter {
  id: string;
  name: string;
  color: string;
  icon: string | null;
  rules: FilterRules;
  sortOrder: number;
}
export interface ListFolder {
  id: string;
  name: string;
  listIds: string[];
  sortOrder: number;
}
export interface PasscodeHash {
  hash: string;
  salt: string;
  kdf?: 'pbkdf2';
  c?: number;
}
export interface DeadlinesSoonDismissal {
  date: string;
  ids: string[];
}

export interface Settings extends Entity {
  dateOrder: DateOrderPref;
  clock: ClockPref;
  weeklyReview: WeeklyReview;
  monthlyReview: MonthlyReview;
  monthReviewDismissedFor: string | null;
  reviewDismissedFor: string | null;
  reviewExport: ReviewExport;
  appearance: string;
  accent: string;
  trueBlack: boolean;
  seasonal: boolean;
  tabItems: string[];
  swipeRight: string;
  swipeLeft: string;
  checkStyle: CheckStyle;
  checkSide: CheckSide;
  completionSound: boolean;
  appBadge: BadgeMode;
  weekStartsOn: number;
  defaultReminders: number[];
  remindersEnabled: boolean;
  /** Minutes before a planned session; null: no reminder. */
  sessionReminderMinutes: number | null;
  calendarReminderMinutes: number | null;
  showWeekNumbers: boolean;
  calendarFeeds: CalendarFeed[];
  calendarDismissed: CalendarDismissal[];
  badgeCountsCalendar: boolean;
  badgeCountsHabits: boolean;
  savedFilters: SavedFilter[];
  campaignsSeen: string[];
  listFolders: ListFolder[];
  dailyAgenda: DailyAgenda;
  constantReminder: ConstantReminder;
  weekNoteDismissedTo: string | null;
  planYearDismissed: unknown;
  deadlinesSoonDismissed: DeadlinesSoonDismissal | null;
  importCardDismissed: boolean;
  countdownOrder: string;
  startScreen: StartScreen;
  startListId: string | null;
  timeZone: string | null;
  awayPeriods: AwayPeriod[];
  paceNote: boolean;
  resolutionsInToday: boolean;
  calendarShowsDone: boolean;
  deadlinePace: boolean;
  deadlinePaceChosen: boolean;
  todayGroupBy: 'day' | 'list';
  tagOrder: 'recent' | 'manual';
  showDescriptions: boolean;
  showSubtasks: boolean;
  showFullTitles: boolean;
  dayViewsShowDates: boolean;
  subtasksFirst: boolean;
  habitSkipsPause: boolean;
  journal: boolean;
  printToday: boolean;
  donePicture: boolean;
  inboxListId: string | null;
  shareListId: string | null;
  lockPasscode: PasscodeHash | null;
  snoozeMinutes?: number;
}

export const DEFAULT_WEEKLY_REVIEW: Readonly<WeeklyReview> = Object.freeze({
  enabled: true,
  weekday: 1,
  hour: 9,
  minute: 0,
});
export const DEFAULT_MONTHLY_REVIEW: Readonly<MonthlyReview> = Object.freeze({
  enabled: false,
  day: 1,
  hour: 9,
  minute: 0,
});
export const DEFAULT_DAILY_AGENDA: Readonly<DailyAgenda> = Object.freeze({
  enabled: false,
  times: Object.freeze(['09:00']) as string[],
  weekdays: Object.freeze([1, 2, 3, 4, 5]) as number[],
  includeOverdue: true,
  includeAllDay: true,
});
export const DEFAULT_CONSTANT_REMINDER: Readonly<ConstantReminder> = Object.freeze({
  enabled: false,
  everyMinutes: 10,
  repeats: 3,
});

function allSections(): Record<ReviewSection, boolean> {
  return Object.fromEntries(REVIEW_SECTIONS.map((s) => [s, true])) as Record<ReviewSection, boolean>;
}

export const DEFAULT_REVIEW_EXPORT: Readonly<ReviewExport> = Object.freeze({
  name: true,
  xp: true,
  sections: Object.freeze(allSections()) as Record<ReviewSection, boolean>,
});

export const MAX_DEFAULT_REMINDERS = 10;
const ONE_WEEK_MINUTES = 10_080;

/** Every field with its default; each call gives fresh objects and arrays. */
export function defaultSettings(now: number = Date.now()): Settings {
  return {
    id: SETTINGS_ID,
    dateOrder: 'auto',
    clock: 'auto',
    weeklyReview: { ...DEFAULT_WEEKLY_REVIEW },
    monthlyReview: { ...DEFAULT_MONTHLY_REVIEW },
    monthReviewDismissedFor: null,
    reviewDismissedFor: null,
    reviewExport: { name: true, xp: true, sections: allSections() },
    appearance: 'system',
    accent: 'cobalt',
    trueBlack: false,
    seasonal: true,
    tabItems: ['today', 'habits', 'focus', 'schedule'],
    swipeRight: 'progress',
    swipeLeft: 'reschedule',
    checkStyle: 'rounded',
    checkSide: 'classic',
    completionSound: true,
    appBadge: 'off',
    weekStartsOn: 1,
    defaultReminders: [0],
    remindersEnabled: true,
    sessionReminderMinutes: 10,
    calendarReminderMinutes: null,
    showWeekNumbers: false,
    calendarFeeds: [],
    calendarDismissed: [],
    badgeCountsCalendar: false,
    badgeCountsHabits: true,
    savedFilters: [],
    campaignsSeen: [],
    listFolders: [],
    dailyAgenda: {
      enabled: false,
      times: ['09:00'],
      weekdays: [1, 2, 3, 4, 5],
      includeOverdue: true,
      includeAllDay: true,
    },
    constantReminder: { ...DEFAULT_CONSTANT_REMINDER },
    weekNoteDismissedTo: null,
    planYearDismissed: null,
    deadlinesSoonDismissed: null,
    importCardDismissed: false,
    countdownOrder: 'soonest',
    startScreen: 'today',
    startListId: null,
    timeZone: null,
    awayPeriods: [],
    paceNote: true,
    resolutionsInToday: true,
    calendarShowsDone: false,
    deadlinePace: true,
    deadlinePaceChosen: false,
    todayGroupBy: 'day',
    tagOrder: 'recent',
    showDescriptions: false,
    showSubtasks: false,
    showFullTitles: false,
    dayViewsShowDates: false,
    subtasksFirst: false,
    habitSkipsPause: false,
    journal: false,
    printToday: false,
    donePicture: true,
    inboxListId: null,
    shareListId: null,
    lockPasscode: null,
    createdAt: now,
    updatedAt: now,
    deleted: false,
  };
}

/** Default reminder offsets: whole minutes 0..one week, no repeats, largest first, at most 10. */
export function normalizeDefaultReminders(value: unknown): number[] {
  if (!Array.isArray(value)) return [];
  const seen = new Set<number>();
  for (const v of value) {
    if (typeof v !== 'number' || !Number.isFinite(v) || v < 0 || v > ONE_WEEK_MINUTES) continue;
    seen.add(Math.round(v));
  }
  return [...seen].sort((a, b) => b - a).slice(0, MAX_DEFAULT_REMINDERS);
}

/** The shape check of a stored passcode hash (older records carry no `kdf`). */
export function validPasscodeHash(value: unknown): value is PasscodeHash {
  if (!isRecord(value)) return false;
  const { hash, salt, kdf, c } = value;
  if (typeof hash !== 'string' || hash === '' || typeof salt !== 'string' || salt === '') return false;
  if (kdf === undefined) return true;
  return kdf === 'pbkdf2' && typeof c === 'number' && Number.isInteger(c) && c >= 1 && c <= 10_000_000;
}

const isText = (v: unknown): v is string => typeof v === 'string';
const isNum = (v: unknown): v is number => typeof v === 'number' && Number.isFinite(v);
const oneOf = <T extends string>(values: readonly T[], v: unknown, fallback: T): T => ((values as readonly unknown[]).includes(v) ? (v as T) : fallback);

function feedOk(v: unknown): boolean {
  if (!isRecord(v)) return false;
  const okReminder = !('reminderMinutes' in v) || v.reminderMinutes === null || (isNum(v.reminderMinutes) && v.reminderMinutes >= 0);
  return isText(v.id) && isText(v.url) && isText(v.name) && v.name.length <= TITLE_MAX && (v.color === null || isText(v.color)) && typeof v.enabled === 'boolean' && okReminder;
}

function dismissalOk(v: unknown): boolean {
  return isRecord(v) && isText(v.id) && v.id.length <= TITLE_MAX && isNum(v.at);
}

function repairFeed(v: Record<string, unknown>): CalendarFeed | null {
  if (!isText(v.url)) return null;
  const feed: CalendarFeed = {
    ...(v as object),
    id: v.id as string,
    url: v.url,
    name: isText(v.name) ? cutText(v.name, TITLE_MAX) : '',
    color: isText(v.color) ? v.color : null,
    enabled: v.enabled !== false,
  };
  const r = v.reminderMinutes;
  // null means "no reminders" and is kept; anything else that is not a minute count goes.
  if ('reminderMinutes' in v && r !== null && !(isNum(r) && r >= 0)) delete feed.reminderMinutes;
  return feed;
}

function filterOk(v: unknown): boolean {
  return isRecord(v) && isText(v.id) && isText(v.name) && isText(v.color) && (v.icon === null || isText(v.icon)) && isNum(v.sortOrder) && filterRulesAreNormal(v.rules);
}

function repairFilter(v: Record<string, unknown>): SavedFilter {
  return {
    ...(v as object),
    id: v.id as string,
    name: isText(v.name) ? v.name : 'Filter',
    color: isText(v.color) ? v.color : LIST_COLORS[0],
    icon: isText(v.icon) ? v.icon : null,
    rules: v.rules === undefined ? { ...EMPTY_FILTER_RULES } : normalizeFilterRules(v.rules),
    sortOrder: isNum(v.sortOrder) ? v.sortOrder : 0,
  };
}

function folderOk(v: unknown): boolean {
  return isRecord(v) && isText(v.id) && isText(v.name) && Array.isArray(v.listIds) && v.listIds.every(isText) && isNum(v.sortOrder);
}

function repairFolder(v: Record<string, unknown>): ListFolder {
  return {
    ...(v as object),
    id: v.id as string,
    name: isText(v.name) ? v.name : 'Folder',
    listIds: Array.isArray(v.listIds) ? v.listIds.filter(isText) : [],
    sortOrder: isNum(v.sortOrder) ? v.sortOrder : 0,
  };
}

function mergeObject<T extends object>(defaults: Readonly<T>, stored: unknown): T {
  return { ...defaults, ...(isRecord(stored) ? stored : {}) } as T;
}

let sharedDefault: Settings | null = null;
const merged = new WeakMap<object, Settings>();

/**
 * The settings every reader sees. The same stored object always yields the
 * same merged object, so selectors over it see no change between renders.
 */
export function mergeSettings(stored?: unknown): Settings {
  if (!isRecord(stored) || stored.deleted === true) {
    sharedDefault ??= defaultSettings(0);
    return sharedDefault;
  }
  const hit = merged.get(stored);
  if (hit) return hit;

  const base = defaultSettings(isNum(stored.createdAt) ? stored.createdAt : 0);
  const s = { ...base, ...stored } as Settings;
  const raw = stored as Partial<Record<keyof Settings, unknown>>;

  s.weeklyReview = mergeObject(DEFAULT_WEEKLY_REVIEW, raw.weeklyReview);
  s.monthlyReview = mergeObject(DEFAULT_MONTHLY_REVIEW, raw.monthlyReview);
  const rx = isRecord(raw.reviewExport) ? raw.reviewExport : {};
  s.reviewExport = {
    ...DEFAULT_REVIEW_EXPORT,
    ...rx,
    sections: mergeObject(DEFAULT_REVIEW_EXPORT.sections, rx.sections),
  };
  s.dateOrder = oneOf(['auto', 'dmy', 'mdy'], raw.dateOrder, 'auto');
  s.clock = oneOf(['auto', '12', '24'], raw.clock, 'auto');
  if (!Array.isArray(raw.tabItems)) s.tabItems = base.tabItems;
  s.checkSide = oneOf(CHECK_SIDES, raw.checkSide, 'classic');
  s.checkStyle = oneOf(CHECK_STYLES, raw.checkStyle, 'rounded');
  s.appBadge = oneOf(BADGE_MODES, raw.appBadge, 'off');
  s.startScreen = oneOf(START_SCREENS, raw.startScreen, 'today');
  const crm = raw.calendarReminderMinutes;
  s.calendarReminderMinutes = isNum(crm) && crm >= 0 ? crm : null;
  s.calendarFeeds = keepValid(raw.calendarFeeds, feedOk, repairFeed);
  // A dismissal's key carries an event's title: cut as the key is made, so that it still matches.
  s.calendarDismissed = keepValid(raw.calendarDismissed, dismissalOk, (d) => (isText(d.id) && isNum(d.at) ? { ...(d as object), id: cutText(d.id, TITLE_MAX), at: d.at } : null));
  s.badgeCountsCalendar = raw.badgeCountsCalendar === true;
  s.badgeCountsHabits = raw.badgeCountsHabits !== false;
  s.todayGroupBy = raw.todayGroupBy === 'list' ? 'list' : 'day';
  s.tagOrder = raw.tagOrder === 'manual' ? 'manual' : 'recent';
  s.showDescriptions = raw.showDescriptions === true;
  s.dayViewsShowDates = raw.dayViewsShowDates === true;
  s.habitSkipsPause = raw.habitSkipsPause === true;
  s.savedFilters = keepValid(raw.savedFilters, filterOk, repairFilter);
  s.campaignsSeen = Array.isArray(raw.campaignsSeen) ? raw.campaignsSeen.filter((c): c is string => isText(c) && c.length <= 64) : [];
  s.listFolders = keepValid(raw.listFolders, folderOk, repairFolder);
  s.awayPeriods = Array.isArray(raw.awayPeriods) ? raw.awayPeriods.filter(validAwayPeriod) : [];
  s.inboxListId = isValidId(raw.inboxListId) ? raw.inboxListId : null;
  s.shareListId = isValidId(raw.shareListId) ? raw.shareListId : null;
  s.lockPasscode = validPasscodeHash(raw.lockPasscode) ? raw.lockPasscode : null;

  merged.set(stored, s);
  return s;
}

/** Snooze length in minutes: the stored value when it is at least 1, else 10. */
export function snoozeMinutesOf(settings: { snoozeMinutes?: unknown } | null | undefined): number {
  const v = settings?.snoozeMinutes;
  return isNum(v) && v >= 1 ? v : 10;
}

export function isCheckSide(value: unknown): value is CheckSide {
  return (CHECK_SIDES as readonly unknown[]).includes(value);
}

export const BADGE_MODE_LABEL: Readonly<Record<BadgeMode, string>> = {
  off: 'types.nothing',
  today: 'common.today',
  overdue: 'common.overdue',
  inbox: 'common.inbox',
  all: 'types.allOpenTasks',
};
export const CHECK_STYLE_LABEL: Readonly<Record<CheckStyle, string>> = {
  rounded: 'types.roundedSquare',
  circle: 'types.circle',
  square: 'types.square',
};
export const CHECK_SIDE_LABEL: Readonly<Record<CheckSide, string>> = {
  classic: 'types.classic',
  left: 'types.left',
  right: 'types.right',
};
export const START_SCREEN_LABEL: Readonly<Record<StartScreen, string>> = {
  today: 'common.today',
  tomorrow: 'common.tomorrow',
  inbox: 'common.inbox',
  next3: 'common.next3Days',
  upcoming: 'common.next7Days',
  all: 'common.all',
  lists: 'common.lists',
  schedule: 'common.calendar',
  habits: 'common.habits',
  matrix: 'common.matrix',
  last: 'startScreen.last',
  list: 'startScreen.aList',
};
