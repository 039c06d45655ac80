import { t } from '../i18n';
import { addDays, todayStr } from './days';
import { normalizeFilterRules, type FilterRules } from './filterRules';
import { sortOpenTasks } from './order';
import { PRIORITY_LABEL } from './palette';
import type { List, Task } from './records';
import { byCompletionNewest, matchesSearch } from './search';
import { dueDay } from './sessions';
import type { SavedFilter } from './settings';

export function filterIsEmpty(rules: FilterRules): boolean {
  return (
    rules.query === '' &&
    rules.tags.length === 0 &&
    rules.priorities.length === 0 &&
    rules.lists.length === 0 &&
    rules.due === 'any' &&
    rules.status === 'open'
  );
}

/** The list a filter sees a task in: its list when that list is live, else the Inbox. */
function listKeyOf(task: Task, lists: ReadonlyMap<string, List>): string {
  if (task.listId === null) return 'inbox';
  const list = lists.get(task.listId);
  return list && !list.deleted ? task.listId : 'inbox';
}

function dueMatches(task: Task, rules: FilterRules, today: string): boolean {
  if (rules.due === 'any') return true;
  if (rules.due === 'none') return task.due === null;
  if (task.due === null) return false;
  const day = dueDay(task.due);
  switch (rules.due) {
    case 'overdue':
      return day < today;
    case 'today':
      return day === today;
    case 'week':
      return day >= today && day < addDays(today, 7);
    case 'month':
      return day >= today && day < addDays(today, 30);
    case 'range':
      return (rules.dueFrom === null || day >= rules.dueFrom) && (rules.dueTo === null || day <= rules.dueTo);
  }
}

/** Whether a task passes every rule. */
export function matchesFilter(task: Task, rules: FilterRules, now: number, lists: ReadonlyMap<string, List>): boolean {
  if (rules.status === 'open' ? task.status !== 'open' : rules.status === 'done' ? task.status !== 'done' : false) return false;
  if (rules.query !== '' && !matchesSearch(task, rules.query)) return false;
  if (rules.tags.length > 0) {
    const has = (tag: string) => task.tags.some((x) => x.toLowerCase() === tag);
    if (rules.tagMatch === 'all' ? !rules.tags.every(has) : !rules.tags.some(has)) return false;
  }
  if (rules.priorities.length > 0 && !rules.priorities.includes(task.priority)) return false;
  if (rules.lists.length > 0 && !rules.lists.includes(listKeyOf(task, lists))) return false;
  return dueMatches(task, rules, todayStr(now));
}

/** Live matching tasks: open ones in the open-task order, then the others newest completion first. */
export function tasksMatchingFilter(
  tasks: Iterable<Task>,
  rules: FilterRules,
  now: number,
  lists: ReadonlyMap<string, List>,
): Task[] {
  const open: Task[] = [];
  const rest: Task[] = [];
  for (const task of tasks) {
    if (task.deleted || !matchesFilter(task, rules, now, lists)) continue;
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
    const name = (id: string) => (id === 'inbox' ? t('common.inbox') : lists.get(id)?.name ?? t('common.thatList'));
    parts.push(rules.lists.map(name).join(', '));
  }
  if (rules.due === 'range') parts.push(`${rules.dueFrom ?? '…'} – ${rules.dueTo ?? '…'}`);
  else if (rules.due !== 'any') parts.push(t(`organize.due.${rules.due}`));
  if (rules.status !== 'open') parts.push(t(`organize.status.${rules.status}`));
  return parts.length ? parts.join(' · ') : t('organize.everyOpenTask');
}
