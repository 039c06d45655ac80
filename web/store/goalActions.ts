import type { Goal, GoalStep, Task } from '../model';
import { LIST_COLORS, addProgressEntry, cutText, logProgress, newId, todayStr } from '../model';
import { collaborators } from './collaborators';
import { completeTaskTx } from './completionActions';
import { run, type Ctx } from './context';
import { addTaskTx, writeTask } from './taskActions';
import type { Tx } from './tx';

const STEPS_MAX = 100;
const STEP_TITLE_MAX = 300;

export interface GoalInput {
  title: string;
  unit?: string;
  target?: number;
  startValue?: number;
  perWeek?: number;
  every?: string;
  weekday?: number;
  milestoneTitle?: string;
  startDate?: string;
  endDate?: string;
  icon?: string;
  color?: string;
  showAllWeek?: boolean;
  bucketId?: string;
  kind?: 'done';
  steps?: readonly Partial<GoalStep>[];
  checkIn?: boolean;
}

export type GoalPatch = Partial<Omit<Goal, 'id' | 'createdAt' | 'updatedAt' | 'deleted'>>;

function whole(value: unknown, min: number, fallback: number): number {
  return typeof value === 'number' && Number.isFinite(value) ? Math.max(min, Math.round(value)) : fallback;
}

function cleanSteps(steps: readonly Partial<GoalStep>[]): GoalStep[] {
  const out: GoalStep[] = [];
  for (const step of steps) {
    const title = cutText(String(step.title ?? '').trim(), STEP_TITLE_MAX);
    if (!title) continue;
    out.push({ ...step, id: typeof step.id === 'string' && step.id ? step.id : newId(12), title });
    if (out.length >= STEPS_MAX) break;
  }
  return out;
}

function goalRecord(tx: Tx, input: GoalInput): Goal | null {
  const title = String(input.title ?? '').trim();
  if (!title) return null;
  const done = input.kind === 'done';
  const year = new Date(tx.stamp).getFullYear();
  const goal: Goal = {
    id: newId(),
    title,
    unit: done ? '' : String(input.unit ?? '').trim() || 'units',
    target: done ? 1 : whole(input.target, 1, 1),
    startValue: done ? 0 : whole(input.startValue, 0, 0),
    perWeek: done ? 1 : whole(input.perWeek, 1, 1),
    weekday: whole(input.weekday, 0, 0),
    milestoneTitle: String(input.milestoneTitle ?? '').trim() || title,
    startDate: input.startDate ?? `${year}-01-01`,
    endDate: input.endDate ?? `${year}-12-31`,
    icon: input.icon || '🎯',
    color: input.color || LIST_COLORS[0],
    notes: '',
    active: true,
    archived: false,
    createdAt: tx.stamp,
    updatedAt: tx.stamp,
    deleted: false,
  };
  if (input.every && input.every !== 'week') goal.every = input.every;
  if (input.showAllWeek === false) goal.showAllWeek = false;
  if (input.bucketId) goal.bucketId = input.bucketId;
  if (done) {
    goal.kind = 'done';
    goal.steps = cleanSteps(input.steps ?? []);
    if (input.checkIn === true) goal.checkIn = true;
  }
  return goal;
}

/** Deletes the open milestone tasks of a resolution (they are made again by the upkeep). */
function dropOpenMilestones(tx: Tx, goalId: string): void {
  const open = [...tx.map('tasks').values()].filter((t) => !t.deleted && t.status === 'open' && t.goalId === goalId);
  for (const task of open) writeTask(tx, tx.touch(task, { deleted: true }));
}

function writeGoal(tx: Tx, goal: Goal, replan: boolean): void {
  if (!tx.write('goals', goal)) return;
  if (replan) collaborators().replanMilestones(tx, goal);
}

/** Every milestone task of a resolution, tombstones included (a deleted done one still counts). */
function milestonesOf(tx: Tx, goalId: string): Task[] {
  const out: Task[] = [];
  for (const task of tx.map('tasks').values()) if (task.goalId === goalId) out.push(task);
  return out;
}

/** The amount reached: the start value plus the credit of done milestones. */
function reachedOf(tx: Tx, goal: Goal): number {
  let credited = 0;
  for (const task of milestonesOf(tx, goal.id)) {
    if (task.status === 'done') credited += task.goalAmount ?? 0;
  }
  return goal.startValue + credited;
}

function settle(tx: Tx, goalId: string): void {
  const goal = tx.live('goals', goalId);
  if (goal) collaborators().replanMilestones(tx, goal);
}

function adjustGoalProgressTx(tx: Tx, id: string, delta: number): void {
  const goal = tx.live('goals', id);
  if (!goal || !Number.isFinite(delta)) return;
  const startValue = Math.max(0, goal.startValue + Math.round(delta));
  if (startValue === goal.startValue) return;
  const log = logProgress(goal.progressLog, todayStr(tx.stamp), startValue - goal.startValue);
  writeGoal(tx, tx.touch(goal, { startValue, progressLog: log }), true);
}

function setMilestoneCreditTx(tx: Tx, taskId: string, amount: number): void {
  const task = tx.live('tasks', taskId);
  if (!task || !task.goalId || !Number.isFinite(amount)) return;
  const credit = Math.max(0, Math.round(amount));
  if (task.status === 'open' && credit === 0) return;
  const goal = tx.live('goals', task.goalId);
  const upTo = task.goalUpTo ?? (goal ? collaborators().milestoneFigure(tx, goal, task) : null);
  if (!writeTask(tx, tx.touch(task, { goalAmount: credit, goalUpTo: upTo }))) return;
  if (task.status === 'open') completeTaskTx(tx, taskId);
  settle(tx, task.goalId);
}

function setGoalDoneTx(tx: Tx, id: string, done: boolean): void {
  const goal = tx.live('goals', id);
  if (!goal || goal.kind !== 'done') return;
  const reached = reachedOf(tx, goal);
  const finished = reached >= goal.target;
  if (done && !finished) {
    adjustGoalProgressTx(tx, id, goal.target - reached);
  } else if (!done && finished) {
    for (const task of milestonesOf(tx, id)) {
      if (task.status === 'done' && (task.goalAmount ?? 0) !== 0) writeTask(tx, tx.touch(task, { goalAmount: 0 }));
    }
    if (goal.startValue > 0) adjustGoalProgressTx(tx, id, -goal.startValue);
    else settle(tx, id);
  }
}

function setGoalStepTx(tx: Tx, id: string, stepId: string, done: boolean): void {
  const goal = tx.live('goals', id);
  const step = goal?.steps?.find((s) => s.id === stepId);
  if (!goal || !step || (step.done === true) === done) return;
  const steps = (goal.steps ?? []).map((s) => (s.id === stepId ? { ...s, done } : s));
  if (!tx.write('goals', tx.touch(goal, { steps }))) return;
  if (goal.kind !== 'done') return;
  if (done && steps.every((s) => s.done === true)) setGoalDoneTx(tx, id, true);
  else if (!done) setGoalDoneTx(tx, id, false);
}

function ensureGoalTasksTx(tx: Tx, now: number): number {
  const rules = collaborators();
  let made = 0;
  const goals = [...tx.map('goals').values()].filter((g) => !g.deleted && g.active && !g.archived);
  for (const start of goals) {
    rules.replanMilestones(tx, start);
    const goal = tx.live('goals', start.id);
    if (!goal) continue;
    if (goal.kind === 'done') {
      for (const task of milestonesOf(tx, goal.id)) {
        if (task.deleted || task.status !== 'open' || !(task.goalAmount ?? 0)) continue;
        const next = goal.checkIn ? { goalAmount: 0, title: rules.checkInTitle(goal) } : { deleted: true };
        writeTask(tx, tx.touch(task, next));
      }
    }
    for (const m of rules.milestonesToSchedule(tx, goal, now)) {
      const task = addTaskTx(tx, { title: m.title, listId: null, due: { date: m.day, time: null }, reminders: [] });
      if (!task) continue;
      const fields: Partial<Task> = { goalId: goal.id, goalAmount: m.goalAmount, goalWeek: m.goalWeek };
      if (m.goalUpTo) fields.goalUpTo = m.goalUpTo;
      writeTask(tx, { ...task, ...fields });
      made += 1;
    }
    settle(tx, goal.id);
  }
  return made;
}

function replanGoalTx(tx: Tx, id: string, patch: GoalPatch, now: number): void {
  const goal = tx.live('goals', id);
  if (!goal) return;
  const replannedFrom = { date: todayStr(now), value: reachedOf(tx, goal) };
  const next = { ...goal, ...patch, replannedFrom } as Goal;
  if (!tx.write('goals', tx.touch(next, {}))) return;
  settle(tx, id);
  ensureGoalTasksTx(tx, now);
}

export function goalActions(ctx: Ctx) {
  return {
    addGoal(input: GoalInput): Goal | null {
      return run(ctx, (tx) => {
        const goal = goalRecord(tx, input);
        if (goal) tx.write('goals', goal);
        return goal;
      });
    },
    updateGoal(id: string, patch: GoalPatch): void {
      run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        if (!goal) return;
        const next = { ...goal } as Record<string, unknown>;
        for (const [k, v] of Object.entries(patch)) {
          if (v === undefined) delete next[k];
          else next[k] = v;
        }
        const written = tx.touch(next as Goal, {});
        const changed = (key: keyof Goal) => key in patch && written[key] !== goal[key];
        const remake = changed('every') || changed('kind') || (goal.checkIn === true && written.checkIn !== true) || (goal.kind === 'done' && changed('weekday'));
        if (remake) dropOpenMilestones(tx, id);
        writeGoal(tx, written, changed('target') || changed('startValue'));
      });
    },
    /** Deletes a resolution and its open milestone tasks. */
    deleteGoal(id: string): void {
      run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        if (!goal) return;
        tx.write('goals', tx.touch(goal, { deleted: true }));
        dropOpenMilestones(tx, id);
      });
    },
    /** Moves the reached amount by a delta (not below 0), logged as today's progress. */
    adjustGoalProgress(id: string, delta: number): void {
      run(ctx, (tx) => adjustGoalProgressTx(tx, id, delta));
    },
    /** Adds a positive hand-entered amount as its own entry; the entry's id, or null. */
    addGoalProgress(id: string, amount: number): string | null {
      return run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        const add = Math.round(amount);
        if (!goal || !Number.isFinite(add) || add <= 0) return null;
        const log = addProgressEntry(goal.progressLog, todayStr(tx.stamp), add);
        const entry = log.at(-1);
        if (!entry) return null;
        writeGoal(tx, tx.touch(goal, { startValue: goal.startValue + add, progressLog: log }), true);
        return entry.id;
      });
    },
    removeGoalProgress(id: string, entryId: string): void {
      run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        const entry = goal?.progressLog?.find((e) => e.id === entryId);
        if (!goal || !entry) return;
        const log = (goal.progressLog ?? []).filter((e) => e.id !== entryId);
        writeGoal(tx, tx.touch(goal, { startValue: Math.max(0, goal.startValue - entry.amount), progressLog: log }), true);
      });
    },
    /** Credits a milestone task with an amount; a positive one completes an open milestone. */
    setMilestoneCredit(taskId: string, amount: number): void {
      run(ctx, (tx) => setMilestoneCreditTx(tx, taskId, amount));
    },
    /** Ticks off (or takes back) a resolution that counts nothing. */
    setGoalDone(id: string, done: boolean): void {
      run(ctx, (tx) => setGoalDoneTx(tx, id, done));
    },
    /** Ticks a step; the last open step ticks off the resolution, unticking one takes that back. */
    setGoalStep(id: string, stepId: string, done: boolean): void {
      run(ctx, (tx) => setGoalStepTx(tx, id, stepId, done));
    },
    /** Redraws the plan from today and the amount reached, then makes the milestones it asks for. */
    replanGoal(id: string, patch: GoalPatch, now: number = ctx.clock()): void {
      run(ctx, (tx) => replanGoalTx(tx, id, patch, now));
    },
    /** Makes the milestone tasks that the plans of active resolutions ask for; how many were made. */
    ensureGoalTasks(now: number = ctx.clock()): number {
      return run(ctx, (tx) => ensureGoalTasksTx(tx, now));
    },
    arrangeGoals(ids: readonly string[]): void {
      run(ctx, (tx) => {
        ids.forEach((id, i) => {
          const goal = tx.live('goals', id);
          if (goal && goal.sortOrder !== (i + 1) * 100) tx.write('goals', tx.touch(goal, { sortOrder: (i + 1) * 100 }));
        });
      });
    },
  };
}
