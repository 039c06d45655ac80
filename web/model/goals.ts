// The resolution record as it is kept: its steps, its log, and whether its plan can be followed.
import { isValidDateStr } from './days';
import { newId } from './ids';
import { isRecord } from './keepValid';
import { cutText } from './limits';
import { cleanProgressLog } from './progress';
import type { Goal, GoalStep } from './records';

export const GOAL_STEPS_MAX = 100;
export const GOAL_STEP_TITLE_MAX = 300;
export const GOAL_EVERY = ['week', 'fortnight', 'month'] as const;
export type GoalEvery = (typeof GOAL_EVERY)[number];
export const FINISH_NOTE_MAX = 140;

/** Steps trimmed and cut, empty ones dropped, missing ids made, at most 100. */
export function cleanGoalSteps(steps: unknown): GoalStep[] {
  const out: GoalStep[] = [];
  if (!Array.isArray(steps)) return out;
  for (const step of steps) {
    if (!isRecord(step)) continue;
    const title = cutText(String(step.title ?? '').trim(), GOAL_STEP_TITLE_MAX);
    if (!title) continue;
    out.push({ ...step, id: typeof step.id === 'string' && step.id ? step.id : newId(12), title });
    if (out.length >= GOAL_STEPS_MAX) break;
  }
  return out;
}

/** A finish note trimmed and cut to its length; null when there is none. */
export function cleanFinishNote(value: unknown): string | null {
  if (typeof value !== 'string') return null;
  const text = cutText(value.trim(), FINISH_NOTE_MAX).trim();
  return text === '' ? null : text;
}

/**
 * Brings a resolution from a snapshot or the service into shape, in place: the log keeps its
 * newest valid entries, the steps their first 100, and a list of closed milestones only ids.
 */
export function normalizeGoal(goal: Goal): Goal {
  const g = goal as Record<string, unknown>;
  if ('progressLog' in g) {
    const log = cleanProgressLog(g.progressLog);
    if (log === null) delete g.progressLog;
    else g.progressLog = log;
  }
  if ('steps' in g && (!Array.isArray(g.steps) || g.steps.length > GOAL_STEPS_MAX || !g.steps.every((s) => isRecord(s) && typeof s.id === 'string' && typeof s.title === 'string'))) {
    g.steps = cleanGoalSteps(g.steps);
  }
  if ('closedMilestones' in g && g.closedMilestones !== null && !(Array.isArray(g.closedMilestones) && g.closedMilestones.every((id) => typeof id === 'string'))) {
    g.closedMilestones = null;
  }
  if ('celebratedAt' in g && g.celebratedAt !== null && !(typeof g.celebratedAt === 'number' && Number.isFinite(g.celebratedAt))) g.celebratedAt = null;
  if ('finishNote' in g) g.finishNote = cleanFinishNote(g.finishNote);
  return goal;
}

function whole(value: unknown, min: number): boolean {
  return typeof value === 'number' && Number.isInteger(value) && value >= min;
}

/**
 * Whether milestones may be planned for a resolution: a whole target and amounts, a known rhythm
 * and weekday, and a span that does not end before it starts. Anything else (a record broken on
 * another device or by an older program) is left as it is and makes no milestones.
 */
export function plannableGoal(goal: Goal): boolean {
  return (
    whole(goal.target, 1) &&
    whole(goal.startValue, 0) &&
    whole(goal.perWeek, 1) &&
    whole(goal.weekday, 0) &&
    goal.weekday <= 6 &&
    (goal.every === undefined || goal.every === null || (GOAL_EVERY as readonly unknown[]).includes(goal.every)) &&
    isValidDateStr(goal.startDate) &&
    isValidDateStr(goal.endDate) &&
    goal.startDate <= goal.endDate
  );
}

/** The order of resolutions on their page: by `sortOrder` (absent last), then by creation. */
export function goalOrder(a: Goal, b: Goal): number {
  const sa = typeof a.sortOrder === 'number' ? a.sortOrder : Infinity;
  const sb = typeof b.sortOrder === 'number' ? b.sortOrder : Infinity;
  if (sa !== sb) return sa < sb ? -1 : 1;
  return a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}
