export { PERIOD_WALK_MAX, goalEvery, goalLine, goalSteps, isJustDo, milestoneDay, nextPeriodKey, periodKeyOf, periodsUntil, weekKeyOf, weeksPerPeriod } from './periods';
export type { GoalLine, PeriodGoal } from './periods';
export { cleanGoalSteps } from '../model';
export { formatGoalAmount, formatMoney, goalNumber, goalUnit, isCurrencyUnit, moneySymbolFirst, unitFor } from './amounts';
export { computeGoalProgress, doneBeforeApp, goalForecast, liveMilestones, loggedProgress } from './progress';
export type { GoalForecast, GoalProgress } from './progress';
export { describeGoalPace, describeGoalProgress, describeGoalRate, describePaceGap } from './describe';
export {
  checkInTitle,
  goalFinishedAt,
  goalHistory,
  milestoneFigure,
  milestoneFigures,
  milestoneTitleFor,
  milestonesToSchedule,
  nextMilestone,
  recutMilestones,
  replanMilestones,
  titleIsCurrent,
} from './milestones';
export type { GoalHistoryEntry, MilestoneFigures } from './milestones';
export { EXTEND_DAYS_MAX, goalFinishDate, goalRecovery, suggestedEvery, suggestedPerWeek } from './plan';
export type { GoalDraft, GoalRecovery, RecoveryOption } from './plan';
export {
  finishedGoals,
  goalYear,
  goalYearRange,
  goalsHeadline,
  goalsInYear,
  liveGoals,
  monthlyPaceNote,
  newGoalDates,
  nextPaceNoteAt,
  paceTolerance,
  resolutionCards,
  resolutionsFinished,
  reviewGoal,
} from './readers';
export type { FinishedGoal, GoalReview, GoalReviewStatus, ResolutionCard } from './readers';
export { GOAL_RULES, installGoalRules } from './rules';
export { UPKEEP_EVERY_MS, keepGoalTasks, pageUpkeepWiring } from './upkeep';
export type { GoalUpkeepWiring } from './upkeep';
export { ResolutionCards } from './ResolutionCards';
export { PlanYearBanner, TodayGoals } from './TodayGoals';
export { CarryOverList } from './CarryOverList';
export type { CarryOverListProps } from './CarryOverList';
export { GoalsView } from './GoalsView';
export { GoalEditor } from './GoalEditor';
export type { GoalEditorStart } from './GoalEditor';
export { GOAL_COLORS, SHELF_KEY, goalFormInput, goalFormRefusal, goalFormSavable, goalStatusLine, readShelfChoice, recoveryChoices, writeShelfChoice } from './goalsPage';
export type { GoalForm, RecoveryChoice } from './goalsPage';
export { CountdownView } from './CountdownView';
export { TodayCountdowns } from './TodayCountdowns';
export type { TodayCountdownsProps } from './TodayCountdowns';
export { BucketView } from './BucketView';
export { BucketBack, BucketBanner } from './BucketBanner';
export { BucketDialog } from './BucketDialog';
export { PhotoField } from './PhotoField';
export { bucketPostcardFileName } from './postcard';
export { bucketPhotoToCopy } from './bucketPhoto';
export { EMPTY_DRAFT, parseResolution } from './parseResolution';
export type { ParseResolutionOptions, ResolutionDraft } from './parseResolution';
export { COOK_ICON, EDITOR_ICONS } from './resolutionWords';
export { carryOverGoals, goalDraftFrom, planYearPrompt, planningYear, resolutionFill, resolutionStarters } from './yearPlan';
export type { GoalDraftFields, ResolutionField, ResolutionFields, ResolutionFillOptions, ResolutionStarter } from './yearPlan';
export { RESOLUTION_ENGINE } from './resolutionEngine';
