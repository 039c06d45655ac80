// The year review's view of the resolutions, built from the resolutions' own rules.
import { computeGoalProgress, describeGoalProgress, finishedGoals, goalNumber, goalUnit, goalsInYear, isJustDo, liveGoals } from '../goals';
import type { Goal, Task } from '../model';
import { toDateStr, yearOf } from '../model';
import type { YearGoal } from '../review';

export function yearGoals(goals: ReadonlyMap<string, Goal>, tasks: ReadonlyMap<string, Task>, year: number, at: number): { goals: YearGoal[]; finishedInYear: number } {
  const shown = goalsInYear(liveGoals(goals), year).map((goal): YearGoal => {
    const progress = computeGoalProgress(goal, tasks, at);
    return {
      goal,
      finished: progress.finished,
      justDo: isJustDo(goal),
      fraction: progress.fraction,
      progressText: describeGoalProgress(progress),
      doneText: goalNumber(progress.done, goal.unit),
      targetText: goalNumber(progress.target, goal.unit),
      unitText: goalUnit(progress.target, goal.unit),
    };
  });
  const finishedInYear = finishedGoals(goals, tasks).filter((f) => yearOf(toDateStr(f.at)) === year).length;
  return { goals: shown, finishedInYear };
}
