// The tools on resolutions. Their figures and the reading of typed text belong to the resolutions
// pages, a feature beside this one: the page table hands that engine over when the agents start.
// Like the other tools, each one checks everything first, then spends, then writes.
import { cleanGoalSteps, isValidDateStr, type Goal, type GoalEvery, type Task } from '../model';
import { validCountdownImage } from '../sharing';
import type { GoalInput, TaskSource } from '../store';
import { AgentError, quoted } from './agentError';
import { given } from './args';
import { agentEnv } from './env';
import { itemNamed } from './goalTools';
import { spendAgentChanges } from './spend';
import type { Tool, ToolCall } from './taskTools';

/** What the engine works out for one resolution. */
export interface ResolutionFigures {
  readonly done: number;
  readonly target: number;
  readonly fraction: number;
  readonly paceDelta: number;
  readonly neededPerPeriod: number;
  readonly finished: boolean;
  /** The open milestone of the current period. */
  readonly thisWeek: Task | null;
}

/** What typed text gave. */
export interface ResolutionReading {
  readonly target: number | null;
  readonly unit: string | null;
  readonly milestoneTitle: string | null;
  readonly perPeriod: number | null;
  readonly every: GoalEvery | null;
  readonly startValue: number | null;
  readonly startDate: string | null;
  readonly endDate: string | null;
  readonly icons: readonly string[];
}

export type ResolutionPlanDraft = Pick<Goal, 'every' | 'startDate' | 'endDate' | 'target' | 'startValue' | 'weekday' | 'perWeek'>;

export interface ResolutionEngine {
  liveGoals(goals: ReadonlyMap<string, Goal>): Goal[];
  isJustDo(goal: Goal): boolean;
  goalEvery(every: unknown): GoalEvery;
  figures(goal: Goal, tasks: TaskSource, now: number): ResolutionFigures;
  paceNote(goal: Goal, tasks: TaskSource, now: number): string | null;
  read(text: string, now: number): ResolutionReading;
  newDates(now: number): { startDate: string; endDate: string };
  suggestedEvery(draft: ResolutionPlanDraft, now: number): GoalEvery;
  suggestedPerWeek(draft: ResolutionPlanDraft, now: number): number;
}

let engine: ResolutionEngine | null = null;

export function setResolutionEngine(next: ResolutionEngine | null): void {
  engine = next;
}

function engineNow(): ResolutionEngine {
  if (!engine) throw new AgentError('Resolutions are not ready yet. Try again in a moment.');
  return engine;
}

const EVERY: readonly GoalEvery[] = ['week', 'fortnight', 'month'];
const twoPlaces = (n: number): number => Math.round(n * 100) / 100;

// ---- the answer's shape ---------------------------------------------------------------------------

/** A resolution as an agent reads it, with its progress. */
export function agentResolution(call: ToolCall, goal: Goal): Record<string, unknown> {
  const e = engineNow();
  const state = call.state();
  const p = e.figures(goal, state.tasks, call.now);
  const justDo = e.isJustDo(goal);
  const out: Record<string, unknown> = { id: goal.id, title: goal.title };
  if (justDo) {
    out.nothing_to_count = true;
    if (goal.steps && goal.steps.length > 0) out.steps = goal.steps.map((s) => ({ title: s.title, done: s.done === true }));
  } else {
    Object.assign(out, {
      done: twoPlaces(p.done),
      ahead_by: twoPlaces(p.paceDelta),
      needed_per_period: twoPlaces(p.neededPerPeriod),
      target: goal.target,
      unit: goal.unit,
      percent: Math.round(p.fraction * 100),
      every: e.goalEvery(goal.every),
    });
  }
  Object.assign(out, { start_date: goal.startDate, end_date: goal.endDate, finished: p.finished });
  if (!justDo && !p.finished) {
    const note = e.paceNote(goal, state.tasks, call.now);
    if (note) out.pace_note = note;
  }
  const milestone = p.thisWeek && call.view().taskById.get(p.thisWeek.id);
  if (milestone) out.next_milestone = { id: milestone.id, title: milestone.title, due: milestone.due?.date ?? null };
  const item = goal.bucketId ? state.lists.get(goal.bucketId) : undefined;
  if (item && !item.deleted && item.bucket && !agentEnv().lockedListIds().has(item.id)) out.bucket_item = item.name;
  if (goal.notes) out.notes = goal.notes;
  out.has_photo = validCountdownImage(goal.photo);
  return out;
}

function resolutionNamed(call: ToolCall, value: unknown): Goal {
  const goals = engineNow().liveGoals(call.state().goals);
  const wanted = typeof value === 'string' ? value.trim().toLowerCase() : '';
  const goal = goals.find((g) => g.id === value) ?? (wanted ? goals.find((g) => g.title.toLowerCase() === wanted) : undefined);
  if (!goal) throw new AgentError(`No resolution called ${quoted(value)}.`);
  return goal;
}

function updated(call: ToolCall, goal: Goal): Record<string, unknown> {
  return agentResolution(call, call.state().goals.get(goal.id) ?? goal);
}

// ---- reading --------------------------------------------------------------------------------------

const listResolutions: Tool = (call, args) => {
  const e = engineNow();
  const year = typeof args.year === 'number' && Number.isFinite(args.year) ? Math.trunc(args.year) : null;
  const goals = e.liveGoals(call.state().goals).filter((g) => year === null || (Number(g.startDate.slice(0, 4)) <= year && Number(g.endDate.slice(0, 4)) >= year));
  const shown = goals.map((g) => agentResolution(call, g)).filter((r) => args.include_finished === true || r.finished !== true);
  return Promise.resolve({ count: shown.length, resolutions: shown });
};

// ---- writing --------------------------------------------------------------------------------------

const addResolutionProgress: Tool = async (call, args) => {
  const e = engineNow();
  const goal = resolutionNamed(call, args.resolution);
  if (e.isJustDo(goal)) throw new AgentError(`"${goal.title}" has nothing to count: use tick_resolution.`);
  const amount = Math.round(Number(args.amount));
  if (!Number.isFinite(amount) || amount === 0) throw new AgentError('Give an amount other than 0.');
  // Only what was added by hand can be taken back; milestones ticked off stay counted.
  if (amount < 0 && goal.startValue === 0) {
    throw new AgentError(`Nothing was added by hand to "${goal.title}", so nothing can be taken back. Its milestones count on their own: open one with complete_task done false.`);
  }
  await spendAgentChanges(call.agentId, 1);
  const s = call.state();
  if (amount > 0) {
    s.addGoalProgress(goal.id, amount);
    return { updated: updated(call, goal) };
  }
  const before = s.goals.get(goal.id)?.startValue ?? goal.startValue;
  s.adjustGoalProgress(goal.id, amount);
  const after = call.state().goals.get(goal.id)?.startValue ?? before;
  return { taken_back: before - after, updated: updated(call, goal) };
};

const tickResolution: Tool = async (call, args) => {
  const e = engineNow();
  const goal = resolutionNamed(call, args.resolution);
  const done = args.done !== false;
  const stepName = typeof args.step === 'string' ? args.step.trim() : '';
  if (stepName) {
    const steps = goal.steps ?? [];
    const step = steps.find((st) => st.id === stepName) ?? steps.find((st) => st.title.toLowerCase() === stepName.toLowerCase());
    if (!step) throw new AgentError(`"${goal.title}" has no step called ${quoted(stepName)}.`);
    await spendAgentChanges(call.agentId, 1);
    call.state().setGoalStep(goal.id, step.id, done);
    return { updated: updated(call, goal) };
  }
  if (!e.isJustDo(goal)) throw new AgentError(`"${goal.title}" counts ${goal.unit || 'something'}: use add_resolution_progress, or name a step.`);
  await spendAgentChanges(call.agentId, 1);
  call.state().setGoalDone(goal.id, done);
  return { updated: updated(call, goal) };
};

function textArg(value: unknown): string {
  return typeof value === 'string' ? value.trim() : '';
}

function numberArg(value: unknown): number | null {
  return typeof value === 'number' && Number.isFinite(value) ? value : null;
}

const addResolution: Tool = async (call, args) => {
  const e = engineNow();
  const text = textArg(args.text);
  const title = textArg(args.title) || text;
  if (!title) throw new AgentError('Give `text` or `title`.');
  const defaults = e.newDates(call.now);
  const read = text ? e.read(text, call.now) : null;
  const startDate = isValidDateStr(args.start_date) ? args.start_date : (read?.startDate ?? defaults.startDate);
  const endDate = isValidDateStr(args.end_date) ? args.end_date : (read?.endDate ?? defaults.endDate);
  if (startDate > endDate) throw new AgentError('start_date has to come before end_date.');
  if (given(args.every) && !(EVERY as readonly unknown[]).includes(args.every)) throw new AgentError('every is week, fortnight or month.');
  const chosenEvery = given(args.every) ? (args.every as GoalEvery) : null;
  const item = given(args.bucket_item) ? itemNamed(call, args.bucket_item) : null;
  const target = numberArg(args.target) ?? read?.target ?? null;
  const justDo = args.nothing_to_count === true || target === null;
  if (!justDo && target < 1) throw new AgentError('target must be 1 or more.');
  await spendAgentChanges(call.agentId, 1);

  const common = { title, weekday: 0, startDate, endDate, icon: read?.icons[0] ?? '🎯', ...(item ? { bucketId: item.id } : {}) };
  let input: GoalInput;
  if (justDo) {
    const steps = Array.isArray(args.steps) ? args.steps.filter((s): s is string => typeof s === 'string').map((s) => ({ title: s })) : [];
    input = { ...common, kind: 'done', milestoneTitle: title, unit: '', target: 1, perWeek: 1, every: chosenEvery ?? 'week', steps: cleanGoalSteps(steps) };
  } else {
    const startValue = Math.max(0, Math.round(numberArg(args.already_done) ?? read?.startValue ?? 0));
    const plan: ResolutionPlanDraft = { startDate, endDate, target: Math.round(target), startValue, weekday: 0, perWeek: 1 };
    const every = chosenEvery ?? read?.every ?? e.suggestedEvery(plan, call.now);
    const perPeriod = numberArg(args.per_period);
    const perWeek = perPeriod !== null && perPeriod >= 1 ? Math.round(perPeriod) : read?.perPeriod && read.every === every ? read.perPeriod : e.suggestedPerWeek({ ...plan, every }, call.now);
    input = { ...common, target, startValue, every, perWeek, unit: textArg(args.unit) || read?.unit || 'units', milestoneTitle: read?.milestoneTitle ?? title };
  }
  const s = call.state();
  const goal = s.addGoal(input);
  if (!goal) throw new AgentError('Give `text` or `title`.');
  if (typeof args.notes === 'string' && args.notes.trim()) s.updateGoal(goal.id, { notes: args.notes });
  copyItemPhoto(call, goal.id, item?.bucketPhoto);
  call.state().ensureGoalTasks(call.now);
  return { added: updated(call, goal) };
};

/** The bucket item's photo, copied as the resolution's own in the background; a failure leaves it without. */
function copyItemPhoto(call: ToolCall, goalId: string, photo: unknown): void {
  if (!validCountdownImage(photo)) return;
  void agentEnv()
    .photos.copyPhoto(photo)
    .then((copy) => {
      if (call.state().goals.get(goalId)?.deleted === false) call.state().updateGoal(goalId, { photo: copy });
      else void agentEnv().photos.deletePhoto(copy);
    })
    .catch(() => undefined);
}

export const RESOLUTION_TOOLS: Readonly<Record<string, Tool>> = {
  list_resolutions: listResolutions,
  add_resolution_progress: addResolutionProgress,
  tick_resolution: tickResolution,
  add_resolution: addResolution,
};
