export { APP_ICONS, DEFAULT_APP_ICON, appIcon, appIconOffered, appIconUrl, canUseAppIcon, earnedAppIconHint, effectiveAppIcon, hasEarnedAppIcon, seasonalAppIconHint } from './appIcons';
export type { AppIcon, AppIconEarned } from './appIcons';
export { APP_ICON_KEY, appIconAllowed, appIconColours, applyAppIcon, chooseAppIcon, restoreAppIcon, storedAppIcon } from './appIconPage';
export { AppIconPicker } from './AppIconPicker';
export { DONE_SCENE_SIZE, SCENE_UNLOCK_LEVELS, doneScene, doneSceneWords } from './doneScene';
export type { DoneScene, SceneName } from './doneScene';
export { drawDoneCard } from './doneCard';
export { DonePicture } from './DonePicture';
export { BURST_SHARE, FIREWORKS_MS, FIREWORK_TONES, burstAt, fireworks, fireworksFor } from './effects/fireworks';
export { CRYSTAL_ARMS, SNOWFALL_FADE, SNOWFALL_MS, flakeAt, snowNoteOpacity, snowflakes } from './effects/snow';
export { snowDay } from './effects/showing';
export { SeasonalEffects, replaySeasonalShow } from './effects/SeasonalEffects';
export { accountYears, completionStreak, computeAchievements } from './achievements';
export type { Achievement, AchievementContext, AchievementIcon } from './achievements';
export { burstConfetti, readyBursts } from './burst';
export { canShareCard, cardBytes, drawGoalCard, drawReviewCard, saveCard, shareCard } from './cards';
export {
  CELEBRATE_WITHIN_DAYS,
  CELEBRATION_SKY,
  FINISHED_CARD_SIZE,
  FINISHED_GOLD,
  GOAL_CARD_SIZES,
  bucketCelebration,
  bucketCelebrationsDue,
  celebrationsDue,
  finishedInYear,
  goalCelebration,
  goalFinish,
  offersTrophyIcon,
  recentlyFinished,
} from './celebrations';
export type { CardShape, Celebration, GoalCard, GoalFinish } from './celebrations';
export { afterCelebration, celebrationStore, showBucketCelebration, showGoalCelebration } from './celebrationStore';
export { CelebrationDialog } from './CelebrationDialog';
export { CelebrationHost, CelebrationShare } from './CelebrationHost';
export { AccountBadges, AchievementsPage, LevelBadge, LevelCard } from './Levels';
export { bucketMomentsBetween, describeGoalMoment, goalMoment, goalMomentsBetween, looksThroughMarks, momentLookInSteps } from './moments';
export type { BucketMoment, GoalMoment, GoalMomentKind } from './moments';
export { setCelebrateReaders } from './readers';
export type { CelebrateReaders, GoalFinished, GoalStanding } from './readers';
export { ReviewShareCard } from './ReviewShareCard';
export { ShareCardPreview } from './ShareCardPreview';
export { watchCelebrations } from './watch';
export { MAX_LEVEL, XP_RULES, computeXp, levelForXp, levelOf, levelTitle, nextLevelReward, xpEarned, xpForFocusSession, xpForLevel, xpForTask } from './xp';
export type { XpProgress, XpState } from './xp';
