import { t } from '../i18n';
import { addDays, todayStr } from './days';
import { normalizeFilterRules, type FilterRules } from './filterRules';
import { sortOpenTasks } from './order';
import { PRIORITY_LABEL } from './palette';
import type { List, Task } from './records';
import { byCompletionNewest, searchMatcher } from './search';
import { dueDay } from './sessions';
import type { SavedFilter } from './settings';

export function filterIsEmpty(rules: FilterRules): boolean {
  return rules.query === '' && rules.tags.length === 0 && rules.priorities.length === 0 && rules.lists.length === 0 && rules.due === 'any' && rules.status === 'open';
}

/** The list a filter sees a task in: its list when that list is live, else the Inbox. */
function listKeyOf(task: Task, lists: ReadonlyMap<string, List>): string {
  if (task.listId === null) return 'inbox';
  const list = lists.get(task.listId);
  return list && !list.deleted ? task.listId : 'inbox';
}

/** The due rule as a test of a due's day, with its bounds worked out once. */
function dueTest(rules: FilterRules, today: string): ((day: string | null) => boolean) | null {
  const week = addDays(today, 7);
  const month = addDays(today, 30);
  switch (rules.due) {
    case 'any':
      return null;
    case 'none':
      return (day) => day === null;
    case 'overdue':
      return (day) => day !== null && day < today;
    case 'today':
      return (day) => day === today;
    case 'week':
      return (day) => day !== null && day >= today && day < week;
    case 'month':
      return (day) => day !== null && day >= today && day < month;
    case 'range': {
      const { dueFrom, dueTo } = rules;
      return (day) => day !== null && (dueFrom === null || day >= dueFrom) && (dueTo === null || day <= dueTo);
    }
  }
}

/** A test of the rules, worked out once for many tasks. */
export function filterMatcher(rules: FilterRules, now: number, lists: ReadonlyMap<string, List>): (task: Task) => boolean {
  const due = dueTest(rules, todayStr(now));
  const status = rules.status;
  const has = (task: Task, tag: string) => task.tags.some((x) => x.toLowerCase() === tag);
  const found = searchMatcher(rules.query);
  return (task) => {
    if (status !== 'all' && task.status !== status) return false;
    if (rules.priorities.length > 0 && !rules.priorities.includes(task.priority)) return false;
    if (due && !due(task.due ? dueDay(task.due) : null)) return false;
    if (rules.tags.length > 0) {
      if (task.tags.length === 0) return false;
      if (rules.tagMatch === 'all' ? !rules.tags.every((tag) => has(task, tag)) : !rules.tags.some((tag) => has(task, tag))) return false;
    }
    if (rules.lists.length > 0 && !rules.lists.includes(listKeyOf(task, lists))) return false;
    return rules.query === '' || found(task);
  };
}

/** Whether a task passes every rule. */
export function matchesFilter(task: Task, rules: FilterRules, now: number, lists: ReadonlyMap<string, List>): boolean {
  return filterMatcher(rules, now, lists)(task);
}

/** Live matching tasks: open ones in the open-task order, then the others newest completion first. */
export function tasksMatchingFilter(tasks: Iterable<Task>, rules: FilterRules, now: number, lists: ReadonlyMap<string, List>): Task[] {
  const open: Task[] = [];
  const rest: Task[] = [];
  const matches = filterMatcher(rules, now, lists);
  for (const task of tasks) {
    if (task.deleted || !matches(task)) continue;
    (task.status === 'open' ? open : rest).push(task);
  }
  return [...sortOpenTasks(open), ...rest.sort(byCompletionNewest)];
}

/** Saved filters by id, with their rules made valid. */
export function savedFiltersById(filters: readonly SavedFilter[]): Map<string, SavedFilter> {
  const out = new Map<string, SavedFilter>();
  for (const f of filters) out.set(f.id, { ...f, rules: normalizeFilterRules(f.rules) });
  return out;
}

/** One line that says what a filter keeps. */
export function describeFilter(rules: FilterRules, lists: ReadonlyMap<string, List>): string {
  const parts: string[] = [];
  if (rules.query) parts.push(`“${rules.query}”`);
  if (rules.tags.length) parts.push(rules.tags.map((tag) => `#${tag}`).join(rules.tagMatch === 'all' ? ' + ' : ', '));
  if (rules.priorities.length) parts.push(rules.priorities.map((p) => t(PRIORITY_LABEL[p as 0 | 1 | 2 | 3])).join(', '));
  if (rules.lists.length) {
    const name = (id: string) => (id === 'inbox' ? t('common.inbox') : (lists.get(id)?.name ?? t('common.thatList')));
    parts.push(rules.lists.map(name).join(', '));
  }
  if (rules.due === 'range') parts.push(`${rules.dueFrom ?? '…'} – ${rules.dueTo ?? '…'}`);
  else if (rules.due !== 'any') parts.push(t(`organize.due.${rules.due}`));
  if (rules.status !== 'open') parts.push(t(`organize.status.${rules.status}`));
  return parts.length ? parts.join(' · ') : t('organize.everyOpenTask');
}
