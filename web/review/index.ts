export { ESTIMATE_MIN_TASKS, OVERRUN_FACTOR, STALE_DAYS, computeReview, focusLength, reviewEstimates, reviewHeadline, settingsOf, slippingTasks } from './compute';
export type { Review, ReviewEstimates, ReviewHabit, ReviewOverrun, ReviewProgress, ReviewState } from './compute';
export {
  PRODUCT_NAME,
  bestDaySentence,
  completedHint,
  escapeHtml,
  logoSvg,
  progressLine,
  reviewHtml,
  reviewMarkdown,
  reviewSectionLabel,
  reviewSections,
  reviewStats,
  reviewTitle,
  safeColor,
} from './exportText';
export type { ReviewExportOptions, ReviewLine, ReviewSection } from './exportText';
export { setReviewReaders } from './readers';
export type { ReviewReaders, ReviewedGoal } from './readers';
export {
  MONTH_REVIEW_NOTIFIED,
  NOTICE_WINDOW_MS,
  REVIEW_NOTIFIED,
  anyReviewDue,
  currentWeeklyReview,
  dismissMonthlyReview,
  dismissWeeklyReview,
  monthReviewKey,
  monthlyReviewDue,
  monthlyReviewFor,
  notifyMonthlyReview,
  notifyReviews,
  notifyWeeklyReview,
  weeklyReviewDue,
  weeklyReviewKey,
} from './runtime';
export type { Notify } from './runtime';
export {
  atTime,
  firstUseAt,
  lastMonthReviewAt,
  lastReviewAt,
  monthReviewDay,
  monthReviewIsDue,
  monthReviewWindow,
  monthWindowBack,
  monthlyReviewKey,
  nextMonthReviewAt,
  nextReviewAt,
  reviewIsDue,
  reviewWindow,
} from './schedule';
export type { ReviewPeriod, ReviewWindow } from './schedule';
export { ALL_STATS, STATS_MAX_DAYS, STATS_PRESETS, STATS_SCOPE_KEY, computeStats, firstActivityDate, inStatsScope, statsDays, statsRange, validStatsScope } from './stats';
export type { Stats, StatsDay, StatsPreset, StatsRange, StatsScope, StatsState } from './stats';
export { DEFAULT_SUMMARY_FIELDS, SUMMARY_KEY, SUMMARY_PRESETS, buildSummary, defaultSummaryOptions, formatDateRange, readSummaryOptions, summaryCsv, summaryRange, summaryTitle } from './summary';
export type { Summary, SummaryFields, SummaryOptions, SummaryPreset } from './summary';
export { ReviewView, SEEN_AFTER_MS } from './ReviewView';
export { ReviewSettingsPage } from './ReviewSettingsPage';
export { StatsView } from './StatsView';
export { SummaryView } from './SummaryView';
export { describeMonthReviewSchedule, describeReviewSchedule, ordinal } from './scheduleText';
export { summaryHtml } from './summaryPreview';
export { reviewForAgent } from './agentReview';
export type { AgentReviewRequest } from './agentReview';
