import { describe, expect, it } from 'vitest';
import { uiStore } from '../shell';
import { addDays, formatDateShort, todayStr } from '../model';
import { store } from '../store';
import { completeWithUndo } from './tick';

describe('completing a task from its row', () => {
  it.each<[name: string, waits: 'open' | 'done' | 'binned' | 'another' | 'in a chain', toast: string]>([
    ['a task waiting for it is ready now', 'open', 'Ready now: “Send the draft”'],
    ['a done waiter is not named', 'done', 'Task completed'],
    ['a binned waiter is not named', 'binned', 'Task completed'],
    ['a task waiting for another is not named', 'another', 'Task completed'],
    ['only the first of a chain is ready', 'in a chain', 'Ready now: “Book the room”'],
  ])('%s', (_name, waits, toast) => {
    const s = () => store.getState();
    const [blocker, waiter, other] = s().addTasks([{ title: 'Write the draft' }, { title: 'Send the draft' }, { title: 'Book the room' }]);
    // In a chain the waiter waits for the other task, which waits for the one completed.
    if (waits === 'in a chain') s().setTaskAfter(other!.id, blocker!.id);
    s().setTaskAfter(waiter!.id, waits === 'another' || waits === 'in a chain' ? other!.id : blocker!.id);
    if (waits === 'done') s().completeTask(waiter!.id);
    if (waits === 'binned') s().deleteTask(waiter!.id);
    completeWithUndo(blocker!.id);
    expect(uiStore.getState().toast?.text).toBe(toast);
    expect(s().tasks.get(blocker!.id)?.status).toBe('done');
  });

  it.each([
    ['by its due day', 'due'],
    ['by its deadline', 'deadline'],
  ] as const)('a repeating task anchored %s names the day it comes back', (_name, field) => {
    const today = todayStr();
    const [task] = store.getState().addTasks([{ title: 'Water the plants' }]);
    store.getState().updateTask(task!.id, { recurrence: { freq: 'daily', interval: 1 } as never, [field]: { date: today, time: null } });
    completeWithUndo(task!.id);
    const next = addDays(today, 1);
    expect(store.getState().tasks.get(task!.id)?.[field]?.date).toBe(next);
    expect(uiStore.getState().toast?.text).toBe(`Task completed. It comes back on ${formatDateShort(next)}`);
  });
});
