export type {
  Activity,
  ActivityKind,
  Attachment,
  AwayPeriod,
  CalendarMirror,
  Comment,
  Countdown,
  DayNote,
  Due,
  Entity,
  FocusSession,
  Goal,
  GoalStep,
  Habit,
  HabitFrequency,
  HabitLog,
  List,
  ListSortMode,
  NthWeek,
  NthWeekday,
  PlannedSession,
  Priority,
  ProgressEntry,
  Recurrence,
  RecurrenceFreq,
  Section,
  Subtask,
  Tag,
  Task,
  TaskStatus,
} from './records';
export {
  CHANGE_KINDS,
  KINDS_BEFORE_1_4_2,
  SHARE_KINDS,
  SHARE_ONLY_KINDS,
  USER_KINDS,
  emptyChanges,
  isChangeKind,
} from './kinds';
export type { ChangeKind, ChangeSet, EntityOfKind } from './kinds';
export { SETTINGS_ID, activityIdFor, dayNoteId, fnv1a, isValidId, newId, tagIdForName } from './ids';
export { keepValid } from './keepValid';
export { LIST_COLORS, PALETTE_OFFSET, PRIORITY_COLOR, PRIORITY_LABEL, paletteColor } from './palette';
export {
  AGENT_TEXT_MAX,
  AGENT_TITLE_MAX,
  DAY_NOTE_MAX,
  NOTES_MAX,
  SECTION_NAME_MAX,
  TITLE_MAX,
  cutText,
  limitNotes,
  limitTitle,
} from './limits';
export { ATTACHMENTS_PER_TASK, DEFAULT_MIME, normalizeTask, taskRowFrom } from './tasks';
export type { TaskContext, TaskInput } from './tasks';
export { SESSIONS_PER_TASK, sessionOk, validSession } from './sessions';
export { PROGRESS_LOG_MAX, addProgressEntry, logProgress, validProgressEntry } from './progress';
export { progressStep, taskStep, tickAddsProgress } from './targets';
export {
  BADGE_MODES,
  BADGE_MODE_LABEL,
  CHECK_SIDES,
  CHECK_SIDE_LABEL,
  CHECK_STYLES,
  CHECK_STYLE_LABEL,
  DEFAULT_CONSTANT_REMINDER,
  DEFAULT_DAILY_AGENDA,
  DEFAULT_MONTHLY_REVIEW,
  DEFAULT_REVIEW_EXPORT,
  DEFAULT_WEEKLY_REVIEW,
  LIST_SORT_MODES,
  MAX_DEFAULT_REMINDERS,
  REVIEW_SECTIONS,
  START_SCREENS,
  START_SCREEN_LABEL,
  defaultSettings,
  isCheckSide,
  mergeSettings,
  normalizeDefaultReminders,
  snoozeMinutesOf,
  validPasscodeHash,
} from './settings';
export type {
  BadgeMode,
  CalendarDismissal,
  CalendarFeed,
  CheckSide,
  CheckStyle,
  ClockPref,
  ConstantReminder,
  DailyAgenda,
  DateOrderPref,
  DeadlinesSoonDismissal,
  ListFolder,
  MonthlyReview,
  PasscodeHash,
  ReviewExport,
  ReviewSection,
  SavedFilter,
  Settings,
  StartScreen,
  WeeklyReview,
} from './settings';
export { EMPTY_FILTER_RULES, FILTER_DUE_OPTIONS, normalizeFilterRules } from './filterRules';
export type { FilterDue, FilterRules, FilterStatus } from './filterRules';
export { AWAY_PERIODS_MAX, validAwayPeriod } from './away';
export {
  addDays,
  addMinutesToTime,
  addMonths,
  addYears,
  dateStrOf,
  daysBetween,
  daysInMonth,
  fromDateStr,
  isoWeek,
  isoWeekKey,
  isValidDateStr,
  isValidTimeStr,
  mondayOf,
  startOfWeek,
  toDateStr,
  toTimeStr,
  todayStr,
  weekdayOf,
  weekdayOrder,
  weekKeyOf,
} from './days';
export {
  deviceTimeZone,
  dueInOtherZone,
  dueInstant,
  dueSortKey,
  dueToDate,
  isOverdue,
  isValidTimeZone,
  localizeDue,
  timeZoneCity,
  timeZoneOptions,
  wallClockIn,
  zonedTimeToInstant,
} from './zones';
export {
  MAX_PREVIEWS,
  firstRepeatDay,
  isValidRecurrence,
  nextOccurrence,
  nextOccurrenceAfterCompletion,
  nthWeekdayOfMonth,
  occurrenceOnOrAfter,
  pruneExcept,
  repeatKey,
  repeatPicksDays,
  timesUntil,
  untilAfterTimes,
  upcomingOccurrences,
  weekdayOfMonth,
  withMonthDayAnchor,
} from './recurrence';
export { completionSnapshot, planAhead, planCompletion, planSkip } from './completion';
export type { CompletionPlan, CompletionSnapshot } from './completion';
export { levenshtein, normalizeTagName, resolveTagName, suggestTags } from './tags';
export {
  cleanDayNote,
  cleanSectionName,
  dayNoteFor,
  isDeviceOnlyList,
  isDeviceOnlyRow,
  isDeviceOnlyTag,
  listSections,
  startListFor,
  taskSection,
} from './lists';
export {
  inlinePlainText,
  noteChecklist,
  notesPlainText,
  notesPreview,
  parseInline,
  parseNotes,
  safeNoteHref,
  titleParts,
  toggleNoteCheckbox,
} from './markdown';
export type { InlineNode, NoteBlock, NoteListItem, TitlePart } from './markdown';
export {
  COUNTDOWN_MINUTES,
  MONTH_LONG,
  MONTH_SHORT,
  WEEKDAY_ABBREV,
  WEEKDAY_LONG,
  WEEKDAY_NARROW,
  WEEKDAY_SHORT,
  applyDisplayPreferences,
  clockStyle,
  dateLanguage,
  dateOrder,
  describeDueSoon,
  describeLateness,
  describeOffset,
  describeReminder,
  describeTimeLeft,
  formatDateLong,
  formatDateShort,
  formatDayMonth,
  formatDayMonthLong,
  formatDue,
  formatDuration,
  formatMonthYear,
  formatTime,
  formatTime12,
  formatTimeRange,
  formatWeekRange,
  formatWeekdayDate,
  formatWeekdayDateLong,
  joinNames,
  localeTag,
  resetDisplayPreferences,
  setDeviceClock,
  timeAgo,
} from './format';
export type { ClockStyle, DateOrder, FormatDueOptions } from './format';
export {
  LATER_CHOICES,
  deferralOf,
  describeLater,
  isDeferred,
  laterDate,
  laterLabel,
  laterPatch,
  laterToast,
} from './later';
export type { Deferral, LaterChoice } from './later';
export {
  afterCandidates,
  blockerOf,
  byTaskId,
  canWaitFor,
  isWaiting,
  waitingFor,
  waitingLast,
  withoutWaiting,
} from './waiting';
export {
  awayDateMoves,
  awayLength,
  awayOn,
  awayWithin,
  currentAway,
  describeAway,
  describeAwayRange,
  isAwayAt,
} from './away';
export type { AwayDateMove } from './away';
export { describeRecurrence, describeRepeatAnchor, monthRepeatChoiceKey, monthRepeatChoices } from './recurrenceText';
export type { MonthRepeatChoice } from './recurrenceText';
export { REPEAT_HEALTH_MIN_DONE, describeRepeatSuggestion, occurrencesOf, repeatHealth } from './repeatHealth';
export type { RepeatHealth } from './repeatHealth';
export { mergeEntity, sameValue } from './merge';
