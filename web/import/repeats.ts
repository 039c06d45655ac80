import { addDays, addMonths, addYears, daysBetween, mondayOf, weekdayOf, type Recurrence } from '../model';
import { INFERRED_REPEAT_MIN } from './constants';
import type { ImportedTask, ImportResult } from './types';

/** A title as compared: trimmed, lower-cased, white space collapsed. */
export function titleKey(title: string): string {
  return title.trim().toLowerCase().replace(/\s+/g, ' ');
}

/** What makes two imported tasks the same task: list, title and content. */
function contentKey(task: ImportedTask): string {
  const subtasks = task.subtasks.map((s) => s.title).join('\u0001');
  const tags = [...task.tags].sort().join('\u0001');
  return [(task.listName ?? '').toLowerCase(), titleKey(task.title), task.notes, subtasks, tags, task.priority].join('\u0000');
}

/** Days since 1970-01-01. */
function dayNumber(day: string): number {
  return daysBetween('1970-01-01', day);
}

function ruleKey(rule: Recurrence): string {
  const { until: _until, ...rest } = rule;
  return JSON.stringify(
    Object.keys(rest)
      .sort()
      .map((k) => [k, rest[k as keyof typeof rest]]),
  );
}

/** Where in its cycle a due falls, for rules that skip (every 2 weeks on even or odd weeks). */
function phaseOf(rule: Recurrence, day: string | undefined): string {
  if (rule.interval <= 1 || !day) return '';
  const n = rule.interval;
  const mod = (x: number) => String(((x % n) + n) % n);
  switch (rule.freq) {
    case 'daily':
      return mod(dayNumber(day));
    case 'weekly':
    case 'weekdays':
      return `${mod(Math.floor(dayNumber(mondayOf(day)) / 7))}:${weekdayOf(day)}`;
    case 'monthly':
      return `${mod(Number(day.slice(0, 4)) * 12 + Number(day.slice(5, 7)) - 1)}:${day.slice(8)}`;
    case 'yearly':
      return `${mod(Number(day.slice(0, 4)))}:${day.slice(5)}`;
  }
}

/**
 * The repeat that a run of days follows: every day, week, two weeks, month on the same day of the
 * month, or year on the same date. Null for fewer than two days or no single step.
 */
export function repeatFromDates(days: readonly string[]): Recurrence | null {
  const sorted = [...new Set(days)].sort();
  if (sorted.length < 2) return null;
  const steps = (next: (a: string) => string) => sorted.every((d, i) => i === 0 || next(sorted[i - 1]!) === d);
  const gap = daysBetween(sorted[0]!, sorted[1]!);
  if (steps((d) => addDays(d, gap))) {
    if (gap === 1) return { freq: 'daily', interval: 1 };
    if (gap === 7) return { freq: 'weekly', interval: 1 };
    if (gap === 14) return { freq: 'weekly', interval: 2 };
  }
  const dom = Number(sorted[0]!.slice(8));
  if (sorted.every((d) => Number(d.slice(8)) === dom) && steps((d) => addMonths(d, 1))) return { freq: 'monthly', interval: 1 };
  if (steps((d) => addYears(d, 1))) return { freq: 'yearly', interval: 1 };
  return null;
}

/** Adds a task to its group; a group grows in place, so a file of many copies reads in linear time. */
function grouped(groups: Map<string, ImportedTask[]>, key: string, task: ImportedTask): void {
  const group = groups.get(key);
  if (group) group.push(task);
  else groups.set(key, [task]);
}

function dueOrder(task: ImportedTask): string {
  return task.due ? `${task.due.date} ${task.due.time ?? ''}` : '~';
}

/**
 * Copies of one repeating series become one task (the earliest open one, or when all are done the
 * one finished last), and five or more open tasks due one step apart become one repeating task.
 */
export function mergeRepeats(result: ImportResult): ImportResult {
  const dropped = new Set<ImportedTask>();
  const replaced = new Map<ImportedTask, ImportedTask>();
  const series = new Map<string, ImportedTask[]>();
  const runs = new Map<string, ImportedTask[]>();
  for (const task of result.tasks) {
    if (task.recurrence) {
      const key = [contentKey(task), ruleKey(task.recurrence), task.due?.time ?? '', phaseOf(task.recurrence, task.due?.date)].join('\u0002');
      grouped(series, key, task);
    } else if (task.status === 'open' && task.due) {
      const key = `${contentKey(task)}\u0002${task.due.time ?? ''}`;
      grouped(runs, key, task);
    }
  }
  for (const copies of series.values()) {
    if (copies.length < 2) continue;
    const open = copies.filter((t) => t.status === 'open').sort((a, b) => dueOrder(a).localeCompare(dueOrder(b)));
    const keep = open[0] ?? [...copies].sort((a, b) => (b.completedAt ?? 0) - (a.completedAt ?? 0))[0]!;
    for (const t of copies) if (t !== keep) dropped.add(t);
  }
  for (const run of runs.values()) {
    if (run.length < INFERRED_REPEAT_MIN) continue;
    const days = run.map((t) => t.due!.date);
    if (new Set(days).size !== run.length) continue;
    const rule = repeatFromDates(days);
    if (!rule) continue;
    const sorted = [...run].sort((a, b) => dueOrder(a).localeCompare(dueOrder(b)));
    replaced.set(sorted[0]!, { ...sorted[0]!, recurrence: rule });
    for (const t of sorted.slice(1)) dropped.add(t);
  }
  const tasks = result.tasks.filter((t) => !dropped.has(t)).map((t) => replaced.get(t) ?? t);
  return { ...result, tasks, merged: (result.merged ?? 0) + dropped.size };
}
