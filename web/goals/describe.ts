// The pace and progress of a resolution in words.
import { t } from '../i18n';
import { formatDateShort } from '../model';
import { goalNumber, goalUnit } from './amounts';
import { squeeze } from './milestones';
import { goalEvery, isJustDo } from './periods';
import type { GoalForecast, GoalProgress } from './progress';

/** "On the line", or how many days (weeks from two on) ahead or behind. */
export function describePaceGap(days: number): string {
  if (days === 0) return t('goals.pace.onTheLine');
  const abs = Math.abs(days);
  const amount = abs >= 14 ? t('goals.pace.weeks', { count: Math.round(abs / 7) }) : t('goals.pace.days', { count: abs });
  return t(days > 0 ? 'goals.pace.ahead' : 'goals.pace.behind', { amount });
}

/** An amount per period: "3 books a week". */
export function describeGoalRate(amount: number, unit: string, every: unknown): string {
  return squeeze(t(`goals.rate.${goalEvery(every)}`, { amount: goalNumber(amount, unit), unit: goalUnit(amount, unit) }));
}

/** Where the pace leads: the finish day, or what will be reached by the end; null without a forecast. */
export function describeGoalPace(progress: GoalProgress, forecast: GoalForecast | null, now: number = Date.now()): string | null {
  if (!forecast) return null;
  const { goal } = progress;
  const gap = describePaceGap(forecast.daysAhead);
  if (forecast.perDay === 0) return t('goals.pace.nothingYet', { gap, rate: describeGoalRate(progress.neededPerPeriod, goal.unit, goal.every) });
  if (forecast.finishOn) return t('goals.pace.finishOn', { gap, date: formatDateShort(forecast.finishOn, now) });
  const reached = forecast.reachesBy ?? 0;
  return squeeze(
    t('goals.pace.reach', {
      gap,
      reached: goalNumber(reached, goal.unit),
      target: goalNumber(goal.target, goal.unit),
      unit: goalUnit(goal.target, goal.unit),
      date: formatDateShort(goal.endDate, now),
      short: goalNumber(forecast.short ?? 0, goal.unit),
    }),
  );
}

/** "42% · 10 of 24 books", or for something to get done its steps or state. */
export function describeGoalProgress(progress: GoalProgress): string {
  const { goal } = progress;
  if (isJustDo(goal)) {
    if (progress.finished) return t('goals.progress.done');
    if (progress.steps) return t('goals.progress.steps', { done: progress.steps.done, count: progress.steps.total });
    return t('goals.progress.inProgress');
  }
  return squeeze(
    t('goals.progress.counting', {
      percent: Math.round(progress.fraction * 100),
      done: goalNumber(progress.done, goal.unit),
      target: goalNumber(progress.target, goal.unit),
      unit: goalUnit(progress.target, goal.unit),
    }),
  );
}
