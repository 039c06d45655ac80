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
export { CHANGE_KINDS, KINDS_BEFORE_1_4_2, SHARE_KINDS, SHARE_ONLY_KINDS, USER_KINDS, emptyChanges, isChangeKind } from './kinds';
export type { ChangeKind, ChangeSet, EntityOfKind } from './kinds';
export { SETTINGS_ID, activityIdFor, dayNoteId, fnv1a, isValidId, newId, tagIdForName } from './ids';
export { keepValid } from './keepValid';
export { RECORD_CHARS_MAX, RECORD_DEPTH_MAX, admitRecord, normalizeRecord, recordFault } from './admit';
export type { Admitted, RecordFault } from './admit';
export { LIST_COLORS, PALETTE_OFFSET, PRIORITY_COLOR, PRIORITY_LABEL, paletteColor } from './palette';
export { AGENT_NEW_TASKS_PER_DAY, AGENT_TEXT_MAX, AGENT_TITLE_MAX, DAY_NOTE_MAX, NOTES_MAX, SECTION_NAME_MAX, TITLE_MAX, cutText, graphemes, limitNotes, limitTitle } from './limits';
export { ATTACHMENTS_PER_TASK, DEFAULT_MIME, normalizeTask, taskRowFrom } from './tasks';
export type { TaskContext, TaskInput } from './tasks';
export {
  SESSIONS_PER_TASK,
  dueDay,
  hasSessionBetween,
  hasSessionOn,
  nextRelevantDate,
  nextSession,
  sessionDay,
  sessionDaysAhead,
  sessionLocal,
  sessionDue,
  sessionEnd,
  focusSessionMinutes,
  sessionMinutesOn,
  sessionOk,
  sessionOn,
  sessionStart,
  sessionState,
  sessionWorkedMinutes,
  sessionsByDay,
  sessionsOf,
  sessionsOn,
  plannableMinutes,
  validSession,
} from './sessions';
export type { SessionState, TaskSession } from './sessions';
export { PROGRESS_LOG_MAX, addProgressEntry, cleanProgressLog, logProgress, validProgressEntry } from './progress';
export {
  PERCENT_TARGET,
  describeCount,
  describeTargetPace,
  describeTargetProgress,
  describeTick,
  isPercentTarget,
  progressStep,
  reviewTargets,
  sliderProgress,
  targetDate,
  targetPace,
  taskProgress,
  taskStep,
  tickAddsProgress,
  withUnit,
} from './targets';
export type { ReviewTarget, TargetPace, TargetStatus, TaskProgress } from './targets';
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
export { EMPTY_FILTER_RULES, FILTER_DUE_LABEL, FILTER_DUE_OPTIONS, FILTER_STATUS_LABEL, normalizeFilterRules } from './filterRules';
export type { FilterDue, FilterRules, FilterStatus } from './filterRules';
export { AWAY_PERIODS_MAX, validAwayPeriod } from './away';
export {
  DAY_PATTERN,
  addDays,
  addMinutesToTime,
  addMonths,
  addUnit,
  addYears,
  dateStrOf,
  dayNumberOf,
  dayOfMonthAhead,
  dayText,
  daysBetween,
  daysInMonth,
  fromDateStr,
  isoWeek,
  isoWeekKey,
  weekNumberOn,
  isValidDateStr,
  isValidTimeStr,
  lastDayOfMonth,
  minutesOfTime,
  mondayOf,
  monthDayAhead,
  nextWeekday,
  startOfWeek,
  monthGrid,
  timeOfMinutes,
  timeText,
  toDateStr,
  toTimeStr,
  todayStr,
  weekdayNextWeek,
  weekdayOf,
  yearOf,
  weekdayOfNumber,
  weekdayOrder,
  weekKeyOf,
} from './days';
export type { DayUnit } from './days';
export {
  deviceTimeZone,
  dueInOtherZone,
  dueFromLocal,
  dueInstant,
  dueOnLocalDay,
  dueSortKey,
  dueToDate,
  isOverdue,
  isValidTimeZone,
  localizeDue,
  timeZoneCity,
  timeZoneOptions,
  wallClockIn,
  zoneOffset,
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
  occurrenceWalk,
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
export type { OccurrenceWalk } from './recurrence';
export { levenshtein, normalizeTagName, resolveTagName, suggestTags } from './tags';
export { cleanDayNote, cleanSectionName, dayNoteFor, isDeviceOnlyList, isDeviceOnlyRow, isDeviceOnlyTag, listSections, startListFor, taskSection } from './lists';
export { inlinePlainText, noteChecklist, notesPlainText, notesPreview, parseInline, parseNotes, safeNoteHref, titleParts, toggleNoteCheckbox } from './markdown';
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
  formatDateNumeric,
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
  listWithAnd,
  localeTag,
  parseTypedDate,
  parseTypedTime,
  resetDisplayPreferences,
  setDeviceClock,
  timeAgo,
} from './format';
export type { ClockStyle, DateOrder, FormatDueOptions } from './format';
export { LATER_CHOICES, deferralOf, describeLater, isDeferred, laterDate, laterLabel, laterPatch, laterToast } from './later';
export type { Deferral, LaterChoice } from './later';
export { afterCandidates, blockerOf, byTaskId, canWaitFor, isWaiting, waitingFor, waitingLast, withoutWaiting } from './waiting';
export { awayDateMoves, awayLength, awayOn, awayWithin, currentAway, describeAway, describeAwayRange, isAwayAt } from './away';
export type { AwayDateMove } from './away';
export { describeRecurrence, describeRepeatAnchor, monthRepeatChoiceKey, monthRepeatChoices } from './recurrenceText';
export type { MonthRepeatChoice } from './recurrenceText';
export { REPEAT_HEALTH_MIN_DONE, describeRepeatSuggestion, occurrencesOf, repeatHealth } from './repeatHealth';
export type { RepeatHealth } from './repeatHealth';
export { SMART_VIEW_IDS, listFoldersOf, savedFiltersOf, weekStartOf } from './view';
export type { SmartViewId, View, ViewKind, ViewState } from './view';
export { DONE_PERIODS, doneBetween, donePeriodDays, doneSearchPeriod, searchMatcher } from './search';
export type { DonePeriod } from './search';
export { firstOpenTasks, sortListTasks, sortOpenTasks } from './order';
export { describeFilter, filterIsEmpty, matchesFilter, savedFiltersById, tasksMatchingFilter } from './filters';
export {
  completedTasksForView,
  isEarnedCompletion,
  isInInbox,
  liveLists,
  liveTags,
  liveTasks,
  madeTasksForView,
  openCountOf,
  openTasks,
  searchFirstTasks,
  smartListDefaultDate,
  smartListHorizon,
  subtaskParents,
  tasksForView,
  viewTasks,
  viewTasksInSteps,
  viewTitle,
} from './views';
export type { ViewOptions } from './views';
export { byCompletionNewest, byLiveOrder, bySmartOrder, heldTaskChanges, PATCH_MAX, patchedByChanges, taskChanges, taskIndex, type TaskChange } from './taskIndex';
export { derivationOf, patchSorted, type TaskOrder } from './viewPatch';
export { asArray, forEachTaskIn, TaskRun, type TaskSeq } from './taskRun';
export { firstDrawInSteps } from './firstDraw';
export { hasTimedReminders, mapHasTimedReminders, timedRemindersInSteps } from './timedReminders';
export { earlierCreation, earliestCreation, earliestTaskCreation, earliestTaskCreationInSteps, type Created } from './firstCreated';
export type { TaskIndex } from './taskIndex';
export { INBOX_GROUP_KEY, folderOfList, groupBySection, groupDay, groupListsByFolder, groupTasksByDay, groupTasksByList, listsInSidebarOrder, orderedTags, tagUseInSteps } from './grouping';
export type { DayGroup, FolderGroup, ListGroup, SectionGroup } from './grouping';
export { badgeCount, noCounts, sidebarCounts, sidebarCountsInSteps } from './counts';
export { listedInSteps, runSteps, type ListsInSteps, type Steps } from './steps';
export { parseJsonInSteps } from './jsonSteps';
export type { BadgeOptions, CountOptions, SidebarCounts } from './counts';
export { COMPLETED_RANGE_LABEL, completedRangeStart, completedTasks, groupCompletedByDay, rangeDays } from './completedPage';
export type { CompletedOptions, CompletedRange, CompletedSort } from './completedPage';
export { QUADRANTS, URGENT_DAYS, groupByQuadrant, isImportant, isUrgent, patchForQuadrant, quadrantOf } from './matrix';
export type { QuadrantId } from './matrix';
export { layoutDayColumns } from './dayColumns';
export type { BlockPlace, TimedBlock } from './dayColumns';
export { dropTaskAt, sectionDropSlot, taskDropSlot } from './dropSlots';
export type { DropActions, DropZone, Rect, TaskSlot } from './dropSlots';
export { activityForShare, commentCounts, commentsForTask, lastActivityByOthers } from './shared';
export { allDayNotes, dayNoteSnippet, dayNotesBetween, dayNotesByMonth, foldedMatches, searchDayNotes } from './dayNotes';
export { dayLoad, dayLoadInSteps, formatMinutes, taskFocus, taskFocusMinutes } from './dayLoad';
export type { DayLoad, TaskFocus } from './dayLoad';
export {
  deadlinePace,
  deadlinePaceOn,
  deadlineState,
  deadlinesAhead,
  deadlinesAtRisk,
  deadlinesSoon,
  describeDaysLeft,
  describeDeadline,
  describeDeadlineAhead,
  describeDeadlinePace,
  describeDeadlineRisk,
  describeMovedPast,
  dismissDeadlinesSoon,
  movedPastDeadline,
  movedPastDeadlineInSteps,
  notDismissedToday,
  plannedAfterDeadline,
} from './deadlines';
export type { DeadlinePace, DeadlineState, MovedPast } from './deadlines';
export { SEVERAL_TASKS_MAX, planSeveralTasks, severalSubtasks, severalTaskDays, severalTaskTitles, spreadTaskDates } from './several';
export type { SeveralPlan } from './several';
export { mergeEntity, sameValue } from './merge';
export { fromB64url, isB64url, toB64url, toB64urlPieces } from './base64url';
export { IV_BYTES, KEY_BYTES, deriveSubkey, gcmOpen, gcmSeal, macHex, utf8, utf8Text } from './sealing';
export { randomBytes } from './random';
export type { SealedBytes } from './sealing';
export { isLockedList, listLock, lockedListIds, withoutLists, withoutLockedLists } from './listLock';
export type { ListLock } from './listLock';
export { FINISH_NOTE_MAX, GOAL_EVERY, GOAL_STEPS_MAX, GOAL_STEP_TITLE_MAX, cleanFinishNote, cleanGoalSteps, goalOrder, normalizeGoal, plannableGoal } from './goals';
export type { GoalEvery } from './goals';
export { frequencyOf, readFrequency, seasonOf } from './habitFrequency';
export type { HabitRhythm } from './habitFrequency';
export { describeFrequency, describeHabitRhythm, describeMonths } from './habitRhythm';
export {
  habitGoal,
  habitCountOn,
  habitCountsOn,
  habitWeekStart,
  habitsDueOn,
  habitsLeftOn,
  habitsShownOn,
  inHabitSeason,
  indexHabitLogs,
  isHabitDoneOn,
  isHabitDue,
  isHabitSkippedOn,
  liveHabits,
  logsOf,
  monthCompletions,
  monthTargetMet,
  newerHabitLog,
  weekCompletions,
  weeklyTarget,
} from './habitRules';
export type { HabitDayLogs, HabitDayOptions, HabitLogIndex } from './habitRules';
export { carryHabitCounts, habitCalendar, habitStats, monthTotals, settleHabitLogs } from './habitStats';
export type { HabitCalendarDay, HabitHistoryDay, HabitStats, StreakUnit } from './habitStats';
export { tasksDoneToday, todayClearLine, todayFinished } from './clearDay';
export type { TodayCounts } from './clearDay';
export {
  COUNTDOWN_ICONS,
  COUNTDOWN_ORDERS,
  COUNTDOWN_TITLE_MAX,
  countdownOrderOf,
  countdownStrip,
  countdownTargetDate,
  countdownYears,
  countdownsOn,
  countdownsWithin,
  daysUntilCountdown,
  describeCountdown,
  sortCountdowns,
} from './countdowns';
export type { CountdownDays, CountdownOrder, CountdownStrip } from './countdowns';
export { BUCKET_ICONS, BUCKET_TITLE_MAX, bucketDoneInYear, bucketGoals, bucketIdeas, bucketItemFor, bucketItems, bucketSteps, isBucket, isBucketShare, withoutBucket } from './bucket';
export type { BucketSteps } from './bucket';
export { csvRow, toCsv } from './csv';
export type { CsvCell } from './csv';
export { PRODUCT_NAME, exportNameStem } from './fileNames';
export { yearReviewAvailable, yearReviewYear } from './yearOffer';
export { sampleTasks, sampleTitles, tasksMade, untouchedSamplesFor } from './samples';
export { SEASONS, anySeason, inSeason, seasonEnds, seasonalShow, snowSeason } from './seasons';
export type { Season, SeasonalShow } from './seasons';
export { IMPORTED_FROM_KEY } from './reviewCard';
export { CARD_SITE } from './reviewCard';
export type { ReviewCard } from './reviewCard';
export { GOLD_ON_TODAY_DAYS, shelfOpen } from './finishes';
export type { ShelfChoice } from './finishes';
