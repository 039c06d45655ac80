// Milestone tasks: the figure each one reaches, which ones the plan asks for next, and how open
// ones are re-cut when the amount reached moves under them.
import { t } from '../i18n';
import { daysBetween, plannableGoal, todayStr, type Goal, type Task } from '../model';
import { goalDoneOf, goalTasksOf, type MilestonePatch, type PlannedMilestone, type TaskSource } from '../store';
import { goalNumber, goalUnit } from './amounts';
import { doneBeforeApp, liveMilestones } from './progress';
import { goalLine, isJustDo, milestoneDay, nextPeriodKey, periodKeyOf } from './periods';

/** Collapses the double spaces an empty placeholder leaves. */
export function squeeze(text: string): string {
  return text.replace(/ {2,}/g, ' ').trim();
}

function titleBase(goal: Goal): string {
  return goal.milestoneTitle || goal.title;
}

function upToText(goal: Goal, total: string, unit: string): string {
  return squeeze(t('goals.milestoneUpTo', { title: titleBase(goal), total, unit }));
}

export function milestoneTitleFor(goal: Goal, total: number): string {
  return upToText(goal, goalNumber(total, goal.unit), goalUnit(total, goal.unit));
}

/** Whether a title already reads the total, with the number formatted or plain, the unit in either form. */
export function titleIsCurrent(goal: Goal, title: string, total: number): boolean {
  const numbers = new Set([goalNumber(total, goal.unit), String(total)]);
  const units = new Set([goalUnit(total, goal.unit), goalUnit(2, goal.unit)]);
  for (const n of numbers) for (const u of units) if (upToText(goal, n, u) === title) return true;
  return false;
}

export function checkInTitle(goal: Goal): string {
  return t('goals.checkIn', { title: titleBase(goal) });
}

function byPeriod(a: Task, b: Task): number {
  const wa = a.goalWeek ?? '';
  const wb = b.goalWeek ?? '';
  if (wa !== wb) return wa < wb ? -1 : 1;
  return a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/** A replan that counts: inside the span and below the target. */
function replanOf(goal: Goal): { key: string; value: number } | null {
  const line = goalLine(goal);
  return goal.replannedFrom && line.date !== goal.startDate ? { key: periodKeyOf(goal, line.date), value: line.value } : null;
}

export interface MilestoneFigures {
  /** The running total each milestone reaches, by task id. */
  readonly figures: ReadonlyMap<string, number>;
  /** The total the last milestone reaches. */
  readonly last: number;
}

/** The running total each milestone reaches, from what was done before the program, capped at the target. */
export function milestoneFigures(goal: Goal, tasks: TaskSource): MilestoneFigures {
  const list = goalTasksOf(tasks, goal.id)
    .filter((m) => !m.deleted || m.status === 'done')
    .sort(byPeriod);
  const replan = replanOf(goal);
  let applied = replan === null;
  let running = doneBeforeApp(goal);
  const figures = new Map<string, number>();
  for (const m of list) {
    if (!applied && replan && (m.goalWeek ?? '') >= replan.key) {
      running = replan.value;
      applied = true;
    }
    const upTo = typeof m.goalUpTo === 'number' && Number.isFinite(m.goalUpTo) ? m.goalUpTo : running + Math.max(0, m.goalAmount ?? 0);
    running = Math.min(goal.target, upTo);
    figures.set(m.id, running);
  }
  if (!applied && replan) running = replan.value;
  return { figures, last: running };
}

/** Whether the engine may touch a resolution's milestones at all. */
function workable(goal: Goal): boolean {
  return !goal.deleted && plannableGoal(goal);
}

/**
 * Re-cuts the open milestones (and those closed early that the progress no longer covers) so that
 * each credits the distance from the total before it to its figure.
 */
export function recutMilestones(goal: Goal, tasks: TaskSource, now: number): MilestonePatch[] {
  if (!workable(goal) || isJustDo(goal)) return [];
  const live = liveMilestones(goal, tasks);
  const done = goalDoneOf(goal, live);
  if (done >= goal.target) return [];
  const today = todayStr(now);
  const { figures } = milestoneFigures(goal, tasks);
  const chosen = live
    .filter((m) => {
      const figure = figures.get(m.id);
      if (figure === undefined) return false;
      if (m.status === 'open') return true;
      return !((m.goalAmount ?? 0) > 0) && (m.due?.date ?? '') >= today && figure > done;
    })
    .sort(byPeriod);
  const out: MilestonePatch[] = [];
  let running = done;
  for (const m of chosen) {
    const figure = figures.get(m.id) ?? running;
    const credit = Math.max(0, figure - running);
    running = Math.max(running, figure);
    const patch: Partial<Task> = {};
    if (m.goalUpTo !== figure) patch.goalUpTo = figure;
    if (credit === 0) {
      if (m.status === 'open') Object.assign(patch, { status: 'done', completedAt: now, goalAmount: 0 });
      else if ((m.goalAmount ?? 0) !== 0) patch.goalAmount = 0;
    } else {
      if (m.status === 'done') Object.assign(patch, { status: 'open', completedAt: null });
      if (m.goalAmount !== credit) patch.goalAmount = credit;
    }
    if (m.title.startsWith(titleBase(goal)) && !titleIsCurrent(goal, m.title, figure)) patch.title = milestoneTitleFor(goal, figure);
    if (Object.keys(patch).length > 0) out.push({ id: m.id, patch });
  }
  return out;
}

/** The current period and, when it starts within a week, the next one. */
function comingPeriods(goal: Goal, today: string): string[] {
  const current = periodKeyOf(goal, today);
  const next = nextPeriodKey(goal, current);
  return daysBetween(today, next) <= 7 ? [current, next] : [current];
}

/**
 * The milestone tasks the plan asks for now that the resolution has no task for yet. A task the
 * person deleted keeps its period empty; the ones in `freed` (deleted by a change of plan just
 * made) do not.
 */
export function milestonesToSchedule(goal: Goal, tasks: TaskSource, now: number, freed: ReadonlySet<string> = new Set()): PlannedMilestone[] {
  const today = todayStr(now);
  if (!workable(goal) || today > goal.endDate) return [];
  const all = goalTasksOf(tasks, goal.id);
  const taken = new Set(all.filter((m) => !freed.has(m.id)).map((m) => m.goalWeek ?? ''));
  const periods = comingPeriods(goal, today).filter((key) => {
    const day = milestoneDay(goal, key, goal.weekday);
    return !taken.has(key) && day >= goal.startDate && day <= goal.endDate;
  });
  const done = goalDoneOf(goal, all);
  if (isJustDo(goal)) {
    if (!goal.checkIn || done >= goal.target) return [];
    return periods.map((key) => ({ title: checkInTitle(goal), day: milestoneDay(goal, key, goal.weekday), goalAmount: 0, goalWeek: key }));
  }
  const { last } = milestoneFigures(goal, all);
  if (done >= goal.target || last >= goal.target) return [];
  const out: PlannedMilestone[] = [];
  let running = last;
  let high = Math.max(done, last);
  for (const key of periods) {
    if (running >= goal.target) break;
    const upTo = Math.min(goal.target, running + goal.perWeek);
    const goalAmount = Math.max(0, upTo - high);
    running = upTo;
    high = Math.max(high, upTo);
    out.push({ title: milestoneTitleFor(goal, upTo), day: milestoneDay(goal, key, goal.weekday), goalAmount, goalUpTo: upTo, goalWeek: key });
  }
  return out;
}

function keeperFirst(a: Task, b: Task): number {
  const ticked = (m: Task) => (m.status === 'done' ? ((m.goalAmount ?? 0) > 0 ? 0 : 1) : 2);
  return ticked(a) - ticked(b) || a.createdAt - b.createdAt || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}

/**
 * Open milestones that no longer belong to the plan: those of a period the current rhythm does
 * not have (made by another computer before a change of rhythm reached it), and second copies of
 * a period that already has one (made by two computers before they synced). The copy kept is a
 * ticked one, else the oldest, so every computer drops the same ones.
 */
export function strayMilestones(goal: Goal, tasks: TaskSource): string[] {
  if (goal.deleted || !plannableGoal(goal)) return [];
  const byPeriod = new Map<string, Task[]>();
  for (const m of liveMilestones(goal, tasks)) {
    const key = m.goalWeek;
    if (!key) continue;
    byPeriod.set(key, [...(byPeriod.get(key) ?? []), m]);
  }
  const out: string[] = [];
  for (const [key, copies] of byPeriod) {
    const wrongPeriod = periodKeyOf(goal, key) !== key;
    const extra = wrongPeriod ? copies : [...copies].sort(keeperFirst).slice(1);
    for (const m of extra) if (m.status === 'open') out.push(m.id);
  }
  return out;
}

/** After a change of plan: open milestones that are past or no longer needed go, the rest are re-sized. */
export function replanMilestones(goal: Goal, tasks: TaskSource, now: number): { remove: string[]; update: MilestonePatch[] } {
  const remove: string[] = [];
  const update: MilestonePatch[] = [];
  if (!workable(goal) || isJustDo(goal)) return { remove, update };
  const today = todayStr(now);
  const live = liveMilestones(goal, tasks);
  let running = goal.startValue + live.reduce((sum, m) => sum + (m.status === 'done' ? Math.max(0, m.goalAmount ?? 0) : 0), 0);
  for (const m of live.filter((x) => x.status === 'open').sort(byPeriod)) {
    const amount = Math.min(goal.perWeek, goal.target - running);
    if ((m.due?.date ?? today) < today || amount <= 0) {
      remove.push(m.id);
      continue;
    }
    running += amount;
    const patch: Partial<Task> = {};
    if (m.goalAmount !== amount) patch.goalAmount = amount;
    if (m.goalUpTo !== running) patch.goalUpTo = running;
    if (m.title.startsWith(titleBase(goal)) && !titleIsCurrent(goal, m.title, running)) patch.title = milestoneTitleFor(goal, running);
    if (Object.keys(patch).length > 0) update.push({ id: m.id, patch });
  }
  return { remove, update };
}

/** The figure a milestone task reaches by the plan, or null. */
export function milestoneFigure(goal: Goal, tasks: TaskSource, task: Task): number | null {
  return milestoneFigures(goal, tasks).figures.get(task.id) ?? null;
}

/** The next open milestone after this period, with how much is left to reach it. */
export function nextMilestone(goal: Goal, tasks: TaskSource, now: number): { task: Task; left: number; date: string | null } | null {
  const key = periodKeyOf(goal, todayStr(now));
  const live = liveMilestones(goal, tasks);
  const task = live.filter((m) => m.status === 'open' && (m.goalWeek ?? '') > key).sort(byPeriod)[0];
  const figure = task ? milestoneFigures(goal, tasks).figures.get(task.id) : undefined;
  if (!task || figure === undefined) return null;
  const left = Math.max(0, Math.round(figure - goalDoneOf(goal, live)));
  return left > 0 ? { task, left, date: task.due?.date ?? null } : null;
}

/** Local noon of a day: a log entry counts in the middle of its day. */
function noonOf(day: string): number {
  return new Date(Number(day.slice(0, 4)), Number(day.slice(5, 7)) - 1, Number(day.slice(8, 10)), 12).getTime();
}

/**
 * The moment the target was reached: log entries and ticked milestones summed in time order from
 * what was done before the program; forgotten again when a later event takes it back below.
 */
export function goalFinishedAt(goal: Goal, tasks: TaskSource): number | null {
  const base = doneBeforeApp(goal);
  if (!(goal.target > 0) || base >= goal.target) return null;
  const events: { at: number; amount: number }[] = [];
  for (const e of Array.isArray(goal.progressLog) ? goal.progressLog : []) events.push({ at: noonOf(e.date), amount: e.amount });
  for (const m of liveMilestones(goal, tasks)) {
    if (m.status === 'done') events.push({ at: m.completedAt ?? m.updatedAt, amount: Math.max(0, m.goalAmount ?? 0) });
  }
  events.sort((a, b) => a.at - b.at);
  let sum = base;
  let at: number | null = null;
  for (const e of events) {
    sum += e.amount;
    if (sum < goal.target) at = null;
    else at ??= e.at;
  }
  return at;
}

export interface GoalHistoryEntry {
  readonly kind: 'milestone' | 'log';
  /** The milestone task's id or the log entry's id. */
  readonly id: string;
  readonly date: string;
  readonly amount: number;
}

/** Progress added, newest first: credited milestones on the day they were ticked, and the log. */
export function goalHistory(goal: Goal, tasks: TaskSource): GoalHistoryEntry[] {
  const out: (GoalHistoryEntry & { at: number })[] = [];
  (Array.isArray(goal.progressLog) ? goal.progressLog : []).forEach((e, i) => out.push({ kind: 'log', id: e.id, date: e.date, amount: e.amount, at: i }));
  for (const m of liveMilestones(goal, tasks)) {
    if (m.status !== 'done' || !((m.goalAmount ?? 0) > 0)) continue;
    const at = m.completedAt ?? m.updatedAt;
    out.push({ kind: 'milestone', id: m.id, date: todayStr(at), amount: m.goalAmount ?? 0, at });
  }
  return out.sort((a, b) => (a.date !== b.date ? (a.date < b.date ? 1 : -1) : b.at - a.at)).map(({ kind, id, date, amount }) => ({ kind, id, date, amount }));
}
