import { act } from 'react';
import { beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { List, Task } from '../model';
import { uiStore } from '../shell';
import { store, whenHydrated } from '../store';
import { dropOnListPage } from './listDrop';
import { dropOnQuadrant } from './matrixDrop';
import { TaskRow } from './TaskRow';
import { host, root, useReactHost } from '../../tests/kit/reactHost';

useReactHost();

const NOW = Date.UTC(2027, 2, 27, 12);
const VIEWED = 'viewed0000000000000002';
const DAY = '2027-03-28';

function addList(id: string, name: string, shareId?: string): List {
  const list: List = { id, name, color: '#3b82f6', icon: null, sortOrder: 9, archived: false, ...(shareId ? { shareId } : {}), createdAt: 1, updatedAt: 1, deleted: false };
  store.setState({ lists: new Map([...store.getState().lists, [id, list]]) });
  return list;
}

/** A timed task with two reminders, postponed twice, on the someday shelf: what an undo has lost before. */
function addTimedTask(listId: string | null = null): Task {
  const s = store.getState();
  const task = s.addTask({ title: 'Dentist', listId, due: { date: '2027-03-26', time: '09:00' }, reminders: [45, 5], priority: 1 })!;
  s.updateTask(task.id, { postponeCount: 2, someday: true });
  return store.getState().tasks.get(task.id)!;
}

/** The same task in a list shared with this person to view only. */
function addViewedTask(): Task {
  const mine = addTimedTask();
  const task: Task = { ...mine, id: `viewed${mine.id}`.slice(0, mine.id.length), listId: VIEWED, shareId: VIEWED };
  store.getState().deleteTask(mine.id, { bin: false });
  store.setState({ tasks: new Map([...store.getState().tasks, [task.id, task]]) });
  return task;
}

function dayBoard(day = DAY): HTMLElement {
  const board = document.createElement('div');
  board.innerHTML = `<section data-task-zone="${day}"></section>`;
  return board;
}

const at = (target: string) => ({ target, key: target, x: 0, y: 0 });
const listPlace = { view: { kind: 'smart', id: 'inbox' } as const, shownIds: [], root: null, sideBySide: false, dayBoard: false };

type Drop = (task: Task) => void;
const DROPS: [string, Drop, string][] = [
  ['a sidebar list', (task) => dropOnListPage(task.id, at('list:errands00001'), listPlace), 'Moved to Errands'],
  ['a quadrant', (task) => dropOnQuadrant(task.id, 'do', NOW), 'Moved to Do first'],
  ['a day of a day board', (task) => dropOnListPage(task.id, at('area'), { ...listPlace, root: dayBoard(), sideBySide: true, dayBoard: true }), 'Moved to'],
];

beforeAll(async () => {
  await whenHydrated();
  addList('errands00001', 'Errands');
  addList(VIEWED, 'Club', VIEWED);
  store.getState().setShareRoles({ [VIEWED]: 'viewer' });
});

beforeEach(() => uiStore.getState().dismissToast());

describe('dropping a task on', () => {
  it.each(DROPS)('%s and undoing gives the task back whole', (_name, drop, text) => {
    const task = addTimedTask();
    const { updatedAt: _at, ...before } = task;
    drop(task);
    expect(uiStore.getState().toast?.text).toContain(text);
    uiStore.getState().toast!.action!.run();
    const { updatedAt: _after, ...after } = store.getState().tasks.get(task.id)!;
    expect(after).toEqual(before);
  });

  it.each(DROPS)('%s with a task only viewed says so and changes nothing', (_name, drop) => {
    const task = addViewedTask();
    drop(task);
    expect(uiStore.getState().toast).toMatchObject({ text: 'You can view this list but not change it.' });
    expect(uiStore.getState().toast?.action).toBeUndefined();
    expect(store.getState().tasks.get(task.id)).toBe(task);
  });

  it('a list only viewed refuses a task of mine, never reporting it moved', () => {
    const task = addTimedTask();
    dropOnListPage(task.id, at(`list:${VIEWED}`), listPlace);
    expect(uiStore.getState().toast?.text).toBe('You can view this list but not change it.');
    expect(store.getState().tasks.get(task.id)).toBe(task);
  });
});

describe('a task pinned to a zone whose date is a day off from here', () => {
  // 23:30 in Pago Pago is the next morning here (UTC): the task shows on the 28th.
  const pinned = () => store.getState().addTask({ title: 'Call home', listId: null, due: { date: '2027-03-27', time: '23:30', tz: 'Pacific/Pago_Pago' } })!;
  const dropOnDay = (task: Task, day: string) => dropOnListPage(task.id, at('area'), { ...listPlace, root: dayBoard(day), sideBySide: true, dayBoard: true });

  it('lands on the day column it is dropped on, at its own time in its own zone', () => {
    const task = pinned();
    dropOnDay(task, '2027-03-30');
    expect(store.getState().tasks.get(task.id)!.due).toEqual({ date: '2027-03-29', time: '23:30', tz: 'Pacific/Pago_Pago' });
    expect(uiStore.getState().toast?.text).toContain('Moved to');
  });

  it('stays put, with no word of a move, when dropped on the column it is shown in', () => {
    const task = pinned();
    dropOnDay(task, DAY);
    expect(store.getState().tasks.get(task.id)).toBe(task);
    expect(uiStore.getState().toast).toBeNull();
  });
});

describe('a task row', () => {
  it.each<[string, () => Task, boolean]>([
    ['of mine can be dragged', () => addTimedTask(), true],
    ['of a list only viewed cannot, wherever it is shown', () => addViewedTask(), false],
  ])('%s', async (_name, make, drags) => {
    const onPointerDown = vi.fn();
    await act(async () => root.render(<TaskRow task={make()} now={NOW} showList dragHandlers={{ onPointerDown, onDragStart: () => undefined }} />));
    await act(async () => host.querySelector('li')!.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true })));
    expect(onPointerDown).toHaveBeenCalledTimes(drags ? 1 : 0);
  });
});
