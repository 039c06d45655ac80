import type { Goal, Task } from '../model';
import type { VeskData } from './types';

/**
 * Rules owned by other subsystems that the store runs on its writes. Each default
 * is the plain store effect; the owning subsystem installs its own rule with
 * `setCollaborators` at start-up.
 */
export interface Collaborators {
  /** The state as the views see it: locked lists that are not open are hidden. */
  lockedView<S extends VeskData>(state: S): S;
  /** Whether a list is locked and not opened in this session; its tasks are left alone. */
  isClosedLockedList(listId: string | null | undefined): boolean;
  /** The planning rules of resolutions; the store applies what they say on every change of progress. */
  goalRules: GoalRules;
}

/** A change to one milestone task. */
export interface MilestonePatch {
  readonly id: string;
  readonly patch: Partial<Task>;
}

/**
 * The pace engine as the store uses it. Each rule is handed one resolution and its tasks
 * (tombstones included) and answers what to write; the store does the writing.
 */
export interface GoalRules {
  /** Keeps open milestones, and those closed early, in step with the amount reached. */
  recut(goal: Goal, tasks: readonly Task[], now: number): readonly MilestonePatch[];
  /** The milestone tasks the plan asks for now and does not have yet. */
  schedule(goal: Goal, tasks: readonly Task[], now: number, freed?: ReadonlySet<string>): readonly PlannedMilestone[];
  /** Open milestones outside the plan: of a period the rhythm does not have, or a second copy of one. */
  strays(goal: Goal, tasks: readonly Task[]): readonly string[];
  /** After a change of plan: the open milestones to delete and those to rewrite. */
  replan(goal: Goal, tasks: readonly Task[], now: number): { readonly remove: readonly string[]; readonly update: readonly MilestonePatch[] };
  /** The running total a milestone task reaches by the plan, or null without a plan. */
  figure(goal: Goal, tasks: readonly Task[], task: Task): number | null;
  /** The title of a check-in task of a resolution that counts nothing. */
  checkInTitle(goal: Goal): string;
}

/** One milestone task to make: its title, its day and the credit it carries. */
export interface PlannedMilestone {
  title: string;
  day: string;
  goalAmount: number;
  goalUpTo?: number | null;
  goalWeek: string;
}

/** Without the engine a resolution keeps its records and plans nothing. */
export const NO_GOAL_RULES: GoalRules = {
  recut: () => [],
  schedule: () => [],
  replan: () => ({ remove: [], update: [] }),
  strays: () => [],
  figure: () => null,
  checkInTitle: (goal) => goal.milestoneTitle || goal.title,
};

const defaults: Collaborators = {
  lockedView: (state) => state,
  isClosedLockedList: () => false,
  goalRules: NO_GOAL_RULES,
};

let current: Collaborators = defaults;

export function collaborators(): Collaborators {
  return current;
}

export function setCollaborators(patch: Partial<Collaborators>): void {
  current = { ...current, ...patch };
}

export function resetCollaborators(): void {
  current = defaults;
}
