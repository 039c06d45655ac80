import { t } from '../i18n';
import { addDays, addMonths, describeLater, deferralOf, formatDateShort, isDeviceOnlyList, LATER_CHOICES, laterLabel, nextWeekday, PRIORITY_LABEL, todayStr, type List, type Task } from '../model';
import type { DetailActionKind } from '../shell';
import type { MenuItem } from '../ui';

export type TaskRole = 'owner' | 'editor' | 'viewer';

/** The role of the user in the task's list: owner unless the list is shared with them. */
export function roleFor(task: Task, lists: ReadonlyMap<string, { shareId?: string | null }>, roles: ReadonlyMap<string, string>): TaskRole {
  const shareId = task.listId ? lists.get(task.listId)?.shareId : null;
  if (!shareId) return 'owner';
  const role = roles.get(shareId);
  return role === 'viewer' ? 'viewer' : role === 'owner' ? 'owner' : 'editor';
}

/** What the menu's actions do; the page hands in the store and toasts, tests hand in recorders. */
export interface TaskMenuActions {
  toggle(task: Task): void;
  setDue(task: Task, date: string | null): void;
  defer(task: Task, choice: string | null): void;
  setPriority(task: Task, priority: 0 | 1 | 2 | 3): void;
  moveToList(task: Task, listId: string | null): void;
  trackProgress(task: Task): void;
  /** Opens the task in the detail column with one of its editors ready. */
  openDetail(task: Task, editor: DetailActionKind): void;
  focus(task: Task): void;
  duplicate(task: Task): void;
  remove(task: Task): void;
}

export interface TaskMenuContext {
  readonly lists: readonly List[];
  readonly role: TaskRole;
  readonly now: number;
  readonly actions: TaskMenuActions;
}

const PRIORITIES = [3, 2, 1, 0] as const;

/** The dates of the "Set date" submenu, from today. */
export function dateChoices(today: string): readonly { readonly key: string; readonly date: string; readonly hint?: string }[] {
  return [
    { key: 'contextMenu.today', date: today },
    { key: 'contextMenu.tomorrow', date: addDays(today, 1) },
    { key: 'contextMenu.inThreeDays', date: addDays(today, 3) },
    { key: 'contextMenu.inAWeek', date: addDays(today, 7), hint: '+7' },
    { key: 'contextMenu.nextMonday', date: nextWeekday(addDays(today, 1), 1) },
    { key: 'contextMenu.nextMonth', date: addMonths(today, 1) },
  ];
}

/** The whole menu of a task for a role; a viewer of a shared list gets nothing that edits. */
export function taskMenuItems(task: Task, { lists, role, now, actions: a }: TaskMenuContext): MenuItem[] {
  if (role === 'viewer') return [];
  const today = todayStr(now);
  const open = task.status === 'open';
  const entries: MenuItem[] = [];
  entries.push({ kind: 'action', label: t(open ? 'contextMenu.complete' : 'contextMenu.markNotDone'), run: () => a.toggle(task) });
  entries.push({ kind: 'separator' });
  entries.push({
    kind: 'submenu',
    label: task.due ? t('contextMenu.dateIs', { date: formatDateShort(task.due.date, now) }) : t('contextMenu.setDate'),
    items: [
      ...dateChoices(today).map((c): MenuItem => ({
        kind: 'radio',
        label: c.hint ? `${t(c.key)}  ${c.hint}` : t(c.key),
        checked: c.date === today && task.due?.date === today,
        run: () => a.setDue(task, c.date),
      })),
      { kind: 'separator' },
      { kind: 'action', label: t('contextMenu.pickDate'), run: () => a.openDetail(task, 'date') },
      { kind: 'action', label: t('contextMenu.noDate'), run: () => a.setDue(task, null) },
    ],
  });
  if (open) {
    const deferred = deferralOf(task, today) !== null;
    entries.push({
      kind: 'submenu',
      label: describeLater(task, today, now) || t('contextMenu.later'),
      items: [
        ...LATER_CHOICES.map((c): MenuItem => ({ kind: 'radio', label: laterLabel(c, today, now), checked: c === 'someday' && task.someday === true, run: () => a.defer(task, c) })),
        { kind: 'action', label: t('detail.pickDay'), run: () => a.openDetail(task, 'later') },
        ...(deferred ? [{ kind: 'separator' } as const, { kind: 'action', label: t('contextMenu.bringBack'), run: () => a.defer(task, null) } as const] : []),
      ],
    });
  }
  entries.push({
    kind: 'submenu',
    label: t('contextMenu.priorityIs', { priority: t(PRIORITY_LABEL[task.priority]) }),
    items: PRIORITIES.map((p): MenuItem => ({ kind: 'radio', label: t(PRIORITY_LABEL[p]), checked: task.priority === p, run: () => a.setPriority(task, p) })),
  });
  entries.push({
    kind: 'submenu',
    label: t('contextMenu.moveToList'),
    items: [
      { kind: 'radio', label: t('common.inbox'), checked: task.listId === null, run: () => a.moveToList(task, null) },
      ...lists.map((l): MenuItem => ({ kind: 'radio', label: l.name, checked: task.listId === l.id, run: () => a.moveToList(task, l.id) })),
    ],
  });
  if (open && !task.target) entries.push({ kind: 'action', label: t('contextMenu.trackProgress'), run: () => a.trackProgress(task) });
  entries.push({ kind: 'action', label: t('contextMenu.addSubtask'), run: () => a.openDetail(task, 'subtask') });
  entries.push({ kind: 'action', label: t('contextMenu.startFocus'), run: () => a.focus(task) });
  entries.push({ kind: 'separator' });
  entries.push({ kind: 'action', label: t('contextMenu.duplicate'), run: () => a.duplicate(task) });
  entries.push({ kind: 'action', label: t('contextMenu.delete'), danger: true, run: () => a.remove(task) });
  return entries;
}

/** Whether a task with files would be refused by a list kept on this device only. */
export function filesStay(task: Task, list: List | null | undefined): boolean {
  return (task.attachments?.length ?? 0) > 0 && isDeviceOnlyList(list);
}
