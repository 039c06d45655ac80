import { t } from '../i18n';
import { addDays, focusSessionMinutes, patchSorted, startOfWeek, taskChanges, toDateStr, type FocusSession, type List, type Task, type TaskOrder } from '../model';

/** Minutes and seconds of the time left, "m:ss", rounding up to the next second. */
export function formatClock(ms: number): string {
  const seconds = Math.max(0, Math.ceil((Number.isFinite(ms) ? ms : 0) / 1000));
  return `${Math.floor(seconds / 60)}:${String(seconds % 60).padStart(2, '0')}`;
}

let titleOrder: TaskOrder | null = null;

/**
 * By title, in the order `localeCompare` gives (one collator for every comparison), tasks of the
 * same title by id: a fixed order, so that a list patched after an edit is the one sorted afresh.
 */
function byTitle(): TaskOrder {
  if (!titleOrder) {
    const compare = new Intl.Collator().compare;
    titleOrder = (a, b) => compare(a.title, b.title) || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
  }
  return titleOrder;
}

const isPickable = (task: Task | undefined): task is Task => !!task && !task.deleted && task.status === 'open';

/** The tasks the focus timer can take: the open ones, by title. */
export function pickableTasks(tasks: Iterable<Task>): Task[] {
  return [...tasks].filter(isPickable).sort(byTitle());
}

let lastPicked: { readonly tasks: ReadonlyMap<string, Task>; readonly picked: readonly Task[] } | null = null;

/**
 * `pickableTasks` of a tasks map, patched from the last map's with the tasks changed since: with
 * the focus page open, an edit elsewhere does not sort every open task by title again (most of a
 * second at 100,000 tasks).
 */
export function pickableTasksOf(tasks: ReadonlyMap<string, Task>): readonly Task[] {
  if (lastPicked?.tasks === tasks) return lastPicked.picked;
  const changes = lastPicked && taskChanges(lastPicked.tasks, tasks);
  const picked =
    lastPicked && changes
      ? patchSorted(lastPicked.picked, changes.map((c) => c.before).filter(isPickable), changes.map((c) => c.after).filter(isPickable), byTitle(), byTitle())
      : pickableTasks(tasks.values());
  lastPicked = { tasks, picked };
  return picked;
}

function liveFocus(sessions: Iterable<FocusSession>): FocusSession[] {
  return [...sessions].filter((s) => !s.deleted && s.kind === 'focus');
}

export interface FocusStats {
  readonly totalMinutes: number;
  readonly totalCount: number;
  /** Task id, or "none", → minutes. */
  readonly byTask: ReadonlyMap<string, number>;
  readonly todayMinutes: number;
  readonly todayCount: number;
  readonly weekMinutes: number;
  readonly last7Minutes: number;
  /** The last seven days, oldest first. */
  readonly daily: readonly { readonly date: string; readonly minutes: number }[];
}

export function focusStats(sessions: Iterable<FocusSession>, now: number, firstWeekday = 1): FocusStats {
  const today = toDateStr(now);
  const weekStart = startOfWeek(today, firstWeekday);
  const from7 = addDays(today, -6);
  const byDay = new Map<string, number>();
  const byTask = new Map<string, number>();
  let totalMinutes = 0;
  let totalCount = 0;
  let todayMinutes = 0;
  let todayCount = 0;
  let weekMinutes = 0;
  for (const s of liveFocus(sessions)) {
    const minutes = focusSessionMinutes(s);
    const day = toDateStr(s.startedAt);
    totalMinutes += minutes;
    totalCount++;
    const task = s.taskId ?? 'none';
    byTask.set(task, (byTask.get(task) ?? 0) + minutes);
    if (day === today) {
      todayMinutes += minutes;
      todayCount++;
    }
    if (day >= weekStart && day <= today) weekMinutes += minutes;
    if (day >= from7 && day <= today) byDay.set(day, (byDay.get(day) ?? 0) + minutes);
  }
  const daily = Array.from({ length: 7 }, (_, i) => {
    const date = addDays(from7, i);
    return { date, minutes: byDay.get(date) ?? 0 };
  });
  return {
    totalMinutes,
    totalCount,
    byTask,
    todayMinutes,
    todayCount,
    weekMinutes,
    last7Minutes: daily.reduce((sum, d) => sum + d.minutes, 0),
    daily,
  };
}

export interface FocusGroup {
  readonly key: string;
  readonly label: string;
  readonly minutes: number;
  readonly sessions: number;
}

export interface FocusByGroup {
  readonly byList: readonly FocusGroup[];
  readonly byTag: readonly FocusGroup[];
  readonly totalMinutes: number;
}

function sortedGroups(groups: Map<string, FocusGroup>): FocusGroup[] {
  return [...groups.values()].sort((a, b) => b.minutes - a.minutes || a.label.localeCompare(b.label));
}

function addTo(groups: Map<string, FocusGroup>, key: string, label: string, minutes: number): void {
  const held = groups.get(key);
  groups.set(key, { key, label, minutes: (held?.minutes ?? 0) + minutes, sessions: (held?.sessions ?? 0) + 1 });
}

/** Focus minutes of the days `from`..`to` by the task's list and by each of its tags. */
export function focusByGroup(
  sessions: Iterable<FocusSession>,
  tasks: ReadonlyMap<string, Task> | { get(id: string): Task | undefined },
  lists: ReadonlyMap<string, List> | { get(id: string): List | undefined },
  range: { readonly from: string; readonly to: string },
): FocusByGroup {
  const byList = new Map<string, FocusGroup>();
  const byTag = new Map<string, FocusGroup>();
  let totalMinutes = 0;
  for (const s of liveFocus(sessions)) {
    const day = toDateStr(s.startedAt);
    const minutes = focusSessionMinutes(s);
    if (day < range.from || day > range.to || minutes <= 0) continue;
    totalMinutes += minutes;
    const task = s.taskId ? tasks.get(s.taskId) : undefined;
    if (!task) {
      addTo(byList, 'no-task', t('focus.noTask'), minutes);
      continue;
    }
    if (!task.listId) {
      // A task without a list is in the Inbox, and is called so here as everywhere else.
      addTo(byList, 'inbox', t('common.inbox'), minutes);
    } else {
      const list = lists.get(task.listId);
      if (!list || list.deleted) addTo(byList, 'deleted-list', t('focus.deletedList'), minutes);
      else addTo(byList, list.id, list.name, minutes);
    }
    for (const tag of new Set(task.tags)) addTo(byTag, tag, `#${tag}`, minutes);
  }
  return { byList: sortedGroups(byList), byTag: sortedGroups(byTag), totalMinutes };
}
