import { t } from '../i18n';
import { addDays, daysBetween, toDateStr, todayStr } from './days';
import type { Recurrence, Task } from './records';
import { repeatKey } from './recurrence';
import { describeRecurrence } from './recurrenceText';

export const REPEAT_HEALTH_MIN_DONE = 3;

export interface RepeatHealth {
  done: number;
  onTime: number;
  everyDays: number | null;
  ruleDays: number;
  suggestion: Recurrence | null;
  suggestionKey: string | null;
}

function ruleDays(rule: Recurrence): number {
  const n = Math.max(1, Math.floor(Number(rule.interval)) || 1);
  switch (rule.freq) {
    case 'daily':
      return n;
    case 'weekdays':
      return 7 / 5;
    case 'weekly': {
      const days = Array.isArray(rule.byWeekday) ? new Set(rule.byWeekday).size : 0;
      return (7 * n) / Math.max(1, days);
    }
    case 'monthly':
      return 30.44 * n;
    default:
      return 365.25 * n;
  }
}

/** The done copies of a series, oldest completion first. */
export function occurrencesOf(task: Task, all: readonly Task[]): Task[] {
  return all
    .filter(
      (c) =>
        !c.deleted &&
        c.status === 'done' &&
        !c.recurrence &&
        typeof c.completedAt === 'number' &&
        !!c.due &&
        c.id !== task.id &&
        (c.seriesId ? c.seriesId === task.id : c.title === task.title && (c.listId ?? null) === (task.listId ?? null) && c.createdAt === c.completedAt),
    )
    .sort((a, b) => a.completedAt! - b.completedAt!);
}

function median(values: number[]): number {
  const s = [...values].sort((a, b) => a - b);
  const mid = s.length >> 1;
  return s.length % 2 ? s[mid]! : (s[mid - 1]! + s[mid]!) / 2;
}

function suggest(rule: Recurrence, every: number, days: number): Recurrence | null {
  if (rule.freq === 'yearly' || every < 1.3 * days || every < days + 2) return null;
  if (rule.freq === 'monthly' || every >= 45) {
    const s: Recurrence = { freq: 'monthly', interval: Math.min(120, Math.max(1, Math.round(every / 30.44))) };
    if (rule.freq === 'monthly' && rule.byNthWeekday) s.byNthWeekday = rule.byNthWeekday;
    return s;
  }
  const weeks = every / 7;
  if (every >= 13 && Math.abs(weeks - Math.round(weeks)) <= 0.15) return { freq: 'weekly', interval: Math.round(weeks) };
  return { freq: 'daily', interval: Math.min(365, Math.round(every)) };
}

/** How a series has actually been kept, with a better rule when the real rhythm is clearly slower. */
export function repeatHealth(task: Task, all: readonly Task[], now: number = Date.now()): RepeatHealth | null {
  const rule = task.recurrence;
  if (!rule) return null;
  const days = ruleDays(rule);
  const window = Math.max(91, Math.min(400, Math.ceil(8 * days)));
  const from = addDays(todayStr(now), -window);
  const copies = occurrencesOf(task, all).filter((c) => toDateStr(c.completedAt!) >= from);
  if (copies.length < REPEAT_HEALTH_MIN_DONE) return null;

  const completionDays = copies.map((c) => toDateStr(c.completedAt!));
  const onTime = copies.filter((c, i) => completionDays[i]! <= c.due!.date).length;
  const gaps: number[] = [];
  for (let i = 1; i < completionDays.length; i++) {
    const gap = daysBetween(completionDays[i - 1]!, completionDays[i]!);
    if (gap > 0) gaps.push(gap);
  }
  const everyDays = gaps.length >= 2 ? median(gaps) : null;
  let suggestion = everyDays !== null && gaps.length >= 3 ? suggest(rule, everyDays, days) : null;
  if (suggestion) {
    const key = repeatKey(suggestion);
    if (key === repeatKey(rule) || key === task.repeatOfferDeclined) suggestion = null;
  }
  return {
    done: copies.length,
    onTime,
    everyDays,
    ruleDays: days,
    suggestion,
    suggestionKey: suggestion ? repeatKey(suggestion) : null,
  };
}

/** The offer of a suggested rule, in words. */
export function describeRepeatSuggestion(suggestion: Recurrence): string {
  return t('repeatHealth.suggestion', { rule: describeRecurrence(suggestion) });
}
