import type { Countdown, Goal, Task } from '../model';
import type { Tx } from './tx';
import type { VeskData } from './types';

/**
 * Rules owned by other subsystems that the store runs on its writes. Each default
 * is the plain store effect; the owning subsystem installs its own rule with
 * `setCollaborators` at start-up.
 */
export interface Collaborators {
  /** The state as the views see it: locked lists that are not open are hidden. */
  lockedView<S extends VeskData>(state: S): S;
  /** A task about to be written; resolutions keep milestone credit in step here. */
  beforeTaskWrite(tx: Tx, previous: Task | undefined, next: Task): Task;
  /** A task's status changed; resolutions re-plan their milestones here. */
  afterStatusChange(tx: Tx, task: Task): void;
  /** Live countdowns in the order the countdown page shows them. */
  shownCountdowns(countdowns: readonly Countdown[], now: number): Countdown[];
  /** Whether a list is locked and not opened in this session; its tasks are left alone. */
  isClosedLockedList(listId: string | null | undefined): boolean;
  /** A resolution's target or reached amount changed; its milestone tasks are re-planned here. */
  replanMilestones(tx: Tx, goal: Goal): void;
  /** The running total a milestone task reaches by the plan, or null without a plan. */
  milestoneFigure(tx: Tx, goal: Goal, task: Task): number | null;
  /** The milestone tasks a resolution's plan asks for now and does not have yet. */
  milestonesToSchedule(tx: Tx, goal: Goal, now: number): readonly PlannedMilestone[];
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

const defaults: Collaborators = {
  lockedView: (state) => state,
  beforeTaskWrite: (_tx, _previous, next) => next,
  afterStatusChange: () => undefined,
  shownCountdowns: (countdowns) => [...countdowns].sort((a, b) => a.sortOrder - b.sortOrder || a.createdAt - b.createdAt || (a.id < b.id ? -1 : 1)),
  isClosedLockedList: () => false,
  replanMilestones: () => undefined,
  milestoneFigure: () => null,
  milestonesToSchedule: () => [],
  checkInTitle: (goal) => goal.milestoneTitle || goal.title,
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
