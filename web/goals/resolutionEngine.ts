// The resolution figures and text reading that the agent tools use, handed over by the page
// table: the tools live in a feature of their own and do not reach into this one.
import { todayStr, type Goal } from '../model';
import type { TaskSource } from '../store';
import { describeGoalPace } from './describe';
import { parseResolution } from './parseResolution';
import { goalEvery, isJustDo } from './periods';
import { suggestedEvery, suggestedPerWeek } from './plan';
import { computeGoalProgress, goalForecast } from './progress';
import { liveGoals, newGoalDates } from './readers';

export const RESOLUTION_ENGINE = {
  liveGoals,
  isJustDo,
  goalEvery,
  figures: computeGoalProgress,
  paceNote(goal: Goal, tasks: TaskSource, now: number): string | null {
    const progress = computeGoalProgress(goal, tasks, now);
    return describeGoalPace(progress, goalForecast(progress, now), now);
  },
  read: (text: string, now: number) => parseResolution(text, { now }),
  newDates: (now: number) => newGoalDates(Number(todayStr(now).slice(0, 4)), now),
  suggestedEvery,
  suggestedPerWeek,
};
