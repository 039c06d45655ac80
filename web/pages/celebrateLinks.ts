// The celebrations read the resolutions' finish and progress and the habits' fanfare, which
// belong to other feature pages: they are handed over here, where both sides are known.
import { lazy } from 'react';
import { computeGoalProgress, finishedGoals, formatGoalAmount, goalForecast, goalNumber, goalUnit, isJustDo } from '../goals';
import { setPageLinks, withChunkReload } from '../shell';
import { store } from '../store';

let loading: Promise<typeof import('../celebrate')> | null = null;

/** The celebrations with their readers linked; loaded once. */
export function loadCelebrate(): Promise<typeof import('../celebrate')> {
  loading ??= import('../celebrate').then((celebrate) => {
    celebrate.setCelebrateReaders({
      finishedGoals,
      goalStanding: (goal, tasks, now) => {
        const progress = computeGoalProgress(goal, tasks, now);
        const forecast = goalForecast(progress, now);
        return { done: progress.done, target: progress.target, fraction: progress.fraction, finished: progress.finished, daysAhead: forecast ? forecast.daysAhead : null };
      },
      isJustDo,
      formatGoalAmount,
      goalNumber,
      goalUnit,
      playFanfare: () => void import('../habits').then((habits) => habits.playFanfare()),
    });
    return celebrate;
  });
  loading.catch(() => {
    loading = null;
  });
  return loading;
}

setPageLinks({
  AchievementsPage: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.AchievementsPage })))),
  AccountBadges: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.AccountBadges })))),
  ReviewShareCard: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.ReviewShareCard })))),
  showCelebration: (kind, id) => void loadCelebrate().then((m) => (kind === 'goal' ? m.showGoalCelebration(id) : m.showBucketCelebration(id))),
  finishedInYear: (year) =>
    loadCelebrate().then((m) => {
      const { goals, tasks } = store.getState();
      return m.finishedInYear(goals, tasks, year).map((f) => ({ ...f, line: m.goalCelebration(m.goalFinish(f.goal, tasks.values(), f.at)).line }));
    }),
  CelebrationShare: lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.CelebrationShare })))),
  afterCelebration: (goalId, action) => void loadCelebrate().then((m) => m.afterCelebration(goalId, action)),
});

/** The host of the celebration dialog, drawn at the top of the application. */
export const CelebrationHost = lazy(withChunkReload(() => loadCelebrate().then((m) => ({ default: m.CelebrationHost }))));

/** Starts the bursts and toasts of local progress. */
export function startCelebrations(): void {
  void loadCelebrate().then((m) => m.watchCelebrations());
}
