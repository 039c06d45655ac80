// Filling the editor from typed text, the starters of an empty year, and planning the next year:
// which year to offer, which resolutions to carry over, and the draft of a new one from an old one.
import { t } from '../i18n';
import { todayStr, type Goal, type GoalEvery, type GoalStep } from '../model';
import type { GoalInput, TaskSource } from '../store';
import { parseResolution, type ResolutionDraft } from './parseResolution';
import { isJustDo } from './periods';
import { suggestedPerWeek } from './plan';
import { computeGoalProgress, type GoalProgress } from './progress';
import { liveGoals, newGoalDates } from './readers';
import { STARTER_KEYS } from './resolutionWords';

/** The editor's fields that typed text may fill, as the form holds them. */
export interface ResolutionFields {
  readonly icon: string;
  readonly target: string;
  readonly unit: string;
  readonly startValue: string;
  readonly startDate: string;
  readonly endDate: string;
  readonly every: GoalEvery | '';
  readonly perWeek: string;
  readonly milestoneTitle: string;
}

export type ResolutionField = keyof ResolutionFields;

export interface ResolutionFillOptions {
  /** Fields the user changed by hand: never overwritten. */
  readonly touched: ReadonlySet<ResolutionField>;
  readonly defaults: Pick<ResolutionFields, 'target' | 'unit' | 'startValue' | 'startDate' | 'endDate' | 'icon'>;
  /** The dates the form shows now. */
  readonly startDate: string;
  readonly endDate: string;
  readonly now: number;
  /** The icons the editor offers; a found icon outside them is not used. */
  readonly icons: readonly string[];
  readonly language?: string;
}

const numberText = (n: number | null, fallback: string): string => (n === null ? fallback : String(n));

/** What typed text fills in, for the fields the user has not touched, and whether it found a target. */
export function resolutionFill(text: string, o: ResolutionFillOptions): { values: Partial<ResolutionFields>; filled: boolean } {
  const datesTouched = o.touched.has('startDate') || o.touched.has('endDate');
  const d: ResolutionDraft = parseResolution(text, {
    now: o.now,
    startDate: datesTouched ? o.startDate : o.defaults.startDate,
    endDate: datesTouched ? o.endDate : o.defaults.endDate,
    ...(o.language ? { language: o.language } : {}),
  });
  const filled = d.target !== null;
  const all: ResolutionFields = {
    target: numberText(d.target, o.defaults.target),
    unit: d.unit ?? (filled ? '' : o.defaults.unit),
    perWeek: numberText(d.perPeriod, ''),
    every: d.every ?? '',
    milestoneTitle: d.milestoneTitle ?? '',
    startValue: numberText(d.startValue, o.defaults.startValue),
    startDate: d.startDate ?? o.defaults.startDate,
    endDate: d.endDate ?? o.defaults.endDate,
    icon: d.icons.find((i) => o.icons.includes(i)) ?? o.defaults.icon,
  };
  const values = Object.fromEntries(Object.entries(all).filter(([key]) => !o.touched.has(key as ResolutionField))) as Partial<ResolutionFields>;
  return { values, filled };
}

export interface ResolutionStarter {
  readonly id: string;
  readonly title: string;
}

/** The starter resolutions, in the interface language. */
export function resolutionStarters(): ResolutionStarter[] {
  return STARTER_KEYS.map((id) => ({ id, title: t(`goals.starter.${id}`) }));
}

const yearOf = (now: number): number => Number(todayStr(now).slice(0, 4));
const monthOf = (now: number): number => Number(todayStr(now).slice(5, 7));

/** The year to plan: next year in December, this year in January, otherwise none. */
export function planningYear(now: number): number | null {
  const month = monthOf(now);
  if (month === 12) return yearOf(now) + 1;
  if (month === 1) return yearOf(now);
  return null;
}

/** The year the Today banner offers to plan, unless dismissed or already begun. */
export function planYearPrompt(goals: ReadonlyMap<string, Goal> | readonly Goal[], dismissedYear: number | null, now: number): number | null {
  const year = planningYear(now);
  if (year === null || dismissedYear === year) return null;
  return liveGoals(goals).some((g) => Number(g.startDate.slice(0, 4)) === year) ? null : year;
}

const titleKey = (g: Goal): string => g.title.trim().toLowerCase();

/** Last year's unfinished resolutions not yet taken up in `year`, one per title, with their progress. */
export function carryOverGoals(goals: ReadonlyMap<string, Goal> | readonly Goal[], tasks: TaskSource, year: number, now: number): GoalProgress[] {
  const live = liveGoals(goals);
  const taken = new Set(live.filter((g) => Number(g.startDate.slice(0, 4)) === year).map(titleKey));
  const out: GoalProgress[] = [];
  for (const goal of live) {
    if (Number(goal.endDate.slice(0, 4)) !== year - 1 || taken.has(titleKey(goal))) continue;
    taken.add(titleKey(goal));
    const progress = computeGoalProgress(goal, tasks, now);
    if (!progress.finished) out.push(progress);
  }
  return out;
}

/** A resolution's draft in the editor, with the notes a new record does not take on its own. */
export type GoalDraftFields = GoalInput & { readonly notes: string };

/** A new resolution for `year` from an old one: same aim and rhythm, nothing done yet. */
export function goalDraftFrom(goal: Goal, year: number, now: number): GoalDraftFields {
  const dates = newGoalDates(year, now);
  const base = { ...(goal.every ? { every: goal.every } : {}), startDate: dates.startDate, endDate: dates.endDate, weekday: goal.weekday };
  const perWeek = suggestedPerWeek({ ...base, target: goal.target, startValue: 0, perWeek: goal.perWeek }, now);
  const draft: GoalDraftFields = {
    title: goal.title,
    unit: goal.unit,
    target: goal.target,
    startValue: 0,
    ...base,
    perWeek,
    milestoneTitle: goal.milestoneTitle,
    icon: goal.icon,
    color: goal.color,
    notes: goal.notes,
    ...(goal.showAllWeek === false ? { showAllWeek: false } : {}),
    ...(goal.bucketId ? { bucketId: goal.bucketId } : {}),
  };
  if (!isJustDo(goal)) return draft;
  const open: Partial<GoalStep>[] = (goal.steps ?? []).filter((s) => s.done !== true).map((s) => ({ title: s.title }));
  return { ...draft, kind: 'done', steps: open, ...(goal.checkIn !== undefined ? { checkIn: goal.checkIn } : {}) };
}
