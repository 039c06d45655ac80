// Hands the pace engine to the store, which applies it on every change of a resolution's progress.
import { setCollaborators, type GoalRules } from '../store';
import { checkInTitle, milestoneFigure, milestonesToSchedule, recutMilestones, replanMilestones, strayMilestones } from './milestones';

export const GOAL_RULES: GoalRules = {
  recut: recutMilestones,
  schedule: milestonesToSchedule,
  replan: replanMilestones,
  strays: strayMilestones,
  figure: milestoneFigure,
  checkInTitle,
};

/** Called once at start-up, before any resolution or milestone is written. */
export function installGoalRules(): void {
  setCollaborators({ goalRules: GOAL_RULES });
}
