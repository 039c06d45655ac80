import { describe, expect, it, vi } from 'vitest';
import type { List, Task } from '../model';
import { store } from '../store';
import { dateChoices, taskMenuItems, type TaskMenuActions, type TaskRole } from './taskMenuItems';
import type { MenuItem } from '../ui';

const NOW = Date.UTC(2026, 2, 4, 12); // a Wednesday

function labels(entries: readonly MenuItem[]): string[] {
  return entries.flatMap((e) => (e.kind === 'separator' ? ['—'] : e.kind === 'submenu' ? [`${e.label} ›`] : [e.label]));
}

function actions(): TaskMenuActions {
  return {
    toggle: vi.fn(),
    setDue: vi.fn(),
    defer: vi.fn(),
    setPriority: vi.fn(),
    moveToList: vi.fn(),
    trackProgress: vi.fn(),
    openDetail: vi.fn(),
    focus: vi.fn(),
    duplicate: vi.fn(),
    remove: vi.fn(),
  };
}

function task(patch: Partial<Task>): Task {
  const made = store.getState().addTask({ title: 'Plan the trip' })!;
  return { ...made, ...patch };
}

const lists = [{ id: 'list0000001', name: 'Home' } as List];
const OPEN_MENU = ['Complete', '—', 'Set date ›', 'Later ›', 'Priority · None ›', 'Move to list ›', 'Track progress %', 'Add subtask', 'Start focus session', '—', 'Duplicate', 'Delete'];

describe('the task menu', () => {
  it.each<[string, TaskRole, Partial<Task>, string[]]>([
    ['an open task of my own', 'owner', {}, OPEN_MENU],
    ['an open task of a list shared with me to edit', 'editor', {}, OPEN_MENU],
    [
      'a done task with a date and high priority',
      'owner',
      { status: 'done', due: { date: '2026-03-05', time: null }, priority: 3 },
      ['Mark as not done', '—', 'Date: Mar 5 ›', 'Priority · High ›', 'Move to list ›', 'Add subtask', 'Start focus session', '—', 'Duplicate', 'Delete'],
    ],
    ['a task with a target', 'owner', { target: 5 }, OPEN_MENU.filter((l) => l !== 'Track progress %')],
    ['a task of a list I may only view', 'viewer', {}, []],
  ])('%s', (_name, role, patch, expected) => {
    expect(labels(taskMenuItems(task(patch), { lists, role, now: NOW, actions: actions() }))).toEqual(expected);
  });

  it('marks the current list and priority, and hands the picked one to its action', () => {
    const a = actions();
    const t = task({ listId: 'list0000001', priority: 2 });
    const entries = taskMenuItems(t, { lists, role: 'owner', now: NOW, actions: a });
    const sub = (label: string) => entries.find((e) => e.kind === 'submenu' && e.label.startsWith(label)) as Extract<MenuItem, { kind: 'submenu' }>;
    const checked = (label: string) => sub(label).items.flatMap((i) => (i.kind === 'radio' && i.checked ? [i.label] : []));
    expect(checked('Move to list')).toEqual(['Home']);
    expect(checked('Priority')).toEqual(['Medium']);
    const inbox = sub('Move to list').items[0]!;
    if (inbox.kind === 'radio') inbox.run();
    expect(a.moveToList).toHaveBeenCalledWith(t, null);
  });

  it.each([
    ['Set date', 'Pick a date…', 'date'],
    ['Later', 'Pick a day…', 'later'],
    [null, 'Add subtask', 'subtask'],
  ] as const)('opens the detail with its editor from %s › %s', (submenu, label, editor) => {
    const a = actions();
    const t = task({});
    const entries = taskMenuItems(t, { lists, role: 'owner', now: NOW, actions: a });
    const items = submenu === null ? entries : (entries.find((e) => e.kind === 'submenu' && e.label === submenu) as Extract<MenuItem, { kind: 'submenu' }>).items;
    const item = items.find((i) => (i.kind === 'action' || i.kind === 'check' || i.kind === 'radio') && i.label === label);
    if (!item || !('run' in item)) throw new Error(`no ${label}`);
    item.run();
    expect(a.openDetail).toHaveBeenCalledWith(t, editor);
  });

  it('offers dates from today to next month, next Monday being after today', () => {
    expect(dateChoices('2026-03-02').map((c) => c.date)).toEqual(['2026-03-02', '2026-03-03', '2026-03-05', '2026-03-09', '2026-03-09', '2026-04-02']);
  });
});
