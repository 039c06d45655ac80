import { formatNumber, t } from '../i18n';
import { daysBetween, toDateStr, todayStr } from './days';
import { formatDue } from './format';
import type { Task } from './records';

type Countable = Pick<Task, 'target' | 'progress' | 'targetStep'>;

function positive(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value) && value > 0;
}

/** The automatic step of a target: round amounts that make a few dozen ticks at most. */
export function progressStep(target: number): number {
  if (target <= 20) return 1;
  if (target <= 100) return 5;
  if (target <= 500) return 10;
  if (target <= 2000) return 50;
  if (target <= 10_000) return 100;
  if (target <= 50_000) return 500;
  return 1000;
}

/** What one tick adds to a countable task: its own step, else the automatic one, never past the target. */
export function taskStep(task: Countable): number {
  if (!positive(task.target)) return 0;
  const step = positive(task.targetStep) ? task.targetStep : progressStep(task.target);
  const done = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
  return Math.max(0, Math.min(step, task.target - done));
}

/** Whether ticking the task adds a step instead of completing it. */
export function tickAddsProgress(task: Countable & Pick<Task, 'status'>): boolean {
  if (task.status !== 'open' || !positive(task.target)) return false;
  const done = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
  return done < task.target;
}

export const PERCENT_TARGET = { target: 100, unit: '%' } as const;

export function isPercentTarget(task: Pick<Task, 'target' | 'targetUnit'>): boolean {
  return task.target === 100 && task.targetUnit === '%';
}

function clampedProgress(task: Pick<Task, 'progress' | 'target' | 'status'>): number {
  const target = task.target ?? 0;
  if (task.status === 'done') return target;
  const p = typeof task.progress === 'number' && Number.isFinite(task.progress) ? task.progress : 0;
  return Math.min(target, Math.max(0, p));
}

export interface TaskProgress {
  readonly kind: 'target' | 'subtasks';
  readonly done: number;
  readonly total: number;
  readonly fraction: number;
  readonly unit: string | null;
}

/** Progress of a countable task, else of a task's subtasks; null for neither. */
export function taskProgress(task: Pick<Task, 'target' | 'targetUnit' | 'progress' | 'status' | 'subtasks'>): TaskProgress | null {
  if (positive(task.target)) {
    const done = clampedProgress(task);
    return { kind: 'target', done, total: task.target, fraction: done / task.target, unit: task.targetUnit };
  }
  const subtasks = Array.isArray(task.subtasks) ? task.subtasks : [];
  if (subtasks.length === 0) return null;
  const done = subtasks.filter((s) => s.done).length;
  return { kind: 'subtasks', done, total: subtasks.length, fraction: done / subtasks.length, unit: null };
}

/** A slider's value as progress: whole numbers up to 100, whole percents of larger targets. */
export function sliderProgress(value: number, target: number): number {
  const v = Number.isFinite(value) ? value : 0;
  if (target <= 100) return Math.round(Math.min(target, Math.max(0, v)));
  const percent = Math.round(Math.min(100, Math.max(0, (v / target) * 100)));
  return percent === 100 ? target : Math.round((percent / 100) * target);
}

/** The day a countable task aims at: its due, else its deadline. */
export function targetDate(task: Pick<Task, 'due' | 'deadline'>): string | null {
  return task.due?.date ?? task.deadline?.date ?? null;
}

export type TargetStatus = 'done' | 'overdue' | 'ahead' | 'onTrack' | 'behind';

export interface TargetPace {
  readonly status: TargetStatus;
  readonly done: number;
  readonly target: number;
  readonly remaining: number;
  readonly expected: number;
  readonly delta: number;
  readonly daysLeft: number;
  readonly perDay: number;
  readonly perWeek: number;
}

/** How a countable task keeps pace with the straight line from its creation to its target day. */
export function targetPace(task: Task, now: number): TargetPace | null {
  const day = targetDate(task);
  if (!positive(task.target) || day === null) return null;
  const target = task.target;
  const today = todayStr(now);
  const created = toDateStr(task.createdAt);
  const done = clampedProgress(task);
  const remaining = target - done;
  const span = Math.max(1, daysBetween(created, day) + 1);
  const elapsed = Math.min(span, Math.max(0, daysBetween(created, today) + 1));
  const expected = Math.round((elapsed / span) * target);
  const delta = done - expected;
  const daysLeft = Math.max(0, daysBetween(today, day));
  const perDay = remaining <= 0 ? 0 : Math.ceil(remaining / (daysLeft + 1));
  const perWeek = remaining <= 0 ? 0 : daysLeft < 7 ? remaining : Math.ceil(remaining / (daysLeft / 7));
  const tolerance = Math.max(1, target * 0.05);
  const status: TargetStatus = remaining <= 0 ? 'done' : today > day ? 'overdue' : delta >= tolerance ? 'ahead' : delta > -tolerance ? 'onTrack' : 'behind';
  return { status, done, target, remaining, expected, delta, daysLeft, perDay, perWeek };
}

/** A number with its unit: "40%", "12 pages". */
export function withUnit(n: number, unit: string | null | undefined): string {
  const text = formatNumber(n);
  if (!unit) return text;
  return unit === '%' ? `${text}%` : `${text} ${unit}`;
}

export function describeCount(done: number, total: number, unit: string | null): string {
  if (total === 100 && unit === '%') return `${formatNumber(done)}%`;
  return unit ? t('progress.ofTotalUnit', { done: formatNumber(done), total: formatNumber(total), unit }) : t('progress.ofTotal', { done: formatNumber(done), total: formatNumber(total) });
}

/** The toast after a tick added a step. */
export function describeTick(task: Task): string {
  const step = taskStep(task);
  const left = (task.target ?? 0) - clampedProgress(task) - step;
  return t('targets.tickToast', { step: withUnit(step, task.targetUnit), left: withUnit(Math.max(0, left), task.targetUnit) });
}

export function describeTargetProgress(task: Task): string {
  const p = taskProgress(task);
  if (!p || p.kind !== 'target') return '';
  return t('targets.progressLine', {
    done: formatNumber(p.done),
    total: formatNumber(p.total),
    unit: p.unit ?? '',
    percent: Math.round(p.fraction * 100),
  });
}

/** One line on how a countable task keeps pace. */
export function describeTargetPace(task: Task, now: number): string {
  const pace = targetPace(task, now);
  const day = targetDate(task);
  if (!pace || day === null) return '';
  const unit = task.targetUnit;
  const rate = pace.daysLeft >= 14 ? t('targets.ratePerWeek', { amount: withUnit(pace.perWeek, unit) }) : t('targets.ratePerDay', { amount: withUnit(pace.perDay, unit) });
  const by = formatDue({ date: day, time: null }, { now });
  switch (pace.status) {
    case 'done':
      return t('targets.targetReached');
    case 'overdue':
      return t(task.due ? 'targets.overdueDueDate' : 'targets.overdueDeadline', { remaining: withUnit(pace.remaining, unit) });
    case 'ahead':
      return t('targets.aheadByFinishesBy', { amount: withUnit(pace.delta, unit), rate, by });
    case 'onTrack':
      return t('targets.onTrackFinishesBy', { rate, by });
    case 'behind':
      return t('targets.behindByToFinishBy', { amount: withUnit(-pace.delta, unit), rate, by });
  }
}

export interface ReviewTarget {
  readonly task: Task;
  readonly progress: TaskProgress;
  readonly pace: TargetPace | null;
  readonly message: string;
}

const REVIEW_ORDER: Readonly<Record<TargetStatus | 'none', number>> = { behind: 0, overdue: 1, onTrack: 2, none: 2, ahead: 3, done: 4 };

/** The review's lines for live open countable tasks, most urgent first. */
export function reviewTargets(tasks: Iterable<Task>, now: number): ReviewTarget[] {
  const out: ReviewTarget[] = [];
  for (const task of tasks) {
    if (task.deleted || task.status !== 'open' || !positive(task.target)) continue;
    const progress = taskProgress(task)!;
    const pace = targetPace(task, now);
    const unit = task.targetUnit;
    let message: string;
    if (!pace) message = t('targets.soFarNoDate', { done: withUnit(progress.done, unit) });
    else if (pace.status === 'behind')
      message =
        pace.daysLeft >= 14
          ? t('targets.behindThisWeek', { amount: withUnit(pace.perWeek, unit) })
          : t(task.due ? 'targets.behindBeforeDueDate' : 'targets.behindBeforeDeadline', { amount: withUnit(pace.perDay, unit) });
    else if (pace.status === 'overdue') message = t('targets.theHasPassedWithToGo', { remaining: withUnit(pace.remaining, unit) });
    else if (pace.status === 'ahead') message = t('targets.greatJobAheadOfPace');
    else if (pace.status === 'onTrack')
      message = pace.daysLeft >= 14 ? t('targets.onPaceWeek', { amount: withUnit(pace.perWeek, unit) }) : t('targets.onPaceDay', { amount: withUnit(pace.perDay, unit) });
    else message = t('targets.targetReached');
    out.push({ task, progress, pace, message });
  }
  const rank = (r: ReviewTarget) => REVIEW_ORDER[r.pace?.status ?? 'none'];
  const dayOf = (r: ReviewTarget) => targetDate(r.task) ?? '\uffff';
  return out.sort((a, b) => rank(a) - rank(b) || (dayOf(a) < dayOf(b) ? -1 : dayOf(a) > dayOf(b) ? 1 : 0));
}
