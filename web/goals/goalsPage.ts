// What the resolutions page says and decides without drawing anything: the status line of a card,
// the choices of the recovery dialog, the shelf's stored choice, and the editor's form with its
// save rules.
import { formatNumber, t } from '../i18n';
import { LIST_COLORS, WEEKDAY_LONG, cleanGoalSteps, formatDateShort, isValidDateStr, todayStr, type Goal, type GoalEvery, type GoalStep, type ShelfChoice } from '../model';
import type { GoalInput, GoalPatch, VeskState } from '../store';
import { goalNumber, goalUnit, isCurrencyUnit, moneySymbolFirst, readWhole } from './amounts';
import type { GoalHistoryEntry } from './milestones';
import { describeGoalRate, describePaceGap } from './describe';
import { squeeze } from './milestones';
import { goalEvery, isJustDo, periodKeyOf } from './periods';
import { goalFinishDate, suggestedEvery, suggestedPerWeek, type GoalDraft, type GoalRecovery } from './plan';
import { computeGoalProgress, doneBeforeApp, loggedProgress, type GoalProgress } from './progress';
import { paceTolerance } from './readers';
import type { GoalDraftFields, ResolutionFields } from './yearPlan';

/**
 * The day the amount still needed each period reaches the target: the same walk the editor's
 * "finishes on" takes, so the card and the editor name the same day for the same rate. The end
 * date when that walk finds none in time.
 */
export function neededFinishDay(progress: GoalProgress, now: number): string {
  const { goal } = progress;
  const finish = goalFinishDate({ ...goal, startValue: progress.done, perWeek: Math.max(1, progress.neededPerPeriod) }, now);
  return finish && !finish.late ? finish.date : goal.endDate;
}

/** The line under a card's bar: finished, by when, or how far off the steady pace it is. */
export function goalStatusLine(progress: GoalProgress, now: number): string {
  const { goal } = progress;
  if (progress.finished) return t('goals.status.done');
  if (isJustDo(goal)) return t('goals.status.by', { date: formatDateShort(goal.endDate, now) });
  const due = formatDateShort(neededFinishDay(progress, now), now);
  const rate = describeGoalRate(progress.neededPerPeriod, goal.unit, goal.every);
  const delta = progress.paceDelta;
  if (Math.abs(delta) < paceTolerance(goal)) return squeeze(t('goals.status.onTrack', { rate, due }));
  const amount = Math.abs(delta);
  const values = { amount: goalNumber(amount, goal.unit), unit: goalUnit(amount, goal.unit), rate, due };
  return squeeze(t(delta > 0 ? 'goals.status.ahead' : 'goals.status.behind', values));
}

/** Whether the current period has a milestone and it is done. */
export function periodMilestoneDone(progress: GoalProgress, now: number): boolean {
  const key = periodKeyOf(progress.goal, todayStr(now));
  return progress.milestones.some((m) => m.goalWeek === key && m.status === 'done');
}

/** Whether the amount field puts the unit before the number: a money symbol where symbols go first. */
export function unitGoesFirst(unit: string): boolean {
  return isCurrencyUnit(unit) && moneySymbolFirst();
}

export interface RecoveryChoice {
  readonly label: string;
  readonly detail: string;
  /** What `replanGoal` is given; empty clears the missed milestones only. */
  readonly patch: GoalPatch;
}

/** The recovery dialog's lines above the choices and the choices themselves. */
export function recoveryChoices(goal: Goal, recovery: GoalRecovery, now: number): { lines: string[]; choices: RecoveryChoice[] } {
  const lines: string[] = [];
  if (recovery.daysBehind > 0) lines.push(t('goals.recover.gap', { title: goal.title, gap: describePaceGap(-recovery.daysBehind) }));
  if (recovery.missed.length > 0) lines.push(t('goals.recover.missed', { count: recovery.missed.length }));
  const unit = (n: number) => goalUnit(n, goal.unit);
  const choices = recovery.options.map((option): RecoveryChoice => {
    const { patch } = option;
    if (option.kind === 'spread') {
      const perWeek = typeof patch.perWeek === 'number' ? patch.perWeek : goal.perWeek;
      return {
        label: t('goals.recover.spread', { date: formatDateShort(goal.endDate, now) }),
        detail: t('goals.recover.spreadDetail', { rate: describeGoalRate(perWeek, goal.unit, goal.every), old: describeGoalRate(goal.perWeek, goal.unit, goal.every) }),
        patch,
      };
    }
    if (option.kind === 'lower') {
      const target = typeof patch.target === 'number' ? patch.target : goal.target;
      return {
        label: squeeze(t('goals.recover.lower', { target: goalNumber(target, goal.unit), unit: unit(target) })),
        detail: squeeze(t('goals.recover.lowerDetail', { old: goalNumber(goal.target, goal.unit), unit: unit(goal.target) })),
        patch,
      };
    }
    return { label: t('goals.recover.extend', { date: formatDateShort(typeof patch.endDate === 'string' ? patch.endDate : goal.endDate, now) }), detail: t('goals.recover.extendDetail'), patch };
  });
  if (recovery.missed.length > 0) {
    const alone = choices.length === 0;
    choices.push({ label: t(alone ? 'goals.recover.clear' : 'goals.recover.justClear'), detail: alone ? t('goals.recover.stillReach') : '', patch: {} });
  }
  return { lines, choices };
}

export const SHELF_KEY = 'quorvane.shelf.v1';

/** The shelf's stored choice, only when both of its fields have the right types. */
export function readShelfChoice(storage: Pick<Storage, 'getItem'> = localStorage): ShelfChoice | null {
  try {
    const value: unknown = JSON.parse(storage.getItem(SHELF_KEY) ?? 'null');
    if (typeof value !== 'object' || value === null) return null;
    const { open, at } = value as Record<string, unknown>;
    return typeof open === 'boolean' && typeof at === 'number' && Number.isFinite(at) ? { open, at } : null;
  } catch {
    return null;
  }
}

export function writeShelfChoice(open: boolean, now: number, storage: Pick<Storage, 'setItem'> = localStorage): void {
  try {
    storage.setItem(SHELF_KEY, JSON.stringify({ open, at: now }));
  } catch {
    // A full or closed storage only loses the choice; the shelf falls back to its own rule.
  }
}

/** The editor's form: the text fields as typed, the rest as chosen. */
export interface GoalForm extends ResolutionFields {
  readonly title: string;
  readonly kind: 'count' | 'done';
  readonly weekday: number;
  readonly showAllWeek: boolean;
  readonly color: string;
  /** The bucket item it works towards; empty for none. */
  readonly bucketId: string;
  readonly steps: readonly Partial<GoalStep>[];
  readonly checkIn: boolean;
}

/** The editor's colour choices: the first eight list colours. */
export const GOAL_COLORS: readonly string[] = LIST_COLORS.slice(0, 8);

export function emptyGoalForm(dates: { startDate: string; endDate: string }): GoalForm {
  return {
    title: '',
    kind: 'count',
    icon: '🎯',
    target: '',
    unit: '',
    startValue: '0',
    startDate: dates.startDate,
    endDate: dates.endDate,
    every: '',
    perWeek: '',
    milestoneTitle: '',
    weekday: 0,
    showAllWeek: true,
    color: GOAL_COLORS[0] ?? '#3b82f6',
    bucketId: '',
    steps: [],
    checkIn: false,
  };
}

function everyOf(value: unknown): GoalEvery | '' {
  return value === 'week' || value === 'fortnight' || value === 'month' ? value : '';
}

/** The form of a resolution being edited; "Already done" is what the log does not explain. */
export function goalFormOf(goal: Goal): GoalForm {
  return {
    title: goal.title,
    kind: isJustDo(goal) ? 'done' : 'count',
    icon: goal.icon,
    target: String(goal.target),
    unit: goal.unit,
    startValue: String(doneBeforeApp(goal)),
    startDate: goal.startDate,
    endDate: goal.endDate,
    every: goalEvery(goal.every),
    perWeek: String(goal.perWeek),
    milestoneTitle: goal.milestoneTitle === goal.title ? '' : goal.milestoneTitle,
    weekday: goal.weekday,
    showAllWeek: goal.showAllWeek !== false,
    color: goal.color,
    bucketId: goal.bucketId ?? '',
    steps: goal.steps ?? [],
    checkIn: goal.checkIn === true,
  };
}

/** The form of a draft: its fields, with the per-period amount left to the suggestion and nothing done. */
export function goalFormFromDraft(draft: GoalDraftFields, base: GoalForm): GoalForm {
  return {
    ...base,
    title: draft.title,
    kind: draft.kind === 'done' ? 'done' : 'count',
    icon: draft.icon ?? base.icon,
    target: draft.target === undefined ? base.target : String(draft.target),
    unit: draft.unit ?? base.unit,
    startValue: '0',
    startDate: draft.startDate ?? base.startDate,
    endDate: draft.endDate ?? base.endDate,
    every: everyOf(draft.every),
    perWeek: '',
    milestoneTitle: draft.milestoneTitle && draft.milestoneTitle !== draft.title ? draft.milestoneTitle : '',
    weekday: draft.weekday ?? base.weekday,
    showAllWeek: draft.showAllWeek !== false,
    color: draft.color ?? base.color,
    bucketId: draft.bucketId ?? base.bucketId,
    steps: draft.steps ?? [],
    checkIn: draft.checkIn === true,
  };
}

/** A typed whole number in the language's own form, or null when the field is empty or cannot be read. */
export function typedWhole(text: string): number | null {
  return readWhole(text);
}

/** The first number field of the form with text that cannot be read as a whole number, as typed; or null. */
export function unreadableNumber(form: GoalForm): string | null {
  if (form.kind === 'done') return null;
  for (const text of [form.target, form.startValue, form.perWeek]) if (text.trim() !== '' && readWhole(text) === null) return text.trim();
  return null;
}

/** What is said under a number that cannot be read: the text, and a whole number written as the language writes it. */
export function unreadableNumberText(text: string): string {
  return t('goalEdit.notANumber', { text, example: formatNumber(2000) });
}

/**
 * What the planning helpers see of the form; the per-period amount is the typed one or the
 * suggestion. `counted` is what an existing resolution counts beyond "Already done" (its log and
 * ticked milestones), so the plan starts from where it really stands, as its card does.
 */
export function formPlan(form: GoalForm, now: number, counted = 0): { draft: GoalDraft; every: GoalEvery; suggested: number; perPeriod: number } {
  const base = {
    startDate: form.startDate,
    endDate: form.endDate,
    weekday: form.weekday,
    target: Math.max(0, typedWhole(form.target) ?? 0),
    startValue: Math.max(0, typedWhole(form.startValue) ?? 0) + counted,
  };
  const every = form.every || suggestedEvery({ ...base, perWeek: 1 }, now);
  const suggested = suggestedPerWeek({ ...base, every, perWeek: 1 }, now);
  const perPeriod = typedWhole(form.perWeek) ?? suggested;
  return { draft: { ...base, every, perWeek: perPeriod }, every, suggested, perPeriod };
}

/** The refusal to show under the dates, or null: a number that cannot be read, or a start after the end, is never saved. */
export function goalFormRefusal(form: GoalForm): string | null {
  const unreadable = unreadableNumber(form);
  if (unreadable !== null) return unreadableNumberText(unreadable);
  return isValidDateStr(form.startDate) && isValidDateStr(form.endDate) && form.startDate > form.endDate ? t('goalEdit.startAfterEnd') : null;
}

/** Whether the form can be saved: a title, sound dates in order, and for counting a target and an amount per period of at least 1. */
export function goalFormSavable(form: GoalForm, now: number): boolean {
  if (form.title.trim() === '' || !isValidDateStr(form.startDate) || !isValidDateStr(form.endDate) || form.startDate > form.endDate) return false;
  if (unreadableNumber(form) !== null) return false;
  if (form.kind === 'done') return true;
  return (typedWhole(form.target) ?? 0) >= 1 && formPlan(form, now).perPeriod >= 1;
}

/**
 * What saving writes. A new resolution is added with it; an existing one is patched with it.
 * `logged` is the amount the resolution's own log holds (0 for a new one): "Already done" is
 * what came before it.
 */
export function goalFormInput(form: GoalForm, logged: number, now: number): GoalInput & GoalPatch {
  const title = form.title.trim();
  const common = {
    title,
    weekday: form.weekday,
    showAllWeek: form.showAllWeek,
    startDate: form.startDate,
    endDate: form.endDate,
    icon: form.icon.trim() || '🎯',
    color: form.color,
    // Present even when empty, so that choosing "None" takes an existing link away.
    bucketId: form.bucketId || undefined,
  };
  if (form.kind === 'done') {
    return { ...common, milestoneTitle: title, every: form.every || 'week', steps: cleanGoalSteps(form.steps), checkIn: form.checkIn };
  }
  const plan = formPlan(form, now);
  return {
    ...common,
    milestoneTitle: form.milestoneTitle.trim() || title,
    unit: form.unit.trim() || 'units',
    target: typedWhole(form.target) ?? 1,
    startValue: Math.max(0, typedWhole(form.startValue) ?? 0) + logged,
    perWeek: plan.perPeriod,
    every: plan.every,
  };
}

/** The amount the saved resolution counts from its own log, which "Already done" leaves out. */
export function loggedOf(goal: Goal | null): number {
  return goal ? loggedProgress(goal) : 0;
}

/** The hint under the rhythm: when the plan finishes, how milestones fall, and the suggestion when late. */
export function planHint(form: GoalForm, now: number, counted = 0): { text: string; use: number | null } {
  const plan = formPlan(form, now, counted);
  const finish = goalFinishDate(plan.draft, now);
  const rate = describeGoalRate(plan.perPeriod, form.unit, plan.every);
  const weekday = WEEKDAY_LONG[form.weekday] ?? '';
  const parts: string[] = [];
  if (finish) {
    const date = formatDateShort(finish.date, now);
    parts.push(finish.late ? t('goalEdit.late', { rate, date, end: formatDateShort(form.endDate, now) }) : t('goalEdit.finishes', { rate, date }));
  }
  if (plan.every === 'fortnight') parts.push(t('goalEdit.fortnightDue', { weekday }));
  if (plan.every === 'month') parts.push(t('goalEdit.monthDue', { weekday }));
  const typed = typedWhole(form.perWeek);
  const use = finish?.late && typed !== null && typed !== plan.suggested ? plan.suggested : null;
  return { text: parts.join(' '), use };
}

/** The milestone preview: the title of one period's milestone, with the total it brings. */
export function milestonePreview(form: GoalForm, currentTotal: number, now: number): string {
  const plan = formPlan(form, now);
  const target = typedWhole(form.target) ?? 0;
  const total = Math.min(target, currentTotal + plan.perPeriod);
  const key = plan.every === 'week' ? 'goals.milestonePreview' : plan.every === 'fortnight' ? 'goals.milestonePreviewFortnight' : 'goals.milestonePreviewMonth';
  return squeeze(t(key, { title: form.milestoneTitle.trim() || form.title.trim() || t('goalEdit.milestonePlaceholder'), total: goalNumber(total, form.unit), unit: goalUnit(total, form.unit) }));
}

/** The store actions that adding and taking back progress use, and what tells whether a resolution is finished. */
export type ProgressWrites = Pick<VeskState, 'goals' | 'tasks' | 'addGoalProgress' | 'removeGoalProgress' | 'setMilestoneCredit' | 'updateGoal'>;

function isFinished(state: ProgressWrites, goalId: string, now: number): boolean {
  const goal = state.goals.get(goalId);
  return goal !== undefined && computeGoalProgress(goal, state.tasks, now).finished;
}

/**
 * Adds a hand-entered amount: the way to take it back and whether this very addition finished the
 * resolution (its celebration then follows); null when nothing was added.
 */
export function addProgressUndoable(state: () => ProgressWrites, goalId: string, amount: number, now: number): { undo: () => void; finished: boolean } | null {
  const before = isFinished(state(), goalId, now);
  const entry = state().addGoalProgress(goalId, amount);
  if (entry === null) return null;
  return { undo: () => state().removeGoalProgress(goalId, entry), finished: !before && isFinished(state(), goalId, now) };
}

/**
 * Removes one line of a resolution's history: a ticked milestone loses its credit, a log entry
 * goes. The way back restores the credit, or writes back the amount and log as they were.
 */
export function removeHistoryUndoable(state: () => ProgressWrites, goal: Goal, entry: GoalHistoryEntry): () => void {
  if (entry.kind === 'milestone') {
    state().setMilestoneCredit(entry.id, 0);
    return () => state().setMilestoneCredit(entry.id, entry.amount);
  }
  const before: GoalPatch = { startValue: goal.startValue, progressLog: goal.progressLog ?? [] };
  state().removeGoalProgress(goal.id, entry.id);
  return () => state().updateGoal(goal.id, before);
}
