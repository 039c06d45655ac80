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
export type { ReviewReaders, ReviewedGoal, YearGoal } from './readers';
export { TIME_OF_DAY, YEAR_REVIEW_NUDGE_AFTER_DAYS, computeYearReview, yearReviewAvailable, yearReviewNextYear, yearReviewNudge, yearReviewYear, yearReviewYears } from './yearReview';
export type { TimeOfDayKind, YearReview } from './yearReview';
export { bucketCongrats, yearFootnote, yearReviewFileName, yearReviewHtml, yearReviewMarkdown, yearReviewTitle, yearStats } from './yearReviewText';
export { listExportFileName, listExportSize, listForExport, listHtml, listMarkdown, listText } from './listExport';
export type { ListExport, ListExportOptions } from './listExport';
export { TASK_CSV_HEADER, exportTasksCsv, localIsoTime, tasksExportFileName } from './taskCsv';
export { bucketPostcardHtml, printableDayHtml } from './printables';
export type { PrintableDayOptions, PrintableDayState, PrintableEvent } from './printables';
export { CSV_TYPE, EXPORTS_FOLDER, MARKDOWN_TYPE, openHtmlForPrinting, reviewExportOptions, saveAsPdf, setExportPorts, signedInName } from './saving';
export type { ExportPorts } from './saving';
export {
  exportAllTasksCsv,
  exportBucketPostcard,
  exportListMarkdown,
  exportListPdf,
  exportPrintableDay,
  exportReviewMarkdown,
  exportReviewPdf,
  exportYearReviewMarkdown,
  exportYearReviewPdf,
  printableDayFileName,
  reviewFileName,
} from './exportActions';
export {
  anyReviewDue,
  currentWeeklyReview,
  dismissMonthlyReview,
  dismissWeeklyReview,
  MONTH_REVIEW_NOTIFIED,
  monthlyReviewDue,
  monthlyReviewFor,
  monthReviewKey,
  NOTICE_WINDOW_MS,
  notifyMonthlyReview,
  notifyReviews,
  notifyWeeklyReview,
  REVIEW_NOTIFIED,
  weeklyReviewDue,
  weeklyReviewKey,
  yearReviewNudged,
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
export { YearReviewView } from './YearReviewView';
