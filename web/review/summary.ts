// A written summary of a period: what was completed and what is still undone, as Markdown or CSV.
import { getLocale, t } from '../i18n';
import {
  PRIORITY_LABEL,
  addDays,
  addMonths,
  daysBetween,
  focusSessionMinutes,
  formatDateShort,
  formatDayMonth,
  formatTime,
  isEarnedCompletion,
  isValidDateStr,
  mondayOf,
  notesPlainText,
  toCsv,
  toDateStr,
  todayStr,
  type Task,
} from '../model';
import { accountWide } from '../store';
import { liveList, type StatsState } from './stats';

export const SUMMARY_KEY = 'quorvane.summary.v1';
export const SUMMARY_PRESETS = ['today', 'yesterday', 'this_week', 'last_week', 'this_month', 'last_month', 'custom'] as const;
export type SummaryPreset = (typeof SUMMARY_PRESETS)[number];
export type SummaryStatus = 'all' | 'completed' | 'open';
export type SummaryGrouping = 'status' | 'list' | 'date' | 'none';

export interface SummaryFields {
  date: boolean;
  list: boolean;
  tags: boolean;
  priority: boolean;
  notes: boolean;
  subtasks: boolean;
}

export const DEFAULT_SUMMARY_FIELDS: Readonly<SummaryFields> = Object.freeze({ date: true, list: true, tags: true, priority: false, notes: false, subtasks: false });

export interface SummaryOptions {
  listIds: string[] | null;
  includeInbox: boolean;
  preset: SummaryPreset;
  from: string;
  to: string;
  status: SummaryStatus;
  groupBy: SummaryGrouping;
  fields: SummaryFields;
  nextPeriod: boolean;
  title?: string;
}

export interface Summary {
  readonly markdown: string;
  readonly completed: readonly Task[];
  readonly open: readonly Task[];
  readonly next: readonly Task[];
}

/** The days of a preset; weeks run Monday to Sunday. */
export function summaryRange(preset: string, now: number): { from: string; to: string } {
  const today = todayStr(now);
  const monday = mondayOf(today);
  const first = `${today.slice(0, 8)}01`;
  switch (preset) {
    case 'yesterday':
      return { from: addDays(today, -1), to: addDays(today, -1) };
    case 'this_week':
      return { from: monday, to: addDays(monday, 6) };
    case 'last_week':
      return { from: addDays(monday, -7), to: addDays(monday, -1) };
    case 'this_month':
      return { from: first, to: addDays(addMonths(first, 1), -1) };
    case 'last_month':
      return { from: addMonths(first, -1), to: addDays(first, -1) };
    default:
      return { from: today, to: today };
  }
}

export function defaultSummaryOptions(now: number): SummaryOptions {
  return { listIds: null, includeInbox: true, preset: 'this_week', ...summaryRange('this_week', now), status: 'all', groupBy: 'status', fields: { ...DEFAULT_SUMMARY_FIELDS }, nextPeriod: false };
}

const oneOf = <T extends string>(value: unknown, allowed: readonly T[], fallback: T): T => (allowed.includes(value as T) ? (value as T) : fallback);

/** Stored options over the defaults, field by field; a preset other than custom takes today's range. Unreadable options are the defaults. */
export function readSummaryOptions(stored: unknown, now: number): SummaryOptions {
  const base = defaultSummaryOptions(now);
  let raw: unknown = stored;
  if (typeof stored === 'string') {
    try {
      raw = JSON.parse(stored);
    } catch {
      return base;
    }
  }
  if (typeof raw !== 'object' || raw === null || Array.isArray(raw)) return base;
  const r = raw as Record<string, unknown>;
  const fields = { ...base.fields };
  if (typeof r.fields === 'object' && r.fields !== null)
    for (const key of Object.keys(fields) as (keyof SummaryFields)[]) if (typeof (r.fields as Record<string, unknown>)[key] === 'boolean') fields[key] = (r.fields as Record<string, boolean>)[key]!;
  const preset = oneOf(r.preset, SUMMARY_PRESETS, base.preset);
  let from = isValidDateStr(r.from) ? r.from : base.from;
  let to = isValidDateStr(r.to) ? r.to : base.to;
  if (preset !== 'custom') ({ from, to } = summaryRange(preset, now));
  if (from > to) [from, to] = [to, from];
  return {
    listIds: Array.isArray(r.listIds) ? r.listIds.filter((id): id is string => typeof id === 'string') : null,
    includeInbox: typeof r.includeInbox === 'boolean' ? r.includeInbox : base.includeInbox,
    preset,
    from,
    to,
    status: oneOf(r.status, ['all', 'completed', 'open'], base.status),
    groupBy: oneOf(r.groupBy, ['status', 'list', 'date', 'none'], base.groupBy),
    fields,
    nextPeriod: r.nextPeriod === true,
    ...(typeof r.title === 'string' && r.title.trim() !== '' ? { title: r.title } : {}),
  };
}

const EN_MONTHS = ['Jan', 'Feb', 'Mar', 'Apr', 'May', 'Jun', 'Jul', 'Aug', 'Sep', 'Oct', 'Nov', 'Dec'];

function longDate(day: string): string {
  try {
    return new Intl.DateTimeFormat(getLocale(), { year: 'numeric', month: 'long', day: 'numeric', timeZone: 'UTC' }).format(new Date(`${day}T00:00:00Z`));
  } catch {
    return day;
  }
}

/** A range in words: the locale's long dates, or in English the day and short month with the year. */
export function formatDateRange(from: string, to: string): string {
  if (!getLocale().startsWith('en')) return from === to ? longDate(from) : `${longDate(from)} – ${longDate(to)}`;
  const en = (day: string, year: boolean) => `${Number(day.slice(8, 10))} ${EN_MONTHS[Number(day.slice(5, 7)) - 1]}${year ? ` ${day.slice(0, 4)}` : ''}`;
  if (from === to) return en(from, true);
  return `${en(from, from.slice(0, 4) !== to.slice(0, 4))} – ${en(to, true)}`;
}

export function summaryTitle(options: Pick<SummaryOptions, 'title' | 'from' | 'to'>): string {
  const title = options.title?.trim();
  return title ? title : formatDateRange(options.from, options.to);
}

type SummaryState = Pick<StatsState, 'tasks' | 'lists' | 'focusSessions'>;

const byDueThenPriority = (a: Task, b: Task) => (a.due!.date < b.due!.date ? -1 : a.due!.date > b.due!.date ? 1 : b.priority - a.priority);

function tasksOf(state: SummaryState, options: SummaryOptions, now: number): { completed: Task[]; open: Task[]; next: Task[] } {
  const chosen = options.listIds === null ? null : new Set(options.listIds);
  const today = todayStr(now);
  const inScope = (task: Task) => {
    if (chosen === null) return true;
    const list = liveList(state.lists, task.listId);
    return list ? chosen.has(list.id) : options.includeInbox;
  };
  const completed: Task[] = [];
  const open: Task[] = [];
  const next: Task[] = [];
  const length = daysBetween(options.from, options.to) + 1;
  const nextFrom = addDays(options.to, 1);
  const nextTo = addDays(options.to, length);
  for (const task of state.tasks.values()) {
    if (task.deleted || !inScope(task)) continue;
    if (task.status === 'done') {
      if (!isEarnedCompletion(task)) continue;
      const day = toDateStr(task.completedAt!);
      if (day >= options.from && day <= options.to) completed.push(task);
    } else if (task.due) {
      const day = task.due.date;
      if (day <= options.to && (day >= options.from || day < today)) open.push(task);
      else if (options.nextPeriod && day >= nextFrom && day <= nextTo) next.push(task);
    }
  }
  completed.sort((a, b) => b.completedAt! - a.completedAt!);
  open.sort(byDueThenPriority);
  next.sort(byDueThenPriority);
  return { completed, open, next };
}

function taskLine(task: Task, state: SummaryState, fields: SummaryFields, done: boolean): string[] {
  const parts: string[] = [];
  if (fields.date && done) parts.push(`(${formatDayMonth(toDateStr(task.completedAt!))})`);
  else if (fields.date && task.due) parts.push(`(${t('summary.dueOn', { date: formatDayMonth(task.due.date) + (task.due.time ? ` ${formatTime(task.due.time)}` : '') })})`);
  parts.push(task.title.trim() || t('common.untitled'));
  const meta: string[] = [];
  const list = liveList(state.lists, task.listId);
  if (fields.list && list) meta.push(list.name);
  if (fields.priority && task.priority > 0) meta.push(`${t(PRIORITY_LABEL[task.priority])} priority`);
  if (meta.length > 0) parts.push(`(${meta.join(' · ')})`);
  if (fields.tags && task.tags.length > 0) parts.push(task.tags.map((tag) => `#${tag}`).join(' '));
  const lines = [`- ${parts.join(' ')}`];
  if (fields.subtasks) for (const sub of task.subtasks) lines.push(`  - [${sub.done ? 'x' : ' '}] ${sub.title}`);
  if (fields.notes && task.notes.trim() !== '') for (const line of task.notes.trim().split(/\r?\n/)) lines.push(`  > ${line}`);
  return lines;
}

function section(heading: string, tasks: readonly Task[], state: SummaryState, options: SummaryOptions, done: (task: Task) => boolean, now: number): string[] {
  if (tasks.length === 0) return [];
  const out = [`## ${heading}`, ''];
  const groups = new Map<string, Task[]>();
  if (options.groupBy === 'list' || options.groupBy === 'date') {
    // By date, a group is one whole date (the same day of two years is two groups), in date order.
    const byDate = options.groupBy === 'date';
    for (const task of tasks) {
      const key = byDate ? (done(task) ? toDateStr(task.completedAt!) : task.due!.date) : (liveList(state.lists, task.listId)?.name ?? t('common.inbox'));
      groups.set(key, [...(groups.get(key) ?? []), task]);
    }
    const fields = { ...options.fields, [byDate ? 'date' : 'list']: false };
    const ordered = byDate ? [...groups].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)) : [...groups];
    for (const [key, group] of ordered) {
      out.push(`### ${byDate ? formatDateShort(key, now) : key}`, '');
      for (const task of group) out.push(...taskLine(task, state, fields, done(task)));
      out.push('');
    }
    return out;
  }
  for (const task of tasks) out.push(...taskLine(task, state, options.fields, done(task)));
  out.push('');
  return out;
}

function nextHeading(options: SummaryOptions): string {
  const length = daysBetween(options.from, options.to) + 1;
  return t(length === 1 ? 'summary.nextDay' : length === 7 ? 'summary.nextWeek' : 'summary.nextPeriod');
}

export function buildSummary(state: SummaryState, options: SummaryOptions, now: number): Summary {
  const seen = accountWide(state);
  const { completed, open, next } = tasksOf(seen, options, now);
  const isDone = (task: Task) => task.status === 'done';
  const shownCompleted = options.status === 'open' ? [] : completed;
  const shownOpen = options.status === 'completed' ? [] : open;
  const lines = [`# ${summaryTitle(options)}`, ''];
  if (options.groupBy === 'none' && options.status === 'all') lines.push(...section(t('summary.tasks'), [...shownCompleted, ...shownOpen], seen, options, isDone, now));
  else {
    lines.push(...section(t('summary.completed'), shownCompleted, seen, options, isDone, now));
    lines.push(...section(t('summary.undone'), shownOpen, seen, options, isDone, now));
  }
  if (options.nextPeriod) lines.push(...section(nextHeading(options), next, seen, options, isDone, now));
  if (lines.length === 2) lines.push(t('summary.nothingToReport'), '');
  return { markdown: lines.join('\n').replace(/\n*$/, '\n'), completed: shownCompleted, open: shownOpen, next: options.nextPeriod ? next : [] };
}

export function summaryCsv(summary: Summary, state: SummaryState, options: SummaryOptions): string {
  const seen = accountWide(state);
  const focus = new Map<string, number>();
  for (const s of seen.focusSessions.values()) if (!s.deleted && s.kind === 'focus' && s.taskId) focus.set(s.taskId, (focus.get(s.taskId) ?? 0) + focusSessionMinutes(s));
  const header = [
    'summary.csv.section',
    'summary.csv.title',
    'summary.csv.list',
    'summary.csv.completedOn',
    'summary.csv.due',
    'common.tags',
    'summary.csv.priority',
    'summary.csv.timeSpent',
    'summary.csv.estimate',
    'summary.csv.notes',
  ].map((key) => t(key));
  const row = (name: string, task: Task) => [
    name,
    task.title.trim() || t('common.untitled'),
    liveList(seen.lists, task.listId)?.name ?? t('common.inbox'),
    task.status === 'done' && task.completedAt !== null ? toDateStr(task.completedAt) : '',
    task.due ? `${task.due.date}${task.due.time ? ` ${task.due.time}` : ''}` : '',
    task.tags.join(' '),
    task.priority > 0 ? t(PRIORITY_LABEL[task.priority]) : '',
    focus.get(task.id) || '',
    task.durationMinutes ?? '',
    notesPlainText(task.notes).split(/\r?\n/).join(' · '),
  ];
  const rows = [header];
  if (options.status !== 'open') rows.push(...summary.completed.map((task) => row(t('summary.completed'), task).map(String)));
  if (options.status !== 'completed') rows.push(...summary.open.map((task) => row(t('summary.undone'), task).map(String)));
  rows.push(...summary.next.map((task) => row(nextHeading(options), task).map(String)));
  return toCsv(rows);
}
