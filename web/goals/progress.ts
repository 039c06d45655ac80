// Where a resolution stands: the amount reached against the line to its target, and where the
// pace of the days so far leads.
import { addDays, daysBetween, todayStr, type Goal, type Task } from '../model';
import { goalDoneOf, goalTasksOf, type TaskSource } from '../store';
import { goalLine, goalSteps, isJustDo, periodKeyOf, periodsUntil } from './periods';

export interface GoalProgress {
  readonly goal: Goal;
  readonly done: number;
  readonly target: number;
  readonly fraction: number;
  readonly remaining: number;
  readonly expectedFraction: number;
  readonly paceDelta: number;
  readonly weeksLeft: number;
  readonly neededPerPeriod: number;
  /** The live milestones, newest period first. */
  readonly milestones: readonly Task[];
  /** The open milestone of the current period. */
  readonly thisWeek: Task | null;
  readonly finished: boolean;
  readonly steps: { done: number; total: number } | null;
}

export interface GoalForecast {
  readonly daysAhead: number;
  readonly perDay: number;
  readonly finishOn: string | null;
  readonly reachesBy: number | null;
  readonly short: number | null;
}

/** -0 reads as 0. */
function round(n: number): number {
  return Math.round(n) || 0;
}

/** The live milestone tasks of a resolution, newest period first, then newest first. */
export function liveMilestones(goal: Pick<Goal, 'id'>, tasks: TaskSource): Task[] {
  return goalTasksOf(tasks, goal.id)
    .filter((t) => !t.deleted)
    .sort((a, b) => {
      const wa = a.goalWeek ?? '';
      const wb = b.goalWeek ?? '';
      if (wa !== wb) return wa < wb ? 1 : -1;
      return b.createdAt - a.createdAt;
    });
}

/** The sum of the hand-added progress log. */
export function loggedProgress(goal: Pick<Goal, 'progressLog'>): number {
  return (Array.isArray(goal.progressLog) ? goal.progressLog : []).reduce((sum, e) => sum + e.amount, 0);
}

/** What was done before the program counted: the hand-added amount that the log does not explain. */
export function doneBeforeApp(goal: Pick<Goal, 'startValue' | 'progressLog'>): number {
  return Math.max(0, goal.startValue - loggedProgress(goal));
}

export function computeGoalProgress(goal: Goal, tasks: TaskSource, now: number): GoalProgress {
  const today = todayStr(now);
  const milestones = liveMilestones(goal, tasks);
  const target = goal.target;
  const done = goalDoneOf(goal, milestones);
  const key = periodKeyOf(goal, today);
  const thisWeek = milestones.find((t) => t.status === 'open' && t.goalWeek === key) ?? null;
  const weeksLeft = Math.max(0, daysBetween(today, goal.endDate)) / 7;
  if (isJustDo(goal)) {
    const finished = done >= target;
    const steps = goalSteps(goal);
    const fraction = finished ? 1 : steps ? steps.done / steps.total : 0;
    return {
      goal,
      done,
      target,
      fraction,
      remaining: finished ? 0 : Math.max(1, target - done),
      expectedFraction: fraction,
      paceDelta: 0,
      weeksLeft,
      neededPerPeriod: 0,
      milestones,
      thisWeek,
      finished,
      steps,
    };
  }
  const line = goalLine(goal);
  const length = Math.max(1, daysBetween(line.date, goal.endDate) + 1);
  const elapsed = Math.min(length, Math.max(0, daysBetween(line.date, today)));
  const expected = line.value + ((target - line.value) * elapsed) / length;
  const remaining = Math.max(0, target - done);
  const periodsLeft = periodsUntil(goal, today, goal.endDate, today > goal.startDate ? today : goal.startDate, goal.weekday);
  return {
    goal,
    done,
    target,
    fraction: target > 0 ? done / target : 0,
    remaining,
    expectedFraction: target > 0 ? Math.min(1, expected / target) : 0,
    paceDelta: round(done - expected),
    weeksLeft,
    neededPerPeriod: remaining === 0 ? 0 : Math.ceil(remaining / Math.max(1, periodsLeft)),
    milestones,
    thisWeek,
    finished: remaining === 0,
    steps: null,
  };
}

/** Where the pace of the days since the line began leads; null when there is nothing to forecast. */
export function goalForecast(progress: GoalProgress, now: number): GoalForecast | null {
  const { goal, done, target, remaining } = progress;
  const today = todayStr(now);
  if (progress.finished || target <= 0 || isJustDo(goal) || today < goal.startDate || today > goal.endDate) return null;
  const line = goalLine(goal);
  const length = Math.max(1, daysBetween(line.date, goal.endDate) + 1);
  const day = Math.max(1, Math.min(length, daysBetween(line.date, today) + 1));
  const rate = (target - line.value) / length;
  const expected = line.value + ((day - 1) / length) * (target - line.value);
  const daysAhead = round((done - expected) / rate);
  const perDay = Math.max(0, done - line.value) / day;
  if (perDay === 0) return { daysAhead, perDay: 0, finishOn: null, reachesBy: 0, short: target };
  // A hair below a whole number of days is that number, not one more.
  const finishOn = addDays(today, Math.ceil(remaining / perDay - 1e-9));
  if (finishOn <= goal.endDate) return { daysAhead, perDay, finishOn, reachesBy: null, short: null };
  const reachesBy = Math.min(target, Math.floor(done + perDay * daysBetween(today, goal.endDate)));
  return { daysAhead, perDay, finishOn: null, reachesBy, short: target - reachesBy };
}
