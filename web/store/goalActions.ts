import type { Goal, GoalStep, Task } from '../model';
import { GOAL_EVERY, LIST_COLORS, addDays, addProgressEntry, cleanGoalSteps, fnv1a, goalOrder, logProgress, newId, plannableGoal, todayStr } from '../model';
import { collaborators, type PlannedMilestone } from './collaborators';
import { completeTaskTx } from './completionActions';
import { run, type Ctx } from './context';
import { goalDoneOf, goalTasksIn } from './goalIndex';
import { addTaskTx, changedFields, writeTask } from './taskActions';
import { setTaskWriteHooks } from './taskWriteHooks';
import type { Tx } from './tx';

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
    weekday: Math.min(6, whole(input.weekday, 0, 0)),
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
  if (input.every && input.every !== 'week' && (GOAL_EVERY as readonly string[]).includes(input.every)) goal.every = input.every;
  if (input.showAllWeek === false) goal.showAllWeek = false;
  if (input.bucketId) goal.bucketId = input.bucketId;
  if (done) {
    goal.kind = 'done';
    goal.steps = cleanGoalSteps(input.steps ?? []);
    if (input.checkIn === true) goal.checkIn = true;
  }
  return goal;
}

/** Goals whose milestones are being written by `settleGoalTx`; their own writes are not settled again. */
const settling = new Set<string>();
/** Milestones given a credit by hand; ticking them keeps that credit. */
const crediting = new Set<string>();

function closedIds(goal: Goal): string[] {
  return Array.isArray(goal.closedMilestones) ? goal.closedMilestones.filter((id): id is string => typeof id === 'string') : [];
}

function settleOnce(tx: Tx, goal: Goal, now: number): void {
  const rules = collaborators().goalRules;
  // Copies and leftovers go before anything is counted, so no copy is ever closed as if ticked.
  for (const id of rules.strays(goal, goalTasksIn(tx, goal.id))) {
    const task = tx.live('tasks', id);
    if (task) writeTask(tx, tx.touch(task, { deleted: true }));
  }
  let tasks = goalTasksIn(tx, goal.id);
  // Reaching the target by any road (a tick, the log, an edited amount) closes the open
  // milestones, remembered so that they come back when the progress is taken away again.
  if (goalDoneOf(goal, tasks) >= goal.target) {
    const open = tasks.filter((t) => !t.deleted && t.status === 'open');
    if (open.length === 0) return;
    for (const task of open) writeTask(tx, tx.touch(task, { deleted: true }));
    const closed = closedIds(goal);
    const ids = [...closed, ...open.map((t) => t.id).filter((id) => !closed.includes(id))];
    tx.write('goals', tx.touch(goal, { closedMilestones: ids }));
    return;
  }
  const closed = closedIds(goal);
  if (closed.length > 0) {
    for (const id of closed) {
      const task = tx.get('tasks', id);
      if (task && task.deleted && task.status !== 'done') writeTask(tx, tx.touch(task, { deleted: false }));
    }
    tx.write('goals', tx.touch(goal, { closedMilestones: null }));
    tasks = goalTasksIn(tx, goal.id);
  }
  for (const { id, patch } of rules.recut(goal, tasks, now)) {
    const task = tx.live('tasks', id);
    if (task) writeTask(tx, tx.touch(task, patch));
  }
}

/**
 * Brings a resolution's milestones in step with its progress: closes them all when the target is
 * reached, brings back those closed that way when it no longer is, and re-cuts the rest.
 */
export function settleGoalTx(tx: Tx, goalId: string, now: number = tx.stamp): void {
  const goal = tx.live('goals', goalId);
  // A record broken elsewhere (no target, an end before its start) keeps its milestones as they are.
  if (!goal || settling.has(goalId) || !plannableGoal(goal)) return;
  settling.add(goalId);
  try {
    settleOnce(tx, goal, now);
  } finally {
    settling.delete(goalId);
  }
}

/** A milestone ticked from open to done credits the distance from the current total to its figure. */
export function milestoneBeforeWrite(tx: Tx, previous: Task | undefined, next: Task): Task {
  const goalId = next.goalId;
  if (!previous || !goalId || previous.status !== 'open' || next.status !== 'done' || next.deleted) return next;
  if (settling.has(goalId) || crediting.has(next.id)) return next;
  const goal = tx.live('goals', goalId);
  if (!goal) return next;
  const patch = collaborators()
    .goalRules.recut(goal, goalTasksIn(tx, goalId), tx.stamp)
    .find((p) => p.id === next.id)?.patch;
  if (!patch) return next;
  return { ...next, goalAmount: patch.goalAmount ?? next.goalAmount ?? null, goalUpTo: patch.goalUpTo ?? next.goalUpTo ?? null };
}

/** A milestone that was ticked, unticked, deleted or brought back moves its resolution's progress. */
export function milestoneAfterWrite(tx: Tx, previous: Task | undefined, next: Task): void {
  if (!previous || !next.goalId) return;
  if (previous.status !== next.status || previous.deleted !== next.deleted) settleGoalTx(tx, next.goalId);
}

setTaskWriteHooks({ before: milestoneBeforeWrite, after: milestoneAfterWrite });

/** Deletes the open milestone tasks of a resolution; answers their ids. */
function dropOpenMilestones(tx: Tx, goalId: string): Set<string> {
  const dropped = new Set<string>();
  for (const task of goalTasksIn(tx, goalId)) {
    if (!task.deleted && task.status === 'open' && writeTask(tx, tx.touch(task, { deleted: true }))) dropped.add(task.id);
  }
  return dropped;
}

function withPatch(goal: Goal, patch: GoalPatch): Goal {
  const next = { ...goal } as Record<string, unknown>;
  for (const [k, v] of Object.entries(patch)) {
    if (v === undefined) delete next[k];
    else next[k] = v;
  }
  return next as Goal;
}

function writeProgress(tx: Tx, goal: Goal, startValue: number, log: Goal['progressLog']): void {
  const next = tx.touch(goal, { startValue });
  if (log && log.length > 0) next.progressLog = log;
  else delete next.progressLog;
  if (tx.write('goals', next)) settleGoalTx(tx, goal.id);
}

function adjustGoalProgressTx(tx: Tx, id: string, delta: number): void {
  const goal = tx.live('goals', id);
  if (!goal || !Number.isFinite(delta)) return;
  const startValue = Math.max(0, goal.startValue + Math.round(delta));
  if (startValue === goal.startValue) return;
  writeProgress(tx, goal, startValue, logProgress(goal.progressLog, todayStr(tx.stamp), startValue - goal.startValue));
}

function setMilestoneCreditTx(tx: Tx, taskId: string, amount: number): void {
  const task = tx.live('tasks', taskId);
  if (!task || !task.goalId || !Number.isFinite(amount)) return;
  const credit = Math.max(0, Math.round(amount));
  if (task.status === 'open' && credit === 0) return;
  const goal = tx.live('goals', task.goalId);
  const upTo = task.goalUpTo ?? (goal ? collaborators().goalRules.figure(goal, goalTasksIn(tx, goal.id), task) : null);
  crediting.add(taskId);
  try {
    if (!writeTask(tx, tx.touch(task, { goalAmount: credit, goalUpTo: upTo }))) return;
    if (task.status === 'open') completeTaskTx(tx, taskId);
  } finally {
    crediting.delete(taskId);
  }
  settleGoalTx(tx, task.goalId);
}

function setGoalDoneTx(tx: Tx, id: string, done: boolean): void {
  const goal = tx.live('goals', id);
  if (!goal || goal.kind !== 'done') return;
  const reached = goalDoneOf(goal, goalTasksIn(tx, id));
  const finished = reached >= goal.target;
  if (done && !finished) {
    adjustGoalProgressTx(tx, id, goal.target - reached);
  } else if (!done && finished) {
    for (const task of goalTasksIn(tx, id)) {
      if (!task.deleted && task.status === 'done' && (task.goalAmount ?? 0) !== 0) writeTask(tx, tx.touch(task, { goalAmount: 0 }));
    }
    if (goal.startValue > 0) adjustGoalProgressTx(tx, id, -goal.startValue);
    else settleGoalTx(tx, id);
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

function keepCheckIns(tx: Tx, goal: Goal): void {
  const title = collaborators().goalRules.checkInTitle(goal);
  for (const task of goalTasksIn(tx, goal.id)) {
    if (task.deleted || task.status !== 'open' || !(task.goalAmount ?? 0)) continue;
    writeTask(tx, tx.touch(task, goal.checkIn ? { goalAmount: 0, title } : { deleted: true }));
  }
}

const MILESTONE_SEEDS = [2166136261, 16777619, 668265263] as const;

/**
 * A milestone's id follows from its resolution and period, so two computers that make the same
 * period's milestone before they sync make one record, which the sync merges.
 */
export function milestoneIdFor(goalId: string, period: string): string {
  const text = `${goalId}\u0000${period}`;
  return `ms${MILESTONE_SEEDS.map((seed) => fnv1a(text, seed)).join('')}`;
}

/** Local midnight of a day. */
function midnightOf(day: string): number {
  return new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10))).getTime();
}

/**
 * The stamp a new milestone is written with: the same on every computer that makes it, and no
 * later than the first moment any of them could (a period's milestone is made at the earliest a
 * week before the period starts). Anything the person then does to the task is newer, so a tick
 * on one computer is never undone by the copy another computer made.
 */
function madeAt(goal: Goal, period: string): number {
  return Math.max(goal.createdAt, midnightOf(addDays(period, -7)));
}

function makeMilestone(tx: Tx, goal: Goal, m: PlannedMilestone): boolean {
  const id = milestoneIdFor(goal.id, m.goalWeek);
  const fields: Partial<Task> = { goalId: goal.id, goalAmount: m.goalAmount, goalWeek: m.goalWeek, priority: 0 };
  if (m.goalUpTo) fields.goalUpTo = m.goalUpTo;
  const existing = tx.get('tasks', id);
  if (existing) {
    // The period's record was deleted by a change of plan: it comes back with the new plan.
    const revived = { title: m.title, due: { date: m.day, time: null }, status: 'open' as const, completedAt: null, deleted: false, goalUpTo: m.goalUpTo || null };
    return writeTask(tx, tx.touch(existing, { ...revived, ...fields }));
  }
  const task = addTaskTx(tx, { id, title: m.title, listId: null, due: { date: m.day, time: null }, reminders: [] });
  if (!task) return false;
  const at = madeAt(goal, m.goalWeek);
  return writeTask(tx, { ...task, ...fields, createdAt: at, updatedAt: at });
}

/** Settles one resolution and makes the milestones its plan asks for; `freed` as for `schedule`. */
function ensureOneGoalTx(tx: Tx, id: string, now: number, freed: ReadonlySet<string> = new Set()): number {
  const rules = collaborators().goalRules;
  let made = 0;
  settleGoalTx(tx, id, now);
  const goal = tx.live('goals', id);
  if (!goal || !goal.active || goal.archived) return 0;
  if (goal.kind === 'done') keepCheckIns(tx, goal);
  for (const m of rules.schedule(goal, goalTasksIn(tx, id), now, freed)) if (makeMilestone(tx, goal, m)) made += 1;
  settleGoalTx(tx, id, now);
  return made;
}

function ensureGoalTasksTx(tx: Tx, now: number): number {
  const ids = [...tx.map('goals').values()].filter((g) => !g.deleted && g.active && !g.archived).map((g) => g.id);
  return ids.reduce((made, id) => made + ensureOneGoalTx(tx, id, now), 0);
}

function replanGoalTx(tx: Tx, id: string, patch: GoalPatch, now: number): void {
  const goal = tx.live('goals', id);
  if (!goal) return;
  const replannedFrom = { date: todayStr(now), value: goalDoneOf(goal, goalTasksIn(tx, id)) };
  const next = tx.touch(withPatch(goal, patch), { replannedFrom });
  if (!tx.write('goals', next)) return;
  const plan = collaborators().goalRules.replan(next, goalTasksIn(tx, id), now);
  for (const taskId of plan.remove) {
    const task = tx.live('tasks', taskId);
    if (task) writeTask(tx, tx.touch(task, { deleted: true }));
  }
  for (const { id: taskId, patch: change } of plan.update) {
    const task = tx.live('tasks', taskId);
    if (task) writeTask(tx, tx.touch(task, change));
  }
  ensureGoalTasksTx(tx, now);
}

/**
 * A patch in the stored form: the defaults a record leaves out (a weekly rhythm, show all week,
 * no check-in, towards nothing) are written as absent, so saving what is already stored is no
 * change.
 */
function storedForm(patch: GoalPatch): GoalPatch {
  const out: GoalPatch = { ...patch };
  const every = out.every;
  if ('every' in out && !(typeof every === 'string' && every !== 'week' && (GOAL_EVERY as readonly string[]).includes(every))) out.every = undefined;
  if ('showAllWeek' in out && out.showAllWeek !== false) out.showAllWeek = undefined;
  if ('checkIn' in out && out.checkIn !== true) out.checkIn = undefined;
  if ('bucketId' in out && !out.bucketId) out.bucketId = undefined;
  return out;
}

/** The fields whose change redraws the milestones from the current period on. */
const PLAN_FIELDS: readonly string[] = ['every', 'weekday', 'perWeek', 'target', 'startDate', 'endDate', 'kind', 'checkIn'];

function updateGoalTx(tx: Tx, id: string, patch: GoalPatch): void {
  const goal = tx.live('goals', id);
  if (!goal) return;
  const next = withPatch(goal, storedForm(patch));
  const changed = new Set(changedFields(goal, next));
  if (changed.size === 0) return;
  const planChanged = PLAN_FIELDS.some((key) => changed.has(key));
  if (planChanged && next.active && !next.archived && plannableGoal(next)) {
    // A change of plan takes the open milestones away and makes those of the new plan at once,
    // in the same periods where the plan still has them (the same records, as their ids follow
    // from the period), so no period is left without one and no other computer sees a gap.
    const dropped = dropOpenMilestones(tx, id);
    if (!tx.write('goals', tx.touch(next, {}))) return;
    ensureOneGoalTx(tx, id, tx.stamp, dropped);
    return;
  }
  // Paused, the milestones stay as they are unless the kind of plan itself changed.
  const remake = changed.has('every') || changed.has('kind') || (goal.checkIn === true && next.checkIn !== true) || (goal.kind === 'done' && changed.has('weekday'));
  if (remake) dropOpenMilestones(tx, id);
  if (!tx.write('goals', tx.touch(next, {}))) return;
  if (changed.has('target') || changed.has('startValue')) settleGoalTx(tx, id);
}

function arrangeGoalsTx(tx: Tx, ids: readonly string[]): void {
  const live = [...tx.map('goals').values()].filter((g) => !g.deleted);
  const first: Goal[] = [];
  for (const id of new Set(ids)) {
    const goal = tx.live('goals', id);
    if (goal) first.push(goal);
  }
  const rest = live.filter((g) => !g.archived && !first.includes(g)).sort(goalOrder);
  [...first, ...rest].forEach((goal, i) => {
    const sortOrder = (i + 1) * 100;
    if (goal.sortOrder !== sortOrder) tx.write('goals', tx.touch(goal, { sortOrder }));
  });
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
      run(ctx, (tx) => updateGoalTx(tx, id, patch));
    },
    /** Deletes a resolution and its open milestone tasks; done ones stay as history. */
    deleteGoal(id: string): void {
      run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        if (!goal) return;
        tx.write('goals', tx.touch(goal, { deleted: true }));
        dropOpenMilestones(tx, id);
      });
    },
    /** Moves the hand-added amount by a delta (not below 0), logged as today's progress. */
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
        writeProgress(tx, goal, goal.startValue + add, log);
        return entry.id;
      });
    },
    removeGoalProgress(id: string, entryId: string): void {
      run(ctx, (tx) => {
        const goal = tx.live('goals', id);
        const entry = goal?.progressLog?.find((e) => e.id === entryId);
        if (!goal || !entry) return;
        const log = (goal.progressLog ?? []).filter((e) => e.id !== entryId);
        writeProgress(tx, goal, Math.max(0, goal.startValue - entry.amount), log);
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
    /** The given resolutions first, then the others in their order, numbered 100 apart. */
    arrangeGoals(ids: readonly string[]): void {
      run(ctx, (tx) => arrangeGoalsTx(tx, ids));
    },
  };
}
