import { addDays, daysBetween, weekdayOf } from './days';
import { newId } from './ids';
import type { Subtask } from './records';

export const SEVERAL_TASKS_MAX = 100;
const DAYS_MAX = 3700;

/** Numbered titles: "#" in the name becomes the number, else the number is appended. */
export function severalTaskTitles(name: string, count: number, first = 1): string[] {
  const clean = name.replace(/\s+/g, ' ').trim();
  const n = Math.min(SEVERAL_TASKS_MAX, Math.max(0, Math.floor(Number.isFinite(count) ? count : 0)));
  return Array.from({ length: n }, (_, i) => {
    const number = String(first + i);
    if (clean === '') return number;
    return clean.includes('#') ? clean.replaceAll('#', number) : `${clean} ${number}`;
  });
}

/** The days from `from` to `to`, both included, without weekends when asked. */
export function severalTaskDays(from: string, to: string, weekdaysOnly = false): string[] {
  const span = daysBetween(from, to);
  if (span < 0) return [];
  const out: string[] = [];
  for (let i = 0; i <= Math.min(span, DAYS_MAX - 1); i++) {
    const day = addDays(from, i);
    const wd = weekdayOf(day);
    if (!weekdaysOnly || (wd !== 0 && wd !== 6)) out.push(day);
  }
  return out;
}

/** n days spread evenly over the range; null when there are none. */
export function spreadTaskDates(n: number, from: string, to: string, weekdaysOnly = false): string[] | null {
  const days = severalTaskDays(from, to, weekdaysOnly);
  if (days.length === 0 || n < 1) return null;
  if (n === 1) return [days.at(-1)!];
  return Array.from({ length: n }, (_, i) => days[Math.round((i * (days.length - 1)) / (n - 1))]!);
}

export interface SeveralPlan {
  readonly name: string;
  readonly count: number;
  readonly first?: number;
  readonly range?: { readonly from: string; readonly to: string; readonly weekdaysOnly?: boolean } | null;
}

/** Titles paired with their days (null without a range, or when the range holds no day). */
export function planSeveralTasks(plan: SeveralPlan): { title: string; date: string | null }[] | null {
  const titles = severalTaskTitles(plan.name, plan.count, plan.first ?? 1);
  if (!plan.range) return titles.map((title) => ({ title, date: null }));
  const dates = spreadTaskDates(titles.length, plan.range.from, plan.range.to, plan.range.weekdaysOnly ?? false);
  if (!dates) return null;
  return titles.map((title, i) => ({ title, date: dates[i]! }));
}

export function severalSubtasks(name: string, count: number, first = 1): Subtask[] {
  return severalTaskTitles(name, count, first).map((title) => ({ id: newId(12), title, done: false }));
}
